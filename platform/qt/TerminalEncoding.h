// What the program writes to a terminal, in the encoding of the user's locale.
#pragma once

#include <QString>
#include <string>

namespace platform {

// The text's bytes in the character encoding of the user's locale (LC_ALL, LC_CTYPE, LANG), which a terminal set to
// that locale shows: ko_KR.EUC-KR's, say; a character the encoding lacks comes out as '?'. UTF-8 where the locale
// is UTF-8, is the C or POSIX locale (whose ASCII says nothing of the terminal) or is not installed.
std::string InTerminalEncoding(const QString& text);

}  // namespace platform
