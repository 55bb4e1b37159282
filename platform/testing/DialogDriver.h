// DialogDriver: acts on a shown dialog only through real input events at the controls' places, and reads its state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/WinTypes.h"

namespace platform::testing {

class DialogDriver {
 public:
  enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kControl = 2, kAlt = 4, kKeypad = 8 };
  enum class Button { kLeft, kMiddle, kRight };

  // On a dialog made with Create (or a modal one handed over by OnNextModal); shows it if it is hidden.
  explicit DialogDriver(CDialog& dialog);
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  // Mouse. Control numbers; 0 in RightClick is the dialog's own background.
  void Click(int id);
  void RightClick(int id);
  // Opens the list with the mouse and picks the entry; false if the list did not open.
  bool SelectItem(int id, int index);
  // Presses on the handle, drags it to the position and releases it there.
  void DragSlider(int id, int position);
  // Clicks the channel beside the handle, on the side of the maximum or of the minimum.
  void ClickSliderChannel(int id, bool towardsMax);
  // Clicks with a button where the handle's centre would be at `position`.
  void ClickSliderAt(int id, int position, Button button);
  // Presses the left button on the channel beside the handle and keeps it down (the trackbar goes on
  // paging while it is held); ReleaseMouse lets go over the control.
  void PressSliderChannel(int id, bool towardsMax);
  void ReleaseMouse(int id);
  // Turns the mouse wheel over the trackbar by whole notches, positive away from the user.
  void WheelSlider(int id, int steps);
  // The close box of the title bar, as the window manager reports it.
  void ClickCloseBox();
  // Opens the system menu with a right-click on the background and picks the item by its text (as
  // written, '&' included) or its command; false if there is no such item.
  bool ChooseSystemMenuItem(const std::string& text);
  bool ChooseSystemMenuItem(UINT command);
  // The texts of the system menu's items as the popup shows them (separators as empty strings).
  std::vector<std::string> SystemMenuTexts();
  // Whether the system menu's popup is up (after a right-click or the Menu key), and closing it with Esc.
  static bool IsSystemMenuOpen();
  static void CloseSystemMenu();
  // Whether any combo box's list is open.
  static bool IsListOpen();
  // Whether a system menu's popup still exists at all (shown or not).
  static bool SystemMenuExists();
  // The item of the open system menu that is highlighted, by its text; empty if none.
  static std::string HighlightedSystemMenuItem();
  // The combo's list as it opens with the mouse: its place in the dialog's client coordinates, the entries
  // it shows whole, and the screen's area that it must stay in. Closes it again.
  struct DroppedList {
    RECT rect{};
    int wholeEntries = 0;
    bool onScreen = false;
  };
  DroppedList DropList(int id);

  // Keyboard. A key on the closed combo box.
  void KeySelect(int id, int virtualKey);
  // Focuses the edit (a click), selects all (Ctrl+A) and types the text key by key (an empty text: Delete);
  // false if the edit did not take the focus.
  bool TypeText(int id, const std::string& text);
  // The same, but pastes the text (Ctrl+V) instead of typing it.
  bool PasteText(int id, const std::string& text);
  // Focuses the control and presses and releases the key; id 0 leaves the focus where it is.
  void PressKey(int id, int virtualKey, unsigned modifiers = kNoModifier);

  // The window manager's minimise and restore.
  void Minimize();
  void Restore();

  // Runs the action once, on a driver of the next modal dialog, as soon as it is shown. A modal dialog
  // still open after the action is ended with IDCANCEL and fails the test.
  static void OnNextModal(std::function<void(DialogDriver&)> action);

  // State as the user sees it.
  bool IsChecked(int id) const;
  int CheckState(int id) const;
  bool IsEnabled(int id) const;
  bool IsVisible(int id) const;
  std::string Text(int id) const;  // 0: the caption; statics as set, '&' included
  std::vector<std::string> StaticTexts() const;
  int CurSel(int id) const;
  std::vector<std::string> Items(int id) const;
  long long ItemData(int id, int index) const;
  int SliderPos(int id) const;
  int SliderMin(int id) const;
  int SliderMax(int id) const;
  // Every control that shows a text (statics, buttons, check boxes, radio buttons, group boxes), in creation
  // order: its place and where its text is drawn, in the dialog's client pixels, and whether the text was cut
  // to its place (the whole text then in the tooltip).
  struct TextPlace {
    int id = 0;
    std::string kind;  // "static", "button", "check", "radio" or "group"
    std::string shown;
    std::string toolTip;
    RECT place{};
    RECT ink{};
    bool cut = false;
  };
  std::vector<TextPlace> TextPlaces() const;
  // Places of every control that draws more than a frame or nothing at all (group boxes and statics without
  // a text are left out), in creation order.
  std::vector<RECT> ControlPlaces() const;
  int FocusId() const;  // 0 if no control of this dialog has the focus
  RECT ControlRect(int id) const;  // pixels, in the dialog's client area
  RECT ClientRect() const;
  bool IsResizable() const;
  bool IsOpen() const;  // the window exists and is shown
  bool Ended() const;   // EndDialog was called
  INT_PTR EndCode() const;
  bool Screenshot(const std::string& path) const;
  // Colour (0xRRGGBB) of a pixel of the dialog's client area as it paints itself now.
  unsigned PixelColor(int x, int y) const;
  bool HasWindowIcon() const;

  // A real message box (the recorders and fallbacks stood aside) as it came up during `open`, closed with a
  // click on its first button.
  struct MessageBoxSeen {
    bool shown = false;
    bool modal = false;
    std::string text;
    std::string caption;
    std::string icon;  // "warning", "information", "question", "critical" or "none"
    std::vector<std::string> buttons;
    int result = 0;  // what `open` returned
  };
  static MessageBoxSeen WatchRealMessageBox(const std::function<int()>& open);

  // The help window of CWinApp::OnHelp: its text (empty when it is not open), and closing it.
  static std::string HelpWindowText();
  static void CloseHelpWindow();

  // Lets queued events (posted messages, deferred deletions) happen.
  static void ProcessEvents();
  // Lets the event loop run for a while, timers included (a held trackbar pages on a timer).
  static void LetTimePass(int milliseconds);

  CDialog& Dialog() const { return m_dialog; }

 private:
  CDialog& m_dialog;
};

// Lets a test binary fail, instead of hang, on a modal dialog or a message box that it did not expect.
void InstallTestFallbacks();

}  // namespace platform::testing

using platform::testing::DialogDriver;
