// What the screen tests check of a framed dialog: rectangles inside others, described for failure messages, and
// the wait for the window manager's frame.
#pragma once

#include <QTest>
#include <string>

#include "platform/testing/DialogDriver.h"

// ms for the window manager to frame or move the window and the dialog to fit it, on two loaded cores too; each
// wait counts from the change the test made, the window manager already running (XvfbTestMain.cpp).
constexpr int kFramedWithin = 10000;

inline bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

inline std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

// The window manager frames the window after it is mapped; the dialog then fits itself again, frame included.
inline bool WaitUntilFramedWithinTheWorkArea(const DialogDriver& driver) {
  return QTest::qWaitFor(
      [&driver] {
        const RECT frame = driver.FrameOnScreen();
        return frame.bottom - frame.top > driver.ClientRect().bottom && Contains(driver.WorkArea(), frame);
      },
      kFramedWithin);
}
