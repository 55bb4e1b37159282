// A dialog that fits the work area of its screen: laid out smaller, down to a legible floor, then scrolled.
#pragma once

#include <QRect>

#include "platform/qt/DialogUnits.h"
#include "platform/rc/ResourceTemplate.h"

struct HWND__;
class QWidget;

namespace platform {

// The smallest font a dialog is laid out in to fit its screen; below it the dialog's content scrolls.
inline constexpr double kLegibleFloorPoints = 7.0;

// Where a control of the template lies at these base units, before its caption widens it.
QRect ControlPlace(const HWND__& control, const ControlTemplate& controlTemplate, const QWidget& widget,
                   BaseUnits base);

// Keeps the dialog, frame included, within the work area of the screen it is on: now, once the window
// manager has framed it, and whenever its screen or that screen's work area changes. Where the dialog's
// natural size fits, nothing changes. Needs every control created; keeps its own copy of the template.
void KeepDialogOnScreen(HWND__& dialog, const DialogTemplate& dialogTemplate);

// Where a control lies in its dialog's client area, its content scrolled or not.
QRect ShownPlace(const HWND__& control, const QRect& place);

}  // namespace platform
