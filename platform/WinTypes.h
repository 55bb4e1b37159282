// Windows-shaped types, handles and constants (documented Windows values) for the dialog code.
#pragma once

#include <cstdint>

using BOOL = int;
// BOOL is a plain int, so any nonzero value counts as true. Test it by itself or against FALSE:
// with 2, `if (b)` is taken but `b == TRUE` is not.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using LPCTSTR = const char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using SHORT = std::int16_t;

// Opaque handles: the layer maps them to its own objects; the dialog code only passes them on.
struct HWND__;
// Declared without a body, like the other tags here. Distinct tags make distinct pointer types, so
// passing an HICON where an HDC is expected does not compile, while a handle can still be
// compared, tested for null or cast to LPARAM.
struct HICON__;
struct HDC__;
struct HMENU__;
using HWND = HWND__*;
using HICON = HICON__*;
using HCURSOR = HICON;  // a cursor is an icon, as on Windows
using HDC = HDC__*;
using HMENU = HMENU__*;

// The initialisers make a bare `POINT p;` the origin rather than indeterminate values, and the
// type stays an aggregate, so `POINT{3, 4}` still works.
struct POINT {
  LONG x = 0;
  LONG y = 0;
};

// Holds four edges, not a corner and a size. CRect measures width as right - left, so left 10 and
// right 50 cover the 40 columns 10 to 49. Field order matters, because the CRect constructor fills
// this aggregate by position.
struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
using LPRECT = RECT*;

// Adds no data and no virtual functions to RECT, so copying a CRect into a plain RECT loses
// nothing. Edges are not put in order here: whoever fills them keeps left <= right and top <=
// bottom if sizes must not be negative.
class CRect : public RECT {
 public:
  // The four-edge constructor suppresses the implicit default one, so it is asked for here. RECT's
  // initialisers then give a rectangle of zero width and height.
  CRect() = default;
  // The arguments are edges, not position and size: CRect(10, 20, 110, 60) is 100 wide and 40
  // high.
  CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
  // Negative when right is less than left: edges 50 and 10 give -40, so an emptiness test needs <=
  // 0, not == 0. The difference must fit in a signed 32-bit LONG. Height follows the same rules.
  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  // Lets a CRect go straight into a call that takes an LPRECT, such as MapDialogRect(rect). What
  // the callee writes lands in this object, and the pointer is good only for the object's life. A
  // const CRect does not convert.
  operator LPRECT() { return this; }
};

// What the two parameters mean depends on `message`, so check that field before unpacking them. A
// default-constructed MSG is WM_NULL for no window.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  // CallId and CallHScroll read this as 16-bit halves with LOWORD and HIWORD, while CallSysCommand
  // narrows the whole value to a UINT.
  WPARAM wParam = 0;
  // Wide enough for an address: CallNotify casts it to an NMHDR* and WindowFromLParam to an HWND.
  // Storing it in an int would drop the upper half on a 64-bit build.
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

// The part common to WM_NOTIFY messages, reached through lParam. On Windows a notification with
// more to say puts this header first in a larger structure, so a handler that knows the code can
// cast the pointer. The sender must keep the structure alive for the call.
struct NMHDR {
  HWND hwndFrom = nullptr;
  // Pointer-wide here, but CallId and CallNotifyRange narrow it to UINT. Map entries hold 16-bit
  // numbers, where IDC_STATIC (-1) is 0xFFFF, so the id given to FindMessageEntry must have that
  // form to match.
  UINT_PTR idFrom = 0;
  // Unsigned, so codes counted down from zero wrap: NM_RELEASEDCAPTURE is 0 - 16, or 0xFFFFFFF0.
  // Compare it with UINT values; a 64-bit signed -16 would not match.
  UINT code = 0;
};

// The pointer-wide parameter takes a WPARAM without narrowing, and a negative number keeps its low
// bits: LOWORD(-1) is 0xFFFF, the form CommandId gives IDC_STATIC.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
// The mask after the shift drops bits 32 and up on a 64-bit build. The result is unsigned: a
// packed -5 comes back as 65531 until it is cast to SHORT.
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// Both halves are widened to DWORD first, because a WORD would be promoted to a signed int and a
// high half of 0x8000 or more would be shifted into its sign bit. Control 1001 (0x03E9) with code
// 1 packs to 0x000103E9, which LOWORD and HIWORD split again.
constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
// The unsigned 32-bit result is zero-extended, so on a 64-bit build two halves of 0xFFFF give
// 0xFFFFFFFF, not an all-ones WPARAM. For WM_COMMAND the control number is the low half and the
// notification code the high half.
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }

// Every named constant, as X(type, name, value). The resource-script reader resolves the same names.
// clang-format off
#define VELMORA_WINDOWS_CONSTANTS(X)                                                      \
  /* window messages */                                                                    \
  X(UINT, WM_NULL, 0x0000) X(UINT, WM_DESTROY, 0x0002) X(UINT, WM_ENABLE, 0x000A)          \
  X(UINT, WM_SETTEXT, 0x000C) X(UINT, WM_GETTEXT, 0x000D) X(UINT, WM_GETTEXTLENGTH, 0x000E) \
  X(UINT, WM_PAINT, 0x000F) X(UINT, WM_CLOSE, 0x0010) X(UINT, WM_ERASEBKGND, 0x0014)       \
  X(UINT, WM_ICONERASEBKGND, 0x0027) X(UINT, WM_QUERYDRAGICON, 0x0037)                     \
  X(UINT, WM_NOTIFY, 0x004E) X(UINT, WM_CONTEXTMENU, 0x007B) X(UINT, WM_GETICON, 0x007F)   \
  X(UINT, WM_SETICON, 0x0080)                                                              \
  X(UINT, WM_KEYDOWN, 0x0100) X(UINT, WM_KEYUP, 0x0101) X(UINT, WM_CHAR, 0x0102)           \
  X(UINT, WM_SYSKEYDOWN, 0x0104) X(UINT, WM_SYSKEYUP, 0x0105) X(UINT, WM_INITDIALOG, 0x0110) X(UINT, WM_COMMAND, 0x0111) \
  X(UINT, WM_SYSCOMMAND, 0x0112) X(UINT, WM_HSCROLL, 0x0114) X(UINT, WM_VSCROLL, 0x0115)   \
  X(UINT, WM_LBUTTONDOWN, 0x0201) X(UINT, WM_LBUTTONUP, 0x0202)                            \
  X(UINT, WM_RBUTTONDOWN, 0x0204) X(UINT, WM_RBUTTONUP, 0x0205) X(UINT, WM_USER, 0x0400)   \
  /* notifications */                                                                      \
  X(UINT, BN_CLICKED, 0) X(UINT, CBN_SELCHANGE, 1) X(UINT, CBN_DBLCLK, 2)                  \
  X(UINT, CBN_SETFOCUS, 3) X(UINT, CBN_KILLFOCUS, 4) X(UINT, CBN_EDITCHANGE, 5)            \
  X(UINT, CBN_EDITUPDATE, 6) X(UINT, CBN_DROPDOWN, 7) X(UINT, CBN_CLOSEUP, 8)              \
  X(UINT, CBN_SELENDOK, 9) X(UINT, CBN_SELENDCANCEL, 10) X(UINT, EN_CHANGE, 0x0300)        \
  X(UINT, NM_FIRST, 0) X(UINT, NM_RELEASEDCAPTURE, 0xFFFFFFF0u) /* NM_FIRST - 16 */        \
  /* buttons */                                                                            \
  X(UINT, BM_GETCHECK, 0x00F0) X(UINT, BM_SETCHECK, 0x00F1) X(UINT, BM_GETSTATE, 0x00F2)   \
  X(UINT, BM_SETSTATE, 0x00F3) X(UINT, BM_CLICK, 0x00F5)                                   \
  X(int, BST_UNCHECKED, 0) X(int, BST_CHECKED, 1) X(int, BST_INDETERMINATE, 2)             \
  X(int, BST_PUSHED, 4) X(int, BST_FOCUS, 8)                                               \
  /* combo boxes */                                                                        \
  X(int, CB_OKAY, 0) X(int, CB_ERR, -1) X(int, CB_ERRSPACE, -2)                            \
  X(UINT, CB_LIMITTEXT, 0x0141) X(UINT, CB_ADDSTRING, 0x0143) X(UINT, CB_DELETESTRING, 0x0144) \
  X(UINT, CB_GETCOUNT, 0x0146) X(UINT, CB_GETCURSEL, 0x0147) X(UINT, CB_GETLBTEXT, 0x0148) \
  X(UINT, CB_GETLBTEXTLEN, 0x0149) X(UINT, CB_INSERTSTRING, 0x014A)                        \
  X(UINT, CB_RESETCONTENT, 0x014B) X(UINT, CB_FINDSTRING, 0x014C)                          \
  X(UINT, CB_SELECTSTRING, 0x014D) X(UINT, CB_SETCURSEL, 0x014E)                           \
  X(UINT, CB_SHOWDROPDOWN, 0x014F) X(UINT, CB_GETITEMDATA, 0x0150)                         \
  X(UINT, CB_SETITEMDATA, 0x0151) X(UINT, CB_GETDROPPEDSTATE, 0x0157)                      \
  /* trackbars */                                                                          \
  X(UINT, TBM_GETPOS, 0x0400) X(UINT, TBM_GETRANGEMIN, 0x0401) X(UINT, TBM_GETRANGEMAX, 0x0402) \
  X(UINT, TBM_SETPOS, 0x0405) X(UINT, TBM_SETRANGE, 0x0406) X(UINT, TBM_SETRANGEMIN, 0x0407) \
  X(UINT, TBM_SETRANGEMAX, 0x0408) X(UINT, TBM_SETPAGESIZE, 0x0415) X(UINT, TBM_GETPAGESIZE, 0x0416) \
  X(UINT, TB_LINEUP, 0) X(UINT, TB_LINEDOWN, 1) X(UINT, TB_PAGEUP, 2) X(UINT, TB_PAGEDOWN, 3) \
  X(UINT, TB_THUMBPOSITION, 4) X(UINT, TB_THUMBTRACK, 5) X(UINT, TB_TOP, 6)                \
  X(UINT, TB_BOTTOM, 7) X(UINT, TB_ENDTRACK, 8)                                            \
  /* edits */                                                                              \
  X(UINT, EM_SETSEL, 0x00B1) X(UINT, EM_LIMITTEXT, 0x00C5) X(UINT, EM_SETLIMITTEXT, 0x00C5) \
  X(UINT, EM_GETLIMITTEXT, 0x00D5)                                                         \
  /* virtual keys */                                                                       \
  X(int, VK_BACK, 0x08) X(int, VK_TAB, 0x09) X(int, VK_RETURN, 0x0D) X(int, VK_SHIFT, 0x10) \
  X(int, VK_CONTROL, 0x11) X(int, VK_MENU, 0x12) X(int, VK_PAUSE, 0x13) X(int, VK_CAPITAL, 0x14) \
  X(int, VK_ESCAPE, 0x1B) X(int, VK_SPACE, 0x20)                                           \
  X(int, VK_PRIOR, 0x21) X(int, VK_NEXT, 0x22) X(int, VK_END, 0x23) X(int, VK_HOME, 0x24)  \
  X(int, VK_LEFT, 0x25) X(int, VK_UP, 0x26) X(int, VK_RIGHT, 0x27) X(int, VK_DOWN, 0x28)   \
  X(int, VK_SNAPSHOT, 0x2C) X(int, VK_INSERT, 0x2D) X(int, VK_DELETE, 0x2E)                \
  X(int, VK_APPS, 0x5D) X(int, VK_F1, 0x70) X(int, VK_F2, 0x71) X(int, VK_F3, 0x72)        \
  X(int, VK_F4, 0x73) X(int, VK_F5, 0x74) X(int, VK_F10, 0x79) X(int, VK_NUMLOCK, 0x90)    \
  /* system commands */                                                                    \
  X(UINT, SC_SIZE, 0xF000) X(UINT, SC_MOVE, 0xF010) X(UINT, SC_MINIMIZE, 0xF020)           \
  X(UINT, SC_MAXIMIZE, 0xF030) X(UINT, SC_CLOSE, 0xF060) X(UINT, SC_KEYMENU, 0xF100)       \
  X(UINT, SC_RESTORE, 0xF120)                                                              \
  /* dialog and command ids */                                                             \
  X(int, IDOK, 1) X(int, IDCANCEL, 2) X(int, IDABORT, 3) X(int, IDRETRY, 4)                \
  X(int, IDIGNORE, 5) X(int, IDYES, 6) X(int, IDNO, 7) X(int, IDC_STATIC, -1)              \
  X(UINT, ID_HELP, 0xE146)                                                                 \
  /* message boxes */                                                                      \
  X(UINT, MB_OK, 0x00) X(UINT, MB_OKCANCEL, 0x01) X(UINT, MB_ABORTRETRYIGNORE, 0x02)       \
  X(UINT, MB_YESNOCANCEL, 0x03) X(UINT, MB_YESNO, 0x04) X(UINT, MB_RETRYCANCEL, 0x05)      \
  X(UINT, MB_TYPEMASK, 0x0F) X(UINT, MB_ICONMASK, 0xF0)                                    \
  X(UINT, MB_ICONHAND, 0x10) X(UINT, MB_ICONERROR, 0x10) X(UINT, MB_ICONQUESTION, 0x20)    \
  X(UINT, MB_ICONEXCLAMATION, 0x30) X(UINT, MB_ICONWARNING, 0x30)                          \
  X(UINT, MB_ICONASTERISK, 0x40) X(UINT, MB_ICONINFORMATION, 0x40)                         \
  /* menus */                                                                              \
  X(UINT, MF_STRING, 0x0000) X(UINT, MF_BYCOMMAND, 0x0000) X(UINT, MF_GRAYED, 0x0001)      \
  X(UINT, MF_DISABLED, 0x0002) X(UINT, MF_BYPOSITION, 0x0400) X(UINT, MF_SEPARATOR, 0x0800) \
  /* system metrics, show commands, icon sizes */                                          \
  X(int, SM_CXICON, 11) X(int, SM_CYICON, 12) X(int, SM_CXSMICON, 49) X(int, SM_CYSMICON, 50) \
  X(int, SW_HIDE, 0) X(int, SW_SHOWNORMAL, 1) X(int, SW_NORMAL, 1) X(int, SW_SHOWMINIMIZED, 2) \
  X(int, SW_SHOWMAXIMIZED, 3) X(int, SW_SHOW, 5) X(int, SW_MINIMIZE, 6) X(int, SW_RESTORE, 9) \
  X(UINT, ICON_SMALL, 0) X(UINT, ICON_BIG, 1)                                              \
  /* window styles */                                                                      \
  X(DWORD, WS_OVERLAPPED, 0x00000000u) X(DWORD, WS_POPUP, 0x80000000u)                     \
  X(DWORD, WS_CHILD, 0x40000000u) X(DWORD, WS_MINIMIZE, 0x20000000u)                       \
  X(DWORD, WS_VISIBLE, 0x10000000u) X(DWORD, WS_DISABLED, 0x08000000u)                     \
  X(DWORD, WS_CLIPSIBLINGS, 0x04000000u) X(DWORD, WS_CLIPCHILDREN, 0x02000000u)            \
  X(DWORD, WS_MAXIMIZE, 0x01000000u) X(DWORD, WS_CAPTION, 0x00C00000u)                     \
  X(DWORD, WS_BORDER, 0x00800000u) X(DWORD, WS_DLGFRAME, 0x00400000u)                      \
  X(DWORD, WS_VSCROLL, 0x00200000u) X(DWORD, WS_HSCROLL, 0x00100000u)                      \
  X(DWORD, WS_SYSMENU, 0x00080000u) X(DWORD, WS_THICKFRAME, 0x00040000u)                   \
  X(DWORD, WS_GROUP, 0x00020000u) X(DWORD, WS_TABSTOP, 0x00010000u)                        \
  X(DWORD, WS_MINIMIZEBOX, 0x00020000u) X(DWORD, WS_MAXIMIZEBOX, 0x00010000u)              \
  X(DWORD, WS_EX_DLGMODALFRAME, 0x00000001u) X(DWORD, WS_EX_TOPMOST, 0x00000008u)          \
  X(DWORD, WS_EX_TRANSPARENT, 0x00000020u) X(DWORD, WS_EX_TOOLWINDOW, 0x00000080u)         \
  X(DWORD, WS_EX_WINDOWEDGE, 0x00000100u) X(DWORD, WS_EX_CLIENTEDGE, 0x00000200u)          \
  X(DWORD, WS_EX_CONTEXTHELP, 0x00000400u) X(DWORD, WS_EX_STATICEDGE, 0x00020000u)         \
  X(DWORD, WS_EX_APPWINDOW, 0x00040000u)                                                   \
  /* dialog styles */                                                                      \
  X(DWORD, DS_ABSALIGN, 0x0001u) X(DWORD, DS_SYSMODAL, 0x0002u) X(DWORD, DS_3DLOOK, 0x0004u) \
  X(DWORD, DS_FIXEDSYS, 0x0008u) X(DWORD, DS_NOFAILCREATE, 0x0010u)                        \
  X(DWORD, DS_LOCALEDIT, 0x0020u) X(DWORD, DS_SETFONT, 0x0040u) X(DWORD, DS_MODALFRAME, 0x0080u) \
  X(DWORD, DS_NOIDLEMSG, 0x0100u) X(DWORD, DS_SETFOREGROUND, 0x0200u)                      \
  X(DWORD, DS_CONTROL, 0x0400u) X(DWORD, DS_CENTER, 0x0800u) X(DWORD, DS_CENTERMOUSE, 0x1000u) \
  X(DWORD, DS_CONTEXTHELP, 0x2000u) X(DWORD, DS_SHELLFONT, 0x0048u)                        \
  /* button styles */                                                                      \
  X(DWORD, BS_PUSHBUTTON, 0x0u) X(DWORD, BS_DEFPUSHBUTTON, 0x1u) X(DWORD, BS_CHECKBOX, 0x2u) \
  X(DWORD, BS_AUTOCHECKBOX, 0x3u) X(DWORD, BS_RADIOBUTTON, 0x4u) X(DWORD, BS_3STATE, 0x5u) \
  X(DWORD, BS_AUTO3STATE, 0x6u) X(DWORD, BS_GROUPBOX, 0x7u) X(DWORD, BS_AUTORADIOBUTTON, 0x9u) \
  X(DWORD, BS_TYPEMASK, 0xFu) X(DWORD, BS_LEFTTEXT, 0x20u) X(DWORD, BS_LEFT, 0x100u)       \
  X(DWORD, BS_RIGHT, 0x200u) X(DWORD, BS_CENTER, 0x300u) X(DWORD, BS_MULTILINE, 0x2000u)   \
  X(DWORD, BS_FLAT, 0x8000u)                                                               \
  /* edit styles */                                                                        \
  X(DWORD, ES_LEFT, 0x0u) X(DWORD, ES_CENTER, 0x1u) X(DWORD, ES_RIGHT, 0x2u)               \
  X(DWORD, ES_MULTILINE, 0x4u) X(DWORD, ES_UPPERCASE, 0x8u) X(DWORD, ES_LOWERCASE, 0x10u)  \
  X(DWORD, ES_PASSWORD, 0x20u) X(DWORD, ES_AUTOVSCROLL, 0x40u) X(DWORD, ES_AUTOHSCROLL, 0x80u) \
  X(DWORD, ES_NOHIDESEL, 0x100u) X(DWORD, ES_READONLY, 0x800u) X(DWORD, ES_WANTRETURN, 0x1000u) \
  X(DWORD, ES_NUMBER, 0x2000u)                                                             \
  /* combo-box styles */                                                                   \
  X(DWORD, CBS_SIMPLE, 0x1u) X(DWORD, CBS_DROPDOWN, 0x2u) X(DWORD, CBS_DROPDOWNLIST, 0x3u) \
  X(DWORD, CBS_AUTOHSCROLL, 0x40u) X(DWORD, CBS_SORT, 0x100u) X(DWORD, CBS_HASSTRINGS, 0x200u) \
  X(DWORD, CBS_NOINTEGRALHEIGHT, 0x400u) X(DWORD, CBS_DISABLENOSCROLL, 0x800u)             \
  /* static styles */                                                                      \
  X(DWORD, SS_LEFT, 0x0u) X(DWORD, SS_CENTER, 0x1u) X(DWORD, SS_RIGHT, 0x2u) X(DWORD, SS_ICON, 0x3u) \
  X(DWORD, SS_SIMPLE, 0xBu) X(DWORD, SS_LEFTNOWORDWRAP, 0xCu) X(DWORD, SS_TYPEMASK, 0x1Fu) \
  X(DWORD, SS_NOPREFIX, 0x80u) X(DWORD, SS_NOTIFY, 0x100u) X(DWORD, SS_CENTERIMAGE, 0x200u) \
  X(DWORD, SS_REALSIZEIMAGE, 0x800u) X(DWORD, SS_SUNKEN, 0x1000u)                          \
  /* trackbar styles */                                                                    \
  X(DWORD, TBS_AUTOTICKS, 0x1u) X(DWORD, TBS_VERT, 0x2u) X(DWORD, TBS_HORZ, 0x0u)          \
  X(DWORD, TBS_TOP, 0x4u) X(DWORD, TBS_BOTTOM, 0x0u) X(DWORD, TBS_LEFT, 0x4u)              \
  X(DWORD, TBS_RIGHT, 0x0u) X(DWORD, TBS_BOTH, 0x8u) X(DWORD, TBS_NOTICKS, 0x10u)          \
  X(DWORD, TBS_ENABLESELRANGE, 0x20u) X(DWORD, TBS_FIXEDLENGTH, 0x40u) X(DWORD, TBS_NOTHUMB, 0x80u) \
  /* languages and version-record flags */                                                 \
  X(int, LANG_NEUTRAL, 0x00) X(int, LANG_ENGLISH, 0x09) X(int, LANG_KOREAN, 0x12)          \
  X(int, SUBLANG_NEUTRAL, 0x00) X(int, SUBLANG_DEFAULT, 0x01) X(int, SUBLANG_ENGLISH_US, 0x01) \
  X(DWORD, VS_FFI_FILEFLAGSMASK, 0x3Fu) X(DWORD, VS_FF_DEBUG, 0x1u) X(DWORD, VOS__WINDOWS32, 0x4u) \
  X(DWORD, VOS_NT_WINDOWS32, 0x40004u) X(DWORD, VFT_APP, 0x1u) X(DWORD, VFT2_UNKNOWN, 0x0u)
// clang-format on

#define VELMORA_DECLARE_CONSTANT(type, name, value) inline constexpr type name = static_cast<type>(value);
// Expands the table into one typed constant per row. The table macro stays defined, so other code
// can expand it with its own X. The cast gives each value its declared type: CB_ERR is an int -1
// that compares directly with an int result. These are variables, so #ifdef cannot see them.
// Values are not unique: WS_GROUP and WS_MINIMIZEBOX are both 0x00020000, and TBM_GETPOS equals
// WM_USER, so a number alone does not identify a name.
VELMORA_WINDOWS_CONSTANTS(VELMORA_DECLARE_CONSTANT)
#undef VELMORA_DECLARE_CONSTANT
