// The texts of a resource script as a source file for lupdate, which cannot read resource scripts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/rc/ResourceTemplate.h"

namespace platform {

// The catalogue's context of every text that comes from the resource script or the program's description.
inline constexpr const char* kResourceTextContext = "Resources";

// A C++ file of QT_TRANSLATE_NOOP entries, each with a translator's comment saying where the text is shown: the
// dialogs' captions and control texts, the string table, the paragraphs of the user files named in textFiles
// (type -> contents by file name) and the extra texts. Never compiled; lupdate reads it.
std::string TranslatorListing(const ResourceSet& resources, const std::map<std::string, std::string>& fileContents,
                              const std::vector<std::string>& textTypes, const std::vector<std::string>& extraTexts);

}  // namespace platform
