/*
 * Builds the table of named clips from recipe text and can render them ahead of time on one worker
 * thread. Init reads the file and passes its text, or the built-in text, to InitFromText, which
 * merges the two recipe lists and replaces the table with lazy clips. Clips are shared pointers,
 * so a voice or the worker can go on using one after the table has dropped it. The worker has its
 * own list of clips and does not touch the table, and whatever replaces the worker or the table
 * waits for it first.
 */
#include "engine/audio/clip_library.h"

#include "engine/audio/recipe.h"
#include "engine/audio/synth.h"
#include "engine/log/log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine::audio {
namespace {

// An empty list on failure is not fatal: InitFromText still adds the authored recipes to it.
std::vector<Recipe> BuiltIn() {
    auto recipes = ParseRecipes(BuiltInRecipes(), "(built-in)");
    if (!recipes) {
        Log::Error("Audio: the built-in recipes do not parse; no sounds");
        return {};
    }
    return std::move(*recipes);
}

} // namespace

// Destroying a std::thread that is still joinable terminates the program, so the worker must be
// waited for here. This can take as long as the clips it has left to render.
ClipLibrary::~ClipLibrary() {
    Join();
}

// The members are default-constructed first, so the assignment finds no worker of its own to wait
// for.
ClipLibrary::ClipLibrary(ClipLibrary&& other) noexcept {
    *this = std::move(other);
}

// A running worker is not handed over: both sides are joined and only the table moves. A move can
// therefore block until background rendering has finished.
ClipLibrary& ClipLibrary::operator=(ClipLibrary&& other) noexcept {
    if (this != &other) {
        Join();
        other.Join();
        clips_ = std::move(other.clips_);
    }
    return *this;
}

// After join() the thread is no longer joinable, so repeated calls do nothing.
void ClipLibrary::Join() {
    if (worker_.joinable())
        worker_.join();
}

// The earlier worker is joined first because assigning to a joinable std::thread terminates the
// program. If a clip is asked for while the worker is rendering it, the caller waits in call_once;
// a clip the worker has not reached is rendered by the caller, and the worker then finds it done.
void ClipLibrary::RenderInBackground() {
    Join();
    std::vector<std::shared_ptr<const Clip>> clips;
    for (const auto& [name, clip] : clips_)
        if (!clip->rendered())
            clips.push_back(clip);
    if (clips.empty())
        return;
    // The list is moved into the thread, whose shared pointers keep the clips alive until it ends.
    worker_ = std::thread([clips = std::move(clips)] {
        for (const auto& c : clips)
            c->samples();
    });
}

void ClipLibrary::Init(const std::string& recipesPath) {
    std::ifstream in(recipesPath, std::ios::binary);
    if (!in) {
        Log::Warning("Audio recipes " + recipesPath + ": not found, using the built-in recipes");
        // Passes the built-in view itself, so the pointer test in InitFromText recognises it and
        // skips a second parse.
        InitFromText(BuiltInRecipes(), "(built-in)");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    InitFromText(text.str(), recipesPath);
}

void ClipLibrary::InitFromText(std::string_view text, std::string_view origin) {
    std::vector<Recipe> recipes = BuiltIn();
    // Compares addresses, not contents: a file with the same text as the built-in recipes is still
    // parsed and merged.
    if (text.data() != BuiltInRecipes().data()) {
        auto authored = ParseRecipes(text, origin);
        if (!authored) {
            Log::Warning("Audio recipes " + std::string(origin) +
                         ": malformed, using the built-in recipes");
        } else {
            // Authored recipes win by name; built-in ones fill the gaps.
            for (Recipe& r : *authored) {
                // The search also covers recipes added earlier in this loop, so if the authored
                // list repeats a name the later entry wins. With authored "click" and "zap",
                // "click" overwrites the built-in entry in place and "zap" is appended.
                auto same = std::find_if(recipes.begin(), recipes.end(),
                                         [&](const Recipe& b) { return b.name == r.name; });
                if (same != recipes.end()) {
                    *same = std::move(r);
                } else {
                    recipes.push_back(std::move(r));
                }
            }
        }
    }
    Join();
    clips_.clear();
    for (Recipe& r : recipes) {
        // The name is copied out first because the right side of the assignment below is evaluated
        // before the left, and by then r has been moved from.
        std::string name = r.name;
        clips_[std::move(name)] = std::make_shared<const Clip>(SynthesizeLazily(std::move(r)));
    }
}

// The map compares with std::less<>, so the lookup needs no temporary std::string.
std::shared_ptr<const Clip> ClipLibrary::Get(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

// Names come out in the map's sorted order, not in the order of the recipes.
std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_)
        names.push_back(name);
    return names;
}

// The source directory is fixed when the program is built. Where that folder does not exist at run
// time, Init falls back to the built-in recipes.
std::string ClipLibrary::DefaultRecipesPath() {
    return std::string(TWINFOLD_SOURCE_DIR) + "/assets/audio/recipes.json";
}

} // namespace engine::audio
