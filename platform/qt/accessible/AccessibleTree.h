// The dialog and its group boxes as containers for assistive technology, and Qt's interfaces re-parented into them.
#pragma once

#include <vector>

#include "platform/WinTypes.h"

class QAccessibleInterface;
class QObject;
class QWidget;

namespace platform {

// Marks the interfaces the layer makes, as against the ones Qt makes for the same widgets.
class LayerInterface {
 public:
  virtual ~LayerInterface() = default;
};

// Gives each control of the dialog its group: the innermost group box whose frame holds the control's centre.
// The windows stay children of the dialog; only assistive technology sees the groups. Run once the controls exist.
void GroupControls(HWND__& dialog);

// What a dialog or a group box holds for assistive technology, in creation order.
std::vector<HWND__*> GroupMembers(const HWND__& container);

// A control's parent for assistive technology: its group box, else its dialog.
QAccessibleInterface* AccessibleParentOf(const QWidget* control);

// The interface of a dialog: a dialog to assistive technology, holding its ungrouped controls and its groups.
QAccessibleInterface* CreateAccessibleDialog(QWidget* dialog);

// The interface of a control that Qt describes well but places under the dialog: Qt's own one, answering with the
// control's group as its parent and, for a group box, the controls it frames as its children. Null where Qt has none.
QAccessibleInterface* CreateRegroupedInterface(QObject* control);

// True while CreateRegroupedInterface asks Qt for its own interface: the layer's factory must stay out of it.
bool MakingQtInterface();

}  // namespace platform
