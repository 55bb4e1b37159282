// What assistive technology learns from the layer: the interfaces of its dialogs and controls, and the changes the
// program makes, told once per control when the batch of messages that made them is over.
#pragma once

#include "platform/WinTypes.h"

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

}  // namespace platform
