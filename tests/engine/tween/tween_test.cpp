/*
 * Steps a TweenEngine with hand-fed frame times and checks what tweens write, when their callbacks
 * fire and what their handles report afterwards. Tests wrap values in Prop, whose counters show
 * whether a getter or setter ran, pass them to To and then advance time with Run or direct Update
 * calls. Run moves the fixture's clock before it updates the engine, so a callback made by Mark
 * records the end time of the frame it fires in. Tests that need a fresh clock or a shorter engine
 * lifetime create a local engine.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/tween_fixture.h"

namespace engine::testing_tween {
namespace {

using ::testing::ElementsAre;

class TweenTest : public TweenFixture {
protected:
    // Runs a one-second tween with frames of 1/60 s (not exact in binary) and expects
    // the end value bit for bit, reached on the frame that crosses one second.
    template <class T> void ExpectExactEnd(T start, T end) {
        Prop<T> p{start};
        // Stays -1 if the callback never runs, which fails the lower bound below.
        int completedOnFrame = -1;
        int frame = 0;
        // The callback reads the loop counter by reference, so frame is declared outside the loop.
        // The engine outlives this function while p and the captured locals do not, so the tween
        // has to finish within the 70 frames.
        engine.To(p.Get(), p.Set(), end, 1.0f).OnComplete([&] { completedOnFrame = frame; });
        for (frame = 1; frame <= 70; ++frame)
            engine.Update(1.0f / 60.0f, 1.0f / 60.0f);
        // Compares with == and no tolerance, because a result that is merely close would leave a
        // drift in whatever the tween drives.
        EXPECT_TRUE(p.value == end);
        // Sixty rounded steps of 1/60 may sum to slightly less than one second, in which case the
        // crossing happens on frame 61.
        EXPECT_GE(completedOnFrame, 60);
        EXPECT_LE(completedOnFrame, 61);
    }
};

TEST_F(TweenTest, EndValuesAreExactForEveryType) {
    {
        SCOPED_TRACE("float");
        ExpectExactEnd(0.1f, 0.7f);
    }
    {
        SCOPED_TRACE("double");
        // This end differs from 0.7 only in its last digits, so a calculation that passed through
        // float would lose it.
        ExpectExactEnd(0.1, 0.7000000000000001);
    }
    {
        SCOPED_TRACE("int");
        ExpectExactEnd(-3, 1234567);
    }
    {
        SCOPED_TRACE("int extremes");
        // The distance between these ends is 4294967295, which does not fit in an int, so a plain
        // int subtraction would overflow.
        ExpectExactEnd(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    {
        SCOPED_TRACE("int64");
        // Doubles of this size are 1024 apart, so the trailing 123 survives only if the end is
        // stored as an integer. The type is spelled out because the two literals have different
        // types and T could not be deduced.
        ExpectExactEnd<std::int64_t>(1, 9'000'000'000'000'000'123);
    }
    {
        SCOPED_TRACE("vec2");
        ExpectExactEnd(glm::vec2(0.1f, -2.0f), glm::vec2(0.3f, 7.7f));
    }
    {
        SCOPED_TRACE("vec3");
        ExpectExactEnd(glm::vec3(0.1f), glm::vec3(0.3f, -0.9f, 1e6f));
    }
    {
        SCOPED_TRACE("colour");
        ExpectExactEnd(glm::vec4(1, 1, 1, 0), glm::vec4(0.2f, 0.4f, 0.6f, 1));
    }
    {
        SCOPED_TRACE("quat");
        ExpectExactEnd(glm::angleAxis(0.3f, glm::vec3(0, 0, 1)),
                       glm::angleAxis(2.0f, glm::normalize(glm::vec3(1, 1, 0))));
    }
}

TEST_F(TweenTest, InBetweenValuesFollowTheEase) {
    Prop<int> i{0};
    Prop<glm::quat> q{glm::quat(1, 0, 0, 0)};
    Prop<float> f{0.0f};
    engine.To(i.Get(), i.Set(), 10, 1.0f).SetEase(Ease::Linear);
    engine.To(q.Get(), q.Set(), glm::angleAxis(1.0f, glm::vec3(0, 1, 0)), 1.0f)
        .SetEase(Ease::Linear);
    // With no SetEase, the check at 0.5 s also pins the default ease: OutQuad gives 1 - 0.5 * 0.5
    // = 0.75, and 0.75 of 8 is 6.
    engine.To(f.Get(), f.Set(), 8.0f, 1.0f); // default ease
    Run(0.25);
    EXPECT_EQ(i.value, 2); // 2.5 rounds half to even
    // A quarter of a one-radian turn that starts from the identity. The angle has to grow evenly
    // with time, and the tolerance covers trigonometric rounding.
    EXPECT_NEAR(glm::angle(q.value), 0.25f, 1e-5f);
    Run(0.25);
    EXPECT_EQ(i.value, 5);
    EXPECT_FLOAT_EQ(f.value, 6.0f); // OutQuad(0.5) = 0.75
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Prop<float> p{0.0f};
    engine.To(p.Get(), p.Set(), 10.0f, 1.0f).SetDelay(0.5f).OnComplete(Mark("done"));
    Run(0.25);
    p.value = 2.0f; // moved by someone else during the delay
    // The clock is now at 0.375, still inside the 0.5 s delay, so neither the getter nor the
    // setter may have run.
    Run(0.125);
    EXPECT_EQ(p.sets, 0);
    EXPECT_EQ(p.gets, 0);
    Run(0.625); // 0.5 into the tween
    // The getter runs once, when the tween starts. Reading it again later would feed the tween its
    // own output.
    EXPECT_EQ(p.gets, 1);
    // The start is the moved value 2, giving 2 + 8 * 0.75 = 8. A start captured at creation would
    // give 7.5 instead.
    EXPECT_FLOAT_EQ(p.value, 2.0f + 8.0f * 0.75f);
    Run(1.0);
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_THAT(events, ElementsAre("done@1.5"));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Prop<float> f{3.0f};
    Prop<int> i{-5};
    Prop<glm::quat> q{glm::angleAxis(0.5f, glm::vec3(0, 0, 1))};
    engine.To(f.Get(), f.Set(), 4.0f, 1.0f).SetRelative();
    engine.To(i.Get(), i.Set(), 7, 1.0f).SetRelative();
    // For a rotation the offset is composed rather than added by component: 0.5 and 0.25 rad about
    // the same axis make 0.75.
    engine.To(q.Get(), q.Set(), glm::angleAxis(0.25f, glm::vec3(0, 0, 1)), 1.0f).SetRelative();
    Run(1.0);
    EXPECT_EQ(f.value, 7.0f);
    EXPECT_EQ(i.value, 2);
    EXPECT_NEAR(glm::angle(q.value), 0.75f, 1e-5f);
}

TEST_F(TweenTest, LoopsCountAndFinalValue) {
    // The value is checked twice, once at the time probe in mid-run and once long after the end.
    // Probe times are multiples of 0.125, so the stepped clock hits them exactly.
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        Ease ease;
        double probe;
        float atProbe;
        float final;
    };
    // At 1.25 s a loop of one second is 0.25 into its second pass. Incremental adds the finished
    // pass, 10 + 2.5 = 12.5, and ends at 30. The eased yoyo reads the curve at 1 - 0.25 = 0.75,
    // where OutQuad is 0.9375, hence 9.375. An even number of yoyo passes ends back at the start
    // value.
    const Case cases[] = {
        {"restart 3", LoopType::Restart, 3, Ease::Linear, 1.25, 2.5f, 10.0f},
        {"yoyo 2", LoopType::Yoyo, 2, Ease::Linear, 1.25, 7.5f, 0.0f},
        {"yoyo 3", LoopType::Yoyo, 3, Ease::Linear, 2.25, 2.5f, 10.0f},
        // Going back replays the same curve mirrored in time.
        {"yoyo eased", LoopType::Yoyo, 2, Ease::OutQuad, 1.25, 9.375f, 0.0f},
        {"incremental 3", LoopType::Incremental, 3, Ease::Linear, 1.25, 12.5f, 30.0f},
        {"zero counts as one", LoopType::Restart, 0, Ease::Linear, 0.5, 5.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenEngine e;
        Prop<float> p{0.0f};
        int completions = 0;
        double completedAt = -1.0;
        double t = 0.0;
        Tween tw = e.To(p.Get(), p.Set(), 10.0f, 1.0f)
                       .SetEase(c.ease)
                       .SetLoops(c.loops, c.type)
                       .OnComplete([&] {
                           ++completions;
                           // t is advanced before Update is called, so this stores the end time of
                           // the completing frame.
                           completedAt = t;
                       });
        const int loops = c.loops == 0 ? 1 : c.loops;
        EXPECT_EQ(tw.Duration(), static_cast<float>(loops));
        for (; t < c.probe;) {
            t += 0.125;
            e.Update(0.125f, 0.125f);
        }
        EXPECT_FLOAT_EQ(p.value, c.atProbe);
        // Runs well past the longest case of three seconds, so a second completion or a late write
        // would show up.
        for (; t < 6.0;) {
            t += 0.125;
            e.Update(0.125f, 0.125f);
        }
        EXPECT_EQ(p.value, c.final);
        EXPECT_EQ(completions, 1);
        EXPECT_DOUBLE_EQ(completedAt, loops);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteButCanBeKilled) {
    Prop<float> p{0.0f};
    Tween tw = engine.To(p.Get(), p.Set(), 10.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1)
                   .OnComplete(Mark("complete"))
                   .OnKill(Mark("kill"));
    // One hundred whole loops and a quarter of the next. Restart brings the value back to 0 at
    // each loop, so it reads 2.5.
    Run(100.25);
    EXPECT_FLOAT_EQ(p.value, 2.5f);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(tw.Duration(), std::numeric_limits<float>::infinity());
    tw.Complete(); // no end to jump to
    EXPECT_TRUE(tw.IsActive());
    // Asking for completion changes nothing on an endless tween: the value stays at 2.5 and only
    // the kill callback fires.
    tw.Kill(true);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FLOAT_EQ(p.value, 2.5f);
    EXPECT_THAT(events, ElementsAre("kill@100.25"));
}

TEST_F(TweenTest, KillAndCompleteCallbacks) {
    // Lambdas without captures convert to the plain function pointer, so each row can carry its
    // own way of stopping the tween.
    struct Case {
        const char* name;
        void (*stop)(Tween&);
        float value;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"kill", [](Tween& t) { t.Kill(); }, 5.0f, {"kill"}},
        {"kill complete", [](Tween& t) { t.Kill(true); }, 10.0f, {"complete", "kill"}},
        {"complete", [](Tween& t) { t.Complete(); }, 10.0f, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenEngine e;
        Prop<float> p{0.0f};
        std::vector<std::string> seen;
        Tween tw = e.To(p.Get(), p.Set(), 10.0f, 1.0f)
                       .SetEase(Ease::Linear)
                       .OnComplete([&] { seen.push_back("complete"); })
                       .OnKill([&] { seen.push_back("kill"); });
        // Four steps of 0.125 reach the middle of the tween, so a plain kill leaves 5 and the
        // completing ways jump to 10.
        for (int i = 0; i < 4; ++i)
            e.Update(0.125f, 0.125f);
        c.stop(tw);
        EXPECT_EQ(p.value, c.value);
        // Completion is reported before the kill, and a plain kill does not report completion.
        EXPECT_EQ(seen, c.events);
        EXPECT_EQ(e.Count(), 0);
        // The handle is inert now; nothing fires or moves again.
        const int sets = p.sets;
        // Calls on a finished handle are ignored, including the chained setters, so callers can
        // keep a handle without checking it first.
        tw.Kill(true);
        tw.Complete();
        tw.Play();
        tw.SetLoops(3).SetDelay(1.0f).SetEase(Ease::InBack);
        for (int i = 0; i < 20; ++i)
            e.Update(0.125f, 0.125f);
        EXPECT_EQ(p.sets, sets);
        EXPECT_EQ(seen, c.events);
        EXPECT_FALSE(tw.IsActive());
        EXPECT_FALSE(tw.IsPlaying());
    }
    // A default-constructed handle has no tween behind it, yet its calls can be chained and its
    // duration is 0.
    Tween empty;
    empty.SetEase(Ease::Linear).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0.0f);
}

TEST_F(TweenTest, KillByTargetAndById) {
    // Only the addresses of a and b matter; they stand for the objects that own the tweens.
    int a = 0, b = 0;
    Prop<float> pa{0.0f}, pb{0.0f}, nestedA{0.0f}, nestedB{0.0f}, byInt{0.0f}, byName{0.0f};
    Tween ta = engine.To(pa.Get(), pa.Set(), 1.0f, 1.0f).SetTarget(&a);
    Tween tb = engine.To(pb.Get(), pb.Set(), 1.0f, 1.0f).SetTarget(&b);
    Sequence seq = engine.NewSequence();
    seq.Append(engine.To(nestedA.Get(), nestedA.Set(), 1.0f, 1.0f).SetTarget(&a))
        .Join(engine.To(nestedB.Get(), nestedB.Set(), 1.0f, 1.0f).SetTarget(&b));
    engine.To(byInt.Get(), byInt.Set(), 1.0f, 1.0f).SetId(7);
    engine.To(byName.Get(), byName.Set(), 1.0f, 1.0f).SetId("menu");
    // The sequence counts as one and its two nested tweens are not counted: ta, tb, seq, byInt and
    // byName.
    EXPECT_EQ(engine.Count(), 5);
    Run(0.25);

    // Killing by target also reaches into sequences, so both pa's tween and the nested one count.
    EXPECT_EQ(engine.Kill(&a), 2);
    EXPECT_EQ(engine.KillById(7), 1);
    EXPECT_EQ(engine.KillById("menu", true), 1);
    EXPECT_EQ(engine.KillById(8), 0);
    // Null matches nothing, even though the tweens made without SetTarget have no target.
    EXPECT_EQ(engine.Kill(nullptr), 0);
    EXPECT_EQ(byName.value, 1.0f);
    // Taken after the kills and compared after another second, so any further write to a killed
    // tween's value is noticed.
    const float frozenA = pa.value, frozenNested = nestedA.value, frozenInt = byInt.value;
    Run(1.0);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(pa.value, frozenA);
    EXPECT_EQ(nestedA.value, frozenNested);
    EXPECT_EQ(byInt.value, frozenInt);
    EXPECT_EQ(pb.value, 1.0f);
    // The sequence still plays its other member to the end after losing one.
    EXPECT_EQ(nestedB.value, 1.0f);
    EXPECT_EQ(engine.Count(), 0);
}

TEST_F(TweenTest, DeadTargetStopsQuietly) {
    int object = 0;
    bool alive = true;
    // The check reads the flag by reference, so setting alive to false later makes the target
    // count as gone.
    auto isAlive = [&] { return alive; };

    Prop<float> running{0.0f}, waiting{0.0f}, nestedDead{0.0f}, nestedLive{0.0f};
    engine.To(running.Get(), running.Set(), 1.0f, 1.0f)
        .SetTarget(&object, isAlive)
        .OnUpdate(Mark("update"))
        .OnComplete(Mark("complete"))
        .OnKill(Mark("kill"));
    // The delay would end at 1.0 s, but the target is gone from 0.5 s on, so this tween must not
    // even read its start value.
    engine.To(waiting.Get(), waiting.Set(), 1.0f, 1.0f).SetDelay(1.0f).SetTarget(&object, isAlive);
    Sequence seq = engine.NewSequence();
    seq.Append(
           engine.To(nestedDead.Get(), nestedDead.Set(), 1.0f, 1.0f).SetTarget(&object, isAlive))
        .Join(engine.To(nestedLive.Get(), nestedLive.Set(), 1.0f, 1.0f));
    Run(0.5);
    alive = false;
    // The updates of the first half second were legitimate; from here any entry is an error, a
    // kill callback included.
    events.clear();
    const int runningSets = running.sets, nestedSets = nestedDead.sets;
    Run(1.0);
    EXPECT_EQ(running.sets, runningSets);
    EXPECT_EQ(nestedDead.sets, nestedSets);
    EXPECT_EQ(waiting.gets + waiting.sets, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(nestedLive.value, 1.0f); // the rest of the sequence goes on
    EXPECT_EQ(engine.Count(), 0);

    // Completing or killing a tween whose target is gone touches nothing either.
    Prop<float> late{0.0f};
    // The target is already dead when this tween is made, so Kill(true) must skip the jump to the
    // end and the completion callback.
    Tween tw = engine.To(late.Get(), late.Set(), 1.0f, 1.0f)
                   .SetTarget(&object, isAlive)
                   .OnComplete(Mark("complete"));
    tw.Kill(true);
    EXPECT_EQ(late.sets + late.gets, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameClockIsStopped) {
    Prop<float> scaled{0.0f}, real{0.0f}, realDelayed{0.0f};
    engine.To(scaled.Get(), scaled.Set(), 1.0f, 1.0f);
    engine.To(real.Get(), real.Set(), 1.0f, 1.0f).SetUpdate(true);
    // The delay runs on the real clock too: 0.5 s of waiting and 0.5 s of tweening fill the one
    // second below.
    engine.To(realDelayed.Get(), realDelayed.Set(), 1.0f, 0.5f).SetDelay(0.5f).SetUpdate(true);
    // The first argument is the game clock, held at zero, and the second is real time, which adds
    // up to 8 * 0.125 = 1 s.
    for (int i = 0; i < 8; ++i)
        engine.Update(0.0f, 0.125f);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_EQ(real.value, 1.0f);
    EXPECT_EQ(realDelayed.value, 1.0f);
    // The scaled tween is the one left, still waiting for game time.
    EXPECT_EQ(engine.Count(), 1);
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
    Prop<float> p{0.0f};
    Tween tw =
        engine.To(p.Get(), p.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Mark("done"));
    Run(0.5);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    // The fixture's clock moves on while the tween is held, so completion comes at 0.5 + 1.0 + 0.5
    // = 2.
    Run(1.0);
    EXPECT_EQ(p.value, 0.5f);
    tw.Play();
    Run(0.5);
    EXPECT_THAT(events, ElementsAre("done@2"));
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsFirstUpdate) {
    // The local now hides the fixture's clock of the same name; Mark still reads the clock, since
    // it is a member function.
    Prop<float> now{0.0f}, later{0.0f};
    engine.To(now.Get(), now.Set(), 3.0f, 0.0f).OnComplete(Mark("now"));
    engine.To(later.Get(), later.Set(), 3.0f, 0.0f).SetDelay(0.25f).OnComplete(Mark("later"));
    // A frame of zero length is enough to finish a tween without duration or delay. The fixture's
    // clock does not move here, hence "now@0".
    engine.Update(0.0f, 0.0f);
    EXPECT_EQ(now.value, 3.0f);
    EXPECT_EQ(later.sets, 0);
    Run(0.25);
    EXPECT_EQ(later.value, 3.0f);
    EXPECT_THAT(events, ElementsAre("now@0", "later@0.25"));
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensDuringUpdate) {
    Prop<float> a{0.0f}, b{0.0f}, c{0.0f}, d{0.0f};
    // Both handles are declared first because the callbacks capture them by reference before or
    // while they are assigned.
    Tween tc;
    Tween td;
    // This tween is created before c's and is updated first, so its first callback kills c before
    // c has written anything.
    engine.To(a.Get(), a.Set(), 1.0f, 0.5f).OnUpdate([&] { tc.Kill(); }).OnComplete([&] {
        events.push_back("a@" + Time());
        // Created at 0.5 s from inside the update, this tween lasts 0.5 s and completes at 1.
        // Adding to the engine in mid-update must not disturb the tweens being visited.
        engine.To(b.Get(), b.Set(), 1.0f, 0.5f).OnComplete(Mark("b"));
    });
    tc = engine.To(c.Get(), c.Set(), 1.0f, 1.0f); // killed by a's first update, before moving
    td = engine.To(d.Get(), d.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (d.value >= 0.25f)
            td.Kill(true); // completes itself from its own callback
    });
    td.OnComplete(Mark("d")).OnKill(Mark("d-kill"));
    Run(0.25);
    EXPECT_EQ(c.sets, 0);
    EXPECT_EQ(d.value, 1.0f);
    Run(1.0);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_THAT(events, ElementsAre("d@0.25", "d-kill@0.25", "a@0.5", "b@1"));
    EXPECT_EQ(engine.Count(), 0);

    // Killing everything from inside a callback, and updating re-entrantly, are safe.
    Prop<float> e{0.0f}, f{0.0f};
    // The inner Update would finish f if it ran. It is refused with a log entry instead, and
    // KillAll then removes f before its first write.
    engine.To(e.Get(), e.Set(), 1.0f, 1.0f).OnUpdate([&] {
        engine.Update(1.0f, 1.0f);
        engine.KillAll();
    });
    engine.To(f.Get(), f.Set(), 1.0f, 1.0f);
    Run(0.125);
    EXPECT_EQ(f.sets, 0);
    EXPECT_EQ(engine.Count(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update called from inside a tween callback"));
}

TEST_F(TweenTest, ThrowingCallbackStopsOnlyItsTween) {
    Prop<float> bad{0.0f}, good{0.0f};
    Tween tw = engine.To(bad.Get(), bad.Set(), 1.0f, 1.0f).SetId("boomer").OnUpdate([] {
        throw std::runtime_error("boom");
    });
    engine.To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter failed"); }, 1.0f,
              1.0f);
    // Created after the two throwing tweens, so it reaches its end only if the update carries on
    // past both exceptions.
    engine.To(good.Get(), good.Set(), 1.0f, 1.0f);
    Run(1.0);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(good.value, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    // The log entry quotes the id, which lets a reader find the tween that threw.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"boomer\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "setter failed"));
    EXPECT_EQ(engine.Count(), 0);
}

TEST_F(TweenTest, BadInputIsLoggedAndMadeSafe) {
    Prop<float> negative{0.0f}, looped{0.0f}, delayed{0.0f};
    engine.To(negative.Get(), negative.Set(), 2.0f, -1.0f);
    // A loop count below -1 is invalid and falls back to one loop, while -1 itself means endless.
    Tween l = engine.To(looped.Get(), looped.Set(), 2.0f, 1.0f).SetLoops(-5);
    engine.To(delayed.Get(), delayed.Set(), 2.0f, 0.5f).SetDelay(std::nanf(""));
    // An empty setter gives an inert handle and an error in the log rather than a failure on the
    // first write.
    Tween noSetter = engine.To(negative.Get(), Setter<float>{}, 1.0f, 1.0f);
    // Both frame times are invalid, one NaN and one negative. They must not reach the tween
    // clocks, or the delayed tween would miss its end at 0.5 s.
    engine.Update(std::nanf(""), -1.0f);
    EXPECT_EQ(negative.value, 2.0f); // a negative duration counts as zero
    EXPECT_EQ(l.Duration(), 1.0f);
    Run(0.5);
    EXPECT_EQ(delayed.value, 2.0f);
    EXPECT_FALSE(noSetter.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad duration"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad loop count"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad delay"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad frame time"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "getter and a setter"));
}

TEST_F(TweenTest, ElapsedAndDurationSkipTheDelay) {
    Prop<float> p{0.0f};
    Tween tw = engine.To(p.Get(), p.Set(), 1.0f, 1.0f).SetDelay(0.5f).SetLoops(2);
    EXPECT_EQ(tw.Duration(), 2.0f);
    EXPECT_EQ(tw.Duration(false), 1.0f);
    Run(0.25);
    EXPECT_EQ(tw.Elapsed(), 0.0f);
    // The clock is at 1.75, so 1.25 s have passed since the delay ended: one whole loop and 0.25
    // into the second. Passing false leaves finished loops out.
    Run(1.5);
    EXPECT_EQ(tw.Elapsed(), 1.25f);
    EXPECT_EQ(tw.Elapsed(false), 0.25f);
}

TEST_F(TweenTest, FreeFunctionsUseTheCurrentEngine) {
    Prop<float> p{0.0f};
    Tween tw = tween::To(p.Get(), p.Set(), 1.0f, 0.5f);
    EXPECT_EQ(engine.Count(), 1);
    Run(0.5);
    EXPECT_EQ(p.value, 1.0f);

    // Without a current engine the free functions log an error and return an inert handle or a
    // count of zero.
    TweenEngine::SetCurrent(nullptr);
    Tween none = tween::To(p.Get(), p.Set(), 5.0f, 0.5f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(tween::KillAll(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no current TweenEngine"));
    {
        TweenEngine scoped;
        TweenEngine::SetCurrent(&scoped);
    }
    EXPECT_EQ(TweenEngine::Current(), nullptr); // a destroyed engine is not left current
}

TEST_F(TweenTest, DestroyedEngineLeavesHandlesInert) {
    Prop<float> p{0.0f};
    Tween tw;
    {
        TweenEngine scoped;
        tw = scoped.To(p.Get(), p.Set(), 1.0f, 1.0f).OnKill(Mark("kill"));
        scoped.Update(0.125f, 0.125f);
    }
    // Read after the engine is gone, so the check covers the calls on the orphaned handle.
    const int sets = p.sets;
    tw.Kill(true);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(p.sets, sets);
    // The kill callback runs neither when the engine is destroyed nor on the later Kill.
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace engine::testing_tween
