// DialogDriver: acts on a shown dialog only through real input events at the controls' places; reads its state
// as its DialogView does. The process-wide seams (modal dialogs, message boxes, menus) are in TestSeams.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/WinTypes.h"
#include "platform/testing/DialogView.h"
#include "platform/testing/TestSeams.h"

class QAction;

namespace platform::testing {

class DialogDriver : public DialogView {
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

 private:
  bool ChooseFromSystemMenu(const std::function<bool(const QAction*)>& wanted);
};

}  // namespace platform::testing

using platform::testing::DialogDriver;
