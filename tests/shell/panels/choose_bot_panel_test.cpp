// The bot strength slider.
#include "panels_fixture.h"

namespace shell_test {
namespace {

// Strengths sit at 0, 0.5 and 1 on the slider, and a value between two of them maps to the lower
// one: 0.49 is still Easy and 0.99 still Normal. Values outside the range end at the nearest
// strength, and NaN counts as Easy. The panel tests below build on this mapping, with a slider
// that first settles on a strength and then updates the manager, the label and the colours.
TEST(BotStrength, SliderValueMapsToStrengthByTruncation) {
    struct Case {
        float value;
        BotState want;
    };
    for (Case c :
         {Case{0.0f, BotState::Easy}, Case{0.49f, BotState::Easy}, Case{0.5f, BotState::Normal},
          Case{0.99f, BotState::Normal}, Case{1.0f, BotState::Hard}, Case{-3.0f, BotState::Easy},
          Case{7.0f, BotState::Hard}, Case{std::nanf(""), BotState::Easy}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Brimo::StrengthForSliderValue(c.value), c.want);
    }
    // Going from strength to slider position and back must lose nothing, or reopening the panel
    // would change the chosen strength.
    for (BotState s : {BotState::Easy, BotState::Normal, BotState::Hard})
        EXPECT_EQ(Brimo::StrengthForSliderValue(Brimo::SliderValueFor(s)), s);
}

class BotPanel : public PanelsWorld {
protected:
    // The mode and the one-player flag are set before the event because the panel is opened for
    // whatever the manager holds; the short run lets the opening take effect.
    void Open() {
        manager->currentMode = ModeGameSheet::Get(1);
        manager->PvsP = false;
        hub->OpenChooseBot.Invoke();
        Run(0.05f);
    }
    engine::ui::Slider& slider() { return *bot->stateBotScrollbar; }
};

TEST_F(BotPanel, SliderRestsOnAStrengthAndSetsItsLabelAndColour) {
    Open();
    ASSERT_TRUE(Shown(bot));
    struct Case {
        float value, restsOn;
        BotState state;
        const char* label;
    };
    // The slider settles on the nearest step, and the strength comes from where it settled. At 0.8
    // it rests on 1.0 and gives Hard, although the mapping alone would truncate 0.8 to Normal. The
    // last row goes back down to show that label, fill and colour follow in both directions.
    for (Case c :
         {Case{0.2f, 0.0f, BotState::Easy, "Easy"}, Case{0.5f, 0.5f, BotState::Normal, "Normal"},
          Case{0.7f, 0.5f, BotState::Normal, "Normal"}, Case{0.8f, 1.0f, BotState::Hard, "Hard"},
          Case{0.1f, 0.0f, BotState::Easy, "Easy"}}) {
        SCOPED_TRACE(c.value);
        slider().SetValue(c.value);
        EXPECT_FLOAT_EQ(slider().value(), c.restsOn);
        EXPECT_EQ(manager->botState, c.state);
        EXPECT_EQ(bot->stateText->text, c.label);
        EXPECT_FLOAT_EQ(bot->fill->fillAmount, c.restsOn);
        EXPECT_EQ(bot->playImg->color, bot->GradientAt(c.restsOn));
    }
    // A press near the slider's right end is the hardest bot.
    engine::ui::UiSystem::Current()->UpdateLayout();
    // The rectangle is read after the layout update so that the tap uses current screen
    // coordinates. A press at 0.9 of the width is nearer to 1.0 than to 0.5.
    const auto r = engine::ui::RectOf(slider().object()).screenRect();
    TapAt({r.x + r.w * 0.9f, r.y + r.h * 0.5f});
    EXPECT_EQ(manager->botState, BotState::Hard);
}

TEST_F(BotPanel, OpensShowingTheStrengthThatWillBePlayed) {
    Open();
    slider().SetValue(1.0f);
    ASSERT_EQ(manager->botState, BotState::Hard);
    bot->Close();
    // Next on the result panel resets the strength without the slider.
    manager->botState = BotState::Easy;
    Open();
    EXPECT_EQ(Brimo::StrengthForSliderValue(slider().value()), BotState::Easy);
    EXPECT_EQ(bot->stateText->text, "Easy");
    // Opening must move the slider to the manager's strength and not the other way round, or the
    // slider's old Hard position would overwrite Easy.
    EXPECT_EQ(manager->botState, BotState::Easy);
    // A slider already on the strength stays where the player left it.
    bot->steps = 0;
    // With no steps the slider can rest at 0.7, which maps to Normal. The reopened panel finds
    // that strength already set and must not pull the slider to 0.5.
    slider().SetValue(0.7f);
    bot->Close();
    Open();
    EXPECT_FLOAT_EQ(slider().value(), 0.7f);
}

TEST_F(BotPanel, PlayStartsTheMatchAgainstTheBotAtTheChosenStrength) {
    Open();
    slider().SetValue(0.5f);
    Tap(bot->playBtn.get());
    EXPECT_FALSE(manager->PvsP);
    EXPECT_EQ(manager->botState, BotState::Normal);
    EXPECT_TRUE(Shown(loadingBar));
    EXPECT_FALSE(Shown(bot));
    // Long enough for the loading bar to finish, so that the match start has reached the run
    // report.
    Run(3.3f);
    // Keeps the report lines that begin with the tag; searching backwards from position 0 can
    // match nowhere but at the start of the line.
    const auto starts = [] {
        std::vector<std::string> out;
        for (const auto& l : engine::RunReport::Lines())
            if (l.rfind("match-start", 0) == 0)
                out.push_back(l);
        return out;
    }();
    // Exactly one line, so a single tap on play cannot have started two matches.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].find("rival=bot level=normal"), std::string::npos);
}

TEST_F(BotPanel, TournamentBackClosesAndTellsTheTournamentOnce) {
    auto* tour = Find<Brimo::ChooseBotTourPanel>();
    ASSERT_NE(tour, nullptr);
    int closed = 0;
    // Subscribed before the panel opens, so a close event raised too early would also be counted
    // and break the final check for 1.
    hub->OnCloseGameTournament.Add([&] { ++closed; });
    hub->OpenChooseBotTournament.Invoke();
    Run(0.05f);
    ASSERT_TRUE(Shown(tour));
    Tap(tour->backBtn.get());
    EXPECT_FALSE(Shown(tour));
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace shell_test
