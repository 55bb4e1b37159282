// Texts that fit their places: dialog units wide enough for the template's own texts, and one-line texts
// set later cut at their place's edge with the whole text in the tooltip.
#pragma once

#include <QFont>
#include <QString>

#include "platform/qt/DialogUnits.h"
#include "platform/rc/ResourceTemplate.h"

class QLabel;
struct HWND__;

namespace platform {

// The template was laid out for a font whose texts fit their places. The base units of another font
// (the Linux desktop's fonts are wider for their average letter) are widened until every one-line
// static, check box and radio button caption of the template fits its place.
BaseUnits BaseUnitsFittingTexts(const DialogTemplate& dialogTemplate, const QFont& font);

// Whether a static's place holds one line of text only, in the label's font.
bool IsOneLinePlace(const HWND__& window, const QLabel& label);

// Shows a one-line static's text in its place: as given if it fits (`display` may keep its mnemonic marks),
// otherwise `plain` cut at the place's edge with an ellipsis, the whole of it then in the tooltip and in the
// name a screen reader reads.
void ShowOneLineText(QLabel& label, const QString& display, const QString& plain);

}  // namespace platform
