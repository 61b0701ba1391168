/*
 * Checks how keyframe curves are sampled, how clips are read from JSON and how tracks reach the
 * properties they name. The first three tests call the curve and the clip set directly, with no
 * scene. The Bindings fixture adds one: Run builds a root with a child, hands a one-clip set to an
 * Animation component and steps whole frames, so values reach the child through the player. There
 * are 64 frames to a second, so each expected value follows from a frame count.
 */
#include "anim_fixture.h"

#include "engine/anim/anim_bindings.h"
#include "engine/anim/animation.h"
#include "engine/log/log.h"

#include <glm/vec4.hpp>

namespace engine::anim_test {
namespace {

TEST(AnimCurve, SamplesByInterpolation) {
    // Times outside the keys take the nearest end key, hence 0 at both -1 and 9. Step holds a key
    // until the next one is reached, so 0.99 still gives 0 and 1.0 gives 10. Cubic at 0.5 is 6.25,
    // not 5: a Hermite segment with slope 10 at the end key and slope 0 at the middle key adds
    // 10/8 to the midpoint.
    struct Case {
        Interpolation interp;
        float t;
        float expected;
    } cases[] = {
        {Interpolation::Step, -1.0f, 0.0f},   {Interpolation::Step, 0.99f, 0.0f},
        {Interpolation::Step, 1.0f, 10.0f},   {Interpolation::Step, 1.5f, 10.0f},
        {Interpolation::Step, 9.0f, 0.0f},    {Interpolation::Linear, 0.25f, 2.5f},
        {Interpolation::Linear, 1.0f, 10.0f}, {Interpolation::Linear, 1.5f, 5.0f},
        {Interpolation::Linear, 9.0f, 0.0f},  {Interpolation::Cubic, 0.0f, 0.0f},
        {Interpolation::Cubic, 0.5f, 6.25f},  {Interpolation::Cubic, 1.0f, 10.0f},
        {Interpolation::Cubic, 1.5f, 6.25f},  {Interpolation::Cubic, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.interp) << " at " << c.t);
        AnimCurve curve;
        curve.interpolation = c.interp;
        // Added out of order: the curve keeps them sorted.
        curve.AddKey(2.0f, {0, 0, 0, 0});
        curve.AddKey(0.0f, {0, 0, 0, 0});
        curve.AddKey(1.0f, {10, 0, 0, 0});
        EXPECT_NEAR(curve.Sample(c.t)[0], c.expected, 1e-5f);
    }
}

TEST(AnimCurve, KeysAtOneTimeJumpAndEmptyCurvesAreZero) {
    AnimCurve curve;
    curve.AddKey(0.0f, {1, 2, 3, 4});
    curve.AddKey(1.0f, {5, 0, 0, 0});
    curve.AddKey(1.0f, {-5, 0, 0, 0}); // after the first key at 1: an instant jump
    curve.AddKey(2.0f, {-5, 0, 0, 0});
    EXPECT_NEAR(curve.Sample(0.5f)[0], 3.0f, 1e-5f);
    EXPECT_NEAR(curve.Sample(0.5f)[3], 2.0f, 1e-5f); // every channel blends
    // Both keys at 1 match this time and the one added last wins, so sorting must keep keys of
    // equal time in the order they were added.
    EXPECT_FLOAT_EQ(curve.Sample(1.0f)[0], -5.0f);
    EXPECT_FLOAT_EQ(AnimCurve{}.Sample(3.0f)[0], 0.0f);
}

TEST(AnimClipSet, LoadsAuthoredClipsAndSkipsWhatItCannotRead) {
    const char* text = R"({"clips": [
      {"name": "Wave", "loop": true,
       "tracks": [
         {"path": "Arm", "property": "localEulerAngles", "interpolation": "step",
          "keys": [{"t": 0, "v": [0, 0, 10]}, {"t": 0.5, "v": [0, 0, -10]},
                   {"t": 0.7, "v": 3}, {"v": [1, 1, 1]}, {"t": 1, "v": [0, 0, 10]}]},
         {"path": "", "property": "active", "interpolation": "bouncy", "keys": [{"t": 0, "v": 1}]},
         {"path": "", "keys": [{"t": 0, "v": 1}]}],
       "events": [{"t": 0.25, "function": "OnWave", "string": "hi", "int": 3},
                  {"t": 0.3}]},
      {"loop": true},
      "junk",
      {"name": "Empty", "length": -2}]})";
    LogCapture log;
    AnimClipSet set = AnimClipSet::FromJson(text, "test.json");
    ASSERT_EQ(set.clips().size(), 2u);

    auto wave = set.Find("Wave");
    ASSERT_TRUE(wave);
    EXPECT_TRUE(wave->loop);
    ASSERT_EQ(wave->tracks.size(), 2u);
    EXPECT_EQ(wave->tracks[0].curve.interpolation, Interpolation::Step);
    EXPECT_EQ(wave->tracks[0].curve.keys().size(), 3u); // size mismatch and missing t skipped
    EXPECT_EQ(wave->tracks[1].curve.interpolation, Interpolation::Linear);
    // The JSON gives this clip no length, so it comes from the last key, at t = 1.
    EXPECT_FLOAT_EQ(wave->Length(), 1.0f);
    // The second event names no function, so it is dropped with a warning while its neighbour is
    // kept.
    ASSERT_EQ(wave->events.size(), 1u);
    EXPECT_EQ(wave->events[0].stringParameter, "hi");
    EXPECT_EQ(wave->events[0].intParameter, 3);
    // A negative length does not cost the clip its place in the set; it is read as 0.
    EXPECT_FLOAT_EQ(set.Find("Empty")->Length(), 0.0f);
    // One line per problem: 2 keys, interpolation, property, event, nameless clip,
    // non-object clip, negative length.
    EXPECT_EQ(log.Count(LogLevel::Warning), 8);

    log.Clear();
    // "[1, 2]" and "null" are valid JSON but not objects, so they fail like the broken texts. Each
    // input gives an empty set and one error, which makes the four counted below.
    for (const char* bad : {"", "[1, 2]", "{\"clips\": ", "null"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(AnimClipSet::FromJson(bad, "bad.json").empty());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_TRUE(AnimClipSet::FromFile("/nonexistent/clips.json").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/clips.json"));
}

// A component with a colour that a clip can drive through a registered property.
struct Tint : Component {
    glm::vec4 color{1.0f};
};

class Bindings : public AnimWorld {
protected:
    static void SetUpTestSuite() {
        // Registration happens once, before the first test of the suite, so the property is known
        // by the time a clip names it.
        AnimProperty p;
        p.size = 4;
        // Returning false tells the binder that this object lacks the property. The test without a
        // Tint relies on it to have its colour track reported as unbound.
        p.get = [](Object& o, AnimValue& v) {
            auto* t = o.GetComponent<Tint>();
            if (!t)
                return false;
            v = {t->color.r, t->color.g, t->color.b, t->color.a};
            return true;
        };
        p.set = [](Object& o, const AnimValue& v) {
            if (auto* t = o.GetComponent<Tint>())
                t->color = {v[0], v[1], v[2], v[3]};
        };
        AnimBindings::Register("Tint.color", p);
    }

    // Plays `clip` with the legacy player on a root with one child, "Body".
    Object* Run(AnimClip clip, float seconds, bool withTint = true) {
        Object* root = world.CreateObject("root");
        Object* body = world.CreateObject("Body", root);
        if (withTint)
            body->AddComponent<Tint>();
        // The player gets a shared set holding just this clip, which must be named "clip" to match
        // the default clip passed below.
        auto set = std::make_shared<AnimClipSet>();
        set->Add(std::move(clip));
        root->AddComponent<Animation>(set, "clip");
        // The cast drops any part of a frame: 0.5 s gives 32 frames.
        Frames(static_cast<int>(seconds / kDt));
        return body;
    }
};

TEST_F(Bindings, ChannelSuffixesAndRegisteredPropertiesReachTheirTargets) {
    AnimClip clip;
    clip.name = "clip";
    clip.length = 2.0f;
    clip.tracks.push_back(Track("Body", "localPosition.y", {{0, 0}, {1, 4}}));
    clip.tracks.push_back(Track("Body", "Tint.color.a", {{0, 1}, {1, 0}}));
    clip.tracks.push_back(Track("Body", "active", {{0, 1}, {0.75f, 0}}));
    Object* body = Run(clip, 0.5f);
    // Only y is animated, so the 7 and 9 must survive later frames, while the 0 is overwritten by
    // 3 at t = 0.75 (4 * 0.75).
    body->transform().setLocalPosition({7, 0, 9}); // x and z are not the track's

    EXPECT_FLOAT_EQ(body->GetComponent<Tint>()->color.a, 0.5f);
    EXPECT_FLOAT_EQ(body->GetComponent<Tint>()->color.r, 1.0f);
    EXPECT_TRUE(body->activeSelf()); // stepped: still the key at 0
    Frames(16);                      // t = 0.75
    EXPECT_EQ(body->transform().localPosition(), glm::vec3(7, 3, 9));
    EXPECT_FALSE(body->activeSelf());
}

TEST_F(Bindings, UnboundTracksAreLoggedOnceAndSkipped) {
    AnimClip clip;
    clip.name = "clip";
    clip.tracks.push_back(Track("Nobody", "localPosition.x", {{0, 1}, {1, 2}}));
    clip.tracks.push_back(Track("Body", "Glow.level", {{0, 1}, {1, 2}}));
    clip.tracks.push_back(Track("Body", "Tint.color.r", {{0, 1}, {1, 0}}));
    clip.tracks.push_back(Track("Body", "localScale.x", {{0, 1}, {1, 3}}));
    // Capture starts before Run because the warnings come while the clip is set up and played.
    LogCapture log;
    Object* body = Run(clip, 0.5f, /*withTint=*/false);
    EXPECT_FLOAT_EQ(body->transform().localScale().x, 2.0f); // the good track still plays
    // One warning each for the missing object, the unknown property and the colour without a Tint.
    // The count stays at 3 over 32 frames, so a failed binding is not reported again every frame.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("Nobody"));
    EXPECT_TRUE(log.Contains("Glow.level"));
}

} // namespace
} // namespace engine::anim_test
