// Widget behaviour of the dialog and its controls: clicks, checks, trackbar notifications, input limits and refusals.
#include "platform/qt/ControlWidgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/Wnd.h"
#include "platform/qt/Icons.h"
#include "platform/qt/RefusedInputTip.h"
#include "platform/qt/SystemMenu.h"
#include "platform/qt/Window.h"
#include "platform/qt/accessible/AccessibleComboBox.h"

namespace platform {

DialogWidget::DialogWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // The close box is a system command; whether the dialog really ends is the program's business.
  event->ignore();
  if (HWND__* dialog = WindowOfWidget(this)) ::SendMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  HWND__* dialog = WindowOfWidget(this);
  if (dialog == nullptr) return;
  dialog->painting = true;
  ::SendMessage(dialog, WM_PAINT, 0, 0);
  if (Live(dialog) == nullptr) return;
  dialog->painting = false;
  if (!dialog->painted) {
    dialog->painted = true;
    if (dialog->bigIcon == nullptr && dialog->smallIcon == nullptr) return;
    // Posted, so that the first frame reaches the screen before the icon's larger images are decoded.
    PostToWindow(this, [](HWND__* window) {
      if (window->bigIcon != nullptr || window->smallIcon != nullptr) ApplyWindowIcons(*window);
    });
  }
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
  // Only the dialog's own background opens the system menu, not a control that passed the event on.
  if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos()) != nullptr) {
    event->ignore();
    return;
  }
  event->accept();
  HWND__* dialog = WindowOfWidget(this);
  if (dialog == nullptr) return;
  // The desktop may turn the Menu key into this event before the dialog sees the key itself.
  if (event->reason() == QContextMenuEvent::Keyboard) {
    ShowSystemMenuFromKeyboard(dialog);
  } else {
    ShowSystemMenu(dialog, event->globalPos());
  }
}

CheckBoxWidget::CheckBoxWidget(bool automatic, QWidget* parent) : QCheckBox(parent), m_automatic(automatic) {}

void CheckBoxWidget::nextCheckState() {
  if (!m_automatic) return;
  if (!isTristate()) {
    setChecked(!isChecked());
    return;
  }
  // Unchecked, checked, indeterminate, and round again.
  switch (checkState()) {
    case Qt::Unchecked:
      setCheckState(Qt::Checked);
      break;
    case Qt::Checked:
      setCheckState(Qt::PartiallyChecked);
      break;
    case Qt::PartiallyChecked:
      setCheckState(Qt::Unchecked);
      break;
  }
}

bool CheckBoxWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

RadioButtonWidget::RadioButtonWidget(bool automatic, QWidget* parent) : QRadioButton(parent), m_automatic(automatic) {
  // Qt unchecks nothing itself: checking within the group is the layer's, and a group may be left with none.
  setAutoExclusive(false);
}

void RadioButtonWidget::nextCheckState() {
  if (m_automatic) setChecked(true);
}

bool RadioButtonWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

PushButtonWidget::PushButtonWidget(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

bool PushButtonWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

QPointer<TrackbarWidget> TrackbarWidget::s_pressed;

TrackbarWidget::TrackbarWidget(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void TrackbarWidget::SetRangeKeepingPage(int minimum, int maximum) {
  setRange(minimum, maximum);
  if (!m_pageSizeSet) setPageStep(std::max(1, (this->maximum() - this->minimum()) / 5));
}

void TrackbarWidget::SetPageSize(int size) {
  m_pageSizeSet = true;
  setPageStep(std::max(1, size));
}

void TrackbarWidget::CancelPress() {
  if (s_pressed) s_pressed->EndPress();
}

bool TrackbarWidget::event(QEvent* event) {
  switch (event->type()) {
    // The pointer went elsewhere or the trackbar can no longer have it: the press is over.
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::EnabledChange:
      if (s_pressed == this) EndPress();
      break;
    default:
      break;
  }
  return QSlider::event(event);
}

void TrackbarWidget::mousePressEvent(QMouseEvent* event) {
  // A trackbar answers the left button only; Qt's slider would jump to a middle-click.
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  QSlider::mousePressEvent(event);
  // Any left press captures the pointer, also one Qt's slider has no use for.
  event->accept();
  s_pressed = this;
}

void TrackbarWidget::mouseMoveEvent(QMouseEvent* event) {
  // A move without the left button means its release went elsewhere.
  if (s_pressed == this && !event->buttons().testFlag(Qt::LeftButton)) {
    EndPress();
    return;
  }
  QSlider::mouseMoveEvent(event);
}

void TrackbarWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  QSlider::mouseReleaseEvent(event);
  if (s_pressed != this) return;
  s_pressed = nullptr;
  // Qt reports no release for a click on the channel; the capture ends on any release after a press.
  NotifyHeader(WindowOfWidget(this), NM_RELEASEDCAPTURE);
}

void TrackbarWidget::EndPress() {
  s_pressed = nullptr;
  // Qt's slider stops tracking and repeating as on a release where the pointer is now.
  const QPointF global = QCursor::pos();
  QMouseEvent release(QEvent::MouseButtonRelease, mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QSlider::mouseReleaseEvent(&release);
  // The dialog hears of it once the loop turns: this may happen while a modal box is being opened.
  PostToWindow(this, [](HWND__* control) { NotifyHeader(control, NM_RELEASEDCAPTURE); });
}

void TrackbarWidget::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    default:
      QSlider::keyPressEvent(event);
      return;
  }
  triggerAction(action);
  event->accept();
}

void TrackbarWidget::keyReleaseEvent(QKeyEvent* event) {
  QSlider::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      SendEndTrack();
      break;
    default:
      break;
  }
}

void TrackbarWidget::wheelEvent(QWheelEvent* event) {
  QSlider::wheelEvent(event);
  if (event->isAccepted()) SendEndTrack();
}

void TrackbarWidget::SendEndTrack() {
  HWND__* control = WindowOfWidget(this);
  if (control == nullptr || Live(control->parent) == nullptr) return;
  const UINT message = orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL;
  ::SendMessage(control->parent, message, MAKEWPARAM(static_cast<WORD>(TB_ENDTRACK), 0),
                reinterpret_cast<LPARAM>(control));
}

EditValidator::EditValidator(QLineEdit* edit, bool digitsOnly)
    : QValidator(edit), m_digitsOnly(digitsOnly), m_limit(std::numeric_limits<int>::max()) {
  // The edit already holds the proposed text while it is validated, so the last text it showed is kept here.
  QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_shownLength = text.size(); });
  if (!digitsOnly) return;
  // The edit tells of a refusal while the user's refused change is still in it and marked modified; text the
  // program sets is never marked so.
  QObject::connect(edit, &QLineEdit::inputRejected, this, [this, edit] {
    if (std::exchange(m_refusedCharacter, false) && edit->isModified()) ShowRefusedInputTip(*edit);
  });
}

QValidator::State EditValidator::validate(QString& input, int&) const {
  m_refusedCharacter = false;
  if (m_digitsOnly) {
    for (const QChar c : input) {
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
        m_refusedCharacter = true;
        return Invalid;
      }
    }
  }
  // A text longer than the limit (set by the program) may still be shortened by the user.
  if (input.size() > m_limit && input.size() > m_shownLength) return Invalid;
  return Acceptable;
}

ComboBoxWidget::ComboBoxWidget(QWidget* parent) : QComboBox(parent), m_entries(new QStandardItemModel(this)) {
  setModel(m_entries);
  connect(this, &QComboBox::activated, this, [this](int index) { TellPickedEntry(*this, index); });
}

// A list Qt closed without hidePopup (its window gone, say) shows no longer: it is not dropped either.
bool ComboBoxWidget::Dropped() const { return m_dropped && view()->isVisible(); }

void ComboBoxWidget::hidePopup() {
  QComboBox::hidePopup();
  m_dropped = false;
  // The list shows its current entry when it opens; closed, it has none, so no entry claims the focus. Not
  // before the pick that closed it has been read from the list, which happens after the list is hidden.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!view()->isVisible() && view()->selectionModel() != nullptr) view()->selectionModel()->clearCurrentIndex();
      },
      Qt::QueuedConnection);
}

void ComboBoxWidget::showPopup() {
  // The visual-styles combo box shows at least this many entries before its list scrolls.
  constexpr int kMinVisibleEntries = 30;
  m_list.Flush();
  QComboBox::showPopup();
  m_dropped = true;
  QWidget* popup = view()->window();
  if (popup == window()) return;
  const int rowHeight = qMax(1, view()->sizeHintForRow(0));
  const int frame = popup->height() - view()->viewport()->height();
  // The template's height covers the field and the list below it; the list shows whole entries only.
  const int templateRows = m_droppedHeight > 0 ? (m_droppedHeight - height() - frame) / rowHeight : 0;
  int rows = qBound(1, qMax(templateRows, qMin(count(), kMinVisibleEntries)), qMax(1, count()));

  const QPoint below = mapToGlobal(QPoint(0, height()));
  const QPoint above = mapToGlobal(QPoint(0, 0));
  int top = below.y();
  if (const QScreen* screen = this->screen()) {
    // Below the field if the list fits there, else on the side with more room, cut to whole entries.
    const QRect area = screen->availableGeometry();
    const int roomBelow = area.bottom() + 1 - below.y();
    const int roomAbove = above.y() - area.top();
    const int needed = rows * rowHeight + frame;
    if (needed > roomBelow) {
      const int room = roomAbove > roomBelow ? roomAbove : roomBelow;
      rows = qBound(1, (room - frame) / rowHeight, rows);
      if (roomAbove > roomBelow) top = above.y() - (rows * rowHeight + frame);
    }
  }
  popup->setGeometry(below.x(), top, qMax(popup->width(), width()), rows * rowHeight + frame);
  if (currentIndex() >= 0) view()->scrollTo(model()->index(currentIndex(), modelColumn()));
}

}  // namespace platform
