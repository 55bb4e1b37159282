// What assistive technology learns from the layer: the interfaces of its dialogs and controls (a dialog's group
// boxes holding the controls in their frames), and the changes the program makes, told once per control when the
// batch of messages that made them is over.
#pragma once

#include <vector>

#include "platform/WinTypes.h"

class QAccessibleInterface;
class QObject;
class QWidget;

namespace platform {

// Installs the layer's accessible interfaces and its filter of change events; once, with the application.
void InstallAccessibility();

// Works out what assistive technology reads of the dialog (its groups, the controls' names, descriptions and
// labels) and lets the layer's interfaces replace those Qt made before; once. Done at once for a dialog built while
// a screen reader listens, and for every dialog when one starts listening: nothing of it costs a program no one
// listens to.
void PrepareAccessibility(HWND__& dialog);
void PrepareAccessibilityIfListened(HWND__& dialog);

// Tells assistive technology again which control of the dialog has the focus, as after a popup that took the
// keyboard closed without moving it.
void AnnounceFocus(HWND__* dialog);

// A message from the program to a control, for its whole handling. What Qt would report of each step (a list
// refilled entry by entry, a text set twice) is held back; once the event loop turns, each control of a shown
// dialog whose value, text or check the batch changed reports it once, and outputs written are announced.
class ProgramChange {
 public:
  ProgramChange(HWND__* control, UINT message);
  ~ProgramChange();
  ProgramChange(const ProgramChange&) = delete;
  ProgramChange& operator=(const ProgramChange&) = delete;
};

// The tree: the dialog and its group boxes as containers.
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
