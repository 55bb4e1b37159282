// The group box kind: a frame with a title round the controls of a group.
#pragma once

namespace platform {

struct WindowClass;

const WindowClass& GroupBoxClass();

}  // namespace platform
