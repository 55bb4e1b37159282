// The preprocessing half of the script reader: #include, #define, conditionals and macro expansion into tokens.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rc/ResourceScript.h"
#include "platform/rc/detail/ResourceScriptTokens.h"

namespace platform {

struct PreprocessedScript {
  std::shared_ptr<std::vector<std::string>> fileNames;  // [0] is the script itself, then each included file
  std::vector<ScriptToken> tokens;                      // the script's statements, macros expanded
  std::map<std::string, std::int64_t> numericDefines;   // every #define whose value is a number
};

PreprocessedScript Preprocess(std::string_view text, const std::string& fileName, const IncludeResolver& resolve);

}  // namespace platform
