/*
 * Checks the animator by stepping a small two-state controller frame by frame and reading back its
 * state, its clip time and the x position it writes. Most tests take JumpController, change the
 * clips, states or transitions they care about, and hand it to Make, which puts an animator on a
 * new object. Frames are 1/64 s, so expected times are exact fractions and a check can sit on the
 * very frame before or after a change. Tests of bad input count the log lines instead.
 */
#include "anim_fixture.h"

#include "engine/anim/animator.h"
#include "engine/log/log.h"

#include <vector>

namespace engine::anim_test {
namespace {

AnimState State(std::string name, std::string clip) {
    AnimState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    return s;
}

// Conditions, exit time and blend are left for the test to fill in. A transition given neither a
// condition nor an exit time is refused with a warning, as the bad authoring test shows.
AnimTransition Transition(std::string from, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

AnimEventKey Event(float time, std::string function, std::string text = "") {
    AnimEventKey e;
    e.time = time;
    e.function = std::move(function);
    e.stringParameter = std::move(text);
    return e;
}

// Idle (1 s, looping, x held at 0) and Jump (0.5 s, x held at 1). A "Jump" trigger
// leaves Idle at once; Jump goes back to Idle at its end with a 0.25 s blend.
std::shared_ptr<AnimatorController> JumpController() {
    auto c = std::make_shared<AnimatorController>();
    // The starting values matter to the tests: Level 2 and Speed 1 sit exactly on the thresholds
    // of some condition cases, and Level must return to 2 after a reset.
    c->parameters = {{"Jump", AnimParamType::Trigger},
                     {"Go", AnimParamType::Bool},
                     {"Level", AnimParamType::Int, 2},
                     {"Speed", AnimParamType::Float, 1}};
    // Clips are looked up by name, and tests rely on a later Add of "Idle" taking the place of
    // this one.
    c->clips.Add(MoveX("Idle", {{0, 0}, {1, 0}}, true));
    c->clips.Add(MoveX("Jump", {{0, 1}, {0.5f, 1}}));
    // Tests change these by index, with 0 for Idle and 1 for Jump. Idle comes first and is the
    // state the animator starts in.
    c->states = {State("Idle", "Idle"), State("Jump", "Jump")};
    AnimTransition up = Transition("Idle", "Jump");
    up.conditions = {{"Jump", ConditionMode::If}};
    AnimTransition down = Transition("Jump", "Idle");
    down.hasExitTime = true;
    // Exit time is a fraction of the clip, so 1.0 is the end of Jump at 0.5 s. The blend length is
    // in seconds: 0.25 s is 16 frames.
    down.exitTime = 1.0f;
    down.duration = 0.25f;
    c->transitions = {up, down};
    return c;
}

class AnimatorTest : public AnimWorld {
protected:
    // Each call points `obj` at the new hero. Tests that loop over cases destroy the old one
    // first, so that only one is in the world at a time.
    Animator* Make(std::shared_ptr<const AnimatorController> c) {
        obj = world.CreateObject("hero");
        return obj->AddComponent<Animator>(std::move(c));
    }
    Object* obj = nullptr;
};

TEST_F(AnimatorTest, TriggerLeavesAtOnceAndExitTimeBlendsBack) {
    Animator* a = Make(JumpController());
    Frames(10);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));

    a->SetTrigger("Jump");
    Frames(1);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Jump"));
    // With no blend, Jump starts at time 0 and is sampled in the same frame that takes the
    // trigger, which is why x is already 1.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(X(*obj), 1.0f);

    // Jump lasts 32 frames; the blend starts on the frame that reaches its end.
    Frames(31);
    EXPECT_FALSE(a->IsInTransition());
    Frames(1);
    ASSERT_TRUE(a->IsInTransition());
    EXPECT_TRUE(a->GetNextStateInfo().IsName("Idle"));
    Frames(8); // half of the 0.25 s blend
    EXPECT_NEAR(X(*obj), 0.5f, 1e-5f);
    Frames(8);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(X(*obj), 0.0f);

    // The trigger was used up: Idle stays.
    Frames(100);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, ExitTimeBelowOneComesRoundEachLoop) {
    auto c = JumpController();
    AnimTransition t = Transition("Idle", "Jump");
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    t.conditions = {{"Go", ConditionMode::If}};
    // This replaces both of the stock transitions, so nothing else can leave Idle.
    c->transitions = {t};
    Animator* a = Make(c);

    Frames(48); // 0.75: the first pass of 0.5 went by without Go
    // Go becomes true at 0.75, past the exit point, and must not fire late. The transition waits
    // until the loop comes round to 0.5 again, which is 1.5 in a normalized time that keeps
    // counting across loops.
    a->SetBool("Go", true);
    Frames(47); // up to 1.484
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 95.0f / 64.0f, 1e-5f);
    Frames(1); // 1.5
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Jump"));
}

TEST_F(AnimatorTest, ConditionsCompareTheirParameters) {
    // Each row sets a parameter, or leaves its starting value, and says whether Idle is left. Rows
    // with the value equal to the threshold show that Greater is strict: 2 does not pass a
    // threshold of 2.
    struct Case {
        const char* name;
        const char* param;
        ConditionMode mode;
        float threshold;
        std::function<void(Animator&)> set;
        bool leaves;
    } cases[] = {
        {"bool if", "Go", ConditionMode::If, 0, [](Animator& a) { a.SetBool("Go", true); }, true},
        {"bool if unset", "Go", ConditionMode::If, 0, [](Animator&) {}, false},
        {"bool ifNot", "Go", ConditionMode::IfNot, 0, [](Animator&) {}, true},
        {"int greater", "Level", ConditionMode::Greater, 2,
         [](Animator& a) { a.SetInteger("Level", 3); }, true},
        {"int greater equal", "Level", ConditionMode::Greater, 2, [](Animator&) {}, false},
        {"int equals", "Level", ConditionMode::Equals, 5,
         [](Animator& a) { a.SetInteger("Level", 5); }, true},
        {"int notEqual", "Level", ConditionMode::NotEqual, 2, [](Animator&) {}, false},
        {"int less", "Level", ConditionMode::Less, 0,
         [](Animator& a) { a.SetInteger("Level", -1); }, true},
        {"float less", "Speed", ConditionMode::Less, 0.5f,
         [](Animator& a) { a.SetFloat("Speed", 0.25f); }, true},
        {"float greater", "Speed", ConditionMode::Greater, 1,
         [](Animator& a) { a.SetFloat("Speed", 1); }, false},
        {"trigger reset", "Jump", ConditionMode::If, 0,
         [](Animator& a) {
             a.SetTrigger("Jump");
             a.ResetTrigger("Jump");
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = JumpController();
        AnimTransition t = Transition("Idle", "Jump");
        t.conditions = {{k.param, k.mode, k.threshold}};
        c->transitions = {t};
        Animator* a = Make(c);
        k.set(*a);
        // The transition has conditions and no exit time, so a single frame settles whether it is
        // taken.
        Frames(1);
        EXPECT_EQ(a->GetCurrentStateInfo().IsName("Jump"), k.leaves);
        world.DestroyImmediate(obj);
    }
}

TEST_F(AnimatorTest, EventsFireOncePerLoopOnTheFrameThatReachesThem) {
    auto c = JumpController();
    AnimClip idle = MoveX("Idle", {{0, 0}, {1, 0}}, true);
    // The events are listed out of time order on purpose for the test: both must still fire at
    // their own times.
    idle.events = {Event(0.5f, "OnStep", "left"), Event(0.0f, "OnLoop")};
    c->clips.Add(idle);

    struct Listener : Component, AnimationEventReceiver {
        std::vector<long> frames;
        void OnAnimationEvent(const AnimationEvent& e) override {
            // The receiver is handed the clip's events by name, OnLoop among them, so it keeps
            // only the one compared with the handler's record.
            if (e.functionName == "OnStep")
                frames.push_back(world().clock().frameCount);
        }
    };
    Animator* a = Make(c);
    auto* listener = obj->AddComponent<Listener>();
    std::vector<long> handled;
    std::vector<std::string> params;
    a->AddEventHandler("OnStep", [&](const AnimationEvent& e) {
        handled.push_back(world.clock().frameCount);
        params.push_back(e.stringParameter);
    });
    int loops = 0;
    const int loopId = a->AddEventHandler("OnLoop", [&](const AnimationEvent&) { ++loops; });

    Frames(200); // 3.125 s
    // The event at 0.5 s falls on frame 32 and then once per 64-frame loop. The next would be
    // frame 224, after the 200 that are run. Handler and receiver both get every one.
    const std::vector<long> expected = {32, 96, 160};
    EXPECT_EQ(handled, expected);
    EXPECT_EQ(listener->frames, expected);
    EXPECT_EQ(params, std::vector<std::string>(3, "left"));
    EXPECT_EQ(loops, 4); // the start, then 1, 2 and 3 s

    // With the receiver and its handler gone, an event nobody takes is logged once.
    world.Destroy(listener);
    a->RemoveEventHandler(loopId);
    LogCapture log;
    // Frames 201 to 330 pass the loop start twice, at 256 and 320, yet only one warning is
    // expected. OnStep still has its handler, so it adds none.
    Frames(130);
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("OnLoop"));
}

TEST_F(AnimatorTest, AHandlerMayDestroyTheAnimatedObjectAtOnce) {
    auto c = JumpController();
    AnimClip idle = MoveX("Idle", {{0, 0}, {1, 0}}, true);
    // Two events at the same time: the first call destroys the object, and the second must then
    // not be delivered, although the animator was in the middle of handing them out.
    idle.events = {Event(0.25f, "OnHit"), Event(0.25f, "OnHit")};
    c->clips.Add(idle);
    Animator* a = Make(c);
    int calls = 0;
    a->AddEventHandler("OnHit", [&](const AnimationEvent&) {
        ++calls;
        world.DestroyImmediate(obj);
    });
    Frames(32);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.Find("hero"), nullptr);
}

TEST_F(AnimatorTest, DisabledStopsSamplingAndEnablingStartsOver) {
    auto c = JumpController();
    // Here x rises with clip time from 0 to 1, so the position shows directly which time was
    // sampled.
    c->clips.Add(MoveX("Idle", {{0, 0}, {1, 1}}, true));
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Animator* a = Make(c);
        a->setKeepStateOnDisable(keep);
        a->SetInteger("Level", 9);
        Frames(16);
        EXPECT_FLOAT_EQ(X(*obj), 0.25f);
        a->setEnabled(false);
        // The object is moved by hand while the animator is off. If it still sampled, x would not
        // stay at 5.
        obj->transform().setLocalPosition({5, 0, 0});
        Frames(16);
        EXPECT_FLOAT_EQ(X(*obj), 5.0f);
        EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.25f);

        a->setEnabled(true);
        // Without keeping state, enabling resets the time and the parameters at once, before any
        // frame runs: Level goes from 9 back to 2. With it, play goes on from 0.25, so one more
        // frame gives 17/64.
        EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, keep ? 0.25f : 0.0f);
        EXPECT_EQ(a->GetInteger("Level"), keep ? 9 : 2);
        Frames(1);
        EXPECT_FLOAT_EQ(X(*obj), keep ? 17.0f / 64 : 1.0f / 64);
        world.DestroyImmediate(obj);
    }
}

TEST_F(AnimatorTest, PlayKeepsTheCurrentStateUnlessGivenATime) {
    auto c = JumpController();
    c->clips.Add(MoveX("Idle", {{0, 0}, {1, 1}}, true));
    Animator* a = Make(c);
    a->setSpeed(2.0f);
    // Eight frames at double speed advance 16/64 of the one-second clip.
    Frames(8);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.25f);
    // Playing the state that is already current changes nothing; only an explicit time moves it.
    a->Play("Idle");
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.25f);
    a->Play("Idle", 0.75f);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.75f);
    a->Play("Jump");
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Jump"));
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().length, 0.5f); // state speed 1

    LogCapture log;
    // The unknown state gives the first warning, and Play on an inactive object gives the second.
    a->Play("Fly");
    obj->SetActive(false);
    a->Play("Idle");
    obj->SetActive(true);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle")); // the reset, not the Play
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AnimatorTest, WriteDefaultsPutsUnanimatedPropertiesBack) {
    for (bool writeDefaults : {true, false}) {
        SCOPED_TRACE(writeDefaults);
        auto c = JumpController();
        // This clip has no tracks, so in Idle nothing writes x and only the defaults setting
        // decides its value.
        AnimClip still;
        still.name = "Still";
        still.length = 1;
        c->clips.Add(still);
        c->states[0].clip = "Still";
        c->states[1].writeDefaults = writeDefaults;
        c->states[0].writeDefaults = writeDefaults;
        Animator* a = Make(c);
        obj->transform().setLocalPosition({3, 0, 0});
        Frames(1); // binds: x = 3 is the default
        a->Play("Jump");
        Frames(2);
        EXPECT_FLOAT_EQ(X(*obj), 1.0f);
        a->Play("Idle");
        Frames(1);
        // Jump leaves x at 1. Coming back to Idle restores the bound 3 when defaults are written,
        // and otherwise leaves the last animated value in place.
        EXPECT_FLOAT_EQ(X(*obj), writeDefaults ? 3.0f : 1.0f);
        world.DestroyImmediate(obj);
    }
}

TEST_F(AnimatorTest, SpeedParameterScalesTheState) {
    auto c = JumpController();
    c->states[0].speedParameter = "Speed";
    Animator* a = Make(c);
    a->SetFloat("Speed", 4.0f);
    Frames(4);
    // Four frames at speed 4 cover 16/64 of the clip, and the reported length shrinks to a quarter
    // of a second to match.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().length, 0.25f);
}

TEST_F(AnimatorTest, BadAuthoringAndCallsAreLoggedNotFatal) {
    const char* text = R"({
      "parameters": [{"name": "Go", "type": "bool"}, {"name": "Go", "type": "int"},
                     {"name": "X", "type": "vector"}],
      "defaultState": "Nowhere",
      "states": [{"name": "A", "clip": "Missing"}, {"name": "B"}],
      "transitions": [{"from": "A", "to": "Z", "conditions": [{"parameter": "Go"}]},
                      {"from": "A", "to": "B"},
                      {"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "greater"}]},
                      {"from": "Any State", "to": "B", "conditions": [{"parameter": "Go"}]}]})";
    LogCapture log;
    auto c = AnimatorController::FromJson(text, "hero.json");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1); // the parameter of unknown type
    // Faults come to light in two stages: parsing reports only the unknown type, while the names
    // that lead nowhere are found when an animator takes the controller.
    Animator* a = Make(c);
    // Duplicate parameter, unknown clip, unknown default, three bad transitions.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
    // With an unknown default state, the first state in the list is used.
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("A"));
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().length, 1.0f); // no motion: one second

    log.Clear();
    a->SetBool("Nope", true);
    a->SetFloat("Go", 1.0f);
    EXPECT_FALSE(a->GetBool("Nope"));
    a->SetFloat("Go", std::numeric_limits<float>::quiet_NaN());
    // One warning for each of the four calls: two name an unknown parameter, and two set a float
    // on Go, which kept its first type, bool.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);

    // The one sound transition (from any state) still works.
    a->SetBool("Go", true);
    Frames(2);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("B"));

    log.Clear();
    auto empty = AnimatorController::FromJson("{oops", "broken.json");
    // Unreadable text yields a controller with no states, not a null pointer, so an animator can
    // still be made from it, stepped and told to play.
    EXPECT_TRUE(empty->states.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Animator* b = Make(empty);
    Frames(2);
    b->Play("A");
    EXPECT_EQ(b->GetCurrentStateInfo().name, "");
}

} // namespace
} // namespace engine::anim_test
