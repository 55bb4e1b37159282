// Integer expressions of resource scripts and #if lines, and style lists with NOT (internal to the script reader).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rc/detail/ResourceScriptTokens.h"

namespace platform {

// A style list: the bits named and the bits removed with NOT; the reader applies the keyword's defaults in between.
struct StyleValue {
  std::uint32_t set = 0;
  std::uint32_t cleared = 0;
};

class ExpressionReader {
 public:
  // The value of a name, or nothing when the name is unknown.
  using NameLookup = std::function<std::optional<std::int64_t>(const std::string&)>;

  ExpressionReader(TokenCursor& cursor, NameLookup lookup) : m_cursor(cursor), m_lookup(std::move(lookup)) {}

  // C operators and precedence: || && | ^ & == != < <= > >= << >> + - * / %, unary - + ~ !, parentheses.
  std::int64_t Value(std::string_view context);
  // Items joined by '|', each an expression or NOT followed by one operand.
  StyleValue Style(std::string_view context);

 private:
  std::int64_t Binary(int minPrecedence, std::string_view context);
  std::int64_t Unary(std::string_view context);
  std::int64_t Primary(std::string_view context);

  TokenCursor& m_cursor;
  NameLookup m_lookup;
};

// The value of a named constant of WinTypes.h (WS_CHILD, IDOK, LANG_KOREAN, ...), as a script sees it.
std::optional<std::int64_t> WindowsConstant(const std::string& name);

}  // namespace platform
