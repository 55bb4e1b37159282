// What assistive technology is told about a combo box: its own name, and the entry it shows beside it.
#pragma once

namespace platform {

// Installs, once, the accessibility factory that describes the layer's combo boxes. Qt on Linux reports a
// combo box's shown entry as its name and drops the name it was given; this keeps the name and reports
// the entry as the description (and the value), so a screen reader says "Row 3 mode, combo box, Fast".
void InstallAccessibleComboBox();

}  // namespace platform
