// The changes the program makes to controls, told to assistive technology once per control when the batch of
// messages that made them is over.
#pragma once

#include "platform/WinTypes.h"
#include "platform/qt/WindowLifetime.h"

namespace platform {

// Installs the filter of Qt's change events that holds back what a batch reports; once, with the application.
void InstallChangeFilter();

// A message from the program to a control, for its whole handling. What Qt would report of each step (a list
// refilled entry by entry, a text set twice) is held back; once the event loop turns, each control of a shown
// dialog whose value, text or check the batch changed reports it once, and outputs written are announced.
class ProgramChange {
 public:
  ProgramChange(HWND__* control, UINT message);

 private:
  NestingScope m_nesting;
};

}  // namespace platform
