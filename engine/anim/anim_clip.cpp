/*
 * Holds the clips of a set as shared, read-only objects, works out how long each lasts, and loads
 * sets from JSON. FromFile passes its text to FromJson, which has the parsed clips read into a new
 * set; a failure to read or parse leaves that set empty.
 */
#include "engine/anim/anim_clip.h"

#include "engine/anim/detail/anim_json.h"

#include <algorithm>

namespace engine {

float AnimClip::Length() const {
    if (length > 0)
        return length;
    float end = 0;
    for (const AnimTrack& t : tracks)
        end = std::max(end, t.curve.endTime());
    for (const AnimEventKey& e : events)
        end = std::max(end, e.time);
    return end;
}

void AnimClipSet::Add(AnimClip clip) {
    auto shared = std::make_shared<const AnimClip>(std::move(clip));
    // Replacing swaps the pointer in its slot, so the order stays and anyone still holding the old
    // clip keeps it intact.
    for (auto& c : clips_) {
        if (c->name == shared->name) {
            c = std::move(shared);
            return;
        }
    }
    clips_.push_back(std::move(shared));
}

std::shared_ptr<const AnimClip> AnimClipSet::Find(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name)
            return c;
    return nullptr;
}

AnimClipSet AnimClipSet::FromJson(std::string_view text, std::string_view origin) {
    AnimClipSet set;
    if (auto root = anim_json::Parse(text, origin, "Animation clips"))
        anim_json::ReadClips(*root, set, origin);
    return set;
}

AnimClipSet AnimClipSet::FromFile(const std::string& path) {
    auto text = anim_json::ReadFile(path, "Animation clips");
    return text ? FromJson(*text, path) : AnimClipSet{};
}

} // namespace engine
