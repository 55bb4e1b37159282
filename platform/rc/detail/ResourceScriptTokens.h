// Tokens of a resource script and the cursor the readers walk them with (internal to the script reader).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptToken {
  enum class Kind { Name, Number, String, Punct, End };
  Kind kind = Kind::End;
  std::string text;         // Name: identifier; Punct: operator; String: decoded UTF-8; Number: as written
  std::int64_t number = 0;  // Number only
  int file = 0;             // index into the file names of the token stream
  int line = 0;
  std::string macro;  // the outermost #define this token was expanded from, empty if written directly
};

// Case-insensitive keyword test, as resource keywords are.
bool IsKeyword(const ScriptToken& token, std::string_view keyword);
bool IsPunct(const ScriptToken& token, std::string_view punct);
std::string Describe(const ScriptToken& token);  // for messages: 'x', a string, end of file

// Splits one logical line into tokens. Strings: "" is a quote, C escapes, optional L prefix; numbers: decimal,
// 0x hex, 0 octal, with U/L suffixes. fileNames names the file for errors.
std::vector<ScriptToken> TokenizeLine(std::string_view line, int file, int lineNumber,
                                      const std::vector<std::string>& fileNames);

// Blanks out // and /* */ comments, keeping every newline so that line numbers stay right.
std::string StripComments(std::string_view text, const std::string& fileName);

class TokenCursor {
 public:
  TokenCursor(std::vector<ScriptToken> tokens, std::shared_ptr<const std::vector<std::string>> fileNames);

  const ScriptToken& Peek(std::size_t ahead = 0) const;
  const ScriptToken& Next();
  bool AtEnd() const { return Peek().kind == ScriptToken::Kind::End; }
  bool AcceptPunct(std::string_view punct);
  bool AcceptKeyword(std::string_view keyword);
  void ExpectPunct(std::string_view punct, std::string_view context);

  [[noreturn]] void Fail(const ScriptToken& at, const std::string& message) const;
  [[noreturn]] void FailExpected(std::string_view expected, std::string_view context) const;

 private:
  std::vector<ScriptToken> m_tokens;  // always ends with an End token
  std::shared_ptr<const std::vector<std::string>> m_fileNames;
  std::size_t m_pos = 0;
};

}  // namespace platform
