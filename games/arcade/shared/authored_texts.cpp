/*
 * Each file is loaded straight into the string its caller supplied; the string of a missing file
 * is left untouched.
 */
#include "games/arcade/shared/authored_texts.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

namespace arcade {

bool ReadAuthoredTexts(const std::string& game, std::initializer_list<AuthoredText> files,
                       std::string& refusal) {
    bool all = true;
    for (const auto& [path, text] : files) {
        if (auto t = engine::Assets::LoadText(path)) {
            *text = std::move(*t);
            continue;
        }
        // The loop goes on after a failure, so one run logs every missing file.
        all = false;
        engine::Log::Error(game + ": the authored file '" + path + "' is missing");
        if (refusal.empty())
            refusal = std::string("the authored file '") + path + "' is missing";
    }
    return all;
}

} // namespace arcade
