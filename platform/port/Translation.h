// The user's language for the texts the API sets: the string table, message boxes and formatted texts.
#pragma once

#include <string>

namespace platform {

// The program's text in the user's language, or the text itself where the catalogue has no entry for it.
std::string TranslatedText(const std::string& text);

// A printf format in the user's language; a translation whose conversions differ from the format's is not used.
std::string TranslatedFormat(const char* format);

}  // namespace platform
