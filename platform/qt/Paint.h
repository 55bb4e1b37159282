// Device contexts behind HDC: a QPainter on a dialog during its paint event.
#pragma once

#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/WinTypes.h"

struct HDC__ {
  QPointer<QWidget> widget;
  std::unique_ptr<QPainter> painter;  // null outside a paint event of the widget
};

namespace platform {

// WM_ICONERASEBKGND's default: the window's background colour over the whole device.
void EraseBackground(HDC dc);

}  // namespace platform
