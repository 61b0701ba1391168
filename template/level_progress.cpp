/*
 * Reads and writes the current level number in the settings store and turns it into a scene name.
 */
#include "template/level_progress.h"

#include "engine/log/log.h"
#include "engine/storage/prefs.h"

#include <limits>

namespace Brimo {

int LevelProgress::Current() {
    engine::Prefs& prefs = engine::Prefs::Shared();
    // Checked first so that a fresh install gets 0 without a warning; only a bad stored value is
    // logged.
    if (!prefs.HasKey(kKey))
        return 0;
    // A value of another type reads the fallback, which no stored level can be.
    const int level = prefs.GetInt(kKey, -1);
    if (level < 0) {
        engine::Log::Warning(std::string("LevelProgress: '") + kKey +
                             "' holds no level number; the first level opens");
        return 0;
    }
    return level;
}

void LevelProgress::Set(int level) {
    engine::Prefs::Shared().SetInt(kKey, level < 0 ? 0 : level);
}

void LevelProgress::Advance() {
    const int level = Current();
    // The largest int goes back to 0, since adding one would overflow.
    Set(level == std::numeric_limits<int>::max() ? 0 : level + 1);
}

std::string LevelProgress::SceneName(int level) {
    return "Level_" + std::to_string(level);
}

} // namespace Brimo
