// Dialog units to pixels: the dialog font and its base units.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/rc/ResourceTemplate.h"

namespace platform {

struct BaseUnits {
  int x = 0;  // average character width over A-Z and a-z, in pixels
  int y = 0;  // character height, in pixels
};

// "MS Shell Dlg" (and a template without a font) stands for the desktop's default sans-serif
// user-interface font; other names are asked for as written. Size in points from the template.
QFont DialogFont(const DialogTemplate& dialogTemplate);
BaseUnits BaseUnitsOf(const QFont& font);

// a * b / c rounded half away from zero, in 64 bits so that nothing overflows.
int MulDiv(int a, int b, int c);

// Horizontal units are quarters of the base width, vertical ones eighths of the base height.
inline int DluToPixelsX(int units, BaseUnits base) { return MulDiv(units, base.x, 4); }
inline int DluToPixelsY(int units, BaseUnits base) { return MulDiv(units, base.y, 8); }
QRect DluRectToPixels(int x, int y, int cx, int cy, BaseUnits base);

}  // namespace platform
