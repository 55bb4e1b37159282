// Writes a ResourceSet as the C++ statements that build it: velmora_rc_check puts them beside the embedded files.
#include "platform/rc/ResourceSetSource.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

// A whole number as a literal of its type (the suffix says which); the smallest one has no literal of its own.
template <class Integer>
std::string Number(Integer value, const char* suffix = "") {
  // The suffix is built into the text here, so the smallest value must carry it inside its
  // brackets. The sign is a separate operator in C++, so -2147483648 would be the literal
  // 2147483648, too big for int, with a minus applied. Starting one higher avoids that: the result
  // is "(-2147483647 - 1)".
  if constexpr (std::numeric_limits<Integer>::is_signed) {
    if (value == std::numeric_limits<Integer>::min()) {
      std::string text = std::to_string(value + 1);
      text.insert(0, 1, '(');
      return text.append(suffix).append(" - 1)");
    }
  }
  return std::to_string(value).append(suffix);
}

// Styles read best as the hexadecimal flags they are made of.
std::string Flags(std::uint32_t value) {
  char text[16];
  // At most "0x", eight digits, "u" and the closing zero byte are written, 12 characters in all,
  // so the buffer of 16 holds any 32-bit value.
  std::snprintf(text, sizeof text, "0x%xu", static_cast<unsigned>(value));
  return text;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

// Designated initializers must stand in the order in which the struct declares its fields, so a
// field moved in ControlTemplate must move here too. A field left out would silently take its
// default in the rebuilt set.
std::string Control(const ControlTemplate& c) {
  return "{.keyword = " + CppStringLiteral(c.keyword) + ", .windowClass = " + CppStringLiteral(c.windowClass) +
         ", .text = " + CppStringLiteral(c.text) + ", .iconId = " + Number(c.iconId) + ", .id = " + Number(c.id) +
         ", .x = " + Number(c.x) + ", .y = " + Number(c.y) + ", .cx = " + Number(c.cx) + ", .cy = " + Number(c.cy) +
         ", .style = " + Flags(c.style) + ", .exStyle = " + Flags(c.exStyle) + ", .line = " + Number(c.line) + "}";
}

// The dialog without its controls, which follow one statement each.
std::string DialogHeader(const DialogTemplate& d) {
  // Field order has to follow DialogTemplate, as for Control. The controls start empty here
  // because ResourceSetSource pushes them afterwards.
  return "platform::DialogTemplate{.id = " + Number(d.id) + ", .x = " + Number(d.x) + ", .y = " + Number(d.y) +
         ", .cx = " + Number(d.cx) + ", .cy = " + Number(d.cy) + ", .style = " + Flags(d.style) +
         ", .exStyle = " + Flags(d.exStyle) + ", .caption = " + CppStringLiteral(d.caption) +
         ", .fontName = " + CppStringLiteral(d.fontName) + ", .fontPointSize = " + Number(d.fontPointSize) +
         ", .fontWeight = " + Number(d.fontWeight) + ", .fontItalic = " + Bool(d.fontItalic) +
         ", .language = " + Number(d.language) + ", .subLanguage = " + Number(d.subLanguage) + ", .controls = {}}";
}

std::string Versions(const std::uint16_t (&parts)[4]) {
  std::string text = "{";
  // A size above 1 means that something already follows the brace, so the separator goes before
  // every part but the first: 1, 0, 0, 5 gives "{1, 0, 0, 5}".
  for (const std::uint16_t part : parts) text.append(text.size() > 1 ? ", " : "").append(Number(part));
  return text + "}";
}

std::string VersionStatements(const VersionRecord& v) {
  // The record is assigned first because the statements after it reach through set.version->,
  // which needs the optional to hold a value.
  std::string source = "  set.version = platform::VersionRecord{.fileVersion = " + Versions(v.fileVersion) +
                       ", .productVersion = " + Versions(v.productVersion) + ", .strings = {}" +
                       ", .fileFlagsMask = " + Flags(v.fileFlagsMask) + ", .fileFlags = " + Flags(v.fileFlags) +
                       ", .fileOS = " + Flags(v.fileOS) + ", .fileType = " + Flags(v.fileType) +
                       ", .fileSubtype = " + Flags(v.fileSubtype) + ", .translations = {}};\n";
  for (const auto& [name, value] : v.strings) {
    source += "  set.version->strings.emplace(" + CppStringLiteral(name) + ", " + CppStringLiteral(value) + ");\n";
  }
  // Translations are pushed in their stored order, which matters because comparing two vectors
  // compares order as well.
  for (const auto& [language, codePage] : v.translations) {
    source += "  set.version->translations.push_back({" + Number(language) + ", " + Number(codePage) + "});\n";
  }
  return source;
}

}  // namespace

std::string CppStringLiteral(std::string_view data) {
  std::string out = "\"";
  std::size_t lineLength = 0;
  for (const char ch : data) {
    // Plain char may be signed, and a byte above 0x7F would then be negative in the comparisons
    // and print as a long octal number.
    const auto c = static_cast<unsigned char>(ch);
    // The question mark is escaped so that two of them in a row can't begin a trigraph.
    if (c == '"' || c == '\\' || c == '?') {
      out += '\\';
      out += ch;
    } else if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else {
      char octal[8];
      // Octal escapes end after three digits, so a digit that follows in the data stays separate:
      // byte 1 and then '1' give \0011, read back as two characters. A hexadecimal escape would
      // swallow the digit. The bytes C3 A9 come out as \303\251.
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
      out += octal;
    }
    // The literal is closed and reopened on a new source line, and the compiler joins adjacent
    // literals again, so the value doesn't change. The count is of input bytes, so a piece of 100
    // escaped bytes takes 400 characters.
    if (++lineLength >= 100 || c == '\n') {
      out += "\"\n    \"";
      lineLength = 0;
    }
  }
  return out + "\"";
}

std::string ResourceSetSource(const ResourceSet& resources, std::string_view functionName) {
  // One statement an item: each string is made once, in place.
  std::string source = "platform::ResourceSet " + std::string(functionName) + "() {\n  platform::ResourceSet set;\n";
  for (const auto& [id, dialog] : resources.dialogs) {
    // The braces give each dialog its own scope, so the name "dialog" can be used again. The
    // reference stays valid because inserting into a std::map doesn't move its elements.
    source += "  {\n    platform::DialogTemplate& dialog = set.dialogs[" + Number(id) + "];\n";
    source += "    dialog = " + DialogHeader(dialog) + ";\n";
    // Must come after the assignment, which replaces the whole dialog together with its controls
    // vector.
    source += "    dialog.controls.reserve(" + std::to_string(dialog.controls.size()) + ");\n";
    for (const ControlTemplate& control : dialog.controls) {
      source += "    dialog.controls.push_back(" + Control(control) + ");\n";
    }
    source += "  }\n";
  }
  for (const auto& [id, text] : resources.strings) {
    source += "  set.strings.emplace(" + Number(id) + ", " + CppStringLiteral(text) + ");\n";
  }
  for (const auto& [id, file] : resources.iconFiles) {
    source += "  set.iconFiles.emplace(" + Number(id) + ", " + CppStringLiteral(file) + ");\n";
  }
  for (const auto& [name, value] : resources.symbols) {
    source += "  set.symbols.emplace(" + CppStringLiteral(name) + ", " + Number(value, "L") + ");\n";
  }
  for (const auto& [type, files] : resources.userFiles) {
    // A type without files still needs its key, or the rebuilt map would lack an entry and compare
    // unequal. For other types the key appears with the first file.
    if (files.empty()) source += "  set.userFiles.try_emplace(" + CppStringLiteral(type) + ");\n";
    for (const auto& [id, file] : files) {
      source += "  set.userFiles[" + CppStringLiteral(type) + "].emplace(" + Number(id) + ", " +
                CppStringLiteral(file) + ");\n";
    }
  }
  // Without a version record nothing is written, and the optional in the rebuilt set stays empty.
  if (resources.version) source += VersionStatements(*resources.version);
  return source + "  return set;\n}\n";
}

}  // namespace platform
