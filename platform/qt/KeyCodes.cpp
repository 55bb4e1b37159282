// Correspondence of Qt key codes and virtual-key codes.
#include "platform/qt/KeyCodes.h"

#include <array>
#include <utility>

#include "platform/WinTypes.h"

namespace platform {
namespace {

// Translates between Qt keys and virtual-key codes: letters, digits and function keys by range,
// the others by searching this table. Both directions take the first match, so order matters where
// a virtual key appears twice: VK_TAB comes back as Key_Tab and VK_RETURN as Key_Return, since
// these stand before Key_Backtab and Key_Enter.
constexpr std::array<std::pair<int, int>, 25> kKeys = {{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},     {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},         {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_Pause, VK_PAUSE},     {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_NumLock, VK_NUMLOCK},
}};

}  // namespace

int VirtualKeyOf(int qtKey) {
  // Qt numbers these keys by their upper-case ASCII characters, as virtual-key codes do, so the
  // value passes unchanged.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // Key_F5 gives VK_F1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
  for (const auto& [qt, vk] : kKeys) {
    if (qt == qtKey) return vk;
  }
  return 0;
}

Qt::Key QtKeyOf(int virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
    return static_cast<Qt::Key>(virtualKey);
  }
  // The range covers F1 to F24, like the other direction.
  if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24) return static_cast<Qt::Key>(Qt::Key_F1 + (virtualKey - VK_F1));
  for (const auto& [qt, vk] : kKeys) {
    if (vk == virtualKey) return static_cast<Qt::Key>(qt);
  }
  return Qt::Key_unknown;
}

}  // namespace platform
