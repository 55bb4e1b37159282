// A long text's translatable pieces: its paragraphs, as the translators' catalogue and the program split it alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The blocks of a text between blank lines, without the blank lines; joined with "\n\n" they give the text back
// whenever it has single blank lines between blocks.
std::vector<std::string> TextParagraphs(std::string_view text);

}  // namespace platform
