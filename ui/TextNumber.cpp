// Reading whole numbers typed into the dialog's edits, saturating at the int range.
#include "ui/TextNumber.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

int ReadInt(const char* pszText) {
  // strtol reads the text as atoi does but saturates instead of overflowing; then narrow to int the same way.
  const long nValue = std::strtol(pszText, nullptr, 10);
  return static_cast<int>(std::clamp<long>(nValue, INT_MIN, INT_MAX));
}
