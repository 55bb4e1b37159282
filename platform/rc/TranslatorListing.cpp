// Writes the resource script's texts as QT_TRANSLATE_NOOP entries, the form lupdate extracts.
#include "platform/rc/TranslatorListing.h"

#include <algorithm>

#include "platform/rc/TextParagraphs.h"

namespace platform {
namespace {

// A literal lupdate reads back byte for byte: UTF-8 stays as it is, as lupdate reads sources as UTF-8.
std::string Literal(const std::string& text) {
  // Backslashes and quotes gain a leading backslash, newlines and tabs become two-character
  // escapes, and other bytes pass through. The text say "hi" therefore becomes "say \"hi\"", outer
  // quotes included.
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Several symbols may share one number, so the prefix picks the kind wanted. With IDD_ABOUT and
// IDS_TITLE both 100, the prefix IDS_ gives IDS_TITLE. Among equal candidates the first in name
// order wins, and with none the number itself is returned as decimal text.
std::string SymbolOf(const ResourceSet& resources, long value, const std::string& prefix) {
  for (const auto& [name, symbol] : resources.symbols) {
    if (symbol == value && name.rfind(prefix, 0) == 0) return name;
  }
  return std::to_string(value);
}

// Appends one entry, or nothing for an empty text, so callers pass captions without checking them.
// The "//:" line must stand directly before its macro, since lupdate attaches such a comment to
// the message that follows.
void Add(std::string& out, const std::string& where, const std::string& text) {
  if (text.empty()) return;
  out += "//: " + where + "\n";
  out += "QT_TRANSLATE_NOOP(\"" + std::string(kResourceTextContext) + "\", " + Literal(text) + ");\n";
}

}  // namespace

std::string TranslatorListing(const ResourceSet& resources, const std::map<std::string, std::string>& fileContents,
                              const std::vector<std::string>& textTypes, const std::vector<std::string>& extraTexts) {
  std::string out = "// The resource script's texts for lupdate, written by velmora_rc_check: a generated file.\n";
  for (const auto& [id, dialog] : resources.dialogs) {
    const std::string name = SymbolOf(resources, id, "IDD_");
    Add(out, name + ": the window's title", dialog.caption);
    for (const ControlTemplate& control : dialog.controls) {
      // An icon item's text is its resource name or number, not words the user sees.
      if (control.iconId != 0 || control.keyword == "ICON") continue;
      // Number 1 is named directly, since an IDC_ search would not find IDOK. Larger numbers are
      // looked up, and 0 or -1 has no usable name and becomes "text".
      const std::string what = control.id == 1 ? "IDOK" : control.id > 1 ? SymbolOf(resources, control.id, "IDC_")
                                                                          : "text";
      Add(out, name + ": " + control.keyword + " " + what + " (" + std::to_string(control.cx) + " dialog units wide)",
          control.text);
    }
  }
  for (const auto& [id, text] : resources.strings) {
    Add(out, "string " + SymbolOf(resources, id, "IDS_") + "; & marks the access key", text);
  }
  for (const std::string& type : textTypes) {
    const auto files = resources.userFiles.find(type);
    // A type the script does not have adds no entries.
    if (files == resources.userFiles.end()) continue;
    for (const auto& [id, name] : files->second) {
      const auto contents = fileContents.find(name);
      if (contents == fileContents.end()) continue;
      // Each paragraph becomes its own message, split by the shared function so that the
      // catalogue's keys match the pieces looked up later.
      for (const std::string& paragraph : TextParagraphs(contents->second)) {
        Add(out, name + ": a paragraph in Markdown; keep its marks (#, -, **, *)", paragraph);
      }
    }
  }
  for (const std::string& text : extraTexts) Add(out, "the program's one-line description", text);
  return out;
}

}  // namespace platform
