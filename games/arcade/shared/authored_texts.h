#pragma once
// A game's authored files read whole (animators and the like), each into its
// text. A missing file is one error line naming the game, and the first one
// missing becomes the game's refusal: it cannot play without its timings.
#include <initializer_list>
#include <string>
#include <utility>

namespace arcade {

using AuthoredText = std::pair<const char*, std::string*>; // asset path, text

// True when every file was read; otherwise `refusal` (if still empty) says which was not.
bool ReadAuthoredTexts(const std::string& game, std::initializer_list<AuthoredText> files,
                       std::string& refusal);

} // namespace arcade
