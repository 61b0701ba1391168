// Whole mini-golf matches on the authored template: the bot against seeded random
// fingers on the red half, and two players putting straight at the hole, each
// played to a result.
#include "mini_golf_fixture.h"

#include "engine/input/monkey.h"

namespace mini_golf_test {
namespace {

class MiniGolfMatch : public MiniGolfWorld {
protected:
    // Frames until the match ends, pressing Continue in every pause and closing
    // any revive offer; `fingers` puts this frame's touches in.
    template <class Fingers> void PlayOut(float seconds, Fingers fingers) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames && manager->gameState != GameState::END; ++i) {
            PressContinue();
            if (!offers.empty() && Popup() && Popup()->IsShowing())
                Popup()->OnClickClose();
            fingers(i);
            world().Frame(kFrame);
        }
    }
};

TEST_F(MiniGolfMatch, TheBotAgainstRandomFingersPlaysToAResultThroughTheReviveOffer) {
    Play(false, BotState::Hard);
    engine::Monkey monkey(1, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(manager->gameState, GameState::END);
    const auto ends = ReportLines("match-end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].find("winner=None"), std::string::npos);
    EXPECT_GT(Bot()->shotsTaken(), 0);
    if (Saw("end P2")) {
        EXPECT_FALSE(offers.empty()); // the bot's win came through the offer
    }
}

TEST_F(MiniGolfMatch, TwoPlayersPuttingStraightAtTheHoleEndWithALeadOfTwoOrAtTheCap) {
    Play(true);
    // Each side on turn pulls straight back from its hole, hard enough to reach it.
    for (int shot = 0; shot < 60 && manager->gameState != GameState::END; ++shot) {
        if (!WaitForAim())
            break;
        const float away = controller->PlayerTurn == GamePlayer::P1 ? -1.0f : 1.0f;
        Pull({0.0f, away * 4.0f});
        for (int i = 0; i < 900 && Ball()->checking(); ++i)
            world().Frame(kFrame);
    }
    ASSERT_EQ(manager->gameState, GameState::END);
    const int red = controller->redPlayerScore, blue = controller->bluePlayerScore;
    // Both putt alike, so the match may run to the cap before anyone leads by two.
    EXPECT_NE(red, blue);
    EXPECT_TRUE(std::abs(red - blue) >= 2 || std::max(red, blue) == controller->maxScore);
    EXPECT_EQ(Count(red > blue ? "end P1" : "end P2"), 1);
    EXPECT_TRUE(offers.empty());
}

} // namespace
} // namespace mini_golf_test
