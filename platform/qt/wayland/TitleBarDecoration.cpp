// The title bar on Wayland: icon, title and the buttons the window's flags ask for; moving, resizing, window menu.
#include "platform/qt/wayland/TitleBarDecoration.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QWindow>

namespace platform {
namespace {

// Sizes are in the window's logical pixels. The buttons and the icon are centred in the title
// bar's height: 18 in 30 leaves 6 above and below a button, 20 in 30 leaves 5 around the icon.
constexpr int kBorder = 3;
constexpr int kTitleBar = 30;
constexpr qreal kButton = 18;
constexpr qreal kButtonSpacing = 6;
constexpr qreal kIcon = 20;

// Whether a modal window stands over this one: the desktop's close request then does nothing (Qt drops it for such a
// window), and neither may the title bar's close button, whose close() Qt would carry out.
bool BlockedByModal(const QWindow* window) {
  // An application-modal window blocks the whole program. A window-modal one blocks only the
  // windows it descends from, found by climbing its transient parents: with a box over a dialog
  // over a main window, the dialog and the main window are blocked, an unrelated window is not.
  const QWindow* modal = QGuiApplication::modalWindow();
  if (modal == nullptr || modal == window) return false;
  if (modal->modality() == Qt::ApplicationModal) return true;
  for (const QWindow* parent = modal->transientParent(); parent != nullptr; parent = parent->transientParent()) {
    if (parent == window) return true;
  }
  return false;
}

// Qt's Wayland client names the call setMouseCursor up to Qt 6.8 and applyCursor by Qt 6.11; its private classes
// change so between releases, and the build checks the plugin against the Qt at hand before building it.
template <typename WaylandWindow>
void ShowCursor(WaylandWindow* window, QtWaylandClient::QWaylandInputDevice* device, Qt::CursorShape shape) {
  const QCursor cursor(shape);
  // The test depends on the template parameter, so the branch not taken is never instantiated and
  // may name a call this Qt lacks. In an ordinary function both calls would have to compile.
  if constexpr (requires { window->applyCursor(device, cursor); }) {
    window->applyCursor(device, cursor);
  } else {
    window->setMouseCursor(device, cursor);
  }
}

}  // namespace

QMargins TitleBarDecoration::margins(MarginsType type) const {
  // No shadows: the frame is all border and title bar.
  if (type == ShadowsOnly) return {};
  return {kBorder, kTitleBar, kBorder, kBorder};
}

// A fixed size is one whose minimum equals its maximum. A window fixed in one direction only still
// counts as resizable.
bool TitleBarDecoration::Resizable() const { return window()->minimumSize() != window()->maximumSize(); }

// The order is the layout: an entry's index is the place ButtonRect puts it at, counted from the
// right. A button left out leaves no gap, as the next one takes its place.
std::vector<TitleBarDecoration::Button> TitleBarDecoration::Buttons() const {
  const Qt::WindowFlags flags = window()->flags();
  std::vector<Button> buttons;
  if (flags.testFlag(Qt::WindowCloseButtonHint)) buttons.push_back(Button::kClose);
  if (flags.testFlag(Qt::WindowMaximizeButtonHint) && Resizable()) buttons.push_back(Button::kMaximize);
  if (flags.testFlag(Qt::WindowMinimizeButtonHint)) buttons.push_back(Button::kMinimize);
  return buttons;
}

QRectF TitleBarDecoration::ButtonRect(std::size_t place) const {
  const QMargins frame = margins();
  // Coordinates start at the frame's outer corner, hence the left border added to the content's
  // width. For a content 400 wide, right is 400 + 3 - 3 = 400: place 0 spans 382 to 400 and place
  // 1 spans 358 to 376.
  const qreal right = window()->width() + frame.left() - kButtonSpacing / 2;
  const auto placed = static_cast<qreal>(place);
  return {right - (placed + 1) * kButton - placed * kButtonSpacing, (frame.top() - kButton) / 2, kButton, kButton};
}

TitleBarDecoration::Button TitleBarDecoration::ButtonAt(const QPointF& local) const {
  const std::vector<Button> buttons = Buttons();
  for (std::size_t place = 0; place < buttons.size(); ++place) {
    if (ButtonRect(place).contains(local)) return buttons[place];
  }
  return Button::kNone;
}

// A corner gives two flags, as the sides are tested independently. With a content of 400 by 300,
// the right edge starts at x = 403 and the bottom one at y = 330; (1, 1) is left and top.
Qt::Edges TitleBarDecoration::EdgesAt(const QPointF& local) const {
  const QMargins frame = margins();
  Qt::Edges edges;
  if (local.x() < frame.left()) edges |= Qt::LeftEdge;
  if (local.x() >= frame.left() + window()->width()) edges |= Qt::RightEdge;
  // The title bar moves the window; only its outermost pixels resize it.
  if (local.y() < kBorder) edges |= Qt::TopEdge;
  if (local.y() >= frame.top() + window()->height()) edges |= Qt::BottomEdge;
  return edges;
}

void TitleBarDecoration::Press(Button button) {
  QWindow* target = window();
  switch (button) {
    case Button::kClose:
      if (BlockedByModal(target)) break;
      // As the desktop's close box: after the pointer's event, since the window's handler may run a modal loop.
      QMetaObject::invokeMethod(
          target, [target] { target->close(); }, Qt::QueuedConnection);
      break;
    case Button::kMaximize:
      // Flips the maximized state alone, so the same button restores the window and its other
      // states stay.
      target->setWindowStates(target->windowStates() ^ Qt::WindowMaximized);
      break;
    case Button::kMinimize:
      target->setWindowState(Qt::WindowMinimized);
      break;
    case Button::kNone:
      break;
  }
}

bool TitleBarDecoration::handleMouse(QtWaylandClient::QWaylandInputDevice* inputDevice, const QPointF& local,
                                     const QPointF&, Qt::MouseButtons buttons, Qt::KeyboardModifiers) {
  const QMargins frame = margins();
  const QRectF content(frame.left(), frame.top(), window()->width(), window()->height());
  if (content.contains(local)) {
    // Over the content the pointer belongs to the window: its own cursor comes back, and false
    // passes the event on.
    waylandWindow()->restoreMouseCursor(inputDevice);
    setMouseButtons(buttons);
    return false;
  }
  // A maximized or full-screen window has no resizing edges; its border then acts as the rest of
  // the frame does.
  const bool normal = (window()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
  const Qt::Edges edges = Resizable() && normal ? EdgesAt(local) : Qt::Edges();
  if (edges != Qt::Edges()) {
    const bool diagonal =
        (edges & (Qt::LeftEdge | Qt::RightEdge)) != 0 && (edges & (Qt::TopEdge | Qt::BottomEdge)) != 0;
    // Falling runs from top left to bottom right; the other two corners take the opposite
    // diagonal.
    const bool falling = edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
    const Qt::CursorShape shape = diagonal ? (falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor)
                                  : (edges & (Qt::LeftEdge | Qt::RightEdge)) != 0 ? Qt::SizeHorCursor
                                                                                  : Qt::SizeVerCursor;
    ShowCursor(waylandWindow(), inputDevice, shape);
    // Reached on a mere hover as well, so the buttons go along to tell a press from a move.
    startResize(inputDevice, edges, buttons);
    setMouseButtons(buttons);
    return true;
  }
  ShowCursor(waylandWindow(), inputDevice, Qt::ArrowCursor);
  const Button under = ButtonAt(local);
  if (isLeftClicked(buttons)) {
    // A button acts on release, and only if the press began on it: pressing close and letting go
    // over maximize does nothing. A press beside the buttons moves the window.
    m_pressed = under;
    if (under == Button::kNone) startMove(inputDevice, buttons);
  } else if (isLeftReleased(buttons)) {
    if (under != Button::kNone && under == m_pressed) Press(under);
    m_pressed = Button::kNone;
  } else if (isRightClicked(buttons) && local.y() < frame.top()) {
    showWindowMenu(inputDevice);
  }
  // Stored last, because the click and release tests above compare the new buttons with the stored
  // ones.
  setMouseButtons(buttons);
  return true;
}

bool TitleBarDecoration::handleTouch(QtWaylandClient::QWaylandInputDevice* inputDevice, const QPointF& local,
                                     const QPointF&, QEventPoint::State state, Qt::KeyboardModifiers) {
  // A finger acts as it lands, without waiting for release, and only in the title bar; the borders
  // do not resize by touch.
  if (state != QEventPoint::Pressed || local.y() >= margins().top()) return false;
  const Button under = ButtonAt(local);
  if (under != Button::kNone) {
    Press(under);
  } else {
    startMove(inputDevice, Qt::LeftButton);
  }
  return true;
}

void TitleBarDecoration::paint(QPaintDevice* device) {
  const QMargins frame = margins();
  const QRectF whole(QPointF(0, 0), QSizeF(window()->size().grownBy(frame)));
  const bool active = window()->isActive();
  const QPalette palette = QGuiApplication::palette();
  const QColor background = palette.color(QPalette::Window).darker(active ? 112 : 104);
  const QColor ink = palette.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);

  QPainter painter(device);
  painter.setRenderHint(QPainter::Antialiasing);
  // The frame around the content, and a line where it ends.
  QPainterPath outside;
  outside.addRect(whole);
  QPainterPath content;
  content.addRect(QRectF(frame.left(), frame.top(), window()->width(), window()->height()));
  // The content's rectangle is cut out, so the fill never covers what the window itself shows.
  painter.fillPath(outside.subtracted(content), background);
  painter.setPen(palette.color(QPalette::Mid));
  // The half-pixel inset centres the one-pixel line on the outermost pixels; on the bounds
  // themselves, antialiasing would smear it.
  painter.drawRect(whole.adjusted(0.5, 0.5, -0.5, -0.5));

  // Icon at the left, title in the middle of what the buttons leave.
  const qreal iconLeft = frame.left() + kButtonSpacing;
  const QIcon icon = window()->icon();
  if (!icon.isNull()) {
    icon.paint(&painter, QRectF(iconLeft, (frame.top() - kIcon) / 2, kIcon, kIcon).toRect());
  }
  const std::vector<Button> buttons = Buttons();
  // The icon's room is kept even when there is none, so the title's area does not depend on it.
  const qreal titleLeft = iconLeft + kIcon + kButtonSpacing;
  // Ends at the leftmost button, the last in the list; without buttons the right margin mirrors
  // the left. For a content 400 wide with three buttons, the title runs from 35 to 334 - 6 = 328.
  const qreal titleRight = buttons.empty() ? whole.width() - titleLeft : ButtonRect(buttons.size() - 1).left();
  const QRectF titleArea(titleLeft, 0, titleRight - kButtonSpacing - titleLeft, frame.top());
  painter.setPen(ink);
  painter.setFont(QGuiApplication::font());
  const QString title =
      painter.fontMetrics().elidedText(window()->title(), Qt::ElideRight, static_cast<int>(titleArea.width()));
  painter.drawText(titleArea, Qt::AlignCenter, title);

  QPen pen(ink);
  pen.setWidthF(1.5);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t place = 0; place < buttons.size(); ++place) {
    // Leaves a 10 by 10 glyph inside the 18 by 18 area that takes the click.
    const QRectF glyph = ButtonRect(place).adjusted(4, 4, -4, -4);
    switch (buttons[place]) {
      case Button::kClose:
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        painter.drawLine(glyph.topRight(), glyph.bottomLeft());
        break;
      case Button::kMaximize:
        painter.drawRect(glyph);
        break;
      case Button::kMinimize:
        painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
        break;
      case Button::kNone:
        break;
    }
  }
}

}  // namespace platform
