#pragma once

// The value text is UTF-8, but positions in it count characters as a person sees them: an
// accented letter or an emoji is one character, never several bytes.

#include <string_view>
#include <vector>

namespace colourcode {

// Splits UTF-8 text into its characters, one view per code point. A byte that does not begin a
// well-formed sequence stands alone as one character, so any byte string splits without loss.
std::vector<std::string_view> SplitCharacters(std::string_view utf8);

} // namespace colourcode
