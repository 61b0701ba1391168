#include "engine/anim/timeline_asset.h"

#include "engine/anim/detail/anim_json.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using anim_json::Json;

bool PostPlaybackFromName(std::string name, PostPlayback& out) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "leaveasis")
        out = PostPlayback::LeaveAsIs;
    else if (name == "active")
        out = PostPlayback::Active;
    else if (name == "inactive")
        out = PostPlayback::Inactive;
    else if (name == "revert")
        out = PostPlayback::Revert;
    else
        return false;
    return true;
}

void ReadActivations(const Json& root, TimelineAsset& a, std::string_view origin) {
    const Json* list = anim_json::Array(root, "activations", origin);
    if (!list)
        return;
    for (const Json& t : *list) {
        if (!t.is_object())
            continue;
        ActivationTrack track;
        track.path = anim_json::String(t, "path", "", origin);
        const std::string where = std::string(origin) + " activation " + track.path;
        const std::string post = anim_json::String(t, "postPlayback", "leaveAsIs", where);
        if (!PostPlaybackFromName(post, track.postPlayback))
            Log::Warning(where + ": unknown postPlayback '" + post + "', leaving as is");
        if (const Json* windows = anim_json::Array(t, "windows", where)) {
            for (const Json& w : *windows) {
                if (!w.is_array() || w.size() != 2 || !w[0].is_number() || !w[1].is_number() ||
                    w[1].get<float>() < w[0].get<float>()) {
                    Log::Warning(where + ": a window is not [start, end], skipped");
                    continue;
                }
                track.windows.push_back({std::max(0.0f, w[0].get<float>()), w[1].get<float>()});
            }
        }
        a.activations.push_back(std::move(track));
    }
}

void ReadAnimations(const Json& root, TimelineAsset& a, std::string_view origin) {
    const Json* list = anim_json::Array(root, "animations", origin);
    if (!list)
        return;
    for (const Json& t : *list) {
        if (!t.is_object())
            continue;
        AnimationTrack track;
        track.path = anim_json::String(t, "path", "", origin);
        const std::string where = std::string(origin) + " animation track " + track.path;
        if (const Json* clips = anim_json::Array(t, "clips", where)) {
            for (const Json& c : *clips) {
                if (!c.is_object())
                    continue;
                TimelineClip clip;
                clip.clip = anim_json::String(c, "clip", "", where);
                clip.start = std::max(0.0f, anim_json::Number(c, "start", 0.0f, where));
                clip.duration = std::max(0.0f, anim_json::Number(c, "duration", 0.0f, where));
                clip.clipIn = std::max(0.0f, anim_json::Number(c, "clipIn", 0.0f, where));
                clip.speed = anim_json::Number(c, "speed", 1.0f, where);
                if (!a.clips.Find(clip.clip)) {
                    Log::Warning(where + ": unknown clip '" + clip.clip + "', skipped");
                    continue;
                }
                if (!(clip.speed > 0)) {
                    Log::Warning(where + ": clip " + clip.clip +
                                 " speed must be positive, using 1");
                    clip.speed = 1;
                }
                track.clips.push_back(std::move(clip));
            }
        }
        a.animations.push_back(std::move(track));
    }
}

void ReadSignals(const Json& root, TimelineAsset& a, std::string_view origin) {
    const Json* list = anim_json::Array(root, "signals", origin);
    if (!list)
        return;
    for (const Json& s : *list) {
        if (!s.is_object())
            continue;
        AnimEventKey key;
        key.function = anim_json::String(s, "function", "", origin);
        if (key.function.empty()) {
            Log::Warning(std::string(origin) + ": a signal has no function, skipped");
            continue;
        }
        key.time = std::max(0.0f, anim_json::Number(s, "t", 0.0f, origin));
        key.stringParameter = anim_json::String(s, "string", "", origin);
        key.floatParameter = anim_json::Number(s, "float", 0.0f, origin);
        a.signals.push_back(std::move(key));
    }
}

} // namespace

float TimelineClip::End(const AnimClipSet& clips) const {
    if (duration > 0)
        return start + duration;
    const auto c = clips.Find(clip);
    return start + (c && speed > 0 ? (c->Length() - clipIn) / speed : 0.0f);
}

float TimelineAsset::Duration() const {
    if (duration > 0)
        return duration;
    float end = 0;
    for (const ActivationTrack& t : activations)
        for (const TimeWindow& w : t.windows)
            end = std::max(end, w.end);
    for (const AnimationTrack& t : animations)
        for (const TimelineClip& c : t.clips)
            end = std::max(end, c.End(clips));
    for (const AnimEventKey& s : signals)
        end = std::max(end, s.time);
    return end;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::FromJson(std::string_view text,
                                                             std::string_view origin) {
    auto a = std::make_shared<TimelineAsset>();
    auto root = anim_json::Parse(text, origin, "Timeline");
    if (!root)
        return a;
    a->duration = std::max(0.0f, anim_json::Number(*root, "duration", 0.0f, origin));
    anim_json::ReadClips(*root, a->clips, origin); // first: the tracks refer to them
    ReadActivations(*root, *a, origin);
    ReadAnimations(*root, *a, origin);
    ReadSignals(*root, *a, origin);
    return a;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::FromFile(const std::string& path) {
    auto text = anim_json::ReadFile(path, "Timeline");
    return text ? FromJson(*text, path) : std::make_shared<const TimelineAsset>();
}

} // namespace engine
