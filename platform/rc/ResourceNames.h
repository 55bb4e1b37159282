// Names in a resource script as the reader and the embedded files both take them: file names, case-blind names.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A file name as written in a script, in the form the resolver and the embedded files use: '/' separators, no "./".
std::string NormalizeResourcePath(std::string_view name);

// Names in a resource script (window classes, fonts, files, version blocks) compare without regard to case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
