#pragma once
// The template's level number (0 for the first level, shown as level 1), kept in
// the settings store under its own key: the shell's win tally is a different
// count and is never read or written here.
#include <string>

namespace Brimo {

class LevelProgress {
public:
    static constexpr const char* kKey = "LevelTemplate_CurrentLevel";

    // The stored number; none stored reads 0, and a negative or non-integer value
    // reads 0 with a log line (the stored value is left for the next Set).
    static int Current();
    static void Set(int level);
    // The next level becomes the current one.
    static void Advance();
    // "Level_" followed by the number.
    static std::string SceneName(int level);
};

} // namespace Brimo
