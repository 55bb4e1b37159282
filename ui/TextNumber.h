// Reading whole numbers typed into the dialog's edits.
#pragma once

// Reads text as atoi does (leading blanks, sign, digits up to the first other character, 0 when
// there are none), but a number beyond the int range gives the nearest int instead of undefined
// behaviour: a 12-digit frame rate reads as the largest int and the slider then clamps it.
int ReadInt(const char* pszText);
