// The accessibility code's part of a window's record, made when first written.
#include "platform/qt/accessible/AccessiblePart.h"

#include <memory>

#include "platform/qt/Window.h"

namespace platform {

AccessiblePart& AccessiblePartFor(HWND__& window) {
  if (!window.accessiblePart) window.accessiblePart = std::make_unique<AccessiblePart>();
  return *window.accessiblePart;
}

const AccessiblePart& AccessiblePartOf(const HWND__& window) {
  static const AccessiblePart kNone;
  return window.accessiblePart ? *window.accessiblePart : kNone;
}

}  // namespace platform
