// Names of a resource script: file names in their one form (forward slashes, no leading "./"), case-blind equality.
#include "platform/rc/ResourceNames.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::string NormalizeResourcePath(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  while (out.size() > 2 && out.compare(0, 2, "./") == 0) out.erase(0, 2);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace platform
