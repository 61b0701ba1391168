#pragma once
// An authored timeline: activation tracks (an object is active inside its windows),
// animation tracks (clips placed in time on an object) and signals (named events at
// times). Paths are relative to the director's object ("" is the object itself).
//
// JSON:
//   {"duration": 3,
//    "activations": [{"path": "Banner", "windows": [[0.5, 1.5]], "postPlayback": "inactive"}],
//    "animations": [{"path": "Bell",
//                    "clips": [{"clip": "Ring", "start": 1, "duration": 0.5, "clipIn": 0,
//                               "speed": 1}]}],
//    "signals": [{"t": 2.9, "function": "PlayBot", "string": ""}],
//    "clips": [...]}   (as AnimClipSet)
// "postPlayback": "leaveAsIs" (default), "active", "inactive" or "revert".
#include "engine/anim/anim_clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TimeWindow {
    float start = 0;
    float end = 0; // active while start <= t < end
};

// What an activation track leaves behind when the director stops.
enum class PostPlayback { LeaveAsIs, Active, Inactive, Revert };

struct ActivationTrack {
    std::string path;
    std::vector<TimeWindow> windows;
    PostPlayback postPlayback = PostPlayback::LeaveAsIs;
};

struct TimelineClip {
    std::string clip;
    float start = 0;
    // 0: the clip's length over its speed.
    float duration = 0;
    // Clip time at the window's start.
    float clipIn = 0;
    float speed = 1;
    float End(const AnimClipSet& clips) const;
};

struct AnimationTrack {
    std::string path;
    std::vector<TimelineClip> clips;
};

struct TimelineAsset {
    // 0: up to the end of the last window, clip or signal.
    float duration = 0;
    std::vector<ActivationTrack> activations;
    std::vector<AnimationTrack> animations;
    std::vector<AnimEventKey> signals;
    AnimClipSet clips;

    float Duration() const;

    // Malformed text gives an empty timeline; bad entries are skipped. All logged.
    static std::shared_ptr<const TimelineAsset> FromJson(std::string_view text,
                                                         std::string_view origin);
    static std::shared_ptr<const TimelineAsset> FromFile(const std::string& path);
};

} // namespace engine
