// Qt writes UTF-8 whatever the locale; the C library's conversion knows the encoding of every locale it has.
#include "platform/qt/TerminalEncoding.h"

#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <cuchar>
#include <cwchar>
#include <string_view>

namespace platform {
namespace {

// The user's character type, read from the environment once and apart from the process's locale, which is not yet
// set when the first line is composed and which Qt may set otherwise.
locale_t UsersEncoding() {
  static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

std::string InTerminalEncoding(const QString& text) {
  const locale_t locale = UsersEncoding();
  if (locale == static_cast<locale_t>(nullptr)) return text.toStdString();
  const std::string_view codeset = ::nl_langinfo_l(CODESET, locale);
  if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") return text.toStdString();
  // The thread's own locale for the conversion: the process's stays as it is.
  const locale_t previous = ::uselocale(locale);
  std::string bytes;
  std::mbstate_t state{};
  char buffer[MB_LEN_MAX];
  for (const char32_t c : text.toStdU32String()) {
    const std::size_t length = std::c32rtomb(buffer, c, &state);
    if (length == static_cast<std::size_t>(-1)) {
      bytes += '?';
      state = std::mbstate_t{};
    } else {
      bytes.append(buffer, length);
    }
  }
  ::uselocale(previous);
  return bytes;
}

}  // namespace platform
