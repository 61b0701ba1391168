#pragma once
// Writes sampled clips onto an object tree: binds each (path, property) of a track
// once, blends weighted clips per channel and, on request, puts bound properties
// that no clip drives back to the values they had when bound ("write defaults").
#include "engine/anim/anim_clip.h"
#include "engine/core/handle.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::anim_detail {

class PoseMixer {
public:
    // `owner` names the animating component in log lines.
    explicit PoseMixer(std::string owner) : owner_(std::move(owner)) {}

    // Forgets every binding (a new root or a rebind).
    void Reset();
    // Binds the tracks of `clip` under `root` and records their current values as the
    // defaults.
    void Capture(Object& root, const AnimClip& clip);

    void Begin();
    // Adds `clip` sampled at clip time `time` with `weight`.
    void Add(Object& root, const AnimClip& clip, float time, float weight);
    // Writes what Begin/Add gathered. Channels short of full weight are topped up from
    // the defaults (writeDefaults) or from the current values; with writeDefaults, bound
    // properties no clip drove go back to their defaults.
    void Apply(bool writeDefaults);

    // Clip time to sample for a state time: wrapped when looping, else held at the end.
    static float ClipTime(const AnimClip& clip, bool loop, double stateTime);

private:
    struct Slot {
        std::string path;
        std::string name;
        const AnimProperty* property = nullptr;
        Handle<Object> target;
        bool hasDefaults = false;
        AnimValue defaults{};
        AnimValue sum{};
        AnimValue weight{};
        AnimValue best{}; // heaviest weight seen, for stepped properties
        bool warned = false;
    };
    // Index of the slot for a track, or -1 (logged once) when it cannot be bound.
    int SlotFor(Object& root, const AnimTrack& track, int& channel);

    std::string owner_;
    std::vector<Slot> slots_;
    std::map<std::pair<std::string, std::string>, int> index_;
    std::map<std::pair<std::string, std::string>, bool> unbound_;
};

} // namespace engine::anim_detail
