#pragma once
// Whole matches a reflex duel must finish through the shell's own start path:
// the bot against monkey fingers on red's half, and two players' fingers on both
// halves, each in the shorter match and ending once at the winner's target. A
// game's fixture (a games_test::MatchWorld) is the base.
#include "games/match_fixture.h"

#include "engine/input/monkey.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace reflex_test {

struct BotLevel {
    BotState level;
    std::uint64_t seed;
};

inline auto EveryLevel() {
    return ::testing::Values(BotLevel{BotState::Easy, 1}, BotLevel{BotState::Normal, 2},
                             BotLevel{BotState::Hard, 3});
}

template <class World> class MatchOutcomes : public World {
protected:
    // A bot win goes through the revive offer first; the offers are closed.
    void BotMatchEndsAtTarget(BotLevel bot, int target) {
        engine::Monkey monkey(bot.seed, {{{0, 0}, {1080, 959}}});
        this->manager->UseReduceWinPoint = true;
        this->Start(1, false, bot.level);
        this->MonkeyPlay(monkey, 900.0f, true);
        ASSERT_EQ(this->Count("end P1") + this->Count("end P2"), 1);
        ASSERT_EQ(this->ReportLines("match-end").size(), 1u);
        const bool blue = this->Count("end P2") == 1;
        if (blue) {
            EXPECT_FALSE(this->offers.empty()) << "a bot win goes through the offer";
        }
        EXPECT_EQ(
            this->games_test::MatchWorld::Reported(blue ? GamePlayer::P2 : GamePlayer::P1, -1),
            target);
    }

    void FriendMatchEndsAtTarget(int target) {
        engine::Monkey monkey(7, {{{0, 0}, {1080, 1920}}});
        this->manager->UseReduceWinPoint = true;
        this->Start(1, true);
        this->MonkeyPlay(monkey, 900.0f, true);
        ASSERT_EQ(this->Count("end P1") + this->Count("end P2"), 1);
        EXPECT_TRUE(this->offers.empty());
        const bool blue = this->Count("end P2") == 1;
        EXPECT_EQ(
            this->games_test::MatchWorld::Reported(blue ? GamePlayer::P2 : GamePlayer::P1, -1),
            target);
    }
};

} // namespace reflex_test
