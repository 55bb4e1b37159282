// Message maps: a static table per class binding a message, notification code and control numbers to a handler.
#pragma once

#include <type_traits>

#include "platform/WinTypes.h"

class CCmdTarget;
class CWnd;

namespace platform {

// What a handler is called with; `result` is where WM_NOTIFY handlers write their answer.
struct MessageArgs {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT* result = nullptr;
};

// Unpacks the message for one handler signature and calls the handler on the target.
using HandlerThunk = LRESULT (*)(CCmdTarget* target, const MessageArgs& args);

template <class>
struct MemberTraits;
template <class C, class F>
struct MemberTraits<F C::*> {
  using Class = C;
  using Function = F;
};

// The handler's exact type is part of the entry: a handler of another signature does not compile.
template <auto Fn, class F>
concept HandlerOf =
    std::is_member_function_pointer_v<decltype(Fn)> && std::is_same_v<typename MemberTraits<decltype(Fn)>::Function, F>;

template <auto Fn>
using HandlerClass = typename MemberTraits<decltype(Fn)>::Class;

// Control numbers travel in 16 bits (LOWORD of wParam), so IDC_STATIC (-1) is 0xFFFF there.
constexpr UINT CommandId(long long id) { return static_cast<UINT>(id) & 0xFFFFu; }

CWnd* WindowFromLParam(LPARAM lParam);

// The thunks, one per handler signature. (clang-format 14 cannot lay out a requires clause on its own line.)
// clang-format off
template <auto Fn>
  requires HandlerOf<Fn, void()>
LRESULT CallVoid(CCmdTarget* target, const MessageArgs&) {
  (static_cast<HandlerClass<Fn>*>(target)->*Fn)();
  return 0;
}

template <auto Fn>
  requires HandlerOf<Fn, void(UINT)>
LRESULT CallId(CCmdTarget* target, const MessageArgs& args) {
  const UINT id = args.message == WM_NOTIFY ? static_cast<UINT>(reinterpret_cast<const NMHDR*>(args.lParam)->idFrom)
                                            : LOWORD(args.wParam);
  (static_cast<HandlerClass<Fn>*>(target)->*Fn)(id);
  return 0;
}

template <auto Fn>
  requires HandlerOf<Fn, void(NMHDR*, LRESULT*)>
LRESULT CallNotify(CCmdTarget* target, const MessageArgs& args) {
  (static_cast<HandlerClass<Fn>*>(target)->*Fn)(reinterpret_cast<NMHDR*>(args.lParam), args.result);
  return 0;
}

template <auto Fn>
  requires HandlerOf<Fn, void(UINT, NMHDR*, LRESULT*)>
LRESULT CallNotifyRange(CCmdTarget* target, const MessageArgs& args) {
  auto* header = reinterpret_cast<NMHDR*>(args.lParam);
  (static_cast<HandlerClass<Fn>*>(target)->*Fn)(static_cast<UINT>(header->idFrom), header, args.result);
  return 0;
}

template <auto Fn>
  requires HandlerOf<Fn, void(UINT, LPARAM)>
LRESULT CallSysCommand(CCmdTarget* target, const MessageArgs& args) {
  (static_cast<HandlerClass<Fn>*>(target)->*Fn)(static_cast<UINT>(args.wParam), args.lParam);
  return 0;
}

template <auto Fn>
  requires HandlerOf<Fn, void(UINT, UINT, CWnd*)>
LRESULT CallHScroll(CCmdTarget* target, const MessageArgs& args) {
  (static_cast<HandlerClass<Fn>*>(target)->*Fn)(LOWORD(args.wParam), HIWORD(args.wParam),
                                                WindowFromLParam(args.lParam));
  return 0;
}

template <auto Fn>
  requires HandlerOf<Fn, HCURSOR()>
LRESULT CallCursor(CCmdTarget* target, const MessageArgs&) {
  return reinterpret_cast<LRESULT>((static_cast<HandlerClass<Fn>*>(target)->*Fn)());
}

template <auto Fn>
  requires HandlerOf<Fn, LRESULT(WPARAM, LPARAM)>
LRESULT CallMessage(CCmdTarget* target, const MessageArgs& args) {
  return (static_cast<HandlerClass<Fn>*>(target)->*Fn)(args.wParam, args.lParam);
}
// clang-format on

}  // namespace platform

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;               // WM_COMMAND, WM_NOTIFY, WM_SYSCOMMAND, ...
  UINT nCode;                  // notification code for WM_COMMAND and WM_NOTIFY, 0 otherwise
  UINT nID;                    // first control number (16 bits)
  UINT nLastID;                // last control number, equal to nID for single entries
  platform::HandlerThunk pfn;  // null in the entry that ends the table
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null at the root
  const AFX_MSGMAP_ENTRY* lpEntries;     // ends with an entry without a handler
};

// Root of every class that has a message map.
class CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget();

  virtual const AFX_MSGMAP* GetMessageMap() const;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
};

namespace platform {

// First entry for (message, code, id) in the target's map chain, most derived class first.
const AFX_MSGMAP_ENTRY* FindMessageEntry(const CCmdTarget& target, UINT message, UINT code, UINT id);

// Calls the first matching entry; false if the chain has none.
bool DispatchToMap(CCmdTarget& target, UINT message, UINT code, UINT id, const MessageArgs& args,
                   LRESULT* handlerResult = nullptr);

}  // namespace platform

#define DECLARE_MESSAGE_MAP()                       \
 protected:                                         \
  static const AFX_MSGMAP* GetThisMessageMap();     \
                                                    \
 public:                                            \
  const AFX_MSGMAP* GetMessageMap() const override; \
                                                    \
 protected:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass = theClass;                                                     \
    using TheBaseClass = baseClass;                                                 \
    static constexpr AFX_MSGMAP_ENTRY kMessageEntries[] = {
#define END_MESSAGE_MAP()                                                                                      \
  { 0u, 0u, 0u, 0u, nullptr }                                                                                  \
  }                                                                                                            \
  ;                                                                                                            \
  static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "the base of a message map must be a base class"); \
  static constexpr AFX_MSGMAP kMessageMap = {&TheBaseClass::GetThisMessageMap, kMessageEntries};               \
  return &kMessageMap;                                                                                         \
  }

#define VELMORA_MAP_ENTRY(message, code, first, last, thunk)                                                       \
  {static_cast<UINT>(message), static_cast<UINT>(code), ::platform::CommandId(first), ::platform::CommandId(last), \
   thunk},

// WM_COMMAND: void fn() / void fn(UINT id)
#define ON_COMMAND(id, memberFxn) VELMORA_MAP_ENTRY(WM_COMMAND, 0, id, id, &::platform::CallVoid<memberFxn>)
#define ON_COMMAND_RANGE(first, last, memberFxn) \
  VELMORA_MAP_ENTRY(WM_COMMAND, 0, first, last, &::platform::CallId<memberFxn>)
#define ON_CONTROL(code, id, memberFxn) VELMORA_MAP_ENTRY(WM_COMMAND, code, id, id, &::platform::CallVoid<memberFxn>)
#define ON_CONTROL_RANGE(code, first, last, memberFxn) \
  VELMORA_MAP_ENTRY(WM_COMMAND, code, first, last, &::platform::CallId<memberFxn>)
#define ON_BN_CLICKED(id, memberFxn)     ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn)  ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn)      ON_CONTROL(EN_CHANGE, id, memberFxn)

// WM_NOTIFY: void fn(NMHDR*, LRESULT*) / void fn(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, memberFxn) VELMORA_MAP_ENTRY(WM_NOTIFY, code, id, id, &::platform::CallNotify<memberFxn>)
#define ON_NOTIFY_RANGE(code, first, last, memberFxn) \
  VELMORA_MAP_ENTRY(WM_NOTIFY, code, first, last, &::platform::CallNotifyRange<memberFxn>)

// Window messages with their classic handler names.
#define ON_WM_SYSCOMMAND() \
  VELMORA_MAP_ENTRY(WM_SYSCOMMAND, 0, 0, 0, &::platform::CallSysCommand<&ThisClass::OnSysCommand>)
#define ON_WM_PAINT() VELMORA_MAP_ENTRY(WM_PAINT, 0, 0, 0, &::platform::CallVoid<&ThisClass::OnPaint>)
#define ON_WM_QUERYDRAGICON() \
  VELMORA_MAP_ENTRY(WM_QUERYDRAGICON, 0, 0, 0, &::platform::CallCursor<&ThisClass::OnQueryDragIcon>)
#define ON_WM_HSCROLL() VELMORA_MAP_ENTRY(WM_HSCROLL, 0, 0, 0, &::platform::CallHScroll<&ThisClass::OnHScroll>)
// Any message: LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) VELMORA_MAP_ENTRY(message, 0, 0, 0, &::platform::CallMessage<memberFxn>)
