#pragma once
// Authored animation clips: key-framed tracks on objects below the animated one,
// and named events at clip times.
//
// JSON (a clip set; the controller and timeline files embed the same "clips"):
//   {"clips": [{"name": "Jump", "loop": false, "length": 1.0,
//     "tracks": [{"path": "Arm/Hand", "property": "localPosition",
//                 "interpolation": "linear",
//                 "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.5, "v": [0, 1, 0]}]},
//                {"path": "", "property": "active", "keys": [{"t": 0.9, "v": 0}]}],
//     "events": [{"t": 0.25, "function": "OnHit", "string": "", "float": 0, "int": 0}]}]}
// "path" is relative to the animated object ("" is the object itself); "property" is
// an AnimBindings name; "interpolation" is "step", "linear" (default) or "cubic";
// "length" defaults to the last key or event time.
#include "engine/anim/anim_curve.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimTrack {
    std::string path;
    std::string property;
    AnimCurve curve;
};

struct AnimEventKey {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimClip {
    std::string name;
    bool loop = false;
    // 0: up to the last key or event.
    float length = 0;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEventKey> events;

    float Length() const;
};

class AnimClipSet {
public:
    // A clip with the name of an earlier one replaces it.
    void Add(AnimClip clip);
    std::shared_ptr<const AnimClip> Find(std::string_view name) const;
    const std::vector<std::shared_ptr<const AnimClip>>& clips() const { return clips_; }
    bool empty() const { return clips_.empty(); }

    // Malformed text gives an empty set; bad clips, tracks and keys are skipped. Each
    // problem is logged with `origin`.
    static AnimClipSet FromJson(std::string_view text, std::string_view origin);
    // A missing or unreadable file gives an empty set, logged.
    static AnimClipSet FromFile(const std::string& path);

private:
    std::vector<std::shared_ptr<const AnimClip>> clips_;
};

} // namespace engine
