// What assistive technology is told about a combo box: its own name, and the entry it shows as its value and text.
#pragma once

class QAccessibleInterface;
class QComboBox;

namespace platform {

// Qt on Linux reports a combo box's shown entry as its name and drops the name it was given; this interface keeps
// the name and reports the entry as the value and the text, so a screen reader says "Row 3 mode, combo box, Fast".
QAccessibleInterface* CreateAccessibleComboBox(QComboBox* combo);

}  // namespace platform
