// CMenu: items appended by the program, found by position or by command.
#include "platform/Menu.h"

#include "platform/CString.h"

// Keeps menu items in the order they were appended and answers queries about them. Texts and
// states are looked up through Find, by position with MF_BYPOSITION and otherwise by the first
// matching command. A failed lookup yields null, which the callers turn into an empty text or
// (UINT)-1.
const CMenu::Item* CMenu::Find(UINT item, UINT flags) const {
  if ((flags & MF_BYPOSITION) != 0) return item < m_items.size() ? &m_items[item] : nullptr;
  for (const Item& entry : m_items) {
    if ((entry.flags & MF_SEPARATOR) == 0 && entry.id == item) return &entry;
  }
  return nullptr;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, LPCTSTR newItem) {
  Item item;
  item.flags = flags;
  // A separator keeps command 0 and no text whatever was passed, so Find skips separators lest a
  // search for command 0 hit one.
  if ((flags & MF_SEPARATOR) == 0) {
    item.id = idNewItem;
    item.text = newItem != nullptr ? newItem : "";
  }
  m_items.push_back(std::move(item));
  return TRUE;
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(m_items.size()); }

UINT CMenu::GetMenuItemID(int pos) const {
  if (pos < 0 || static_cast<std::size_t>(pos) >= m_items.size()) return static_cast<UINT>(-1);
  return static_cast<UINT>(m_items[static_cast<std::size_t>(pos)].id);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  const Item* found = Find(item, flags);
  text = CString(found != nullptr ? found->text : std::string());
  return static_cast<int>(found != nullptr ? found->text.size() : 0);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  const Item* found = Find(item, flags);
  // The no-item value has every bit set, so compare with it before testing single flags.
  return found != nullptr ? found->flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED) : static_cast<UINT>(-1);
}
