// AccessibilityProbe: what assistive technology learns about a control (name, role, labels), and copying a text.
#pragma once

#include <string>
#include <vector>

#include "platform/Wnd.h"

namespace platform::testing {

struct AccessibleFacts {
  std::string name;
  std::string role;  // as assistive technology names it: "check box", "radio button", "slider", ...
  std::string description;
  std::vector<std::string> labelledBy;  // the names of the labels that label it
};

// The control as Qt's accessibility layer reports it to screen readers; empty when it has no window.
AccessibleFacts DescribeAccessible(const CWnd& control);

// Selects a static's whole text with the mouse (a press at its left edge, a drag past its text, a release),
// copies it with Ctrl+C and gives what the clipboard then holds.
std::string SelectAndCopy(const CWnd& control);

}  // namespace platform::testing
