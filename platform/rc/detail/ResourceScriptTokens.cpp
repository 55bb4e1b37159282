// Tokenizer of resource-script lines and the token cursor.
#include "platform/rc/detail/ResourceScriptTokens.h"

#include <cctype>
#include <cstdio>

#include "platform/rc/ResourceScript.h"
#include "platform/rc/ResourceTemplate.h"

namespace platform {
namespace {

// Turns resource-script text into tokens and walks them. StripComments works on a whole text and
// blanks its comments; TokenizeLine takes one line and runs a LineLexer over it, which picks the
// kind of each token from its first characters. TokenCursor serves finished tokens from one
// position that Peek, Next and the Accept and Expect calls share. Malformed input ends in a
// ResourceScriptError carrying a file name and a line. Comments have to be gone before a line is
// tokenized, because the lexer reads a slash as an operator.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Gives 99 for a character that is no hex digit. That is above each base used here, so one
// comparison with the base refuses both foreign characters and digits too large for it, such as 8
// in octal.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Decodes each sequence into its code point instead of only checking bit patterns, since overlong
// forms and surrogates have well-formed bytes. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9, and
// passes. An empty string is valid.
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07u;
    } else {
      return false;
    }
    // The last trailing byte is at i + extra, so this refuses a sequence cut off by the end of the
    // string before the loop reads past it.
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // The minimum is looked up by the number of trailing bytes: C0 80 decodes to 0, below the 0x80
    // that a two-byte form must reach, and is refused.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Lexes a single line and is used for one Run. It holds a view of the line and a reference to the
// file names, so both must outlive it.
class LineLexer {
 public:
  LineLexer(std::string_view line, int file, int lineNumber, const std::vector<std::string>& fileNames)
      : m_line(line), m_file(file), m_lineNumber(lineNumber), m_fileNames(fileNames) {}

  std::vector<ScriptToken> Run() {
    std::vector<ScriptToken> tokens;
    while (true) {
      while (m_pos < m_line.size() && std::isspace(static_cast<unsigned char>(m_line[m_pos])) != 0) ++m_pos;
      if (m_pos >= m_line.size()) break;
      // NextToken either consumes at least one character or throws, which is what makes this loop
      // end.
      tokens.push_back(NextToken());
    }
    return tokens;
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw ResourceScriptError(m_fileNames.at(static_cast<std::size_t>(m_file)), m_lineNumber, message);
  }

  // Stamps the token with the lexer's file and line. The number stays 0 and the macro stays empty;
  // Number fills in its value afterwards.
  ScriptToken Make(ScriptToken::Kind kind, std::string text) const {
    ScriptToken t;
    t.kind = kind;
    t.text = std::move(text);
    t.file = m_file;
    t.line = m_lineNumber;
    return t;
  }

  ScriptToken NextToken() {
    const char c = m_line[m_pos];
    // Tested before names, or the L of L"text" would become a name of its own. An L without a
    // quote right behind it still starts an ordinary name.
    if ((c == 'L' || c == 'l') && m_pos + 1 < m_line.size() && m_line[m_pos + 1] == '"') {
      ++m_pos;  // wide-string prefix: all our text is UTF-8 either way
      return String();
    }
    if (c == '"') return String();
    if (IsIdentStart(c)) {
      const std::size_t start = m_pos;
      while (m_pos < m_line.size() && IsIdentChar(m_line[m_pos])) ++m_pos;
      return Make(ScriptToken::Kind::Name, std::string(m_line.substr(start, m_pos - start)));
    }
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) return Number();
    // Tried before the single characters, so that << is one token and not two. At the last
    // character substr yields just one character, which matches none of these.
    static constexpr std::string_view kTwoChar[] = {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>"};
    for (std::string_view op : kTwoChar) {
      if (m_line.substr(m_pos, 2) == op) {
        m_pos += 2;
        return Make(ScriptToken::Kind::Punct, std::string(op));
      }
    }
    if (std::string_view(",|&+-*/%()~!<>{}^=?:;#").find(c) != std::string_view::npos) {
      ++m_pos;
      return Make(ScriptToken::Kind::Punct, std::string(1, c));
    }
    char shown[16];
    if (std::isprint(static_cast<unsigned char>(c)) != 0) {
      std::snprintf(shown, sizeof shown, "'%c'", c);
    } else {
      std::snprintf(shown, sizeof shown, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    }
    Fail(std::string("unexpected character ") + shown);
  }

  ScriptToken Number() {
    const std::size_t start = m_pos;
    std::uint64_t value = 0;
    unsigned base = 10;
    if (m_line[m_pos] == '0' && m_pos + 1 < m_line.size() && (m_line[m_pos + 1] == 'x' || m_line[m_pos + 1] == 'X')) {
      base = 16;
      m_pos += 2;
    } else if (m_line[m_pos] == '0') {
      // A leading 0 is itself read as an octal digit, so a plain 0 needs no special case and gives
      // the value 0.
      base = 8;
    }
    const std::size_t digitsStart = m_pos;
    while (m_pos < m_line.size() && IsIdentChar(m_line[m_pos])) {
      const int d = DigitValue(m_line[m_pos]);
      if (d >= static_cast<int>(base)) break;
      // Tests for overflow before multiplying, because unsigned arithmetic would wrap silently:
      // value * base + d fits exactly when value is at most (UINT64_MAX - d) / base.
      if (value > (UINT64_MAX - static_cast<unsigned>(d)) / base) Fail("number too large");
      value = value * base + static_cast<unsigned>(d);
      ++m_pos;
    }
    // Only hex can come out without digits, as in 0x; the other bases are entered on a digit. This
    // is noted before the suffix loop moves m_pos.
    const bool noDigits = base == 16 && m_pos == digitsStart;
    while (m_pos < m_line.size() && std::string_view("uUlL").find(m_line[m_pos]) != std::string_view::npos) ++m_pos;
    // Anything still attached to the number makes it an error instead of a second token: 08 stops
    // at the 8 and 12ab at the a, and the message quotes the whole word.
    if (noDigits || (m_pos < m_line.size() && IsIdentChar(m_line[m_pos]))) {
      std::size_t end = m_pos;
      while (end < m_line.size() && IsIdentChar(m_line[end])) ++end;
      Fail("bad number '" + std::string(m_line.substr(start, end - start)) + "'");
    }
    // The token stores a signed value, so 0x8000000000000000 passes the check in the loop but is
    // refused here. A minus sign is a separate token.
    if (value > static_cast<std::uint64_t>(INT64_MAX)) Fail("number too large");
    ScriptToken t = Make(ScriptToken::Kind::Number, std::string(m_line.substr(start, m_pos - start)));
    t.number = static_cast<std::int64_t>(value);
    return t;
  }

  // Expects m_pos on the opening quote and leaves it behind the closing one. The token's text is
  // the decoded content without quotes.
  ScriptToken String() {
    ++m_pos;  // opening quote
    std::string out;
    while (true) {
      if (m_pos >= m_line.size()) Fail("unterminated string");
      const char c = m_line[m_pos++];
      if (c == '"') {
        if (m_pos < m_line.size() && m_line[m_pos] == '"') {  // "" stands for one quote
          out += '"';
          ++m_pos;
          continue;
        }
        break;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (m_pos >= m_line.size()) Fail("unterminated string");
      const char e = m_line[m_pos++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'v':
          out += '\v';
          break;
        case '\\':
          out += '\\';
          break;
        case '"':
          out += '"';
          break;
        case '\'':
          out += '\'';
          break;
        case '?':
          out += '?';
          break;
        case 'x':
        case 'X': {
          unsigned v = 0;
          int n = 0;
          // Takes at most two hex digits, so \x414 is the character A (0x41) followed by a plain
          // 4.
          while (n < 2 && m_pos < m_line.size() && DigitValue(m_line[m_pos]) < 16) {
            v = v * 16 + static_cast<unsigned>(DigitValue(m_line[m_pos++]));
            ++n;
          }
          if (n == 0) Fail("\\x without hex digits in string");
          out += static_cast<char>(v);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            unsigned v = static_cast<unsigned>(e - '0');
            // Takes up to three octal digits including the one already read: \101 is 1 * 64 + 0 *
            // 8 + 1 = 65, an A. Three digits can reach 511, hence the range check after the loop.
            for (int n = 1; n < 3 && m_pos < m_line.size() && m_line[m_pos] >= '0' && m_line[m_pos] <= '7'; ++n) {
              v = v * 8 + static_cast<unsigned>(m_line[m_pos++] - '0');
            }
            if (v > 0xFF) Fail("octal escape out of range in string");
            out += static_cast<char>(v);
            break;
          }
          Fail(std::string("unknown escape '\\") + e + "' in string");
      }
    }
    // Checked on the finished text, since numeric escapes add single bytes: \xC3\xA9 is valid only
    // once both are in place.
    if (!IsValidUtf8(out)) Fail("string is not valid UTF-8");
    return Make(ScriptToken::Kind::String, std::move(out));
  }

  std::string_view m_line;
  int m_file;
  int m_lineNumber;
  const std::vector<std::string>& m_fileNames;
  std::size_t m_pos = 0;
};

}  // namespace

// The kind is compared too, so a quoted "BEGIN" is not taken for the keyword.
bool IsKeyword(const ScriptToken& token, std::string_view keyword) {
  return token.kind == ScriptToken::Kind::Name && EqualsIgnoreCase(token.text, keyword);
}

bool IsPunct(const ScriptToken& token, std::string_view punct) {
  return token.kind == ScriptToken::Kind::Punct && token.text == punct;
}

std::string Describe(const ScriptToken& token) {
  switch (token.kind) {
    case ScriptToken::Kind::End:
      return "end of file";
    case ScriptToken::Kind::String:
      return "string \"" + (token.text.size() > 24 ? token.text.substr(0, 24) + "..." : token.text) + "\"";
    default:
      return "'" + token.text + "'";
  }
}

// A blank line gives an empty vector. No End token is added here; TokenCursor supplies it for the
// whole stream.
std::vector<ScriptToken> TokenizeLine(std::string_view line, int file, int lineNumber,
                                      const std::vector<std::string>& fileNames) {
  return LineLexer(line, file, lineNumber, fileNames).Run();
}

std::string StripComments(std::string_view text, const std::string& fileName) {
  enum class State { Code, String, Char, LineComment, BlockComment };
  State state = State::Code;
  std::string out(text);
  int line = 1;
  int commentLine = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    if (c == '\n') {
      ++line;
      if (state != State::BlockComment) state = State::Code;  // strings and // comments end with the line
      // Newlines are handled before the state switch and so are never blanked, even inside a block
      // comment.
      continue;
    }
    switch (state) {
      case State::Code:
        if (c == '"') {
          state = State::String;
        } else if (c == '\'') {
          state = State::Char;
        } else if (c == '/' && next == '/') {
          state = State::LineComment;
          out[i] = ' ';
        } else if (c == '/' && next == '*') {
          state = State::BlockComment;
          // Remembered for the error below, which names the line where the comment opened and not
          // the end of the text.
          commentLine = line;
          out[i] = ' ';
          out[++i] = ' ';
        }
        break;
      case State::String:
      case State::Char:
        // Skips the escaped character, so \" does not end the string. A newline is not skipped,
        // because the check at the top of the loop has to count it.
        if (c == '\\' && next != '\n' && next != '\0') {
          ++i;
        } else if (c == (state == State::String ? '"' : '\'')) {
          state = State::Code;
        }
        break;
      case State::LineComment:
        out[i] = ' ';
        break;
      case State::BlockComment:
        if (c == '*' && next == '/') {
          out[i] = ' ';
          out[++i] = ' ';
          state = State::Code;
        } else {
          out[i] = ' ';
        }
        break;
    }
  }
  if (state == State::BlockComment) throw ResourceScriptError(fileName, commentLine, "unterminated comment");
  return out;
}

TokenCursor::TokenCursor(std::vector<ScriptToken> tokens, std::shared_ptr<const std::vector<std::string>> fileNames)
    : m_tokens(std::move(tokens)), m_fileNames(std::move(fileNames)) {
  // Peek and Next rely on a last End token, so one is added if it is absent. It borrows the file
  // and line of the last real token, which lets an error at the end point to a place in the
  // script.
  if (m_tokens.empty() || m_tokens.back().kind != ScriptToken::Kind::End) {
    ScriptToken end;
    if (!m_tokens.empty()) {
      end.file = m_tokens.back().file;
      end.line = m_tokens.back().line;
    }
    m_tokens.push_back(end);
  }
}

// Looking past the end gives the End token again, so callers may look ahead by any amount without
// a check.
const ScriptToken& TokenCursor::Peek(std::size_t ahead) const {
  const std::size_t at = m_pos + ahead;
  return at < m_tokens.size() ? m_tokens[at] : m_tokens.back();
}

const ScriptToken& TokenCursor::Next() {
  const ScriptToken& t = Peek();
  // Never moves beyond the End token, so repeated calls keep returning it. The returned reference
  // stays valid because the tokens do not change after construction.
  if (m_pos + 1 < m_tokens.size()) ++m_pos;
  return t;
}

bool TokenCursor::AcceptPunct(std::string_view punct) {
  if (!IsPunct(Peek(), punct)) return false;
  Next();
  return true;
}

bool TokenCursor::AcceptKeyword(std::string_view keyword) {
  if (!IsKeyword(Peek(), keyword)) return false;
  Next();
  return true;
}

void TokenCursor::ExpectPunct(std::string_view punct, std::string_view context) {
  if (!AcceptPunct(punct)) FailExpected("'" + std::string(punct) + "'", context);
}

void TokenCursor::Fail(const ScriptToken& at, const std::string& message) const {
  const auto index = static_cast<std::size_t>(at.file);
  // A missing list or an index outside it gives "?" as the name, so the real message still gets
  // reported.
  const std::string file = m_fileNames && index < m_fileNames->size() ? (*m_fileNames)[index] : std::string("?");
  throw ResourceScriptError(file, at.line, message);
}

void TokenCursor::FailExpected(std::string_view expected, std::string_view context) const {
  std::string message = "expected " + std::string(expected);
  if (!context.empty()) message += " " + std::string(context);
  // Builds messages such as: expected ',' after the id, found 'BEGIN'. It reports the current
  // token, so it has to be called before that token is consumed.
  Fail(Peek(), message + ", found " + Describe(Peek()));
}

}  // namespace platform
