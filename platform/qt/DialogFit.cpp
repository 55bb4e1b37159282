// Fitting a dialog, frame included, into its screen's work area: its font and dialog units scaled down together
// to a legible floor, and below that its content scrolled, the keyboard focus always in view.
#include "platform/qt/DialogFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMargins>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/Gdi.h"
#include "platform/WinTypes.h"
#include "platform/qt/controls/WindowClass.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/Window.h"

namespace platform {
namespace {

constexpr double kPointStep = 0.25;

// The frame the window manager last gave a dialog: the best guess for one it has not framed yet.
QMargins g_knownFrame;

QSize ClientSize(const DialogTemplate& dialogTemplate, BaseUnits base) {
  return QSize(DluToPixelsX(dialogTemplate.cx, base), DluToPixelsY(dialogTemplate.cy, base));
}

bool Within(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

// What a fit was made for; a change of any of it fits the dialog again.
struct FitInputs {
  const QScreen* screen = nullptr;
  QRect area;
  QMargins frame;
  bool operator==(const FitInputs& other) const {
    return screen == other.screen && area == other.area && frame == other.frame;
  }
};

class DialogFitter : public QObject {
 public:
  DialogFitter(QWidget& widget, const DialogTemplate& dialogTemplate, BaseUnits naturalBase)
      : QObject(&widget),
        m_widget(widget),
        m_template(dialogTemplate),
        m_natural(widget.font()),
        m_naturalBase(naturalBase),
        m_resizable((dialogTemplate.style & WS_THICKFRAME) != 0 && (dialogTemplate.style & DS_MODALFRAME) == 0) {
    widget.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { KeepInView(now); });
  }

  // The dialog is passed while it is being built, before its handle is registered.
  void Fit(HWND__& dialog) {
    const FitInputs inputs = Inputs();
    if (inputs.screen == nullptr) return;
    m_last = inputs;
    WatchScreen(inputs.screen);
    const Layout layout = Choose(inputs);
    LayOut(dialog, layout.font, layout.base, layout.content, layout.shown);
  }

  // Fits again if the screen, its work area or the frame changed since the last fit; keeps the frame on it.
  void Check() {
    m_checkPending = false;
    const FitInputs inputs = Inputs();
    HWND__* dialog = OwnWindowOfWidget(&m_widget);
    if (dialog == nullptr || inputs.screen == nullptr || inputs == m_last || !StaysOnItsScreen(inputs)) return;
    Fit(*dialog);
    if (!m_widget.isVisible()) return;
    const QRect area = inputs.area;
    QRect frame(m_widget.pos(), m_widget.size().grownBy(inputs.frame));
    frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    if (frame.topLeft() != m_widget.pos()) m_widget.move(frame.topLeft());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &m_widget && type == QEvent::Wheel && Visible(m_vertical)) {
      QCoreApplication::sendEvent(m_vertical, event);
      return true;
    }
    if (watched == &m_widget && type == QEvent::Show) WatchWindow();
    // The frame is known once the window manager has framed the window: by its first exposure or move.
    if (type == QEvent::Move || type == QEvent::Expose || type == QEvent::Show) PostCheck();
    return false;
  }

 private:
  // The font and dialog units a fit lays the dialog out in, the size of its content and the part of it shown.
  struct Layout {
    QFont font;
    BaseUnits base;
    QSize content;
    QSize shown;
  };

  // The natural size where it fits the work area less the frame; else the largest smaller font down to the
  // floor where it does; else the floor, scrolled.
  Layout Choose(const FitInputs& inputs) const {
    const QSize room = inputs.area.size().shrunkBy(inputs.frame);
    const double natural = m_natural.pointSizeF();
    const double floor = std::min(natural, kLegibleFloorPoints);
    for (double points = natural;; points = std::max(floor, points - kPointStep)) {
      QFont font = m_natural;
      if (points != natural) font.setPointSizeF(points);
      const BaseUnits base = points == natural ? m_naturalBase : BaseUnitsFittingTexts(m_template, font);
      const QSize content = ClientSize(m_template, base);
      if (Within(content, room) || natural <= 0) return {font, base, content, content};
      if (points <= floor) return {font, base, content, room};
    }
  }

  // Whether the dialog, fitted for the screen Qt now puts it on, would stay there. Qt counts a window on the
  // screen that holds its centre, and a window manager dragging the window keeps its top left under the
  // pointer: where the new size takes the centre back onto the screen it was fitted for, fitting it would
  // only flip it between the two. It stays as it is until it is moved further.
  bool StaysOnItsScreen(const FitInputs& inputs) const {
    if (inputs.screen == m_last.screen || !QGuiApplication::screens().contains(const_cast<QScreen*>(m_last.screen)))
      return true;
    const Layout layout = Choose(inputs);
    const QPoint centre = QRect(m_widget.geometry().topLeft(), Bars(layout.content, layout.shown).client).center();
    return QGuiApplication::screenAt(centre) != m_last.screen;
  }

  FitInputs Inputs() const {
    FitInputs inputs;
    inputs.screen = m_widget.screen();
    if (inputs.screen == nullptr) return inputs;
    inputs.area = inputs.screen->availableGeometry();
    const QWindow* window = m_widget.windowHandle();
    if (window != nullptr && window->isExposed()) {
      g_knownFrame = window->frameMargins();
      inputs.frame = g_knownFrame;
    } else {
      inputs.frame = g_knownFrame;
    }
    return inputs;
  }

  void PostCheck() {
    if (m_checkPending) return;
    m_checkPending = true;
    QMetaObject::invokeMethod(
        this, [this] { Check(); }, Qt::QueuedConnection);
  }

  void WatchWindow() {
    QWindow* window = m_widget.windowHandle();
    if (window == nullptr || window == m_window) return;
    m_window = window;
    window->installEventFilter(this);
    connect(window, &QWindow::screenChanged, this, [this] { PostCheck(); });
  }

  void WatchScreen(const QScreen* screen) {
    if (screen == m_screen) return;
    disconnect(m_screenConnection);
    m_screen = screen;
    m_screenConnection = connect(screen, &QScreen::availableGeometryChanged, this, [this] { PostCheck(); });
  }

  // Every control at its place for these base units; the client area as large as `shown`, with scroll bars
  // over the rest of `content` if it is smaller.
  void LayOut(HWND__& dialog, const QFont& font, BaseUnits base, QSize content, QSize shown) {
    // As the dialog was built: nothing to do.
    if (font == m_widget.font() && base.x == dialog.Dialog().baseUnitX && base.y == dialog.Dialog().baseUnitY && shown == content &&
        Value(m_horizontal) == 0 && Value(m_vertical) == 0 && !Visible(m_horizontal) && !Visible(m_vertical)) {
      return;
    }
    if (font != m_widget.font()) m_widget.setFont(font);
    dialog.Dialog().baseUnitX = base.x;
    dialog.Dialog().baseUnitY = base.y;
    dialog.Dialog().scrollOffset = QPoint();
    m_places.assign(dialog.Dialog().children.size(), QRect());
    for (std::size_t i = 0; i < dialog.Dialog().children.size() && i < m_template.controls.size(); ++i) {
      HWND__& control = *dialog.Dialog().children[i];
      const ControlTemplate& controlTemplate = m_template.controls[i];
      if (control.widget == nullptr) continue;
      control.templateRect = ControlPlace(control, controlTemplate, *control.widget, base);
      control.widget->setGeometry(control.templateRect);
      const WindowClass& windowClass = ClassOf(control);
      if (windowClass.placed != nullptr) windowClass.placed(control, controlTemplate, base);
      if (windowClass.labelText) windowClass.setText(control, control.text);
      m_places[i] = control.widget->geometry();
    }
    const QSize client = Scrolled(dialog, content, shown);
    if (m_resizable) {
      m_widget.resize(client);
    } else {
      m_widget.setFixedSize(client);
    }
    // The bars start at the top left again; the control that had the focus stays in view.
    KeepInView(m_widget.focusWidget());
  }

  int BarExtent() const { return m_widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_widget); }

  // The client size `content` takes in the room, with a scroll bar across and one down where it is larger.
  struct ScrollBars {
    QSize client;
    bool across;
    bool down;
  };
  ScrollBars Bars(QSize content, QSize room) const {
    const int bar = BarExtent();
    bool across = content.width() > room.width();
    bool down = content.height() > room.height();
    if (down && !across) across = content.width() + bar > room.width();
    if (across && !down) down = content.height() + bar > room.height();
    return {QSize(across ? room.width() : content.width() + (down ? bar : 0),
                  down ? room.height() : content.height() + (across ? bar : 0)),
            across, down};
  }

  // Scroll bars where `content` is larger than the room: the client size that leaves.
  QSize Scrolled(HWND__& dialog, QSize content, QSize room) {
    const int bar = BarExtent();
    const auto [client, across, down] = Bars(content, room);
    m_viewport = QSize(client.width() - (down ? bar : 0), client.height() - (across ? bar : 0));
    SetBar(dialog, m_horizontal, Qt::Horizontal, across, content.width() - m_viewport.width(), m_viewport.width(),
           QRect(0, client.height() - bar, m_viewport.width(), bar));
    SetBar(dialog, m_vertical, Qt::Vertical, down, content.height() - m_viewport.height(), m_viewport.height(),
           QRect(client.width() - bar, 0, bar, m_viewport.height()));
    return client;
  }

  void SetBar(HWND__& dialog, QScrollBar*& bar, Qt::Orientation orientation, bool wanted, int range, int page,
              const QRect& place) {
    if (!wanted) {
      if (bar != nullptr) {
        bar->setValue(0);
        bar->hide();
      }
      return;
    }
    if (bar == nullptr) {
      bar = new QScrollBar(orientation, &m_widget);
      bar->setFocusPolicy(Qt::NoFocus);
      connect(bar, &QScrollBar::valueChanged, this, [this] {
        if (HWND__* shown = OwnWindowOfWidget(&m_widget)) ScrollTo(*shown);
      });
    }
    bar->setRange(0, range);
    bar->setPageStep(page);
    bar->setSingleStep(std::max(1, QFontMetrics(m_widget.font()).height()));
    bar->setGeometry(place);
    bar->raise();
    bar->show();
    ScrollTo(dialog);
  }

  void ScrollTo(HWND__& dialog) {
    const QPoint offset(Value(m_horizontal), Value(m_vertical));
    if (offset == dialog.Dialog().scrollOffset) return;
    dialog.Dialog().scrollOffset = offset;
    for (std::size_t i = 0; i < dialog.Dialog().children.size() && i < m_places.size(); ++i) {
      if (QWidget* widget = dialog.Dialog().children[i]->widget.data()) widget->move(m_places[i].topLeft() - offset);
    }
  }

  static bool Visible(const QScrollBar* bar) { return bar != nullptr && !bar->isHidden(); }
  static int Value(const QScrollBar* bar) { return Visible(bar) ? bar->value() : 0; }

  // Scrolls the focused control of this dialog into view, with a little room around it for its focus frame.
  void KeepInView(QWidget* focus) {
    if (focus == nullptr || focus->window() != &m_widget) return;
    const HWND__* control = WindowOfWidget(focus);
    if (control == nullptr || control->IsDialog() || control->index >= m_places.size()) return;
    const QRect place = m_places[control->index];
    const int margin = QFontMetrics(m_widget.font()).height() / 2;
    Reveal(m_horizontal, place.left() - margin, place.right() + margin, m_viewport.width());
    Reveal(m_vertical, place.top() - margin, place.bottom() + margin, m_viewport.height());
  }

  static void Reveal(QScrollBar* bar, int first, int last, int shown) {
    if (!Visible(bar)) return;
    if (first < bar->value()) {
      bar->setValue(first);
    } else if (last >= bar->value() + shown) {
      bar->setValue(std::min(first, last + 1 - shown));
    }
  }

  QWidget& m_widget;
  DialogTemplate m_template;
  QFont m_natural;
  BaseUnits m_naturalBase;
  bool m_resizable;
  FitInputs m_last;
  std::vector<QRect> m_places;  // each control's place with the content unscrolled
  QSize m_viewport;
  QScrollBar* m_horizontal = nullptr;
  QScrollBar* m_vertical = nullptr;
  QWindow* m_window = nullptr;
  const QScreen* m_screen = nullptr;
  QMetaObject::Connection m_screenConnection;
  bool m_checkPending = false;
};

}  // namespace

QRect ControlPlace(const HWND__& control, const ControlTemplate& controlTemplate, const QWidget& widget,
                   BaseUnits base) {
  QRect rect = DluRectToPixels(controlTemplate.x, controlTemplate.y, controlTemplate.cx, controlTemplate.cy, base);
  const WindowClass& windowClass = ClassOf(control);
  return windowClass.place != nullptr ? windowClass.place(controlTemplate, widget, rect) : rect;
}

void KeepDialogOnScreen(HWND__& dialog, const DialogTemplate& dialogTemplate) {
  if (dialog.widget == nullptr) return;
  auto* fitter = new DialogFitter(*dialog.widget, dialogTemplate, BaseUnits{dialog.Dialog().baseUnitX, dialog.Dialog().baseUnitY});
  fitter->Fit(dialog);
}

QRect ShownPlace(const HWND__& control, const QRect& place) {
  return control.parent != nullptr ? place.translated(-control.parent->Dialog().scrollOffset) : place;
}

}  // namespace platform
