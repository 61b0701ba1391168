#pragma once
// Whole matches of an arcade duel through the shell's own start path, as the
// headless runs play them: the bot at a level against seeded fingers on red's
// half, and two players' fingers on both halves of a shorter match.
#include "games/match_fixture.h"

#include "engine/input/monkey.h"

namespace arcade_test {

template <class World> class WholeMatch : public World {
protected:
    // Until the end or 900 s; a revive offer is closed, so the bot keeps its win.
    void BotAgainstFingers(BotState level) {
        engine::Monkey monkey(static_cast<int>(level) + 1, {{{0, 0}, {1080, 959}}});
        this->Start(1, false, level);
        this->MonkeyPlay(monkey, 900.0f, true);
    }
    void FriendsWithFingers(int seed) {
        engine::Monkey monkey(seed, {{{0, 0}, {1080, 1920}}});
        this->manager->UseReduceWinPoint = true;
        this->Start(1, true);
        this->MonkeyPlay(monkey, 900.0f, false);
    }
    int Ends() const { return this->Count("end P1") + this->Count("end P2"); }
};

template <class World>
class WholeMatchAtLevel : public WholeMatch<World>,
                          public ::testing::WithParamInterface<BotState> {};

inline const auto kLevels = ::testing::Values(BotState::Easy, BotState::Normal, BotState::Hard);

} // namespace arcade_test
