// Reader of the program's resource script (dialog templates, strings, icons, version record) into a ResourceSet.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/rc/ResourceTemplate.h"

namespace platform {

// Bad syntax in a resource script; what() reads "file:line: message".
class ResourceScriptError : public std::runtime_error {
 public:
  ResourceScriptError(std::string file, int line, const std::string& message);
  const std::string& file() const { return m_file; }
  int line() const { return m_line; }

 private:
  std::string m_file;
  int m_line;
};

// Gives the text of an #include'd file by its name as written (backslashes already turned into '/'),
// or nothing when there is no such file.
using IncludeResolver = std::function<std::optional<std::string>(const std::string& name)>;

// Reads a whole script. Included .h files contribute their #defines only; other included files are read as script.
// The names windows.h, winres.h, afxres.h, commctrl.h and the like are built in (their constants are WinTypes.h's).
ResourceSet ParseResourceScript(std::string_view text, const IncludeResolver& resolve,
                                std::string_view fileName = "script.rc");

}  // namespace platform
