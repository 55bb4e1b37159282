// Lookup of message-map entries along the chain of base classes.
#include "platform/MessageMap.h"

#include "platform/Wnd.h"

CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// The root of the chain. Its null base link stops the outer loop of FindMessageEntry, and its null
// handler stops the inner one.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static constexpr AFX_MSGMAP_ENTRY kEntries[] = {{0u, 0u, 0u, 0u, nullptr}};
  static constexpr AFX_MSGMAP kMap = {nullptr, kEntries};
  return &kMap;
}

namespace platform {

const AFX_MSGMAP_ENTRY* FindMessageEntry(const CCmdTarget& target, UINT message, UINT code, UINT id) {
  // Commands and notifications are told apart by code and control number; other messages by themselves.
  const bool byControl = message == WM_COMMAND || message == WM_NOTIFY;
  // The virtual GetMessageMap starts at the most derived class, so a derived entry wins over a
  // base entry for the same message.
  for (const AFX_MSGMAP* map = target.GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry) {
      if (entry->nMessage != message) continue;
      // An entry for 1000 to 1005 takes 1003, both ends included. A window message such as
      // WM_PAINT ignores code and id.
      if (!byControl || (entry->nCode == code && id >= entry->nID && id <= entry->nLastID)) return entry;
    }
  }
  return nullptr;
}

// On false, handlerResult stays as the caller left it. It receives the thunk's return value, while
// a WM_NOTIFY handler answers through args.result.
bool DispatchToMap(CCmdTarget& target, UINT message, UINT code, UINT id, const MessageArgs& args,
                   LRESULT* handlerResult) {
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(target, message, code, id);
  if (entry == nullptr) return false;
  const LRESULT result = entry->pfn(&target, args);
  if (handlerResult != nullptr) *handlerResult = result;
  return true;
}

CWnd* WindowFromLParam(LPARAM lParam) { return CWnd::FromHandle(reinterpret_cast<HWND>(lParam)); }

}  // namespace platform
