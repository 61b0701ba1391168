// Whole fishing matches on the authored template: the bot at each level against
// seeded random fingers on the red half, played to a result.
#include "unfair_fishing_fixture.h"

#include "engine/input/monkey.h"

namespace fishing_test {
namespace {

class FishingMatch : public FishingWorld, public ::testing::WithParamInterface<BotState> {};

TEST_P(FishingMatch, TheBotAgainstRandomFingersPlaysTheShortMatchToAResult) {
    Play(false, GetParam(), true, "UnfairFishing");
    engine::Monkey monkey(1, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(manager->gameState, GameState::END);
    const auto ends = ReportLines("match-end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].find("winner=None"), std::string::npos);
    EXPECT_TRUE(controller->redPlayerScore >= 10 || controller->bluePlayerScore >= 10);
    // The bot's win came through the revive offer, never straight.
    if (Saw("end P2")) {
        EXPECT_FALSE(offers.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FishingMatch,
                         ::testing::Values(BotState::Easy, BotState::Normal, BotState::Hard));

} // namespace
} // namespace fishing_test
