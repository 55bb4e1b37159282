// Preprocessing of resource scripts the way resource editors write them: directives, includes, macro expansion.
#include "platform/rc/detail/ResourceScriptPreprocessor.h"

#include <algorithm>
#include <cctype>

#include "platform/rc/detail/ResourceScriptExpression.h"

namespace platform {
namespace {

// Turns script text into one flat list of tokens and a table of the #defines that have a numeric
// value. ProcessFile strips comments, splits the text into lines, gives '#' lines to Directive and
// expands the rest into m_tokens; an #include calls ProcessFile again, so the tokens of the
// included file land at that point. Macros, tokens and file names are shared by all files of a
// run, while open conditionals belong to one file. Script lines see only the macros defined before
// them, but Run works out the numeric values after everything has been read.
constexpr int kMaxIncludeDepth = 32;

// Platform headers whose constants are built in (WinTypes.h); an #include of one of them reads nothing.
bool IsBuiltInHeader(const std::string& name) {
  // Without a '/' the search gives npos, and npos + 1 wraps to 0, so the whole name is taken. With
  // one the folder is ignored: "sdk/Windows.h" matches as "Windows.h".
  const std::string_view base = std::string_view(name).substr(name.find_last_of('/') + 1);
  static constexpr std::string_view kHeaders[] = {"windows.h",  "winres.h",   "winresrc.h",  "afxres.h", "winuser.h",
                                                  "winuser.rh", "commctrl.h", "commctrl.rh", "winver.h", "verrsrc.h",
                                                  "winnt.h",    "dlgs.h",     "afxres.rh"};
  return std::any_of(std::begin(kHeaders), std::end(kHeaders),
                     [base](std::string_view header) { return EqualsIgnoreCase(base, header); });
}

// .h and .c files give only their directives, as a resource compiler reads them; anything else is script.
bool IsHeaderOnly(const std::string& name) {
  // Only the last extension counts, so "a.h.rc" is script, and so is a name without a dot.
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos) return false;
  const std::string_view ext = std::string_view(name).substr(dot + 1);
  return EqualsIgnoreCase(ext, "h") || EqualsIgnoreCase(ext, "hh") || EqualsIgnoreCase(ext, "hpp") ||
         EqualsIgnoreCase(ext, "c");
}

// The cast is needed because isspace is undefined for negative values, which bytes of UTF-8 text
// can be as plain char.
std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) s.remove_prefix(1);
  return s;
}

// A '\r' before the line break counts as space too, so a continuation backslash is still found in
// text with CRLF line ends.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) s.remove_suffix(1);
  return s;
}

// The body is kept unexpanded. Expand opens it at each use, so a later change to a macro named
// inside it takes effect.
struct Macro {
  bool functionLike = false;
  std::vector<ScriptToken> body;
};

// One open #if/#ifdef/#ifndef.
struct Conditional {
  // Whether the code around the whole #if is being read. When it isn't, no branch may become
  // active, whatever its condition.
  bool parentActive = true;
  bool active = true;
  bool taken = false;  // some branch has been active already
  bool sawElse = false;
  // Line of the opening directive, reported when the block is never closed.
  int line = 0;
};

class Preprocessor {
 public:
  explicit Preprocessor(const IncludeResolver& resolve)
      : m_resolve(resolve), m_files(std::make_shared<std::vector<std::string>>()) {}

  PreprocessedScript Run(std::string_view text, const std::string& fileName) {
    // The main file must be in the list as number 0 before any reading, since error messages look
    // up their file name by index.
    m_files->push_back(fileName);
    ProcessFile(text, 0, false, 0);
    PreprocessedScript result;
    result.fileNames = m_files;
    result.tokens = std::move(m_tokens);
    // Evaluated only now so that a macro may refer to one defined after it: with "#define A B"
    // followed by "#define B 5", A gets 5. Names removed by #undef are no longer in the map.
    for (const auto& [name, macro] : m_macros) {
      if (const auto value = NumericValue(name, macro)) result.numericDefines[name] = *value;
    }
    return result;
  }

 private:
  [[noreturn]] void Fail(int file, int line, const std::string& message) const {
    throw ResourceScriptError((*m_files)[static_cast<std::size_t>(file)], line, message);
  }

  void ProcessFile(std::string_view text, int file, bool headerOnly, int depth) {
    // Left in place, the mark would hide a '#' at the start of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte-order mark
    // Has to outlive the loop below, because the lines are views into it. Comments go first so
    // that a '#' inside one isn't read as a directive.
    const std::string clean = StripComments(text, (*m_files)[static_cast<std::size_t>(file)]);
    std::vector<std::string_view> lines;
    // The test includes the end position, so the text after the last line break is a line as well,
    // even when empty: "a\nb" gives two lines and "a\n" gives "a" and "".
    for (std::size_t start = 0; start <= clean.size();) {
      const std::size_t end = std::min(clean.find('\n', start), clean.size());
      lines.push_back(std::string_view(clean).substr(start, end - start));
      start = end + 1;
    }
    // Local to this call, so an #if must be closed in the file that opened it, and an included
    // file can't close one of its includer.
    std::vector<Conditional> conditionals;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Taken before continuation lines move i forward, so that messages name the line on which a
      // directive starts.
      const int lineNumber = static_cast<int>(i) + 1;
      std::string_view trimmed = TrimLeft(lines[i]);
      const bool active = conditionals.empty() || conditionals.back().active;
      // Directives are passed on even from skipped blocks, since nested #if and #endif have to be
      // counted there.
      if (!trimmed.empty() && trimmed.front() == '#') {
        std::string directive(trimmed.substr(1));
        // A backslash at the end continues a directive on the next line.
        while (!TrimRight(directive).empty() && TrimRight(directive).back() == '\\' && i + 1 < lines.size()) {
          directive = std::string(TrimRight(directive));
          // A space in place of the backslash keeps the last word of this line apart from the
          // first of the next.
          directive.back() = ' ';
          directive += lines[++i];
        }
        Directive(directive, file, lineNumber, headerOnly, depth, conditionals);
      } else if (active && !headerOnly) {
        for (const ScriptToken& t : TokenizeLine(lines[i], file, lineNumber, *m_files)) {
          // Starts empty for each token, as the list only tracks the macros being opened on the
          // way down from that token.
          std::vector<std::string> expanding;
          Expand(t, m_tokens, expanding);
        }
      }
    }
    // The last entry is the innermost open block, so its line is the one reported.
    if (!conditionals.empty()) Fail(file, conditionals.back().line, "#if without #endif");
  }

  void Directive(std::string_view text, int file, int line, bool headerOnly, int depth,
                 std::vector<Conditional>& conditionals) {
    text = TrimLeft(text);
    std::size_t nameEnd = 0;
    while (nameEnd < text.size() && (std::isalnum(static_cast<unsigned char>(text[nameEnd])) != 0)) ++nameEnd;
    const std::string name(text.substr(0, nameEnd));
    const std::string_view rest = TrimLeft(text.substr(nameEnd));
    const bool active = conditionals.empty() || conditionals.back().active;

    if (name == "if" || name == "ifdef" || name == "ifndef") {
      Conditional c;
      c.line = line;
      c.parentActive = active;
      if (active) {
        // The comparison covers both directives: for #ifndef with an undefined name, false ==
        // false makes the branch active.
        c.active = name == "if" ? Condition(rest, file, line) : (Defined(rest, file, line, name) == (name == "ifdef"));
        c.taken = c.active;
      } else {
        c.active = false;
        // The condition of a skipped block isn't evaluated, so its names and syntax can't fail.
        // Marking it as taken keeps its later branches closed.
        c.taken = true;
      }
      conditionals.push_back(c);
    } else if (name == "elif") {
      if (conditionals.empty()) Fail(file, line, "#elif without #if");
      Conditional& c = conditionals.back();
      if (c.sawElse) Fail(file, line, "#elif after #else");
      // After a branch has been taken, the condition of #elif isn't even read.
      if (!c.parentActive || c.taken) {
        c.active = false;
      } else {
        c.active = Condition(rest, file, line);
        c.taken = c.active;
      }
    } else if (name == "else") {
      if (conditionals.empty()) Fail(file, line, "#else without #if");
      Conditional& c = conditionals.back();
      if (c.sawElse) Fail(file, line, "#else after #else");
      // For "#if 0", "#elif 1", "#else" the second branch sets taken, so this one stays inactive.
      c.active = c.parentActive && !c.taken;
      c.taken = true;
      c.sawElse = true;
    } else if (name == "endif") {
      if (conditionals.empty()) Fail(file, line, "#endif without #if");
      conditionals.pop_back();
    } else if (!active || name.empty()) {
      // Directives in skipped blocks are not read; a lone '#' does nothing.
    } else if (name == "define") {
      Define(rest, file, line);
    } else if (name == "undef") {
      const auto tokens = TokenizeLine(rest, file, line, *m_files);
      if (tokens.size() != 1 || tokens[0].kind != ScriptToken::Kind::Name) Fail(file, line, "#undef needs one name");
      // Removing a name that was never defined does nothing.
      m_macros.erase(tokens[0].text);
    } else if (name == "include") {
      Include(rest, file, line, depth);
    } else if (name == "pragma" || name == "line" || name == "warning") {
      // code_page and the rest: the script is UTF-8 whatever it says
    } else if (name == "error") {
      Fail(file, line, "#error " + std::string(TrimRight(rest)));
    } else if (!headerOnly) {
      // Header-only files get past this point because everything in them except known directives
      // is ignored.
      Fail(file, line, "unknown directive '#" + name + "'");
    }
  }

  void Define(std::string_view rest, int file, int line) {
    std::size_t end = 0;
    while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) != 0 || rest[end] == '_')) ++end;
    if (end == 0 || std::isdigit(static_cast<unsigned char>(rest[0])) != 0) Fail(file, line, "#define needs a name");
    Macro macro;
    const std::string name(rest.substr(0, end));
    // The parenthesis must touch the name: "F(x)" is function-like, whereas "A (1)" is a plain
    // macro with the body (1).
    if (end < rest.size() && rest[end] == '(') {
      macro.functionLike = true;  // kept only to report its use; headers may hold such macros unused
    } else {
      macro.body = TokenizeLine(rest.substr(end), file, line, *m_files);
    }
    // A second #define of the same name replaces the first without an error.
    m_macros[name] = std::move(macro);
  }

  void Include(std::string_view rest, int file, int line, int depth) {
    const char open = rest.empty() ? '\0' : rest.front();
    const char close = open == '"' ? '"' : '>';
    // The search starts after the opening character, because an opening quote would otherwise be
    // found as its own closing one.
    const std::size_t end = rest.find(close, 1);
    if ((open != '"' && open != '<') || end == std::string_view::npos) {
      Fail(file, line, "#include expects \"file\" or <file>");
    }
    const std::string name = NormalizeResourcePath(rest.substr(1, end - 1));
    // Comes before the resolver is asked, so callers needn't supply these headers.
    if (IsBuiltInHeader(name)) return;
    // The main file has depth 0, so 32 levels of includes can be opened below it. This also ends
    // the recursion of a file that includes itself without a guard.
    if (depth >= kMaxIncludeDepth) Fail(file, line, "#include nested too deeply");
    // Calling an empty std::function would throw bad_function_call, so a missing resolver is
    // treated as a file not found.
    const std::optional<std::string> text = m_resolve ? m_resolve(name) : std::nullopt;
    if (!text) Fail(file, line, "cannot open include file '" + name + "'");
    // The name goes in first, because ProcessFile refers to the file by its index. A file included
    // twice gets two entries.
    m_files->push_back(name);
    ProcessFile(*text, static_cast<int>(m_files->size()) - 1, IsHeaderOnly(name), depth + 1);
  }

  bool Defined(std::string_view rest, int file, int line, const std::string& directive) {
    const auto tokens = TokenizeLine(rest, file, line, *m_files);
    if (tokens.size() != 1 || tokens[0].kind != ScriptToken::Kind::Name)
      Fail(file, line, "#" + directive + " needs one name");
    // Only #defines count, function-like ones too. The built-in Windows constants are not macros
    // here, so #ifdef on one of them is false.
    return m_macros.count(tokens[0].text) != 0;
  }

  // #if and #elif: defined(X), macros expanded, any other name is 0 as in C.
  bool Condition(std::string_view rest, int file, int line) {
    // Kept unexpanded at first, because expanding would replace the name inside defined(X) by its
    // value before it could be tested.
    const auto raw = TokenizeLine(rest, file, line, *m_files);
    std::vector<ScriptToken> tokens;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i].kind == ScriptToken::Kind::Name && raw[i].text == "defined") {
        const bool paren = i + 1 < raw.size() && IsPunct(raw[i + 1], "(");
        const std::size_t at = i + (paren ? 2 : 1);
        if (at >= raw.size() || raw[at].kind != ScriptToken::Kind::Name ||
            (paren && (at + 1 >= raw.size() || !IsPunct(raw[at + 1], ")")))) {
          Fail(file, line, "defined needs a name");
        }
        // Copying the token keeps its file and line for messages; only kind, number and text
        // change.
        ScriptToken value = raw[i];
        value.kind = ScriptToken::Kind::Number;
        value.number = m_macros.count(raw[at].text) != 0 ? 1 : 0;
        value.text = std::to_string(value.number);
        tokens.push_back(value);
        // Moves to the last token used, the name or the closing parenthesis, and the loop then
        // steps past it.
        i = at + (paren ? 1 : 0);
      } else {
        std::vector<std::string> expanding;
        Expand(raw[i], tokens, expanding);
      }
    }
    ScriptToken end;
    // The end token carries the position of the directive, so an error at the end of the condition
    // is reported on this line.
    end.file = file;
    end.line = line;
    tokens.push_back(end);
    TokenCursor cursor(std::move(tokens), m_files);
    ExpressionReader reader(cursor, [](const std::string&) { return std::optional<std::int64_t>(0); });
    const std::int64_t value = reader.Value("in #if");
    // Catches what the expression left unread, as in "#if 1 2".
    if (!cursor.AtEnd()) cursor.Fail(cursor.Peek(), "unexpected " + Describe(cursor.Peek()) + " in #if");
    return value != 0;
  }

  void Expand(const ScriptToken& t, std::vector<ScriptToken>& out, std::vector<std::string>& expanding) {
    if (t.kind == ScriptToken::Kind::Name) {
      const auto it = m_macros.find(t.text);
      // A macro already being opened is left as a plain name, which ends cycles: with A defined as
      // B and B as A, expanding A gives back A.
      if (it != m_macros.end() && std::find(expanding.begin(), expanding.end(), t.text) == expanding.end()) {
        if (it->second.functionLike) Fail(t.file, t.line, "function-like macro '" + t.text + "' is not supported");
        expanding.push_back(t.text);
        for (ScriptToken b : it->second.body) {
          b.file = t.file;  // a macro's tokens are placed where it is used
          b.line = t.line;
          // Keeps the outermost macro: if A stands for B and B for 5, the token 5 is marked with
          // A, the name written in the script.
          b.macro = t.macro.empty() ? t.text : t.macro;
          Expand(b, out, expanding);
        }
        expanding.pop_back();
        return;
      }
    }
    out.push_back(t);
  }

  std::optional<std::int64_t> NumericValue(const std::string& name, const Macro& macro) {
    if (macro.functionLike || macro.body.empty()) return std::nullopt;
    try {
      std::vector<ScriptToken> tokens;
      // The macro's own name counts as being opened, so "#define WS_CHILD WS_CHILD" leaves the
      // name in place and gets the built-in value below.
      std::vector<std::string> expanding{name};
      for (const ScriptToken& t : macro.body) Expand(t, tokens, expanding);
      TokenCursor cursor(std::move(tokens), m_files);
      // Unlike in #if, names that remain are looked up among the Windows constants, and an unknown
      // one fails instead of counting as 0.
      ExpressionReader reader(cursor, WindowsConstant);
      const std::int64_t value = reader.Value("");
      // A body such as "1, 0, 0, 1" starts with a number but isn't one, so it gives no value.
      if (!cursor.AtEnd()) return std::nullopt;
      return value;
    } catch (const ResourceScriptError&) {
      return std::nullopt;  // a text or otherwise non-numeric #define
    }
  }

  // A reference, so the resolver must live as long as this object.
  const IncludeResolver& m_resolve;
  // Tokens name their file by its position here, so entries are only added, never moved or
  // removed. Shared ownership lets the result keep the names after this object is gone.
  std::shared_ptr<std::vector<std::string>> m_files;
  std::map<std::string, Macro> m_macros;
  std::vector<ScriptToken> m_tokens;
};

}  // namespace

// Each call uses a new Preprocessor, so no macros carry over from one script to the next.
PreprocessedScript Preprocess(std::string_view text, const std::string& fileName, const IncludeResolver& resolve) {
  return Preprocessor(resolve).Run(text, fileName);
}

}  // namespace platform
