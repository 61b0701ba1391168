#include "engine/anim/detail/pose.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <cmath>

namespace engine::anim_detail {

void PoseMixer::Reset() {
    slots_.clear();
    index_.clear();
    unbound_.clear();
}

int PoseMixer::SlotFor(Object& root, const AnimTrack& track, int& channel) {
    const AnimProperty* prop = AnimBindings::Resolve(track.property, channel);
    std::string base = track.property;
    if (channel >= 0)
        base.resize(base.size() - 2);
    auto key = std::make_pair(track.path, base);
    if (auto it = index_.find(key); it != index_.end()) {
        Slot& s = slots_[static_cast<std::size_t>(it->second)];
        if (!s.target)
            return -1; // bound once, then destroyed
        return it->second;
    }
    Object* target = track.path.empty() ? &root : root.Find(track.path);
    if (!prop || !target) {
        if (!unbound_[{track.path, track.property}])
            Log::Warning(owner_ + " on '" + root.name() + "': " +
                         (prop ? "no object '" + track.path + "'"
                               : "unknown property '" + track.property + "'") +
                         " for a track, skipped");
        unbound_[{track.path, track.property}] = true;
        return -1;
    }
    Slot s;
    s.path = track.path;
    s.name = base;
    s.property = prop;
    s.target = target->handle();
    slots_.push_back(std::move(s));
    const int index = static_cast<int>(slots_.size()) - 1;
    index_[key] = index;
    return index;
}

void PoseMixer::Capture(Object& root, const AnimClip& clip) {
    for (const AnimTrack& t : clip.tracks) {
        int channel = -1;
        const int i = SlotFor(root, t, channel);
        if (i < 0)
            continue;
        Slot& s = slots_[static_cast<std::size_t>(i)];
        if (!s.hasDefaults)
            s.hasDefaults = s.property->get(*s.target, s.defaults);
    }
}

void PoseMixer::Begin() {
    for (Slot& s : slots_) {
        s.sum = {};
        s.weight = {};
        s.best = {};
    }
}

void PoseMixer::Add(Object& root, const AnimClip& clip, float time, float weight) {
    if (weight <= 0)
        return;
    for (const AnimTrack& t : clip.tracks) {
        int channel = -1;
        const int i = SlotFor(root, t, channel);
        if (i < 0)
            continue;
        Slot& s = slots_[static_cast<std::size_t>(i)];
        const AnimValue v =
            s.property->discrete ? t.curve.Sample(time, Interpolation::Step) : t.curve.Sample(time);
        const int first = channel >= 0 ? channel : 0;
        const int count = channel >= 0 ? 1 : s.property->size;
        for (int k = 0; k < count; ++k) {
            const auto c = static_cast<std::size_t>(first + k);
            const float value = v[static_cast<std::size_t>(k)];
            if (s.property->discrete) {
                if (weight > s.best[c]) {
                    s.best[c] = weight;
                    s.sum[c] = value;
                }
            } else {
                s.sum[c] += value * weight;
            }
            s.weight[c] += weight;
        }
    }
}

void PoseMixer::Apply(bool writeDefaults) {
    for (Slot& s : slots_) {
        Object* target = s.target.get();
        if (!target)
            continue;
        const auto size = static_cast<std::size_t>(s.property->size);
        bool touched = false;
        for (std::size_t c = 0; c < size; ++c)
            touched = touched || s.weight[c] > 0;
        if (!touched) {
            if (writeDefaults && s.hasDefaults)
                s.property->set(*target, s.defaults);
            continue;
        }
        AnimValue current{};
        if (!s.property->get(*target, current)) {
            if (!s.warned)
                Log::Warning(owner_ + ": '" + target->name() + "' lacks what property '" + s.name +
                             "' animates; skipped");
            s.warned = true;
            continue;
        }
        const AnimValue& base = writeDefaults && s.hasDefaults ? s.defaults : current;
        AnimValue out = current;
        for (std::size_t c = 0; c < size; ++c) {
            const float w = s.weight[c];
            if (w <= 0) {
                out[c] = base[c];
            } else if (s.property->discrete) {
                out[c] = w >= 0.5f ? s.sum[c] : base[c];
            } else if (w >= 1.0f) {
                out[c] = s.sum[c] / w;
            } else {
                out[c] = s.sum[c] + base[c] * (1.0f - w);
            }
        }
        s.property->set(*target, out);
    }
}

float PoseMixer::ClipTime(const AnimClip& clip, bool loop, double stateTime) {
    const double length = clip.Length();
    if (length <= 0 || stateTime <= 0)
        return 0.0f;
    if (loop)
        return static_cast<float>(std::fmod(stateTime, length));
    return static_cast<float>(std::min(stateTime, length));
}

} // namespace engine::anim_detail
