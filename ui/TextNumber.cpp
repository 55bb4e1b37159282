// Reading whole numbers typed into the dialog's edits, saturating at the int range.
#include "ui/TextNumber.h"

#include <cctype>
#include <climits>

int ReadInt(const char* pszText) {
  const char* p = pszText;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool bNegative = false;
  if (*p == '+' || *p == '-') {
    bNegative = *p == '-';
    ++p;
  }
  // Accumulate the magnitude in a wider type and stop growing once past the int range.
  const long long nLimit = bNegative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long nValue = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    if (nValue <= nLimit) nValue = nValue * 10 + (*p - '0');
  }
  if (nValue > nLimit) nValue = nLimit;
  return static_cast<int>(bNegative ? -nValue : nValue);
}
