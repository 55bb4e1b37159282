// What the class library asks of the window system, by handle: flat functions named verb first, so that each method
// of CWnd, CDialog, CWinApp and CPaintDC reads as one call. Declared without Qt; platform/qt implements them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/SpokenHeaders.h"
#include "platform/WinTypes.h"

class CDialog;
class CMenu;
class CWnd;

namespace platform {

struct DialogTemplate;

// Windows. A handle that is no longer live answers as no window: null, 0, false.
CWnd* GetWindowObject(HWND window);               // the C++ object answering for it
CWnd* GetChildWindowObject(HWND dialog, int id);  // a control of the dialog, by number
CWnd* GetParentWindowObject(HWND window);
int GetWindowId(HWND window);
bool IsLiveWindow(HWND window);
bool IsDialogWindow(HWND window);
bool EnableWindow(HWND window, bool enable);  // whether it was disabled before
bool IsWindowEnabled(HWND window);            // also false while a modal dialog it owns is up
bool ShowWindow(HWND window, int cmdShow);    // whether it was visible before
bool IsWindowMinimized(HWND window);
HWND GetFocusWindow();  // the control (or window) of ours with the focus
void SetFocusWindow(HWND window);
HICON GetWindowIcon(HWND dialog, bool big);
RECT GetClientRect(HWND window);  // origin at the client area's top left
RECT GetWindowRect(HWND window);  // the outer rectangle in screen pixels
// The dialog's system menu (Move, Close and what its styles add, plus what the program appends); with `revert`,
// puts it back to the default and gives null. Null for a dialog without WS_SYSMENU.
CMenu* GetSystemMenu(HWND dialog, bool revert);
void ShowSystemMenuFromKeyboard(HWND dialog);

// Messages. Sending delivers through the window's object (WindowProc); posting delivers once the event loop
// turns, if the window still exists then.
LRESULT SendWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Runs a dialog's initialisation as its handling of WM_INITDIALOG: what it does to the controls is one batch.
BOOL RunAsInitDialog(HWND dialog, const std::function<BOOL()>& init);
bool PostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The message the window is handling right now (innermost); false if none.
bool GetCurrentMessage(HWND window, UINT& message, WPARAM& wParam, LPARAM& lParam);
// The window procedure's default: a dialog's or a control's own.
LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Whether the key (VK_SHIFT, VK_CONTROL, VK_MENU) was down when the key being handled was pressed.
bool IsKeyDown(int virtualKey);

// Objects and their windows. An object that goes leaves its window: a bound member lets go of its control,
// a dialog's own object takes its window with it.
void DetachWindowObject(HWND window, CWnd* object);
// DDX_Control: the member becomes the object of the dialog's control of that number (bound once).
void BindControl(HWND dialog, int id, CWnd& member);

// Dialogs.
HWND CreateDialogWindow(CWnd& object, const DialogTemplate& dialogTemplate, HWND owner, bool modal,
                        const SpokenHeaders& spokenHeaders);
bool DestroyDialogWindow(HWND dialog);
bool IsDialogEnded(HWND dialog);
// A modeless dialog is shown after OnInitDialog if its template says WS_VISIBLE and it has not ended.
void ShowCreatedDialog(HWND dialog);
// Shows the modal dialog, blocks its owner and runs its loop until EndDialog.
void RunModalLoop(CDialog& dialog, HWND owner);
// Ends the modal loop once the current handler returns; a modeless dialog is hidden.
void EndDialogWindow(HWND dialog, int result);
void MapDialogUnits(HWND dialog, RECT& rect);

// The application.
std::string GetExecutableName();  // its file name without the extension
// Creates the application for the whole of `run` and closes what the layer opened by itself afterwards.
int RunWithApplication(int& argc, char** argv, const std::function<int()>& run);
int RunMessageLoop();  // until the main window goes
int ShowMessageBox(const std::string& text, const std::string& caption, UINT type);
void ShowHelp(const std::string& programName, std::string_view markdown);
HICON LoadIconResource(UINT id);

// Painting: a device on the window during its paint event (none outside it).
HDC BeginPaintDevice(HWND window);
void EndPaintDevice(HDC dc);

}  // namespace platform
