// The accessibility code's own part of a window's record: what assistive technology needs beyond what shows.
#pragma once

struct HWND__;

namespace platform {

// Made only once a screen reader listens and the dialog is prepared for it; a window without one reads as empty.
struct AccessiblePart {
  HWND__* labels = nullptr;  // a static: the control it names
  HWND__* heads = nullptr;   // a static: the first control of the grid column it heads
  HWND__* group = nullptr;   // the group box whose frame holds it
  bool prepared = false;     // a dialog: its groups, names and labels are worked out
};

// The window's part, to write: made when first asked for.
AccessiblePart& AccessiblePartFor(HWND__& window);
// The window's part, to read: an empty one where none was made.
const AccessiblePart& AccessiblePartOf(const HWND__& window);

}  // namespace platform
