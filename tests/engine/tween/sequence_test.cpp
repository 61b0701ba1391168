/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. A test builds the timeline first, then advances the engine and compares property
 * values and the order of events, each recorded as name and time. Building has to come first,
 * because a sequence refuses edits once it has started or is nested. Children belong to their
 * sequence: they are started, rewound, completed and killed through it.
 */
#include "engine/tween/tween_fixture.h"

namespace engine::testing_tween {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
protected:
    // Linear easing makes the expected values simple fractions, and the mark records when the
    // tween completes.
    Tween Move(Prop<float>& p, float to, float seconds, const std::string& name) {
        return engine.To(p.Get(), p.Set(), to, seconds)
            .SetEase(Ease::Linear)
            .OnComplete(Mark(name));
    }
};

TEST_F(SequenceTest, TimelinePlacesAppendJoinInsertIntervalsAndCallbacks) {
    Prop<float> a{0.0f}, b{0.0f}, c{0.0f};
    Sequence seq = engine.NewSequence();
    seq.Append(Move(a, 1.0f, 1.0f, "A"))         // 0 .. 1
        .Join(Move(b, 1.0f, 0.5f, "B"))          // 0 .. 0.5
        .AppendInterval(0.5f)                    // to 1.5
        .AppendCallback(Mark("call"))            // 1.5
        .Insert(0.25f, Move(c, 1.0f, 0.5f, "C")) // 0.25 .. 0.75
        .Append(Move(a, 3.0f, 1.0f, "D"))        // 1.5 .. 2.5, starts from A's end
        .InsertCallback(0.0f, Mark("first"));
    seq.OnComplete(Mark("seq"));
    // The appended parts add up to 1 + 0.5 + 1 = 2.5. The joined and inserted ones end earlier and
    // do not lengthen it.
    EXPECT_EQ(seq.Duration(), 2.5f);
    Run(0.25);
    EXPECT_EQ(c.sets, 1); // started at 0.25 on its start value
    EXPECT_EQ(c.value, 0.0f);
    Run(1.75);
    // At 2 s the tween has gone half of the way from 1 to 3. It reads its start value when its
    // turn comes, not when it is created, at which time the property was 0.
    EXPECT_FLOAT_EQ(a.value, 2.0f); // halfway through D
    Run(1.0);
    EXPECT_EQ(a.value, 3.0f);
    // Events carry the time at the end of the step that reached them, so the callback placed at 0
    // shows up at 0.125, after the first step. The sequence completes after its last child.
    EXPECT_THAT(events, ElementsAre("first@0.125", "B@0.5", "C@0.75", "A@1", "call@1.5", "D@2.5",
                                    "seq@2.5"));
    EXPECT_EQ(engine.Count(), 0);
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    Prop<float> a{0.0f};
    Sequence seq = engine.NewSequence();
    seq.Append(Move(a, 1.0f, 1.0f, "A")).PrependInterval(0.5f).SetDelay(0.25f);
    // The delay of 0.25 is not part of the duration, which is 0.5 + 1.
    EXPECT_EQ(seq.Duration(), 1.5f);
    // The tween starts at 0.25 + 0.5 = 0.75 s, so nothing may be written to the property by now.
    // It ends 1 s later, at 1.75.
    Run(0.625);
    EXPECT_EQ(a.sets, 0);
    Run(1.125);
    EXPECT_THAT(events, ElementsAre("A@1.75"));
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        float atOneAndAHalf;
        float final;
        // In the yoyo row the callback at 0 is crossed when leaving and again when coming back,
        // which makes 2. The one at the end sits on the turning point and fires once.
        int startCalls;
        int endCalls;
        int childCompletions;
    };
    const Case cases[] = {
        {"restart", LoopType::Restart, 3, 5.0f, 10.0f, 3, 3, 3},
        // Backwards, the callbacks fire again as they are crossed; the child does not
        // complete going back.
        {"yoyo", LoopType::Yoyo, 2, 5.0f, 0.0f, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenEngine e;
        Prop<float> x{0.0f};
        int starts = 0, ends = 0, childDone = 0, seqDone = 0;
        Sequence seq = e.NewSequence();
        seq.Append(e.To(x.Get(), x.Set(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
               ++childDone;
           }))
            .InsertCallback(0.0f, [&] { ++starts; })
            .AppendCallback([&] { ++ends; })
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++seqDone; });
        // 12 steps of 0.125 s reach 1.5 s, the middle of the second loop. Both rows give 5 there:
        // one is on its way up again, the other on its way back.
        for (int i = 0; i < 12; ++i)
            e.Update(0.125f, 0.125f);
        EXPECT_FLOAT_EQ(x.value, c.atOneAndAHalf);
        // Another 5 s go well past the end of the three loops, so the totals below are final and
        // extra calls would show.
        for (int i = 0; i < 40; ++i)
            e.Update(0.125f, 0.125f);
        EXPECT_EQ(x.value, c.final);
        EXPECT_EQ(starts, c.startCalls);
        EXPECT_EQ(ends, c.endCalls);
        EXPECT_EQ(childDone, c.childCompletions);
        EXPECT_EQ(seqDone, 1);
        EXPECT_EQ(e.Count(), 0);
    }
}

TEST_F(SequenceTest, RestartingLoopRewindsChildrenInReverseOrder) {
    Prop<float> x{0.0f};
    Sequence seq = engine.NewSequence();
    seq.AppendInterval(0.25f)
        .Append(Move(x, 5.0f, 0.5f, "up"))
        .Append(Move(x, 10.0f, 0.5f, "further"))
        .SetLoops(2);
    // One loop takes 1.25 s, so this is 0.125 s into the second, still inside the leading pause.
    // Undoing "further" first gives 5 and undoing "up" then gives 0. In the opposite order the
    // property would be left on 5.
    Run(1.375);
    EXPECT_EQ(x.value, 0.0f); // the second loop waits on the first start value, not on 5
    Run(0.25);
    // Now 0.375 s into the loop and 0.125 s into "up", a quarter of the way from 0 to 5.
    EXPECT_FLOAT_EQ(x.value, 1.25f);
    Run(1.0);
    EXPECT_EQ(x.value, 10.0f);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    Prop<float> a{0.0f}, b{0.0f};
    Sequence inner = engine.NewSequence();
    inner.Append(Move(a, 1.0f, 0.5f, "a")).Append(Move(b, 1.0f, 0.5f, "b"));
    inner.OnComplete(Mark("inner"));
    Sequence outer = engine.NewSequence();
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Mark("after"));
    // Appending hands the inner sequence over to the outer one, so the engine counts a single
    // top-level tween.
    EXPECT_EQ(engine.Count(), 1);
    EXPECT_EQ(outer.Duration(), 1.25f);
    Run(2.0);
    // Three events share the time 1.25 and must come from the inside out: the last child, the
    // inner sequence, then the callback placed after it.
    EXPECT_THAT(events, ElementsAre("a@0.75", "b@1.25", "inner@1.25", "after@1.25"));
}

TEST_F(SequenceTest, KillStopsChildrenAndKillCompleteRunsEverything) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "kill complete" : "kill");
        TweenEngine e;
        events.clear();
        Prop<float> a{0.0f}, b{0.0f};
        Sequence seq = e.NewSequence();
        seq.Append(e.To(a.Get(), a.Set(), 1.0f, 1.0f).OnComplete(Mark("A")).OnKill(Mark("A-kill")))
            .AppendCallback(Mark("call"))
            .Append(e.To(b.Get(), b.Set(), 1.0f, 1.0f).OnComplete(Mark("B")));
        seq.OnComplete(Mark("seq")).OnKill(Mark("seq-kill"));
        // Stops halfway through the first tween, so the second has not started and the callback
        // between them has not fired.
        e.Update(0.5f, 0.5f);
        seq.Kill(complete);
        // Remembered so that the updates below can prove that nothing writes to the properties
        // after the kill.
        const int setsA = a.sets, setsB = b.sets;
        for (int i = 0; i < 10; ++i)
            e.Update(0.5f, 0.5f);
        EXPECT_EQ(a.sets, setsA);
        EXPECT_EQ(b.sets, setsB);
        if (complete) {
            EXPECT_EQ(a.value, 1.0f);
            EXPECT_EQ(b.value, 1.0f);
            // Completing runs the remaining timeline in order before any kill callback. The times
            // are all 0 because the marks use the clock of the fixture's engine, and this test
            // advances its own.
            EXPECT_THAT(events,
                        ElementsAre("A@0", "call@0", "B@0", "seq@0", "A-kill@0", "seq-kill@0"));
        } else {
            EXPECT_LT(a.value, 1.0f);
            EXPECT_EQ(b.sets, 0);
            EXPECT_THAT(events, ElementsAre("A-kill@0", "seq-kill@0"));
        }
    }
}

TEST_F(SequenceTest, InvalidEditsAreRefusedWithAWarning) {
    Prop<float> p{0.0f};
    Tween started = engine.To(p.Get(), p.Set(), 1.0f, 1.0f);
    // A step of zero length is enough to start a tween.
    engine.Update(0.0f, 0.0f); // `started` reads its start value
    Sequence seq = engine.NewSequence();
    Tween fresh = engine.To(p.Get(), p.Set(), 1.0f, 0.5f);
    Tween endless = engine.To(p.Get(), p.Set(), 1.0f, 1.0f).SetLoops(-1);

    seq.Append(started);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already started"));
    seq.Append(seq);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "to itself"));
    seq.Append(Tween{});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "empty or finished"));
    // The negative pause adds nothing and the NaN position becomes 0, so the duration is just the
    // 0.5 s of the inserted tween.
    seq.AppendInterval(-1.0f).Insert(std::nanf(""), fresh);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad time"));
    EXPECT_EQ(seq.Duration(), 0.5f); // inserted at 0 instead

    Sequence other = engine.NewSequence();
    other.Append(fresh);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already in a sequence"));
    // A child cannot be killed or delayed by itself, since that would disturb the timeline. Both
    // calls leave it active.
    fresh.Kill();
    fresh.SetDelay(2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "controlled by its sequence"));
    EXPECT_TRUE(fresh.IsActive());

    Sequence holder = engine.NewSequence();
    holder.Append(seq);
    // Being nested locks the timeline even though it has not started, because the parent has
    // already placed it by its length.
    seq.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "once started or nested"));
    EXPECT_EQ(seq.Duration(), 0.5f);
    seq.Append(endless); // refused: seq is nested now
    other.Append(endless);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "endless loops inside a sequence play once"));
    // The refused tween added nothing, and the endless one counts as a single pass of 1 s.
    EXPECT_EQ(other.Duration(), 1.0f);
    engine.KillAll();
}

TEST_F(SequenceTest, HugeStepOverAnEndlessLoopDoesNotHang) {
    Prop<float> x{0.0f};
    int calls = 0;
    Sequence seq = engine.NewSequence();
    seq.Append(engine.To(x.Get(), x.Set(), 1.0f, 0.001f))
        .AppendCallback([&] { ++calls; })
        .SetLoops(-1);
    // One step covers about a billion loops of 0.001 s. Playing each of them would take far too
    // long, so the test only asks for some callbacks, a sequence that is still active and a value
    // in range.
    engine.Update(1e6f, 1e6f);
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_GE(x.value, 0.0f);
    EXPECT_LE(x.value, 1.0f);
}

} // namespace
} // namespace engine::testing_tween
