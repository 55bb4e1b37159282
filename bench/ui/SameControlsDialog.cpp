// Velmora's main dialog written directly with Qt Widgets: the controls at the pixel places the layer gives them
// with the desktop font on this project's machines (tests/bench checks that they still agree), filled once.
#include "SameControlsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>

namespace {

// Quality, Resolution and Hours all become combo boxes and differ only in their entries.
// DefaultButton is a push button that also takes the dialog's default role. A new value needs its
// own case in MakeControl.
enum class Kind { Group, Label, Radio, Check, Button, DefaultButton, Edit, Slider, Quality, Resolution, Hours };

// One row of the table below. The position is in pixels from the dialog's top left corner, for
// framed controls too, because every widget is a direct child of the dialog. Sliders and the three
// list kinds ignore the text; only radio buttons, check boxes and lists read the flag. Plain
// members with a C string keep the struct usable in a constexpr array.
struct Control {
  Kind kind;
  int x, y, width, height;
  const char* text;
  bool set = false;  // a check box or radio button checked, a list's first entry chosen
};

// Group boxes first, so that they lie under the controls they frame; then the rest in the main dialog's order,
// which is the order Tab follows.
// clang-format off
constexpr Control kControls[] = {
    {Kind::Group, 754, 116, 244, 198, "Option"},
    {Kind::Group, 28, 88, 688, 532, "Camera Setting"},
    {Kind::Group, 736, 88, 282, 532, "Calculate"},
    {Kind::Group, 754, 368, 244, 222, "Result"},
    {Kind::Group, 28, 25, 170, 51, "Video Format"},
    {Kind::Radio, 48, 46, 66, 18, "NTSC", true},
    {Kind::Radio, 130, 46, 56, 18, "PAL", false},
    {Kind::Radio, 766, 147, 150, 18, "Rec Time Calculate", false},
    {Kind::Radio, 766, 214, 156, 14, "Hdd Size Calculate", false},
    {Kind::Button, 918, 630, 100, 28, "OK"},
    {Kind::Label, 100, 116, 48, 14, "Camera"},
    {Kind::Label, 220, 116, 40, 14, "Frame"},
    {Kind::Label, 350, 116, 44, 14, "Quality"},
    {Kind::Label, 464, 116, 66, 14, "Resolution"},
    {Kind::Label, 582, 116, 112, 19, "Rec. time per day"},
    {Kind::Label, 116, 145, 16, 14, "All"},
    {Kind::Slider, 162, 145, 108, 21, ""},
    {Kind::Edit, 272, 145, 36, 21, "1"},
    {Kind::Quality, 326, 145, 96, 22, "", false},
    {Kind::Resolution, 440, 145, 120, 22, "", false},
    {Kind::Hours, 586, 145, 96, 22, "", false},
    {Kind::Slider, 162, 173, 108, 21, ""},
    {Kind::Edit, 272, 173, 36, 21, "1"},
    {Kind::Quality, 326, 173, 96, 22, "", true},
    {Kind::Resolution, 440, 173, 120, 22, "", true},
    {Kind::Hours, 586, 173, 96, 22, "", true},
    {Kind::Label, 92, 173, 60, 21, "Camera 1"},
    {Kind::Slider, 162, 200, 108, 21, ""},
    {Kind::Edit, 272, 200, 36, 21, "1"},
    {Kind::Quality, 326, 200, 96, 22, "", true},
    {Kind::Resolution, 440, 200, 120, 22, "", true},
    {Kind::Hours, 586, 200, 96, 22, "", true},
    {Kind::Label, 92, 200, 60, 21, "Camera 2"},
    {Kind::Slider, 162, 226, 108, 21, ""},
    {Kind::Edit, 272, 226, 36, 21, "1"},
    {Kind::Quality, 326, 226, 96, 22, "", true},
    {Kind::Resolution, 440, 226, 120, 22, "", true},
    {Kind::Hours, 586, 226, 96, 22, "", true},
    {Kind::Label, 92, 226, 60, 21, "Camera 3"},
    {Kind::Slider, 162, 252, 108, 21, ""},
    {Kind::Edit, 272, 252, 36, 21, "1"},
    {Kind::Quality, 326, 252, 96, 22, "", true},
    {Kind::Resolution, 440, 252, 120, 22, "", true},
    {Kind::Hours, 586, 252, 96, 22, "", true},
    {Kind::Label, 92, 252, 60, 14, "Camera 4"},
    {Kind::Slider, 162, 278, 108, 21, ""},
    {Kind::Edit, 272, 278, 36, 21, "1"},
    {Kind::Quality, 326, 278, 96, 22, "", true},
    {Kind::Resolution, 440, 278, 120, 22, "", true},
    {Kind::Hours, 586, 278, 96, 22, "", true},
    {Kind::Label, 92, 278, 60, 21, "Camera 5"},
    {Kind::Slider, 162, 305, 108, 21, ""},
    {Kind::Edit, 272, 305, 36, 21, "1"},
    {Kind::Quality, 326, 305, 96, 22, "", true},
    {Kind::Resolution, 440, 305, 120, 22, "", true},
    {Kind::Hours, 586, 305, 96, 22, "", true},
    {Kind::Label, 92, 305, 60, 21, "Camera 6"},
    {Kind::Slider, 162, 331, 108, 21, ""},
    {Kind::Edit, 272, 331, 36, 21, "1"},
    {Kind::Quality, 326, 331, 96, 22, "", true},
    {Kind::Resolution, 440, 331, 120, 22, "", true},
    {Kind::Hours, 586, 331, 96, 22, "", true},
    {Kind::Label, 92, 331, 60, 21, "Camera 7"},
    {Kind::Slider, 162, 357, 108, 21, ""},
    {Kind::Edit, 272, 357, 36, 21, "1"},
    {Kind::Quality, 326, 357, 96, 22, "", true},
    {Kind::Resolution, 440, 357, 120, 22, "", true},
    {Kind::Hours, 586, 357, 96, 22, "", true},
    {Kind::Label, 92, 357, 60, 14, "Camera 8"},
    {Kind::Slider, 162, 383, 108, 21, ""},
    {Kind::Edit, 272, 383, 36, 21, "1"},
    {Kind::Quality, 326, 383, 96, 22, "", true},
    {Kind::Resolution, 440, 383, 120, 22, "", true},
    {Kind::Hours, 586, 383, 96, 22, "", true},
    {Kind::Label, 92, 383, 60, 21, "Camera 9"},
    {Kind::Slider, 162, 410, 108, 21, ""},
    {Kind::Edit, 272, 410, 36, 21, "1"},
    {Kind::Quality, 326, 410, 96, 22, "", true},
    {Kind::Resolution, 440, 410, 120, 22, "", true},
    {Kind::Hours, 586, 410, 96, 22, "", true},
    {Kind::Label, 88, 410, 66, 21, "Camera 10"},
    {Kind::Slider, 162, 436, 108, 21, ""},
    {Kind::Edit, 272, 436, 36, 21, "1"},
    {Kind::Quality, 326, 436, 96, 22, "", true},
    {Kind::Resolution, 440, 436, 120, 22, "", true},
    {Kind::Hours, 586, 436, 96, 22, "", true},
    {Kind::Slider, 162, 462, 108, 21, ""},
    {Kind::Edit, 272, 462, 36, 21, "1"},
    {Kind::Quality, 326, 462, 96, 22, "", true},
    {Kind::Resolution, 440, 462, 120, 22, "", true},
    {Kind::Hours, 586, 462, 96, 22, "", true},
    {Kind::Slider, 162, 488, 108, 21, ""},
    {Kind::Edit, 272, 488, 36, 21, "1"},
    {Kind::Quality, 326, 488, 96, 22, "", true},
    {Kind::Resolution, 440, 488, 120, 22, "", true},
    {Kind::Hours, 586, 488, 96, 22, "", true},
    {Kind::Slider, 162, 515, 108, 21, ""},
    {Kind::Edit, 272, 515, 36, 21, "1"},
    {Kind::Quality, 326, 515, 96, 22, "", true},
    {Kind::Resolution, 440, 515, 120, 22, "", true},
    {Kind::Hours, 586, 515, 96, 22, "", true},
    {Kind::Slider, 162, 541, 108, 21, ""},
    {Kind::Edit, 272, 541, 36, 21, "1"},
    {Kind::Quality, 326, 541, 96, 22, "", true},
    {Kind::Resolution, 440, 541, 120, 22, "", true},
    {Kind::Hours, 586, 541, 96, 22, "", true},
    {Kind::Slider, 162, 567, 108, 21, ""},
    {Kind::Edit, 272, 567, 36, 21, "1"},
    {Kind::Quality, 326, 567, 96, 22, "", true},
    {Kind::Resolution, 440, 567, 120, 22, "", true},
    {Kind::Hours, 586, 567, 96, 22, "", true},
    {Kind::Label, 88, 436, 66, 21, "Camera 11"},
    {Kind::Label, 88, 462, 66, 21, "Camera 12"},
    {Kind::Label, 88, 488, 66, 21, "Camera 13"},
    {Kind::Label, 88, 515, 66, 21, "Camera 14"},
    {Kind::Label, 88, 541, 66, 21, "Camera 15"},
    {Kind::Label, 88, 567, 66, 21, "Camera 16"},
    {Kind::Label, 50, 116, 24, 14, "Use"},
    {Kind::Check, 54, 175, 16, 14, "", true},
    {Kind::Check, 54, 203, 16, 14, "", true},
    {Kind::Check, 54, 229, 16, 14, "", true},
    {Kind::Check, 54, 254, 16, 14, "", true},
    {Kind::Check, 54, 280, 16, 14, "", true},
    {Kind::Check, 54, 308, 16, 14, "", true},
    {Kind::Check, 54, 334, 16, 14, "", true},
    {Kind::Check, 54, 359, 16, 14, "", true},
    {Kind::Check, 54, 385, 16, 14, "", true},
    {Kind::Check, 54, 413, 16, 14, "", true},
    {Kind::Check, 54, 439, 16, 14, "", true},
    {Kind::Check, 54, 464, 16, 14, "", true},
    {Kind::Check, 54, 490, 16, 14, "", true},
    {Kind::Check, 54, 518, 16, 14, "", true},
    {Kind::Check, 54, 544, 16, 14, "", true},
    {Kind::Check, 54, 569, 16, 14, "", true},
    {Kind::Label, 800, 172, 68, 14, "HDD Size :"},
    {Kind::Edit, 876, 168, 64, 25, ""},
    {Kind::Label, 946, 173, 40, 14, "GByte"},
    {Kind::Edit, 802, 235, 96, 25, ""},
    {Kind::Edit, 802, 268, 96, 25, ""},
    {Kind::Label, 914, 242, 60, 14, "Month(s)"},
    {Kind::Label, 914, 275, 42, 14, "Day(s)"},
    {Kind::DefaultButton, 754, 327, 244, 32, "Calculate"},
    {Kind::Label, 216, 47, 252, 14, "(1 Day = 24 hours, 1 Month = 30 days)"},
    {Kind::Label, 772, 453, 132, 14, "Available Rec. Time :"},
    {Kind::Label, 772, 441, 16, 14, ""},
    {Kind::Label, 772, 508, 122, 14, "Required HDD Size:"},
    {Kind::Label, 772, 399, 154, 14, "Recording Size per Day :"},
    {Kind::Label, 778, 425, 212, 14, ""},
    {Kind::Label, 778, 480, 212, 14, ""},
    {Kind::Label, 778, 537, 212, 14, ""},
};
// clang-format on

const QStringList kQualities = {"Highest", "High", "Normal", "Low", "Lowest"};
// The entries stand in the order of the model's resolution indices 0, 1 and 2. The heights are the
// NTSC ones, in keeping with the NTSC button being the checked one in the table.
const QStringList kResolutions = {"352x240", "704x240", "704x480"};

// Builds "1H" to "24H". Counting starts at 1, so entry 0 means one hour and entry 23 means 24.
QStringList Hours() {
  QStringList hours;
  for (int hour = 1; hour <= 24; ++hour) hours << QString::number(hour) + "H";
  return hours;
}

// Serves all three list kinds. The sixteen camera rows pass true and show "Highest", "352x240" and
// "1H"; the All row passes false and its lists start blank.
QWidget* MakeList(const QStringList& entries, bool chosen, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->addItems(entries);
  // This has to follow addItems: a combo box that was empty selects its first entry by itself when
  // entries arrive, so only a later -1 leaves it blank.
  list->setCurrentIndex(chosen ? 0 : -1);
  return list;
}

// The starting value 1 agrees with the "1" in the edit box beside each slider. No signal joins the
// two, so that agreement rests on the table's text and this value alone.
QWidget* MakeSlider(QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(1, 30);
  slider->setValue(1);
  return slider;
}

// Works for any button class with a text-and-parent constructor and setChecked, which lets radio
// buttons and check boxes share it. The class is named by the caller because it cannot be deduced
// from the arguments.
template <class Button>
QWidget* MakeChecked(const Control& control, QWidget* parent) {
  auto* button = new Button(control.text, parent);
  button->setChecked(control.set);
  return button;
}

// Turns one table row into a widget but does not place it; the caller sets the geometry. The
// parent owns the widget and deletes it, so the plain pointer returned must not be deleted while
// the parent still holds it.
QWidget* MakeControl(const Control& control, const QStringList& hours, QWidget* parent) {
  switch (control.kind) {
    case Kind::Group:
      // The box is only a frame behind its controls, not their parent. "Video Format" covers x 28
      // to 198 and y 25 to 76, and the NTSC button at 48, 46 lies inside it as a sibling, drawn on
      // top because it is created later.
      return new QGroupBox(control.text, parent);
    case Kind::Label:
      return new QLabel(control.text, parent);
    case Kind::Radio:
      return MakeChecked<QRadioButton>(control, parent);
    case Kind::Check:
      return MakeChecked<QCheckBox>(control, parent);
    case Kind::Button:
      return new QPushButton(control.text, parent);
    // The braces give the local pointer its own scope, since later case labels may not jump past
    // its initialisation.
    case Kind::DefaultButton: {
      auto* button = new QPushButton(control.text, parent);
      // Marks the button that Enter presses when no other push button has the focus. It also
      // changes how many styles draw the button, so it affects the picture as well as the
      // keyboard.
      button->setDefault(true);
      return button;
    }
    case Kind::Edit:
      return new QLineEdit(control.text, parent);
    case Kind::Slider:
      return MakeSlider(parent);
    case Kind::Quality:
      return MakeList(kQualities, control.set, parent);
    case Kind::Resolution:
      return MakeList(kResolutions, control.set, parent);
    case Kind::Hours:
      return MakeList(hours, control.set, parent);
  }
  // Every kind returns from its own case, so this line serves only a value without one. The caller
  // uses the result without a null check, so a new kind must get its case first.
  return nullptr;
}

}  // namespace

// Builds the whole dialog from the table and returns it hidden; the caller owns it and shows it. A
// QApplication must exist beforehand, as for any widget. Destroying the dialog also destroys the
// controls and both button groups, which are its children.
std::unique_ptr<QDialog> MakeSameControlsDialog() {
  auto dialog = std::make_unique<QDialog>();
  dialog->setWindowTitle("Velmora");
  // The family comes from the desktop and the size is fixed at 9 points. Children inherit the
  // font, but the table's pixel rectangles do not follow it, so a larger size could cut texts off.
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSize(9);
  dialog->setFont(font);
  // There is no layout to move anything, so the size is locked. It must contain the whole table:
  // the Calculate frame ends at x 736 + 282 = 1018 and the OK button at y 630 + 28 = 658.
  dialog->setFixedSize(1050, 670);

  // Built once and passed to each call, because seventeen lists need the same entries: the All row
  // and sixteen cameras.
  const QStringList hours = Hours();
  // The video standard and the calculation are each one choice of two.
  QButtonGroup* choices[] = {new QButtonGroup(dialog.get()), new QButtonGroup(dialog.get())};
  // Counts radio buttons in table order; halving the count picks the group. Counts 0 and 1 (NTSC,
  // PAL) give group 0, and 2 and 3 (the two calculations) give group 1. The pairs must therefore
  // stay adjacent in the table, and a fifth radio button would index past the two groups.
  int radios = 0;
  // Table order is creation order, which decides both what lies on top and where Tab goes next.
  // Moving a row can change either.
  for (const Control& control : kControls) {
    QWidget* widget = MakeControl(control, hours, dialog.get());
    widget->setGeometry(control.x, control.y, control.width, control.height);
    // The cast holds because MakeControl creates a QRadioButton for this kind. Without the groups,
    // all four buttons would exclude one another, as Qt treats radio buttons with the same parent
    // as one choice. Neither calculation is checked in the table, so the second group starts with
    // no selection.
    if (control.kind == Kind::Radio) choices[radios++ / 2]->addButton(static_cast<QRadioButton*>(widget));
  }
  return dialog;
}
