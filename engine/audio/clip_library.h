#pragma once
// Every sound of the game by name. There are no sound files: clips are
// synthesised from recipes, lazily (a clip renders on its first play; its length
// is known at once), or ahead of time on a worker thread when a device will play them.
#include "engine/audio/clip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::audio {

class ClipLibrary {
public:
    ClipLibrary() = default;
    ~ClipLibrary();
    ClipLibrary(ClipLibrary&& other) noexcept;
    ClipLibrary& operator=(ClipLibrary&& other) noexcept;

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

    // Renders every clip not yet rendered on a worker thread, so the first play of
    // each does not stall a frame. Init and the destructor wait for it.
    void RenderInBackground();

    // assets/audio/recipes.json of the source tree.
    static std::string DefaultRecipesPath();

private:
    void Join();

    std::thread worker_;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
};

} // namespace engine::audio
