// CMenu: a list of menu items (the dialogs' system menus).
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"

class CString;

class CMenu {
 public:
  // MF_STRING with a command and a text, or MF_SEPARATOR.
  BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, LPCTSTR newItem = nullptr);
  int GetMenuItemCount() const;
  // The command of the item at a position; 0 for a separator, (UINT)-1 for no item.
  UINT GetMenuItemID(int pos) const;
  // The item's text (with its '&' marks) into `text`; its length, 0 for no item.
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  // MF_SEPARATOR / MF_GRAYED flags of an item, (UINT)-1 for no item.
  UINT GetMenuState(UINT item, UINT flags) const;

 private:
  struct Item {
    UINT flags = 0;
    UINT_PTR id = 0;
    std::string text;
  };
  const Item* Find(UINT item, UINT flags) const;

  std::vector<Item> m_items;
};
