// AccessibilityProbe: what assistive technology learns about a control (name, role, text, labels, container), and
// copying a text.
#pragma once

#include <string>
#include <vector>

#include "platform/Wnd.h"

namespace platform::testing {

struct AccessibleFacts {
  std::string name;
  std::string role;  // as assistive technology names it: "check box", "radio button", "slider", ...
  std::string description;
  std::string value;  // the value as text ("Fast" for a combo box)
  std::string text;   // what its text interface holds; empty if it has none
  bool readOnly = false;
  bool checkable = false;
  bool checked = false;
  std::vector<std::string> actions;     // what assistive technology may do with it, by Qt's action names
  std::vector<std::string> labelledBy;  // the names of the labels that label it
  std::string parentRole;               // its container in the accessibility tree, "dialog" or "panel"
  std::string parentName;
};

// A place on the screen, in pixels.
struct ScreenBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Where a control's text interface says its characters lie, as a screen reader's review asks it.
struct TextPlaces {
  ScreenBox control;                    // the control's own place
  std::vector<ScreenBox> characters;    // each character's place, in order
  std::vector<int> offsetsAtCentres;    // the character the interface finds at the centre of each place
  int offsetLeftOfControl = 0;          // the character it finds just left of the control: none is -1
};

// The places of the control's text; no characters when it has no text interface.
TextPlaces DescribeTextPlaces(const CWnd& control);

// The control as Qt's accessibility layer reports it to screen readers, its dialog prepared for one as when a screen
// reader listens; empty when it has no window.
AccessibleFacts DescribeAccessible(const CWnd& control);

// Where an edit's text interface places each character of its text: the caret place that the edit's own hit test
// finds a quarter into the character's rectangle, and whether the rectangle lies inside the edit's.
struct CharacterPlace {
  int offsetAtQuarter = -1;
  bool insideEdit = false;
};
std::vector<CharacterPlace> CharacterPlaces(const CWnd& edit);

// Does one of the control's actions ("Toggle", "Press") as assistive technology asks for it.
void DoAccessibleAction(const CWnd& control, const std::string& action);

// What Qt's accessibility bridge tells the program when a screen reader starts listening.
void ScreenReaderStartsListening();

// Counts, while it lives, the accessible interfaces made for each window's widget, with a screen reader listening
// whose bridge asks every accessibility event for its object's interface, as Qt's bridge to AT-SPI does: each
// widget ought to get one, made once and kept.
class InterfaceCount {
 public:
  InterfaceCount();
  ~InterfaceCount();
  InterfaceCount(const InterfaceCount&) = delete;
  InterfaceCount& operator=(const InterfaceCount&) = delete;
  int Made(const CWnd& window) const;
  // Walks the dialog's whole accessibility tree, as a screen reader's review does, and gives how many interfaces
  // were made for the dialog and then for each of its windows, in creation order.
  std::vector<int> MadeForEveryWindow(const CWnd& dialog) const;
};

// Whether the dialog has worked out what a screen reader reads of it (names, groups, labels), without asking.
bool PreparedForScreenReaders(const CWnd& dialog);

// The entries of a combo box's list that claim the focus, by name.
std::vector<std::string> FocusedListEntries(const CWnd& combo);

// The names of the children of a window's interface (a dialog's or a group box's), in order.
std::vector<std::string> AccessibleChildNames(const CWnd& window);

// Selects a static's whole text with the mouse (a press at its left edge, a drag past its text, a release),
// copies it with Ctrl+C and gives what the clipboard then holds.
std::string SelectAndCopy(const CWnd& control);

}  // namespace platform::testing
