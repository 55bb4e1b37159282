// Recursive-descent reader of resource-script statements: dialogs, controls, strings, icons, files, version record.
#include "platform/rc/ResourceScript.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/WinTypes.h"
#include "platform/rc/detail/ResourceScriptExpression.h"
#include "platform/rc/detail/ResourceScriptPreprocessor.h"

namespace platform {

// Turns script text into a ResourceSet in one forward pass. ParseResourceScript preprocesses the
// whole text into tokens, then ScriptReader walks them through one shared cursor: Statement looks
// at the leading keyword or id and picks the method that reads the rest, and that method must stop
// just past its last token for the next statement to start correctly. Results gather in m_set,
// where repeating a dialog, string, icon or user resource id is an error and not a replacement.
// Errors carry file and line and abandon the whole read.
ResourceScriptError::ResourceScriptError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), m_file(std::move(file)), m_line(line) {}

namespace {

// How a control statement is written: "text", id, ...; id, ...; or icon, id, x, y[, cx, cy, ...].
enum class ControlForm { Text, NoText, Icon };

struct ControlKeyword {
  std::string_view keyword;
  std::string_view windowClass;
  std::uint32_t type;   // the kind of control within its class (the class's type field)
  std::uint32_t flags;  // further default styles, besides WS_CHILD | WS_VISIBLE
  ControlForm form;
};

// Keywords are in upper case because Control() compares them exactly, after Upper().
// DEFPUSHBUTTON, for example, gives class Button with WS_CHILD | WS_VISIBLE | WS_TABSTOP |
// BS_DEFPUSHBUTTON when the statement names no style.
constexpr ControlKeyword kControlKeywords[] = {
    {"LTEXT", "Static", SS_LEFT, WS_GROUP, ControlForm::Text},
    {"RTEXT", "Static", SS_RIGHT, WS_GROUP, ControlForm::Text},
    {"CTEXT", "Static", SS_CENTER, WS_GROUP, ControlForm::Text},
    {"ICON", "Static", SS_ICON, 0, ControlForm::Icon},
    {"GROUPBOX", "Button", BS_GROUPBOX, 0, ControlForm::Text},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON, WS_TABSTOP, ControlForm::Text},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON, WS_TABSTOP, ControlForm::Text},
    {"CHECKBOX", "Button", BS_CHECKBOX, WS_TABSTOP, ControlForm::Text},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX, WS_TABSTOP, ControlForm::Text},
    {"STATE3", "Button", BS_3STATE, WS_TABSTOP, ControlForm::Text},
    {"AUTO3STATE", "Button", BS_AUTO3STATE, WS_TABSTOP, ControlForm::Text},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON, 0, ControlForm::Text},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON, 0, ControlForm::Text},
    {"EDITTEXT", "Edit", ES_LEFT, WS_BORDER | WS_TABSTOP, ControlForm::NoText},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE, WS_TABSTOP, ControlForm::NoText},
};

// The low style bits that say which kind of control of its class it is. They are a number, not flags: a style that
// names a kind replaces the keyword's default kind (COMBOBOX with CBS_DROPDOWN is a drop-down, not CBS_SIMPLE | 2).
std::uint32_t TypeMask(std::string_view windowClass) {
  // Exact comparison is enough here: the argument comes from kControlKeywords, not from the
  // script.
  if (windowClass == "Button") return BS_TYPEMASK;
  if (windowClass == "Static") return SS_TYPEMASK;
  // CBS_DROPDOWNLIST is 3, so as a mask it also covers CBS_SIMPLE (1) and CBS_DROPDOWN (2).
  if (windowClass == "ComboBox") return CBS_DROPDOWNLIST;
  if (windowClass == "Edit") return ES_CENTER | ES_RIGHT;
  return 0;
}

// Window-class names are case-insensitive; the dialog builder gets them in one spelling.
std::string CanonicalClass(std::string_view name) {
  // BUTTON and button both become Button; a class that is not listed keeps the script's spelling.
  static constexpr std::string_view kClasses[] = {
      "Button",           "Edit", "Static", "ComboBox", "ListBox", "ScrollBar", "msctls_trackbar32", "msctls_updown32",
      "msctls_progress32"};
  for (std::string_view c : kClasses) {
    if (EqualsIgnoreCase(c, name)) return std::string(c);
  }
  return std::string(name);
}

std::string Upper(std::string s) {
  // The parameter is unsigned char because toupper is undefined for negative values, which a plain
  // char above 0x7F can have.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Holds the state of one read: the cursor, the set being filled and the language in force. Read()
// moves the set out at the end, so an instance serves for one script only.
class ScriptReader {
 public:
  explicit ScriptReader(PreprocessedScript script)
      : m_cursor(std::move(script.tokens), script.fileNames), m_symbols(std::move(script.numericDefines)) {}

  ResourceSet Read() {
    while (!m_cursor.AtEnd()) Statement();
    // The numeric defines go into the result too, so that users of the set can look up an id by
    // its symbol.
    for (const auto& [name, value] : m_symbols) m_set.symbols[name] = static_cast<long>(value);
    return std::move(m_set);
  }

 private:
  void Statement() {
    // LANGUAGE and STRINGTABLE have no id before them, so they are tried first; further down they
    // would be rejected as unknown names.
    if (m_cursor.AcceptKeyword("LANGUAGE")) {
      Language(m_language, m_subLanguage);
      return;
    }
    if (m_cursor.AcceptKeyword("STRINGTABLE")) {
      StringTable();
      return;
    }
    // A copy of the first token, kept so that an error found later, such as a duplicate id, is
    // reported where the statement starts.
    const ScriptToken at = m_cursor.Peek();
    if (at.kind == ScriptToken::Kind::Name && !WindowsConstant(at.text)) {
      // Named resources: only the version record may go without a number (VS_VERSION_INFO by custom).
      if (IsKeyword(m_cursor.Peek(1), "VERSIONINFO")) {
        // Skips the name and the keyword, which leaves the cursor just past VERSIONINFO, as the
        // numbered form below does.
        m_cursor.Next();
        m_cursor.Next();
        VersionInfo(at);
        return;
      }
      if (IsKeyword(at, "BEGIN") || IsKeyword(at, "END")) m_cursor.Fail(at, "unexpected " + Describe(at));
      m_cursor.Fail(at, "unknown name '" + at.text + "' as resource id (no #define gives it a number)");
    }
    // An id is an expression, so it may open with a parenthesis or a minus sign; other punctuation
    // cannot start a statement.
    if (at.kind == ScriptToken::Kind::Punct && !IsPunct(at, "(") && !IsPunct(at, "-")) {
      m_cursor.Fail(at, "unexpected " + Describe(at));
    }
    const int id = Int("as resource id");
    const ScriptToken type = m_cursor.Next();
    if (IsKeyword(type, "DIALOGEX") || IsKeyword(type, "DIALOG")) {
      Dialog(id, IsKeyword(type, "DIALOGEX"), at);
    } else if (IsKeyword(type, "ICON")) {
      Icon(id, at);
    } else if (IsKeyword(type, "VERSIONINFO")) {
      VersionInfo(at);
    } else if (type.kind == ScriptToken::Kind::Name || type.kind == ScriptToken::Kind::String ||
               type.kind == ScriptToken::Kind::Number) {
      // A numeric type is filed under the decimal text of its value, a named one under its text as
      // written.
      UserResource(id, type.kind == ScriptToken::Kind::Number ? std::to_string(type.number) : type.text, at);
    } else {
      m_cursor.Fail(type,
                    "expected a resource type after resource id " + std::to_string(id) + ", found " + Describe(type));
    }
  }

  void Dialog(int id, bool extended, const ScriptToken& at) {
    DialogTemplate d;
    d.id = id;
    // Starts from the script-wide language; a LANGUAGE statement inside the dialog changes only
    // this template and not the dialogs after it.
    d.language = m_language;
    d.subLanguage = m_subLanguage;
    SkipMemoryFlags();
    Rectangle("dialog", d.x, d.y, d.cx, d.cy);
    // Only DIALOGEX has a help id. It is read to move the cursor past it and is not stored.
    if (extended && m_cursor.AcceptPunct(",")) Int("as dialog help id");

    bool hasStyle = false;
    bool hasFont = false;
    StyleValue style;
    // The optional statements may come in any order, and a repeated one overrides the earlier. The
    // first token that is none of them ends the loop and must open the control list.
    while (true) {
      if (m_cursor.AcceptKeyword("STYLE")) {
        style = Style("after STYLE");
        hasStyle = true;
      } else if (m_cursor.AcceptKeyword("EXSTYLE")) {
        const StyleValue ex = Style("after EXSTYLE");
        d.exStyle = ex.set & ~ex.cleared;
      } else if (m_cursor.AcceptKeyword("CAPTION")) {
        d.caption = String("after CAPTION");
      } else if (m_cursor.AcceptKeyword("FONT")) {
        hasFont = true;
        d.fontPointSize = Int("as font size");
        m_cursor.ExpectPunct(",", "after font size");
        d.fontName = String("as font name");
        if (m_cursor.AcceptPunct(",")) {
          d.fontWeight = Int("as font weight");
          if (m_cursor.AcceptPunct(",")) {
            d.fontItalic = Int("as font italic flag") != 0;
            if (m_cursor.AcceptPunct(",")) Int("as font character set");
          }
        }
      } else if (m_cursor.AcceptKeyword("LANGUAGE")) {
        Language(d.language, d.subLanguage);
      } else if (m_cursor.AcceptKeyword("CHARACTERISTICS") || m_cursor.AcceptKeyword("VERSION")) {
        Int("after CHARACTERISTICS or VERSION");
      } else {
        break;
      }
    }
    // Without STYLE a dialog is a bordered pop-up with a system menu; FONT implies DS_SETFONT.
    d.style = hasStyle ? (style.set & ~style.cleared) : (WS_POPUP | WS_BORDER | WS_SYSMENU);
    // Added after the style is settled, so a FONT statement sets the bit even when an explicit
    // STYLE leaves it out.
    if (hasFont) d.style |= DS_SETFONT;

    ExpectBegin("to open the dialog's controls");
    while (!AcceptEnd()) {
      // Tested after AcceptEnd, so a dialog that closes on the last token of the script is still
      // accepted.
      if (m_cursor.AtEnd()) m_cursor.FailExpected("END", "to close dialog " + std::to_string(id));
      d.controls.push_back(Control());
    }
    // emplace leaves an existing entry alone and reports false, which is how a second dialog with
    // the same id is noticed.
    if (!m_set.dialogs.emplace(id, std::move(d)).second) Twice(at, "dialog", id);
  }

  ControlTemplate Control() {
    const ScriptToken keyword = m_cursor.Next();
    if (keyword.kind != ScriptToken::Kind::Name) {
      m_cursor.Fail(keyword, "expected a control statement or END, found " + Describe(keyword));
    }
    ControlTemplate c;
    c.keyword = Upper(keyword.text);
    c.line = keyword.line;
    // CONTROL is handled apart from the table because its class is written in the statement: text,
    // id, class, style, then the rectangle. The keyword forms put the style after the rectangle.
    if (c.keyword == "CONTROL") {
      ControlText(c);
      m_cursor.ExpectPunct(",", "after control text");
      c.id = Int("as control id");
      m_cursor.ExpectPunct(",", "after control id");
      const ScriptToken cls = m_cursor.Next();
      if (cls.kind != ScriptToken::Kind::String && cls.kind != ScriptToken::Kind::Name) {
        m_cursor.Fail(cls, "expected a window class after control id, found " + Describe(cls));
      }
      c.windowClass = CanonicalClass(cls.text);
      m_cursor.ExpectPunct(",", "after control class");
      const StyleValue style = Style("as control style");
      m_cursor.ExpectPunct(",", "after control style");
      Rectangle(c);
      // No keyword default applies here beyond child and visible. Cleared bits are removed last,
      // so NOT WS_VISIBLE takes away even a default.
      c.style = (WS_CHILD | WS_VISIBLE | style.set) & ~style.cleared;
      OptionalExStyle(c);
      return c;
    }

    const auto def = std::find_if(std::begin(kControlKeywords), std::end(kControlKeywords),
                                  [&](const ControlKeyword& k) { return k.keyword == c.keyword; });
    if (def == std::end(kControlKeywords)) m_cursor.Fail(keyword, "unknown control statement '" + keyword.text + "'");
    c.windowClass = std::string(def->windowClass);
    if (def->form == ControlForm::Text) {
      c.text = String("as control text");
      m_cursor.ExpectPunct(",", "after control text");
    } else if (def->form == ControlForm::Icon) {
      ControlText(c);
      m_cursor.ExpectPunct(",", "after icon");
    }
    c.id = Int("as control id");
    m_cursor.ExpectPunct(",", "after control id");
    StyleValue style;
    if (def->form == ControlForm::Icon) {
      // ICON icon, id, x, y[, cx, cy[, style[, exstyle]]]: the size comes from the icon when left out.
      c.x = Int("as control x");
      m_cursor.ExpectPunct(",", "after control x");
      c.y = Int("as control y");
      if (m_cursor.AcceptPunct(",")) {
        c.cx = Int("as control width");
        m_cursor.ExpectPunct(",", "after control width");
        c.cy = Int("as control height");
        if (m_cursor.AcceptPunct(",")) style = Style("as control style");
      }
    } else {
      Rectangle(c);
      if (m_cursor.AcceptPunct(",")) style = Style("as control style");
    }
    const std::uint32_t mask = TypeMask(def->windowClass);
    // A kind of value 0 cannot be told from no kind at all, so it leaves the keyword's default.
    // EDITTEXT with ES_RIGHT has mask 3 and masked value 2, so the type is 2; with ES_LEFT the
    // masked value is 0 and def->type is used.
    const std::uint32_t type = (style.set & mask) != 0 ? (style.set & mask) : def->type;
    // The kind bits are taken out of the written style before the chosen kind goes in, so two
    // kinds are never OR-ed together. Clearing comes last, so that NOT WS_TABSTOP works on a
    // PUSHBUTTON.
    c.style = (WS_CHILD | WS_VISIBLE | def->flags | (style.set & ~mask) | type) & ~style.cleared;
    // If the style was left out, no comma can be waiting here, since the test for the style would
    // have taken it.
    OptionalExStyle(c);
    return c;
  }

  // The text of CONTROL and ICON: a string, or an icon given by number or #define name.
  void ControlText(ControlTemplate& c) {
    // Copied before Int() moves the cursor, because the token's spelling is needed afterwards.
    const ScriptToken t = m_cursor.Peek();
    if (t.kind == ScriptToken::Kind::String) {
      c.text = m_cursor.Next().text;
      return;
    }
    c.iconId = Int("as control text or icon");
    // Keeps the symbol where there is one: for a name defined as 101, iconId is 101 and the text
    // is the name.
    c.text = t.macro.empty() ? t.text : t.macro;
  }

  void Rectangle(ControlTemplate& c) { Rectangle("control", c.x, c.y, c.cx, c.cy); }

  // x, y, width, height; `what` names the thing in messages ("dialog", "control").
  void Rectangle(const std::string& what, int& x, int& y, int& cx, int& cy) {
    x = Int("as " + what + " x");
    m_cursor.ExpectPunct(",", "after " + what + " x");
    y = Int("as " + what + " y");
    m_cursor.ExpectPunct(",", "after " + what + " y");
    cx = Int("as " + what + " width");
    m_cursor.ExpectPunct(",", "after " + what + " width");
    cy = Int("as " + what + " height");
  }

  // [, exstyle[, help id]] after the style.
  void OptionalExStyle(ControlTemplate& c) {
    if (!m_cursor.AcceptPunct(",")) return;
    const StyleValue ex = Style("as extended style");
    c.exStyle = ex.set & ~ex.cleared;
    if (m_cursor.AcceptPunct(",")) Int("as control help id");
  }

  void StringTable() {
    SkipMemoryFlags();
    // Read to get past the statement only. Strings are filed by id alone, and m_language stays as
    // it was for later dialogs.
    int language = 0;
    int subLanguage = 0;
    while (true) {
      if (m_cursor.AcceptKeyword("LANGUAGE")) {
        Language(language, subLanguage);
      } else if (m_cursor.AcceptKeyword("CHARACTERISTICS") || m_cursor.AcceptKeyword("VERSION")) {
        Int("after CHARACTERISTICS or VERSION");
      } else {
        break;
      }
    }
    ExpectBegin("to open STRINGTABLE");
    while (!AcceptEnd()) {
      if (m_cursor.AtEnd()) m_cursor.FailExpected("END", "to close STRINGTABLE");
      const ScriptToken at = m_cursor.Peek();
      const int id = Int("as string id");
      // The comma between id and text is optional, so the result is ignored.
      m_cursor.AcceptPunct(",");
      std::string text = String("after string id " + std::to_string(id));
      // One map serves every STRINGTABLE of the script, so an id must be unique across all of them
      // and not just within its own.
      if (!m_set.strings.emplace(id, std::move(text)).second) Twice(at, "string", id);
    }
  }

  void Icon(int id, const ScriptToken& at) {
    SkipMemoryFlags();
    // Normalised to the form in which embedded files are looked up: .\res\app.ico is stored as
    // res/app.ico.
    const std::string file = NormalizeResourcePath(String("as icon file name"));
    if (!m_set.iconFiles.emplace(id, file).second) Twice(at, "icon", id);
  }

  // id TYPE "file" for a type of the program's own; a data block (BEGIN ... END) of any other type is passed over.
  void UserResource(int id, const std::string& type, const ScriptToken& at) {
    SkipMemoryFlags();
    if (m_cursor.Peek().kind == ScriptToken::Kind::String) {
      const std::string file = NormalizeResourcePath(m_cursor.Next().text);
      // Ids need to be unique only within their type, since each type has a map of its own.
      if (!m_set.userFiles[type].emplace(id, file).second) Twice(at, type + " resource", id);
      return;
    }
    // Kept so that an unclosed block is reported at its opening token and not at the end of the
    // script.
    const ScriptToken open = m_cursor.Peek();
    if (!AcceptBegin()) m_cursor.FailExpected("a file name or BEGIN", "after resource type " + type);
    // Counts nested blocks, so an inner END does not finish the outer one: BEGIN BEGIN END END
    // goes 1, 2, 1, 0. The end-of-input test is what stops the loop when an END is missing.
    for (int depth = 1; depth > 0;) {
      if (m_cursor.AtEnd()) m_cursor.Fail(open, "BEGIN without END");
      if (AcceptBegin()) {
        ++depth;
      } else if (AcceptEnd()) {
        --depth;
      } else {
        m_cursor.Next();
      }
    }
  }

  void VersionInfo(const ScriptToken& at) {
    // A script has a single version record whatever its id, so a second one fails even under
    // another number.
    if (m_set.version) m_cursor.Fail(at, "VERSIONINFO defined twice");
    VersionRecord v;
    while (true) {
      if (m_cursor.AcceptKeyword("FILEVERSION")) {
        VersionQuad(v.fileVersion, "FILEVERSION");
      } else if (m_cursor.AcceptKeyword("PRODUCTVERSION")) {
        VersionQuad(v.productVersion, "PRODUCTVERSION");
      } else if (m_cursor.AcceptKeyword("FILEFLAGSMASK")) {
        v.fileFlagsMask = Flags("after FILEFLAGSMASK");
      } else if (m_cursor.AcceptKeyword("FILEFLAGS")) {
        v.fileFlags = Flags("after FILEFLAGS");
      } else if (m_cursor.AcceptKeyword("FILEOS")) {
        v.fileOS = Flags("after FILEOS");
      } else if (m_cursor.AcceptKeyword("FILETYPE")) {
        v.fileType = Flags("after FILETYPE");
      } else if (m_cursor.AcceptKeyword("FILESUBTYPE")) {
        v.fileSubtype = Flags("after FILESUBTYPE");
      } else {
        break;
      }
    }
    ExpectBegin("to open VERSIONINFO");
    VersionBlock(v, {});
    // Stored only after the whole body has been read; until then the record is local.
    m_set.version = std::move(v);
  }

  void VersionQuad(std::uint16_t (&parts)[4], const char* statement) {
    const std::string context = std::string("in ") + statement;
    for (int i = 0; i < 4; ++i) {
      const ScriptToken at = m_cursor.Peek();
      const std::int64_t v = Value(context);
      // Checked before the cast, which would otherwise wrap silently: 65536 would become 0.
      if (v < 0 || v > 0xFFFF) m_cursor.Fail(at, "version part out of range (0 to 65535) " + context);
      parts[i] = static_cast<std::uint16_t>(v);
      // The test i < 3 keeps a comma after the fourth part from being consumed.
      if (i < 3 && !m_cursor.AcceptPunct(",")) break;  // missing parts are 0
    }
  }

  // The body of VERSIONINFO or of one BLOCK; path holds the names of the enclosing blocks.
  void VersionBlock(VersionRecord& v, const std::vector<std::string>& path) {
    while (!AcceptEnd()) {
      if (m_cursor.AtEnd()) m_cursor.FailExpected("END", "to close VERSIONINFO block");
      if (m_cursor.AcceptKeyword("BLOCK")) {
        // Each block gets its own copy of the path, so a sibling block that follows starts again
        // from the parent's names.
        std::vector<std::string> inner = path;
        inner.push_back(String("as block name"));
        ExpectBegin("to open BLOCK \"" + inner.back() + "\"");
        VersionBlock(v, inner);
      } else if (m_cursor.AcceptKeyword("VALUE")) {
        const ScriptToken at = m_cursor.Peek();
        const std::string key = String("as value name");
        std::string text;
        std::vector<std::int64_t> numbers;
        // String pieces are joined into one text and numbers are collected apart, so both kinds of
        // VALUE go through the same loop.
        while (m_cursor.AcceptPunct(",")) {
          if (m_cursor.Peek().kind == ScriptToken::Kind::String) {
            text += m_cursor.Next().text;
          } else {
            numbers.push_back(Value("in VALUE \"" + key + "\""));
          }
        }
        while (!text.empty() && text.back() == '\0') text.pop_back();  // old scripts end each value with \0
        // Two enclosing blocks are expected, StringFileInfo and one language block. The inner
        // block's name is not kept, so if two language blocks hold the same key, the later text
        // wins. Values at other places are read and dropped.
        if (path.size() == 2 && EqualsIgnoreCase(path[0], "StringFileInfo")) {
          v.strings[key] = text;
        } else if (path.size() == 1 && EqualsIgnoreCase(path[0], "VarFileInfo") && key == "Translation") {
          // An even count is required because the loop below reads numbers[i + 1]. The values
          // 0x409, 1200 make one pair, 1033 and 1200.
          if (numbers.empty() || numbers.size() % 2 != 0) {
            m_cursor.Fail(at, "Translation needs pairs of language and code page");
          }
          for (std::size_t i = 0; i < numbers.size(); i += 2) {
            v.translations.emplace_back(static_cast<std::uint16_t>(numbers[i]),
                                        static_cast<std::uint16_t>(numbers[i + 1]));
          }
        }
      } else {
        m_cursor.FailExpected("BLOCK, VALUE or END", "in VERSIONINFO");
      }
    }
  }

  // Writes through references so that the caller decides the scope: the rest of the script, one
  // dialog, or nothing beyond the statement.
  void Language(int& language, int& subLanguage) {
    language = Int("as language");
    m_cursor.ExpectPunct(",", "after language");
    subLanguage = Int("as sublanguage");
  }

  void SkipMemoryFlags() {
    static constexpr std::string_view kFlags[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                                  "PURE",    "IMPURE",     "SHARED", "NONSHARED"};
    // Takes any number of these words in any order and drops them; the first other token is left
    // for the caller.
    while (std::any_of(std::begin(kFlags), std::end(kFlags),
                       [&](std::string_view f) { return IsKeyword(m_cursor.Peek(), f); })) {
      m_cursor.Next();
    }
  }

  // Words and braces are interchangeable, and a block opened with BEGIN may be closed with a
  // brace.
  bool AcceptBegin() { return m_cursor.AcceptKeyword("BEGIN") || m_cursor.AcceptPunct("{"); }
  bool AcceptEnd() { return m_cursor.AcceptKeyword("END") || m_cursor.AcceptPunct("}"); }
  void ExpectBegin(const std::string& context) {
    if (!AcceptBegin()) m_cursor.FailExpected("BEGIN", context);
  }

  std::string String(const std::string& context) {
    // Peeks before taking the token, so the cursor still stands on the offending one when the
    // error is raised.
    if (m_cursor.Peek().kind != ScriptToken::Kind::String) m_cursor.FailExpected("a string", context);
    return m_cursor.Next().text;
  }

  std::int64_t Value(const std::string& context) {
    ExpressionReader reader(m_cursor, WindowsConstant);
    return reader.Value(context);
  }

  int Int(const std::string& context) {
    const ScriptToken at = m_cursor.Peek();
    const std::int64_t v = Value(context);
    // Numbers up to 0xFFFFFFFF are accepted and wrap as the 32-bit values they stand for.
    if (v < INT32_MIN || v > static_cast<std::int64_t>(UINT32_MAX)) m_cursor.Fail(at, "number out of range " + context);
    // 0xFFFFFFFF comes out as -1 and 0x80000000 as INT32_MIN; Flags() casts back and recovers the
    // same 32 bits.
    return static_cast<int>(static_cast<std::uint32_t>(v));
  }

  std::uint32_t Flags(const std::string& context) { return static_cast<std::uint32_t>(Int(context)); }

  // Set and cleared bits are returned apart, because the caller has to apply the cleared ones to
  // its own defaults as well.
  StyleValue Style(const std::string& context) {
    ExpressionReader reader(m_cursor, WindowsConstant);
    return reader.Style(context);
  }

  [[noreturn]] void Twice(const ScriptToken& at, const std::string& what, int id) {
    m_cursor.Fail(at, what + " " + std::to_string(id) + " defined twice");
  }

  TokenCursor m_cursor;
  std::map<std::string, std::int64_t> m_symbols;
  ResourceSet m_set;
  // Language in force for the dialogs that follow; 0 until the script's first LANGUAGE statement.
  int m_language = 0;
  int m_subLanguage = 0;
};

}  // namespace

ResourceSet ParseResourceScript(std::string_view text, const IncludeResolver& resolve, std::string_view fileName) {
  // Includes and defines are resolved for the whole text before the first statement is read, so
  // the reader sees a single token stream.
  return ScriptReader(Preprocess(text, std::string(fileName), resolve)).Read();
}

}  // namespace platform
