// Parsed form of the program's resource script: dialog templates, strings, icons, version record.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rc/ResourceNames.h"

namespace platform {

// One control of a dialog template, in creation order. Coordinates are dialog units.
struct ControlTemplate {
  std::string keyword;  // CONTROL, LTEXT, GROUPBOX, PUSHBUTTON, DEFPUSHBUTTON, EDITTEXT, COMBOBOX, ICON
  std::string
      windowClass;   // "Button", "Edit", "ComboBox", "Static", "msctls_trackbar32" (resolved for the short forms too)
  std::string text;  // caption as written (UTF-8); for ICON the icon's name or number as text
  int iconId = 0;    // ICON items: the icon resource number, 0 otherwise
  int id = -1;       // control number; -1 (IDC_STATIC) for none
  int x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;  // full style, with the keyword's default styles already applied
  std::uint32_t exStyle = 0;
  int line = 0;  // line of the script, for messages

  bool operator==(const ControlTemplate&) const = default;
};

struct DialogTemplate {
  int id = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  std::string caption;   // UTF-8
  std::string fontName;  // e.g. "MS Shell Dlg"
  int fontPointSize = 8;
  int fontWeight = 0;
  bool fontItalic = false;
  int language = 0;  // primary language id as written by LANGUAGE (e.g. 0x12 Korean), 0 if absent
  int subLanguage = 0;
  std::vector<ControlTemplate> controls;

  bool operator==(const DialogTemplate&) const = default;
};

struct VersionRecord {
  std::uint16_t fileVersion[4] = {0, 0, 0, 0};
  std::uint16_t productVersion[4] = {0, 0, 0, 0};
  std::map<std::string, std::string> strings;  // "InternalName" -> "Velmora.exe", ...
  std::uint32_t fileFlagsMask = 0, fileFlags = 0, fileOS = 0, fileType = 0, fileSubtype = 0;
  std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;  // VarFileInfo "Translation": language, code page

  bool operator==(const VersionRecord&) const = default;
};

struct ResourceSet {
  std::map<int, DialogTemplate> dialogs;
  std::map<int, std::string> strings;                           // STRINGTABLE, UTF-8
  std::map<int, std::string> iconFiles;                         // icon number -> file name as written in the script
  std::map<std::string, long> symbols;                          // every #define seen (resource.h included)
  std::map<std::string, std::map<int, std::string>> userFiles;  // user-defined type (e.g. "HELP") -> id -> file name
  std::optional<VersionRecord> version;

  // The build's compiled form of a script is checked against the reader's reading of it with this.
  bool operator==(const ResourceSet&) const = default;
};

}  // namespace platform
