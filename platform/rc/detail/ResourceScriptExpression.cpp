// Expression evaluation for resource scripts: 64-bit arithmetic that wraps instead of overflowing.
#include "platform/rc/detail/ResourceScriptExpression.h"

#include <unordered_map>

#include "platform/WinTypes.h"

namespace platform {
namespace {

// Evaluates integer expressions by precedence climbing over the tokens of a cursor that the caller
// owns. Value and Style enter at Binary, which takes its operands from Unary; Unary peels off
// prefix operators and hands over to Primary, which goes back to Binary for a parenthesis. Reading
// stops at the first token that can't continue the expression and leaves it for the caller to
// check. Names are resolved by the lookup given to the reader, and WindowsConstant can serve as
// one.
constexpr int kOrPrecedence = 3;  // of '|': a style item is anything that binds tighter

// A result of 0 means that the token is no binary operator, which is what ends an expression in
// Binary. Larger numbers bind tighter.
int Precedence(const ScriptToken& t) {
  if (t.kind != ScriptToken::Kind::Punct) return 0;
  static constexpr struct {
    std::string_view op;
    int precedence;
  } kTable[] = {{"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5}, {"==", 6}, {"!=", 6}, {"<", 7},  {"<=", 7},
                {">", 7},  {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9}, {"-", 9},  {"*", 10}, {"/", 10}, {"%", 10}};
  for (const auto& entry : kTable) {
    if (t.text == entry.op) return entry.precedence;
  }
  return 0;
}

// Signed overflow is undefined in C++, so sums, products and negations are done unsigned and
// converted back here: the largest value plus 1 becomes the smallest.
std::int64_t Wrap(std::uint64_t v) { return static_cast<std::int64_t>(v); }

}  // namespace

std::int64_t ExpressionReader::Value(std::string_view context) { return Binary(1, context); }

StyleValue ExpressionReader::Style(std::string_view context) {
  StyleValue style;
  // The body runs before the test, so a list needs at least one item. For "0x1 | NOT 0x10 | 0x4"
  // the result is set = 0x5 and cleared = 0x10.
  do {
    if (m_cursor.AcceptKeyword("NOT")) {
      // NOT takes a single operand, so removing several bits in one item needs parentheses, as in
      // NOT (1 | 2).
      style.cleared |= static_cast<std::uint32_t>(Unary(context));
    } else {
      // Starting one level above '|' leaves each '|' to this loop. Otherwise Binary would take it
      // and Primary would then reject a NOT after it.
      style.set |= static_cast<std::uint32_t>(Binary(kOrPrecedence + 1, context));
    }
  } while (m_cursor.AcceptPunct("|"));
  return style;
}

std::int64_t ExpressionReader::Binary(int minPrecedence, std::string_view context) {
  std::int64_t lhs = Unary(context);
  while (true) {
    const ScriptToken& op = m_cursor.Peek();
    const int precedence = Precedence(op);
    if (precedence == 0 || precedence < minPrecedence) return lhs;
    // A copy, since reading the right operand moves the cursor on while the operator's text and
    // position are still needed.
    const ScriptToken opToken = m_cursor.Next();
    // The right side accepts only tighter operators, which makes equal ones group from the left:
    // 10 - 4 - 3 gives 6 and then 3, not 9. For 2 + 3 * 4 it takes in 3 * 4 first, giving 14.
    const std::int64_t rhs = Binary(precedence + 1, context);
    const auto a = static_cast<std::uint64_t>(lhs);
    const auto b = static_cast<std::uint64_t>(rhs);
    const std::string& o = opToken.text;
    if (o == "||")
      lhs = (lhs != 0 || rhs != 0) ? 1 : 0;
    else if (o == "&&")
      lhs = (lhs != 0 && rhs != 0) ? 1 : 0;
    else if (o == "|")
      lhs = Wrap(a | b);
    else if (o == "^")
      lhs = Wrap(a ^ b);
    else if (o == "&")
      lhs = Wrap(a & b);
    else if (o == "==")
      lhs = lhs == rhs ? 1 : 0;
    else if (o == "!=")
      lhs = lhs != rhs ? 1 : 0;
    else if (o == "<")
      lhs = lhs < rhs ? 1 : 0;
    else if (o == "<=")
      lhs = lhs <= rhs ? 1 : 0;
    else if (o == ">")
      lhs = lhs > rhs ? 1 : 0;
    else if (o == ">=")
      lhs = lhs >= rhs ? 1 : 0;
    else if (o == "+")
      lhs = Wrap(a + b);
    else if (o == "-")
      lhs = Wrap(a - b);
    else if (o == "*")
      lhs = Wrap(a * b);
    else if (o == "<<" || o == ">>") {
      // C++ leaves shifts by a negative count or by 64 and more undefined for this width.
      if (rhs < 0 || rhs > 63) m_cursor.Fail(opToken, "shift count out of range");
      // The right shift works on the signed value and keeps its sign: -8 >> 1 is -4.
      lhs = o == "<<" ? Wrap(a << rhs) : (lhs >> rhs);
    } else {  // '/' and '%'
      if (rhs == 0) m_cursor.Fail(opToken, "division by zero");
      // The quotient would be one more than the largest 64-bit value; C++ leaves the remainder
      // undefined in this case too.
      if (rhs == -1 && lhs == INT64_MIN) m_cursor.Fail(opToken, "division overflows");
      lhs = o == "/" ? lhs / rhs : lhs % rhs;
    }
  }
}

// Each prefix operator applies to another Unary, so they stack from the right: -~0 is -(-1), which
// is 1. Binary operators are not seen here, so -2 + 5 is 3.
std::int64_t ExpressionReader::Unary(std::string_view context) {
  if (m_cursor.AcceptPunct("-")) return Wrap(0 - static_cast<std::uint64_t>(Unary(context)));
  if (m_cursor.AcceptPunct("+")) return Unary(context);
  if (m_cursor.AcceptPunct("~")) return Wrap(~static_cast<std::uint64_t>(Unary(context)));
  if (m_cursor.AcceptPunct("!")) return Unary(context) == 0 ? 1 : 0;
  return Primary(context);
}

std::int64_t ExpressionReader::Primary(std::string_view context) {
  const ScriptToken& t = m_cursor.Peek();
  if (t.kind == ScriptToken::Kind::Number) return m_cursor.Next().number;
  if (IsPunct(t, "(")) {
    m_cursor.Next();
    const std::int64_t v = Binary(1, context);
    m_cursor.ExpectPunct(")", "to close '('");
    return v;
  }
  // Tested ahead of the lookup, because a lookup that accepts any name, such as the one for #if,
  // would take NOT as a value.
  if (IsKeyword(t, "NOT")) m_cursor.Fail(t, "NOT is allowed only in a style list");
  if (t.kind == ScriptToken::Kind::Name) {
    // The name is consumed only once its value is known, so the failure below still points at it.
    if (const auto v = m_lookup(t.text)) {
      m_cursor.Next();
      return *v;
    }
    m_cursor.Fail(t, "unknown name '" + t.text + "'");
  }
  m_cursor.FailExpected("a number", context);
}

std::optional<std::int64_t> WindowsConstant(const std::string& name) {
#define VELMORA_CONSTANT_ENTRY(type, constant, value) {#constant, static_cast<std::int64_t>(::constant)},
  // Filled once, on the first call, from the list in WinTypes.h. Names must match exactly,
  // including case.
  static const std::unordered_map<std::string, std::int64_t> kConstants = {
      VELMORA_WINDOWS_CONSTANTS(VELMORA_CONSTANT_ENTRY)};
#undef VELMORA_CONSTANT_ENTRY
  const auto it = kConstants.find(name);
  if (it == kConstants.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
