// The table of window classes: which kind each template entry makes, and what each kind's class says of it.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/controls/WindowClass.h"

namespace {

using platform::ClassOf;
using platform::ControlTemplate;
using platform::KindOf;
using platform::WindowKind;

// Sets just the three fields the rows below vary; the rest of the entry stays as a
// default-constructed ControlTemplate has it.
ControlTemplate Entry(const char* keyword, const char* windowClass, DWORD style) {
  ControlTemplate control;
  control.keyword = keyword;
  control.windowClass = windowClass;
  control.style = style;
  return control;
}

// For the Button class the style decides: BS_GROUPBOX gives GroupBox and BS_AUTORADIOBUTTON gives
// RadioButton. Class names match in any case, as the "button" and "EDIT" rows show. SS_ICON on a
// Static gives Icon under the keyword CONTROL as well as ICON, and an unknown class gives Other
// instead of failing.
TEST(WindowClassTable, EachTemplateEntryMakesTheKindItsClassAndStyleName) {
  struct Case {
    const char* name;
    ControlTemplate control;
    WindowKind kind;
  };
  const Case cases[] = {
      {"push button", Entry("PUSHBUTTON", "Button", BS_PUSHBUTTON), WindowKind::PushButton},
      {"default push button", Entry("DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON), WindowKind::PushButton},
      {"check box", Entry("CONTROL", "Button", BS_CHECKBOX), WindowKind::CheckBox},
      {"automatic three-state box", Entry("CONTROL", "Button", BS_AUTO3STATE), WindowKind::CheckBox},
      {"radio button", Entry("CONTROL", "Button", BS_RADIOBUTTON), WindowKind::RadioButton},
      {"automatic radio button", Entry("CONTROL", "button", BS_AUTORADIOBUTTON), WindowKind::RadioButton},
      {"group box", Entry("GROUPBOX", "Button", BS_GROUPBOX), WindowKind::GroupBox},
      {"edit, class in any case", Entry("EDITTEXT", "EDIT", ES_NUMBER), WindowKind::Edit},
      {"combo box", Entry("COMBOBOX", "ComboBox", CBS_DROPDOWNLIST), WindowKind::ComboBox},
      {"trackbar", Entry("CONTROL", "msctls_trackbar32", TBS_AUTOTICKS), WindowKind::Trackbar},
      {"text", Entry("LTEXT", "Static", SS_LEFT), WindowKind::Static},
      {"ICON entry", Entry("ICON", "Static", SS_ICON), WindowKind::Icon},
      {"static of the icon style", Entry("CONTROL", "Static", SS_ICON), WindowKind::Icon},
      {"class the layer does not know", Entry("CONTROL", "SysListView32", 0), WindowKind::Other},
  };
  // The row's name goes into the message because a scoped enum without a printer of its own shows
  // up there as raw bytes.
  for (const Case& c : cases) EXPECT_EQ(KindOf(c.control), c.kind) << c.name;
}

TEST(WindowClassTable, EveryKindHasItsOwnClassAndOnlyControlsThatTakeInputTakeTheFocus) {
  struct Case {
    WindowKind kind;
    bool takesFocus;
  };
  // The loop walks this list, not the enum, so a kind added to WindowKind is checked only once it
  // has a row here.
  const Case cases[] = {
      {WindowKind::Dialog, false},  {WindowKind::PushButton, true}, {WindowKind::CheckBox, true},
      {WindowKind::RadioButton, true}, {WindowKind::GroupBox, false}, {WindowKind::Edit, true},
      {WindowKind::ComboBox, true}, {WindowKind::Trackbar, true},   {WindowKind::Static, false},
      {WindowKind::Icon, false},    {WindowKind::Other, false},
  };
  for (const Case& c : cases) {
    const int kind = static_cast<int>(c.kind);
    // Looking a kind up must give back an entry that names the same kind; one out of place in the
    // table fails here.
    EXPECT_EQ(static_cast<int>(ClassOf(c.kind).kind), kind) << kind;
    EXPECT_EQ(ClassOf(c.kind).takesFocus, c.takesFocus) << kind;
    // Holds for Other and the kinds that take no focus too: no row is excused from having a
    // wrapper and an accessible.
    EXPECT_NE(ClassOf(c.kind).wrapper, nullptr) << kind;
    EXPECT_NE(ClassOf(c.kind).accessible, nullptr) << kind;
  }
}

}  // namespace
