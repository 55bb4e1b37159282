// A balloon-like tip window beside an edit: shown on a refused input, gone on the next key, click or time-out.
#include "platform/qt/RefusedInputTip.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "platform/qt/accessible/AccessibleOutput.h"

namespace platform {
namespace {

// One per edit, made the first time the edit refuses something; a window of the tooltip kind, so that the
// window system never gives it the focus.
class TipWindow : public QLabel {
 public:
  // Found again by its name: the class has no meta-object of its own for findChild to tell it by.
  static constexpr const char* kObjectName = "refused-input-tip";

  explicit TipWindow(QLineEdit& edit) : QLabel(&edit, Qt::ToolTip), m_edit(edit) {
    setObjectName(kObjectName);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    m_timer.setSingleShot(true);
    m_timer.setInterval(kRefusedInputTipTime);
    QObject::connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
  }

  void ShowBeside(const QString& text) {
    setText(text);
    adjustSize();
    Place();
    show();
    m_timer.start();
    if (!m_watching) qApp->installEventFilter(this);
    m_watching = true;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    painter.end();
    QLabel::paintEvent(event);
  }

  void hideEvent(QHideEvent* event) override {
    m_timer.stop();
    if (m_watching) qApp->removeEventFilter(this);
    m_watching = false;
    QLabel::hideEvent(event);
  }

  // The next key (a modifier alone is not one) or click anywhere, or the edit losing the focus or its window,
  // takes the tip away; the key or click still goes where it was going.
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key < Qt::Key_Shift || key > Qt::Key_ScrollLock) hide();
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::Wheel:
        hide();
        break;
      case QEvent::FocusOut:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::WindowDeactivate:
        if (object == &m_edit || object == m_edit.window()) hide();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Below the edit, from the caret, as far inside the screen as it goes; above the edit where there is no room.
  void Place() {
    const QPoint caret =
        m_edit.mapToGlobal(QPoint(m_edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), 0));
    QPoint place(caret.x(), caret.y() + m_edit.height());
    if (const QScreen* screen = m_edit.screen()) {
      const QRect area = screen->availableGeometry();
      if (place.y() + height() > area.bottom() + 1) place.setY(caret.y() - height());
      place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
      place.setY(std::max(place.y(), area.top()));
    }
    move(place);
  }

  QLineEdit& m_edit;
  QTimer m_timer;
  bool m_watching = false;
};

QPointer<TipWindow> g_shown;

}  // namespace

void ShowRefusedInputTip(QLineEdit& edit, const QString& text) {
  auto* tip = static_cast<TipWindow*>(
      edit.findChild<QLabel*>(QString::fromLatin1(TipWindow::kObjectName), Qt::FindDirectChildrenOnly));
  if (tip == nullptr) tip = new TipWindow(edit);
  if (g_shown != nullptr && g_shown != tip) g_shown->hide();
  g_shown = tip;
  tip->ShowBeside(text);
  QApplication::beep();
  Announce(edit.window(), tip->text());
}

QWidget* ShownRefusedInputTip() { return g_shown != nullptr && g_shown->isVisible() ? g_shown.data() : nullptr; }

}  // namespace platform
