// The one control member that needs more than a single message: reading an item's text.
#include "platform/Controls.h"

#include <string>

#include "platform/CString.h"

int CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  if (length == CB_ERR) return CB_ERR;
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(static_cast<std::size_t>(length));
  text = CString(buffer);
  return length;
}
