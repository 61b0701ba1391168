/*
 * Plays the four finger chooser modes with pushed pointer events and frames, and checks when a
 * countdown starts, what it highlights, what it decides and how the mode returns to waiting. A
 * typical test opens a mode, may pick a result on the dropdown, puts fingers down, lets the
 * automatic start fall after 2 s and runs frames until isGameOver. Classic waits for its start
 * button, so its tests call StartGame instead. Decisions are read from the markers: one that a
 * decision hides drops out of Shown but stays in Markers.
 */
#include "finger_chooser_fixture.h"

#include "engine/input/monkey.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <set>

namespace finger_test {
namespace {

// ---- start rules per mode --------------------------------------------------------

struct PlayableCase {
    const char* templateName;
    int fewest; // fingers a start needs with the default result
};

class Playable : public FingerWorld, public ::testing::WithParamInterface<PlayableCase> {};

// Tests both sides of the limit in one match. For Homograft, two fingers must wait and the third
// must start the countdown.
TEST_P(Playable, TooFewFingersWaitAndEnoughFingersDecide) {
    const PlayableCase c = GetParam();
    Open(c.templateName);
    ASSERT_NE(mode, nullptr);
    const bool classic = dynamic_cast<UIClassic*>(mode) != nullptr;

    Fingers(c.fewest - 1);
    EXPECT_EQ(static_cast<int>(Markers().size()), c.fewest - 1);
    if (classic)
        mode->StartGame();
    // Longer than the 2 s automatic start, so a wrong start would have happened by now.
    Run(2.5f);
    EXPECT_FALSE(mode->isGameStarted) << "started with too few fingers";

    Down(c.fewest);
    if (classic)
        mode->StartGame();
    Run(2.1f);
    EXPECT_TRUE(mode->isGameStarted);
    RunUntilOver();
    ASSERT_TRUE(mode->isGameOver);
    const auto shown = Shown();
    if (classic) {
        // Checked for Classic alone, because the number of chosen markers differs between the
        // modes.
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), Chosen), 1);
    }
    EXPECT_FALSE(shown.empty());
    // The end's buttons stay clear of the tallest bottom banner, a collapsible one.
    constexpr float kTallestBanner = 220.0f;
    // Brings the layout up to date before the rectangles are read. Their y is the lower edge,
    // counted up from the bottom of the screen where the banner sits.
    engine::ui::UiSystem::Current()->UpdateLayout();
    int buttons = 0;
    for (auto* b : game->GetComponentsInChildren<engine::ui::Button>()) {
        if (!b->object().activeInHierarchy())
            continue;
        SCOPED_TRACE(b->object().name());
        ++buttons;
        EXPECT_GE(engine::ui::RectOf(b->object()).screenRect().y, kTallestBanner);
    }
    // Without this, a screen with no active button would pass the loop with nothing checked.
    EXPECT_GT(buttons, 0) << "no way on from the end";
}

INSTANTIATE_TEST_SUITE_P(Modes, Playable,
                         ::testing::Values(PlayableCase{"FingerChooserClassic", 2},
                                           PlayableCase{"FingerChooserChooser", 2},
                                           PlayableCase{"FingerChooserHomograft", 3},
                                           PlayableCase{"FingerChooserRanking", 2}));

// ---- finger tracking -------------------------------------------------------------

TEST_F(FingerWorld, MarkersFollowFingersAndVanishWhenLifted) {
    Open("FingerChooserChooser");
    Fingers(2);
    ASSERT_EQ(Markers().size(), 2u);
    world().input().Push({1, engine::PointerEvent::Move, {700.0f, 900.0f}});
    world().Frame(kFrame);
    const glm::vec2 at = Markers()[0]->GetComponent<engine::ui::RectTransform>()->anchoredPosition;
    EXPECT_FLOAT_EQ(at.x, 700.0f);
    EXPECT_FLOAT_EQ(at.y, 900.0f);
    // The lift is reported at the finger's first spot, not at 700, 900. The marker still goes, as
    // it is matched by pointer and not by position.
    Up(1);
    EXPECT_EQ(Markers().size(), 1u);

    // A finger on the results dropdown gets no marker.
    world().input().Push({9, engine::PointerEvent::Down, {740.0f, 1770.0f}});
    world().Frame(kFrame);
    EXPECT_EQ(Markers().size(), 1u);
}

TEST_F(FingerWorld, AFingerIdPastTheColourListWrapsAroundIt) {
    auto* m = Open("FingerChooserChooser");
    m->colors = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 1, 0, 1)};
    // Pointers count from 1 but marker keys from 0, so pointer 3 gets key 2, and 2 mod 2 picks
    // colour 0.
    Fingers(3);
    ASSERT_EQ(Markers().size(), 3u);
    // Finger ids 0, 1, 2: the third takes the first colour again.
    EXPECT_EQ(mode->Marker(2)->color(), mode->colors[0]);
    EXPECT_EQ(mode->Marker(1)->color(), mode->colors[1]);
}

// ---- auto start -----------------------------------------------------------------

TEST_F(FingerWorld, AutoStartFallsTwoSecondsAfterTheLastNewFingerNotMovedByALift) {
    Open("FingerChooserRanking");
    Down(1);
    Run(0.5f);
    Down(2);
    Run(0.5f);
    Down(3); // the last new finger
    Run(0.6f);
    Up(2); // lifted before the 2 s are up
    // With the frames spent in Down and Up, this ends 1.95 s after the third finger, and the next
    // 0.1 s crosses the 2 s mark. A timer running from the first finger would have started
    // already, and one restarted by the lift would start too late.
    Run(2.0f - 0.6f - 2 * kFrame - 0.05f);
    EXPECT_FALSE(mode->isGameStarted);
    Run(0.1f);
    EXPECT_TRUE(mode->isGameStarted);
    RunUntilOver();
    ASSERT_TRUE(mode->isGameOver);
    // Ranking hides no marker, so the two fingers left of three are both shown.
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(FingerWorld, TooFewFingersShowTheNoticeAndTheNextFingerArmsTheStartAgain) {
    Open("FingerChooserChooser");
    // Two winners need at least three fingers, so the two put down next are one short.
    Choose(2);
    Fingers(2);
    Run(2.1f);
    EXPECT_FALSE(mode->isGameStarted);
    auto* notice = game->GetComponentInChildren<VYX_NotificationYourTouch>(true);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->object().activeSelf());
    Run(2.1f);
    EXPECT_FALSE(notice->object().activeSelf()) << "the notice shows for 2 s";
    Down(3);
    Run(2.1f);
    EXPECT_TRUE(mode->isGameStarted);
}

TEST_F(FingerWorld, TheIdleHintShowsEveryTwentySecondsWhileNoFingerIsDown) {
    Open("FingerChooserRanking");
    // The argument true includes inactive objects, which the hint is until its time comes.
    auto* hint = game->GetComponentInChildren<VYX_TapToFinger>(true);
    ASSERT_NE(hint, nullptr);
    Run(19.9f);
    EXPECT_FALSE(hint->object().activeSelf());
    Run(0.2f);
    EXPECT_TRUE(hint->object().activeSelf());
    Run(2.0f);
    EXPECT_FALSE(hint->object().activeSelf());
    Down(1); // a finger on the screen: the next round of the hint stays quiet
    // Ends about 40.1 s after opening, just past the moment when the second hint would appear.
    Run(18.0f);
    EXPECT_FALSE(hint->object().activeSelf());
}

// ---- countdown -------------------------------------------------------------------

TEST_F(FingerWorld, CountdownShowsNineHighlightsNeverTheSameTwiceAndDecidesAt7_1s) {
    // With two markers the highlight has to alternate, while four leave it a choice at each step.
    for (int fingers : {2, 4}) {
        SCOPED_TRACE(fingers);
        if (game)
            world().Destroy(game);
        Open("FingerChooserClassic");
        Fingers(fingers);
        mode->StartGame();
        ASSERT_TRUE(mode->isGameStarted);
        std::vector<const TouchItem*> visits;
        const TouchItem* lit = nullptr;
        float t = 0.0f;
        while (!mode->isGameOver && t < 10.0f) {
            world().Frame(kFrame);
            t += kFrame;
            const TouchItem* now = nullptr;
            for (TouchItem* m : Markers())
                if (m->shown(m->temporary))
                    now = m;
            // A frame with nothing lit resets lit to null, so a marker that goes dark and lights
            // up again counts as a second visit. The comparison of neighbours below then catches
            // the repeat.
            if (now && now != lit)
                visits.push_back(now);
            lit = now;
        }
        ASSERT_TRUE(mode->isGameOver);
        EXPECT_NEAR(t, 7.1f, 2 * kFrame);
        ASSERT_EQ(visits.size(), 9u);
        for (size_t i = 1; i < visits.size(); ++i)
            EXPECT_NE(visits[i], visits[i - 1]) << "highlight " << i;
        // Lifts the fingers so that the next round can put the same pointers down again.
        for (int f = 1; f <= fingers; ++f)
            Up(f);
    }
}

TEST_F(FingerWorld, ASingleLiveMarkerKeepsTheHighlightInsteadOfStalling) {
    Open("FingerChooserClassic");
    Fingers(2);
    mode->StartGame();
    // A marker lost after the playable check: the highlight has one marker left.
    Run(1.05f);
    // Lifting a finger would not do here, because markers stay during the countdown. Destroying
    // the object takes one away.
    world().Destroy(&Markers()[0]->object());
    // RunUntilOver gives up after 12 s, so a stalled highlight fails the next check and does not
    // hang the test.
    RunUntilOver();
    EXPECT_TRUE(mode->isGameOver);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Chosen(Shown()[0]));
}

TEST_F(FingerWorld, TooFewMarkersAtTheFirstSecondFallBackToWaiting) {
    Open("FingerChooserChooser");
    Fingers(2);
    Run(2.1f);
    ASSERT_TRUE(mode->isGameStarted);
    // Both fingers are lifted first, so no finger is down when the mode falls back to waiting.
    // Destroying one marker then leaves one of the two that the mode needs.
    Up(1);
    Up(2);
    world().Destroy(&Markers()[0]->object());
    Run(1.0f);
    EXPECT_FALSE(mode->isGameStarted);
    EXPECT_TRUE(mode->touchPairs.empty());
    EXPECT_TRUE(Dropdown()->interactable);
    // Longer than the 7.1 s countdown, so one that had secretly run on would have decided by now.
    Run(8.0f);
    EXPECT_FALSE(mode->isGameOver);
}

TEST_F(FingerWorld, FingersLiftedDuringTheCountdownKeepTheirMarkers) {
    Open("FingerChooserChooser");
    Fingers(3);
    Run(2.1f);
    ASSERT_TRUE(mode->isGameStarted);
    Up(1);
    Up(2);
    EXPECT_EQ(Markers().size(), 3u);
    // Takes the countdown past its first second, up to which it can still fall back to waiting
    // with the dropdown open.
    Run(1.0f);
    EXPECT_FALSE(Dropdown()->interactable) << "locked once the countdown is under way";
    RunUntilOver();
    EXPECT_TRUE(mode->isGameOver);
}

// ---- decisions -------------------------------------------------------------------

TEST_F(FingerWorld, ChooserWithNWinnersAndNPlusOneFingersHidesOneMarker) {
    Open("FingerChooserChooser");
    Choose(2);
    Fingers(3);
    Run(2.1f);
    RunUntilOver();
    ASSERT_TRUE(mode->isGameOver);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    for (TouchItem* m : shown)
        EXPECT_TRUE(Chosen(m));
    // The loser's marker is deactivated, not removed, so it still counts here.
    EXPECT_EQ(Markers().size(), 3u);
}

// Each group gets the whole quotient and the first ones take one extra until the remainder is
// used: 7 in 3 is 2 each with 1 left, giving 3, 2, 2. Zero groups or a negative total give an
// empty list.
TEST(FingerGroups, GroupSizesSpreadTheRemainderOverTheFirstGroups) {
    struct Case {
        int total, groups;
        std::vector<int> sizes;
    } cases[] = {{7, 3, {3, 2, 2}}, {5, 2, {3, 2}}, {3, 1, {3}}, {3, 2, {2, 1}},
                 {6, 3, {2, 2, 2}}, {4, 0, {}},     {-1, 2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " in " + std::to_string(c.groups));
        EXPECT_EQ(UIClassicHomograft::CalculateGroupSizes(c.total, c.groups), c.sizes);
    }
}

TEST_F(FingerWorld, HomograftJoinsEachGroupInItsColour) {
    struct Case {
        int groups, fingers;
        std::vector<int> sizes;
    } cases[] = {{2, 5, {3, 2}}, {2, 3, {2, 1}}, {3, 4, {2, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fingers) + " in " + std::to_string(c.groups));
        if (game)
            world().Destroy(game);
        auto* m = Open<UIClassicHomograft>("FingerChooserHomograft");
        Choose(c.groups);
        Fingers(c.fingers);
        Run(2.1f);
        RunUntilOver();
        ASSERT_TRUE(m->isGameOver);
        // One line per member: a loop per group (a lone member's line has no length).
        EXPECT_EQ(m->lines.size(), static_cast<size_t>(c.fingers));
        // Counts the shown markers by exact colour. A marker in a colour outside the chosen groups
        // is counted nowhere, so the totals would then come out short.
        std::vector<int> perColour(static_cast<size_t>(c.groups), 0);
        for (TouchItem* item : Shown())
            for (int g = 0; g < c.groups; ++g)
                if (item->color() == m->colors[static_cast<size_t>(g)])
                    ++perColour[static_cast<size_t>(g)];
        EXPECT_EQ(perColour, c.sizes);
        size_t line = 0;
        for (int g = 0; g < c.groups; ++g)
            for (int k = 0; k < c.sizes[static_cast<size_t>(g)]; ++k, ++line) {
                auto* image = m->lines[line]->GetComponent<engine::ui::Image>();
                // The conversion to vec3 drops alpha, so a line may differ from its group's colour
                // in transparency.
                EXPECT_EQ(glm::vec3(image->color), glm::vec3(m->colors[static_cast<size_t>(g)]));
            }
        for (int f = 1; f <= c.fingers; ++f)
            Up(f);
    }
}

TEST_F(FingerWorld, RankingGivesEveryRankOnceInTheColourOfItsRank) {
    auto* m = Open("FingerChooserRanking");
    Fingers(4);
    Run(2.1f);
    RunUntilOver();
    ASSERT_TRUE(m->isGameOver);
    std::set<int> ranks;
    for (TouchItem* item : Shown()) {
        ASSERT_TRUE(item->rankText);
        const int rank = std::stoi(item->rankText->text);
        ranks.insert(rank);
        // Ranks count from 1 and colours from 0, so rank 1 takes colors[0].
        EXPECT_EQ(item->color(), m->colors[static_cast<size_t>(rank - 1)]);
        EXPECT_TRUE(item->shown(item->win));
    }
    // A set drops duplicates, so a rank given twice among the four markers would leave it one
    // entry short.
    EXPECT_EQ(ranks, (std::set<int>{1, 2, 3, 4}));
}

// ---- end screen, replay, next ---------------------------------------------------

TEST_F(FingerWorld, ReplayClearsTheResultReshufflesColoursAndKeepsTheChoice) {
    auto* m = Open<UIClassicHomograft>("FingerChooserHomograft");
    Choose(3);
    Fingers(4);
    Run(2.1f);
    RunUntilOver();
    ASSERT_TRUE(m->isGameOver);
    auto* panel = game->GetComponentInChildren<VYX_EndGamePanel>(true);
    ASSERT_NE(panel, nullptr);
    Run(2.9f);
    EXPECT_FALSE(panel->object().activeSelf()) << "the end panel waits 3 s";
    // Reaches 4.1 s after the decision: the panel opens at 3 s, and the rest gives it time to
    // reach its end position and accept input.
    Run(1.2f);
    ASSERT_TRUE(panel->object().activeSelf());
    EXPECT_TRUE(panel->canvasGroup->interactable);
    EXPECT_FLOAT_EQ(panel->bg->anchoredPosition.y, VYX_EndGamePanel::kBgEndY);
    // Back leaves through the spin-wheel exit, which opens the section's page.
    int spinPages = 0;
    hub->OpenSpinWheel.Add([&spinPages] { ++spinPages; });
    panel->backButton->onClick.Invoke();
    EXPECT_EQ(spinPages, 1);

    const auto before = m->colors;
    // The fingers go up before the reset, so none is left to make a new marker in the frame that
    // follows.
    for (int f = 1; f <= 4; ++f)
        Up(f);
    m->ResetGame();
    world().Frame(kFrame);
    EXPECT_FALSE(m->isGameStarted);
    EXPECT_FALSE(m->isGameOver);
    EXPECT_TRUE(m->touchPairs.empty());
    EXPECT_TRUE(m->lines.empty());
    EXPECT_FALSE(panel->object().activeSelf());
    // Together with the permutation check, this shows that the order changed while the colours
    // themselves stayed the same.
    EXPECT_NE(m->colors, before);
    EXPECT_TRUE(
        std::is_permutation(before.begin(), before.end(), m->colors.begin(), m->colors.end()));
    EXPECT_EQ(m->results->GetResult(), 3);
    // The dropdown's value is an index into its options, so the text is compared and not the
    // number.
    EXPECT_EQ(Dropdown()->options[static_cast<size_t>(Dropdown()->value())].text, "3");
    EXPECT_TRUE(Dropdown()->interactable);
}

TEST_F(FingerWorld, NextAndBackLeaveThroughTheSpinWheelExits) {
    Open("FingerChooserClassic");
    Fingers(2);
    mode->StartGame();
    RunUntilOver();
    world().Frame(kFrame);
    auto* next = game->Find("Canvas/NextRandomBtn");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());
    next->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Run(0.2f);
    const auto shown = ads.Interstitials();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "SpinWheel"), shown.end());
    ASSERT_TRUE(manager->currentMode);
    // The fixture opened this tool under id 87, so another id shows that the button moved on.
    EXPECT_NE(manager->currentMode->idPrefab, 87) << "the next tool of the rotation starts";
}

// ---- robustness ------------------------------------------------------------------

TEST_F(FingerWorld, SeededRandomTouchesForAMinuteLogNoError) {
    for (const char* name : {"FingerChooserClassic", "FingerChooserChooser",
                             "FingerChooserHomograft", "FingerChooserRanking"}) {
        SCOPED_TRACE(name);
        if (game)
            world().Destroy(game);
        Open(name);
        // Cleared after opening, so the error count covers the touches and not the loading of the
        // mode.
        log().Clear();
        engine::Monkey monkey(11, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
        bool decided = false;
        // 3600 frames make the minute, so 600 frames are 10 s.
        for (int i = 0; i < 60 * 60; ++i) {
            monkey.Step(world().input(), kFrame);
            // Every 10 s three fingers rest long enough for a start, at seeded spots.
            for (int f = 0; f < 3; ++f) {
                // Each of the three fingers keeps one id through the run, so its lift matches its
                // press. A press at frame 0 is lifted at frame 540, 9 s later, well past the 2 s
                // wait for a start.
                const int pointer = 500 + f;
                if (i % 600 == 0)
                    world().input().Push({pointer,
                                          engine::PointerEvent::Down,
                                          {engine::Random::Range(100.0f, 980.0f),
                                           engine::Random::Range(300.0f, 1500.0f)}});
                else if (i % 600 == 540)
                    world().input().Push({pointer, engine::PointerEvent::Up, {540.0f, 900.0f}});
            }
            if (i % 600 == 60 && !mode->isGameStarted)
                mode->StartGame(); // Classic waits for its start button
            world().Frame(kFrame);
            // Remembered across frames, because the reset just below clears isGameOver at once so
            // that further rounds can run.
            decided = decided || mode->isGameOver;
            if (mode->isGameOver)
                mode->ResetGame();
        }
        // Lifts what the monkey still holds, and the frame after it handles those events before
        // the next mode opens.
        monkey.ReleaseAll(world().input());
        world().Frame(kFrame);
        EXPECT_TRUE(decided);
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
        for (const auto& l : log().lines())
            if (l.level == engine::LogLevel::Error)
                ADD_FAILURE() << l.text;
    }
}

} // namespace
} // namespace finger_test
