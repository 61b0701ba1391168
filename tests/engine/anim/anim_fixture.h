#pragma once
// Shared set-up for the animation tests: a world stepped in exact binary frames
// (1/64 s) so clip times land on key and event times exactly, and clip builders.
#include "engine/anim/anim_clip.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace engine::anim_test {

inline constexpr float kDt = 1.0f / 64.0f;

// A track from (time, value) pairs of one channel.
inline AnimTrack Track(std::string path, std::string property,
                       std::initializer_list<std::pair<float, float>> keys,
                       Interpolation interp = Interpolation::Linear) {
    AnimTrack t;
    t.path = std::move(path);
    t.property = std::move(property);
    t.curve.interpolation = interp;
    for (auto [time, v] : keys)
        t.curve.AddKey(time, {v, 0, 0, 0});
    return t;
}

// A clip moving localPosition.x of the object along the keys.
inline AnimClip MoveX(std::string name, std::initializer_list<std::pair<float, float>> keys,
                      bool loop = false) {
    AnimClip c;
    c.name = std::move(name);
    c.loop = loop;
    c.tracks.push_back(Track("", "localPosition.x", keys));
    return c;
}

class AnimWorld : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(kDt);
    }
    float X(Object& o) const { return o.transform().localPosition().x; }

    World world;
};

} // namespace engine::anim_test
