// What a window manager does to the main dialog's window on a test's own X server: moves it where a user puts it,
// and shrinks the work area for a panel that appears.
#pragma once

#include <xcb/xcb.h>

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

// Asks the window manager to put the window's frame there, as a pager or task bar does for the user
// (_NET_MOVERESIZE_WINDOW); the window manager moves the frame and tells the program where it now is.
void AskWindowManagerToMove(const QWidget& window, QPoint frameTopLeft);

// A user's drag of the window by the middle of its title bar with the pointer, through the X server's XTest
// extension (xdotool): pressed at once, moved in steps, released at the end (or by Release). The event loop
// turns while each step is made. A step that could not be made fails the test.
class TitleBarDrag {
 public:
  explicit TitleBarDrag(const QWidget& window);
  ~TitleBarDrag();
  TitleBarDrag(const TitleBarDrag&) = delete;
  TitleBarDrag& operator=(const TitleBarDrag&) = delete;

  void MoveBy(QPoint by);
  // A pixel aside and back, as a hand holding the mouse never keeps it quite still.
  void Nudge();
  void Release();

 private:
  QPoint m_at;
  bool m_held = false;
};

// A panel docked along the bottom of the screen, reserving its height there (_NET_WM_STRUT_PARTIAL), as a
// desktop's task bar does: the window manager takes it out of the work area. On a connection of its own.
class BottomPanel {
 public:
  BottomPanel(const QRect& screen, int height);
  ~BottomPanel();
  BottomPanel(const BottomPanel&) = delete;
  BottomPanel& operator=(const BottomPanel&) = delete;

 private:
  xcb_connection_t* m_connection = nullptr;
};
