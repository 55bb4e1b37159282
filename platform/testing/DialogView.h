// DialogView: a shown dialog's state as the user sees it, read from its widgets.
#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/WinTypes.h"

namespace platform::testing {

class DialogView {
 public:
  explicit DialogView(CDialog& dialog) : m_dialog(dialog) {}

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
  // Whether the trackbar is held: pressed, or paging on toward where it was pressed.
  bool SliderHeld(int id) const;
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
  // The tip an edit shows when it refuses a character: its text and its place in the dialog's client pixels
  // (it is a window of its own); an empty text when none is shown.
  struct Tip {
    std::string text;
    RECT place{};
    RECT onScreen{};  // its place in screen coordinates, as WorkArea() gives the work area
    bool active = false;  // the window system made it the active window
  };
  Tip ShownTip() const;
  int FocusId() const;             // 0 if no control of this dialog has the focus
  RECT ControlRect(int id) const;  // pixels, in the dialog's client area
  RECT ClientRect() const;
  // The part of the client area that shows the content: all of it, less any scroll bars.
  RECT VisibleRect() const;
  // The window with its frame, and the work area of its screen (panels left out), in screen pixels.
  RECT FrameOnScreen() const;
  RECT WorkArea() const;
  double FontPoints() const;  // the size of the dialog's font
  bool IsResizable() const;
  bool IsOpen() const;  // the window exists and is shown
  bool Ended() const;   // EndDialog was called
  INT_PTR EndCode() const;
  bool Screenshot(const std::string& path) const;
  // Colour (0xRRGGBB) of a pixel of the dialog's client area as it paints itself now.
  unsigned PixelColor(int x, int y) const;
  bool HasWindowIcon() const;

 protected:
  CDialog& m_dialog;
};

}  // namespace platform::testing

using platform::testing::DialogView;
