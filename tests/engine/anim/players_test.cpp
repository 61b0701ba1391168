/*
 * Runs the four players (legacy clips, skeletal tracks, timelines and tweens) in a small world and
 * checks poses, events and end states after exact frame counts. The fixtures create objects
 * inactive where handlers or settings must be in place before playback, then activate them to
 * start it. Clips are short ramps whose lengths are whole numbers of frames at 64 to the second,
 * so a value can be read straight from the elapsed frames. Handlers write into fixture fields,
 * which the tests compare with the expected order and frame numbers.
 */
#include "anim_fixture.h"

#include "engine/anim/animation.h"
#include "engine/anim/playable_director.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/tween_animation.h"
#include "engine/log/log.h"

#include <cmath>
#include <string>
#include <vector>

namespace engine::anim_test {
namespace {

// Elements of an initializer list are const, so each clip is copied into the set. The set is
// shared because several players may hold the same one, as in the wrap mode loop.
std::shared_ptr<AnimClipSet> Set(std::initializer_list<AnimClip> clips) {
    auto set = std::make_shared<AnimClipSet>();
    for (const AnimClip& c : clips)
        set->Add(c);
    return set;
}

// ---- legacy clip player ------------------------------------------------------------

TEST_F(AnimWorld, LegacyAnimationLoopsOrStopsOnItsLastPose) {
    // Both clips raise x from 0 to 1 in 0.5 s and differ only in their loop flag. After 0.75 s a
    // looping clip is 0.25 s into its second pass, at x = 0.5, and any other rests at 1. Default
    // follows the clip's flag, while Loop and Once override it. ClampForever holds the last pose
    // but still counts as playing.
    auto clips = Set({MoveX("Spin", {{0, 0}, {0.5f, 1}}, true), MoveX("Hit", {{0, 0}, {0.5f, 1}})});
    struct Case {
        const char* clip;
        WrapMode wrap;
        float x;      // after 0.75 s
        bool playing; // after 0.75 s
    } cases[] = {{"Spin", WrapMode::Default, 0.5f, true},
                 {"Hit", WrapMode::Default, 1.0f, false},
                 {"Hit", WrapMode::Loop, 0.5f, true},
                 {"Spin", WrapMode::Once, 1.0f, false},
                 {"Hit", WrapMode::ClampForever, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clip << " wrap " << static_cast<int>(c.wrap));
        Object* o = world.CreateObject("knife");
        auto* anim = o->AddComponent<Animation>(clips, c.clip);
        // The clip is already playing when the mode is set, so the change has to apply to the
        // running clip and not just to the next Play.
        anim->setWrapMode(c.wrap);
        EXPECT_TRUE(anim->IsPlaying(c.clip)); // played automatically
        Frames(48);
        EXPECT_FLOAT_EQ(X(*o), c.x);
        EXPECT_EQ(anim->isPlaying(), c.playing);
        world.DestroyImmediate(o);
    }
}

TEST_F(AnimWorld, LegacyPlayCarriesOnARunningClipAndRefusesUnknownOnes) {
    auto clips = Set({MoveX("Hit", {{0, 0}, {1, 1}})});
    Object* o = world.CreateObject("knife");
    auto* anim = o->AddComponent<Animation>(clips);
    EXPECT_FALSE(anim->isPlaying()); // no default clip
    EXPECT_TRUE(anim->Play("Hit"));
    Frames(16);
    EXPECT_TRUE(anim->Play("Hit"));
    // The second Play returns true without rewinding: 16 frames are 0.25 s and the time is still
    // there. Only after Stop does Play start again from 0.
    EXPECT_FLOAT_EQ(anim->time(), 0.25f);
    anim->Stop();
    EXPECT_TRUE(anim->Play("Hit"));
    EXPECT_FLOAT_EQ(anim->time(), 0.0f);

    LogCapture log;
    EXPECT_FALSE(anim->Play("Miss"));
    // A refused name must not disturb the clip that is running.
    EXPECT_TRUE(anim->IsPlaying("Hit"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// ---- skeletal stand-in --------------------------------------------------------------

class Skeleton : public AnimWorld {
protected:
    void SetUp() override {
        o = world.CreateObject("wheel");
        o->SetActive(false); // listen before the starting animation is set
        auto clips = Set({MoveX("idle", {{0, 0}, {0.5f, 1}}), MoveX("tap", {{0, 5}, {0.25f, 6}})});
        skel = o->AddComponent<SkeletonAnimation>(clips, "idle", true);
        // The world's frame number goes into the entry, so the tests can check when a pass ended
        // as well as the order of events.
        skel->state.Complete.Add([this](TrackEntry& e) {
            log.push_back("complete " + e.animationName + " @" +
                          std::to_string(world.clock().frameCount));
        });
        skel->state.Start.Add([this](TrackEntry& e) { log.push_back("start " + e.animationName); });
        skel->state.End.Add([this](TrackEntry& e) { log.push_back("end " + e.animationName); });
        // Activation sets the starting animation. With the handlers already added, "start idle"
        // becomes the first log entry.
        o->SetActive(true);
    }
    std::string Current(int track) const {
        auto e = skel->state.GetCurrent(track);
        // An empty track has no entry, which is reported as an empty name.
        return e ? e->animationName : "";
    }
    Object* o = nullptr;
    SkeletonAnimation* skel = nullptr;
    std::vector<std::string> log;
};

TEST_F(Skeleton, LoopsCompleteEachPassAndQueuedEntriesWaitForTheLoopEnd) {
    EXPECT_EQ(Current(0), "idle"); // the starting animation, set on enable
    Frames(40);                    // idle completes at frame 32
    // A delay of 0 means the end of the current loop pass, not at once. At frame 40 idle is 0.625
    // s in, so its next end is at 1.0 s, frame 64.
    auto tap = skel->state.AddAnimation(0, "tap", false, 0);
    ASSERT_TRUE(tap);
    EXPECT_FLOAT_EQ(tap->delay, 1.0f); // the end of idle's second pass
    Frames(24);                        // frame 64: idle's second end, tap starts
    EXPECT_EQ(Current(0), "tap");
    Frames(16); // tap (0.25 s) completes and holds
    EXPECT_EQ(Current(0), "tap");
    EXPECT_FLOAT_EQ(X(*o), 6.0f);
    // At frame 64 the old entry completes, then ends, and only then does the new one start. There
    // is no "end tap", since a finished entry without a successor stays on its track.
    const std::vector<std::string> expected = {"start idle",        "complete idle @32",
                                               "complete idle @64", "end idle",
                                               "start tap",         "complete tap @80"};
    EXPECT_EQ(log, expected);
}

TEST_F(Skeleton, TracksLayerAndHandlersMayReplaceTheEntry) {
    // Replace tap with idle from its own completion, as games do.
    skel->state.Complete.Add([this](TrackEntry& e) {
        // The handler looks at the name and not the track, so a tap finishing on track 1 would
        // restart idle on track 0 as well. That does not happen here, because track 1 is cleared
        // after one frame.
        if (e.animationName == "tap")
            skel->state.SetAnimation(0, "idle", true);
    });
    skel->state.SetAnimation(0, "tap", false);
    // Tap lasts 0.25 s, so it completes on the sixteenth frame and is replaced while its own
    // Complete event is still being delivered.
    Frames(16);
    EXPECT_EQ(Current(0), "idle");

    // A higher track drives the same property over the lower one.
    skel->state.SetAnimation(1, "tap", false);
    Frames(1);
    // Tap goes from 5 to 6 in 16 frames, so one frame adds 1/16. Idle stays between 0 and 1, so a
    // value above 5 can only come from track 1.
    EXPECT_NEAR(X(*o), 5.0f + 1.0f / 16, 1e-5f);
    skel->state.ClearTrack(1);
    EXPECT_EQ(Current(1), "");

    LogCapture warn;
    // An unknown name gives a null entry and leaves the current animation in place.
    EXPECT_EQ(skel->state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(Current(0), "idle");
    EXPECT_EQ(warn.Count(LogLevel::Warning), 1);
}

// ---- timeline -----------------------------------------------------------------------

class Timeline : public AnimWorld {
protected:
    PlayableDirector* Make(const char* json, DirectorWrapMode wrap = DirectorWrapMode::None) {
        // Each call overwrites these pointers, while stops and signals keep adding up. A test that
        // calls Make repeatedly must clear the counters and destroy the old root itself.
        root = world.CreateObject("round");
        banner = world.CreateObject("Banner", root);
        bell = world.CreateObject("Bell", root);
        // The wrap mode and both handlers must be set before playback begins, so the root stays
        // inactive until they are.
        root->SetActive(false);
        auto* d = root->AddComponent<PlayableDirector>(TimelineAsset::FromJson(json, "round.json"));
        d->setExtrapolationMode(wrap);
        d->stopped.Add([this](PlayableDirector&) { ++stops; });
        // Captured by value, so signal frames count from this director's start even when the world
        // has already run for a while.
        const long start = world.clock().frameCount;
        d->AddEventHandler("PlayBot", [this, start](const AnimationEvent&) {
            signals.push_back(world.clock().frameCount - start);
        });
        root->SetActive(true); // plays on awake
        return d;
    }
    Object* root = nullptr;
    Object* banner = nullptr;
    Object* bell = nullptr;
    int stops = 0;
    std::vector<long> signals;
};

// Lasts one second, up to the end of the last window. In frames, Banner is on for 16 to 31 and 48
// to 63, Bell's x scale climbs from 1 to 2 over 32 to 48, and the signal falls on 32.
constexpr const char* kRound = R"({
  "activations": [{"path": "Banner", "windows": [[0.25, 0.5], [0.75, 1.0]], "postPlayback": "revert"}],
  "animations": [{"path": "Bell", "clips": [{"clip": "Ring", "start": 0.5, "duration": 0.25}]}],
  "signals": [{"t": 0.5, "function": "PlayBot"}],
  "clips": [{"name": "Ring", "tracks": [{"property": "localScale.x",
             "keys": [{"t": 0, "v": 1}, {"t": 0.25, "v": 2}]}]}]})";

TEST_F(Timeline, ActivationWindowsClipsAndSignalsFollowTheTime) {
    PlayableDirector* d = Make(kRound);
    ASSERT_TRUE(d->isPlaying());
    EXPECT_FLOAT_EQ(static_cast<float>(d->duration()), 1.0f);
    // The frame counts add up to 15, 16, 31, 32, 40, 48, 63 and 64, on either side of each edge. A
    // window includes its start and excludes its end: Banner is on at 16 and off at 32. At frame
    // 40 Bell is halfway, at 1.5, and it keeps 2 after its clip ends.
    struct Step {
        int frames;
        bool bannerActive;
        float bellScale;
    } steps[] = {
        {15, false, 1}, {1, true, 1},  {15, true, 1}, {1, false, 1}, {8, false, 1.5f},
        {8, true, 2},   {15, true, 2}, {1, true, 2}}; // the end: stopped, and the banner reverted
    int frame = 0;
    for (const Step& s : steps) {
        Frames(s.frames);
        frame += s.frames;
        SCOPED_TRACE(frame);
        EXPECT_EQ(banner->activeSelf(), s.bannerActive);
        EXPECT_FLOAT_EQ(bell->transform().localScale().x, s.bellScale);
    }
    EXPECT_EQ(signals, std::vector<long>{32});
    // At the end: stopped once, rewound, and the banner back as it was before.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(d->state(), PlayState::Stopped);
    EXPECT_EQ(d->time(), 0.0);
    EXPECT_TRUE(banner->activeSelf());
}

TEST_F(Timeline, WrapModesAtTheEnd) {
    for (DirectorWrapMode wrap : {DirectorWrapMode::Hold, DirectorWrapMode::Loop}) {
        SCOPED_TRACE(static_cast<int>(wrap));
        signals.clear();
        stops = 0;
        PlayableDirector* d = Make(kRound, wrap);
        // This goes 40 frames past the end. Hold stays at 1.0 and sends nothing more, while Loop
        // is 40 frames into the second pass and has signalled again at 32 + 64 = 96.
        Frames(64 + 40);
        EXPECT_TRUE(d->isPlaying());
        EXPECT_EQ(stops, 0);
        if (wrap == DirectorWrapMode::Hold) {
            EXPECT_EQ(d->time(), 1.0);
            EXPECT_EQ(signals, std::vector<long>{32});
        } else {
            EXPECT_NEAR(d->time(), 40.0 / 64, 1e-9);
            EXPECT_EQ(signals, (std::vector<long>{32, 96}));
        }
        d->Stop();
        // Neither mode stops by itself, so the one stop counted here comes from the explicit call.
        EXPECT_EQ(stops, 1);
        // The next pass of the loop overwrites root, so the object has to be destroyed while the
        // pointer still leads to it.
        world.DestroyImmediate(root);
    }
}

TEST_F(Timeline, PauseHoldsAndBadTimelinesPlayNothing) {
    PlayableDirector* d = Make(kRound);
    Frames(20);
    d->Pause();
    Frames(30);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_NEAR(d->time(), 20.0 / 64, 1e-9);
    d->Play();
    Frames(12); // 0.5: the signal
    // Signal frames follow the world clock, which runs on during the pause: 20 + 30 + 12 = 62,
    // though the timeline itself has advanced only 32 frames.
    EXPECT_EQ(signals, std::vector<long>{62});

    LogCapture log;
    PlayableDirector* bad =
        Make(R"({"activations": [{"path": "Ghost", "windows": [[1, 0], [0, 1]]}],
                                    "animations": [{"path": "Bell", "clips": [{"clip": "None"}]}]})");
    // The valid window ends at 1 s, frame 64, so 70 frames carry the director past its end.
    Frames(70);
    EXPECT_EQ(bad->state(), PlayState::Stopped);
    // The reversed window, the unknown clip, the missing object (once).
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

// ---- tween animation -----------------------------------------------------------------

// The z angle in [0, 360).
float ZTurn(Object& o) {
    // fmod keeps the sign, so -270 stays negative until a full turn is added, giving 90. Angles
    // within 0.001 of a full turn, such as 359.9995, are moved next to 0, so that a comparison
    // with 0 does not fail on rounding.
    const float z = std::fmod(o.transform().localEulerAngles().z, 360.0f);
    return z < -1e-3f ? z + 360.0f : (z > 360.0f - 1e-3f ? z - 360.0f : z);
}

TEST_F(AnimWorld, TweenAnimationPlaysOnEnableAndRewindsOnDisable) {
    Object* o = world.CreateObject("power-up");
    o->SetActive(false);
    TweenAnimationEntry move;
    move.type = TweenAnimationType::LocalMove;
    move.endValue = {2, 0, 0, 0};
    move.duration = 0.5f;
    move.ease = Ease::Linear;
    TweenAnimationEntry spin;
    spin.type = TweenAnimationType::LocalRotate;
    spin.endValue = {0, 0, 360, 0};
    // The end value is added to the starting angle. An incremental loop then starts each turn
    // where the last one ended, so the angle keeps growing.
    spin.relative = true;
    spin.duration = 1.0f;
    spin.ease = Ease::Linear;
    spin.loops = -1;
    spin.loopType = LoopType::Incremental;
    auto* tween = o->AddComponent<TweenAnimation>(std::vector<TweenAnimationEntry>{move, spin});
    // The position is set after the component is added but before activation. The tween must take
    // its start when it is enabled, so the move runs from 1 to 2 and not from 0.
    o->transform().setLocalPosition({1, 0, 0});
    o->SetActive(true);
    EXPECT_TRUE(tween->isPlaying());

    Frames(16);
    EXPECT_NEAR(X(*o), 1.5f, 1e-4f);
    EXPECT_NEAR(ZTurn(*o), 90.0f, 1e-3f);
    // 72 frames in total: the spin has reached 405 degrees, which reads as 45, and the move ended
    // long before and holds its end value.
    Frames(56); // 1.125 s: into the second turn, still the same way round
    EXPECT_NEAR(X(*o), 2.0f, 1e-5f);
    EXPECT_NEAR(ZTurn(*o), 45.0f, 1e-2f);

    o->SetActive(false);
    EXPECT_FALSE(tween->isActive());
    // Disabling puts back the values from before the tweens began, even for the move that had
    // already finished.
    EXPECT_FLOAT_EQ(X(*o), 1.0f);
    EXPECT_NEAR(ZTurn(*o), 0.0f, 1e-3f);

    // Kill leaves things where they are; nothing is put back on disable.
    o->SetActive(true);
    Frames(16);
    // Killed at x = 1.5, halfway through the move. The following frames must not advance it, and
    // disabling has nothing left to rewind.
    tween->Kill();
    Frames(16);
    EXPECT_NEAR(X(*o), 1.5f, 1e-4f);
    o->SetActive(false);
    EXPECT_NEAR(X(*o), 1.5f, 1e-4f);
}

} // namespace
} // namespace engine::anim_test
