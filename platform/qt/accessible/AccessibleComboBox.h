// What assistive technology is told about a combo box: its own name, and the entry it shows as its value and text.
#pragma once

class QAccessibleInterface;
class QComboBox;

namespace platform {

// Qt on Linux reports a combo box's shown entry as its name and drops the name it was given; this interface keeps
// the name and reports the entry as the value and the text, so a screen reader says "Row 3 mode, combo box, Fast".
QAccessibleInterface* CreateAccessibleComboBox(QComboBox* combo);

// Tells a screen reader the entry the user has just picked in a closed list that has the focus, without the list's
// name changing: as text put into its field, which Orca 43 speaks, and from Qt 6.8 on as an announcement too, which
// Orca 48 speaks (it drops text changes of fields that cannot be edited). Each Orca speaks one of the two.
void TellPickedEntry(QComboBox& combo, int index);

}  // namespace platform
