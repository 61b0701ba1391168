#pragma once
// Every sound of the game by name. There are no sound files: clips are
// synthesised from recipes at start-up.
#include "engine/audio/clip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class ClipLibrary {
public:
    // Synthesises every clip. Recipes come from the file at `recipesPath`; where it
    // is missing or malformed, or lacks a clip, the built-in recipe is used and the
    // reason is logged. Replaces whatever the library held.
    void Init(const std::string& recipesPath = DefaultRecipesPath());
    // The same from recipe text already in memory; `origin` names it in log lines.
    void InitFromText(std::string_view text, std::string_view origin);

    // Null for an unknown name; callers log "Sound: <name> is not found".
    std::shared_ptr<const Clip> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name) != nullptr; }
    std::vector<std::string> Names() const;
    std::size_t size() const { return clips_.size(); }

    // assets/audio/recipes.json of the source tree.
    static std::string DefaultRecipesPath();

private:
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
};

} // namespace engine::audio
