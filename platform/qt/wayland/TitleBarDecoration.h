// The title bar Qt's Wayland client draws for a window when the compositor leaves that to the program.
#pragma once

#include <vector>

#include "platform/qt/wayland/WaylandClientClasses.h"

namespace platform {

// Draws the window's icon and title and only the buttons its flags ask for, as a window manager reads them on X11:
// close, and maximize and minimize where asked, maximize only on a window that can change its size (Qt's own
// decoration draws all three on every window). A right-click opens the desktop's window menu, a drag moves the
// window, and a resizable window's border resizes it.
class TitleBarDecoration : public QtWaylandClient::QWaylandAbstractDecoration {
 public:
  QMargins margins(MarginsType type = Full) const override;
  bool handleMouse(QtWaylandClient::QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF& global,
                   Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
  bool handleTouch(QtWaylandClient::QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF& global,
                   QEventPoint::State state, Qt::KeyboardModifiers modifiers) override;

 protected:
  void paint(QPaintDevice* device) override;

 private:
  enum class Button { kNone, kClose, kMaximize, kMinimize };

  // The buttons the window's flags ask for, from the right end of the title bar.
  std::vector<Button> Buttons() const;
  QRectF ButtonRect(std::size_t place) const;
  Button ButtonAt(const QPointF& local) const;
  bool Resizable() const;
  Qt::Edges EdgesAt(const QPointF& local) const;
  void Press(Button button);

  Button m_pressed = Button::kNone;
};

}  // namespace platform
