// Names that assistive technology reads for a dialog's controls, derived from the texts and places in its template.
#pragma once

#include <QString>

#include "platform/Dialog.h"

struct HWND__;

namespace platform {

// Gives every control that shows no caption of its own an accessible name from the template: a control in a
// grid is named by its row's label and its column's header ("Row 3 level"), which heads the column (HWND__::heads), any
// other by the static beside or above it, which then labels it (HWND__::labels); an edit is also described by the
// static after it on its line, its unit. Statics name by their texts in the template (HWND__::caption), whenever this
// runs. A header the dialog gave words for (spokenHeaders) is spoken so; any other as written, its first letter in
// lower case unless it starts an abbreviation.
void NameControls(HWND__& dialog, const SpokenHeaders& spokenHeaders);

}  // namespace platform
