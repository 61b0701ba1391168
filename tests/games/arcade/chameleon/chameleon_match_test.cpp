// Chameleon matches on the authored template: taps of the hunter on nothing, on a
// lick zone and on the dragonfly, the short match's restart, the revive, and whole
// matches against the bot at every level played to a result.
#include "games/match_fixture.h"

#include "games/arcade/chameleon/register.h"
#include "games/arcade/chameleon/st_camaleonte.h"
#include "games/arcade/chameleon/st_game_controller.h"
#include "games/arcade/chameleon/st_libellula.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace {

using games_test::kFrame;

class ChameleonWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/chameleon");
        RegisterChameleon(world());
    }

    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("Chameleon");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<Brimo::ST_GameController>();
        ASSERT_NE(controller, nullptr);
    }

    ST_Camaleonte* Hunter() const { return controller->player1.get(); }
    ST_Libellula* Dragonfly() const { return controller->player2.get(); }

    // Frames until the hunter has licks to use (its entrance and first pause done).
    bool WaitForLicks() {
        return RunUntil([this] { return Hunter() && Hunter()->count > 0 && !Hunter()->isPlaying; },
                        15.0f);
    }

    glm::vec2 Screen(glm::vec2 at) {
        const engine::Camera* cam = engine::Camera::Main(world());
        return glm::vec2(cam->WorldToScreenPoint({at, 0.0f}));
    }

    // One tap of the hunter at a world point, and the lick's time after it.
    void TapWorld(glm::vec2 at) {
        TapAt(Screen(at));
        Frames(0.5f);
    }

    engine::Object* game = nullptr;
    Brimo::ST_GameController* controller = nullptr;
};

TEST_F(ChameleonWorld, ATapOnNothingIsFreeALickElsewhereCostsAPointAndACatchEndsTheLicks) {
    Play(true);
    ASSERT_TRUE(WaitForLicks());
    ASSERT_EQ(ST_Camaleonte::playerID, 0);
    ASSERT_EQ(Hunter()->count, 5);
    ASSERT_EQ(controller->points, (std::array<int, 2>{8, 8}));

    // Beside the perch: no collider there, and no button either.
    ASSERT_FALSE(engine::ui::UiSystem::IsPointerOverUI(Screen({-4.4f, -8.8f})));
    TapWorld({-4.4f, -8.8f});
    EXPECT_EQ(Hunter()->count, 5);
    EXPECT_EQ(controller->points[0], 8);

    TapWorld({3.0f, 6.5f}); // a lick zone far from the dragonfly
    EXPECT_EQ(Hunter()->count, 4);
    EXPECT_EQ(controller->points[0], 7);
    EXPECT_EQ(Reported(GamePlayer::P1), 7);
    EXPECT_FALSE(controller->state);

    const glm::vec2 at{Dragonfly()->transform().position()};
    TapWorld(at);
    EXPECT_TRUE(controller->state);
    EXPECT_TRUE(Dragonfly()->isCatch);
    EXPECT_EQ(controller->points[0], 7); // a catch costs nothing
    EXPECT_LE(Hunter()->count, 0);

    TapWorld({3.0f, 6.5f}); // no lick is taken after the catch
    EXPECT_EQ(controller->points[0], 7);
    EXPECT_TRUE(results.empty()); // both still have points
}

TEST_F(ChameleonWorld, ACatchWithTheFlierAtZeroWinsTheMatchForTheHunter) {
    Play(true);
    ASSERT_TRUE(WaitForLicks());
    controller->points[1] = 0;
    TapWorld(glm::vec2(Dragonfly()->transform().position()));
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 5.0f));
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
}

// In the short match both players run out without a catch and restart at the
// match's maximum of 4, never at 5.
TEST_F(ChameleonWorld, BothOutWithoutACatchRestartAtTheShortMatchMaximum) {
    Play(true, BotState::Easy, true);
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(WaitForLicks());
        const int hunter = ST_Camaleonte::playerID;
        EXPECT_EQ(hunter, turn);
        while (Hunter()->count > 0)
            TapWorld({3.0f, 6.5f});
        EXPECT_EQ(controller->points[static_cast<std::size_t>(hunter)], 0);
        if (turn == 0) {
            ASSERT_TRUE(RunUntil([] { return ST_Camaleonte::playerID == 1; }, 8.0f));
        }
    }
    ASSERT_TRUE(RunUntil([this] { return controller->points[0] > 0; }, 5.0f));
    EXPECT_EQ(controller->points, (std::array<int, 2>{4, 4}));
    EXPECT_EQ(Reported(GamePlayer::P1), 4);
    EXPECT_EQ(Reported(GamePlayer::P2), 4);
    EXPECT_TRUE(results.empty());
}

TEST_F(ChameleonWorld, BothOutWithACatchOffersTheReviveAndTheReviveWinsAgainstABlueAtZero) {
    Play(false, BotState::Normal);
    ASSERT_TRUE(WaitForLicks());
    controller->points = {0, 0};
    TapWorld(glm::vec2(Dragonfly()->transform().position()));
    ASSERT_TRUE(RunUntil([this] { return !offers.empty(); }, 5.0f));
    EXPECT_TRUE(results.empty());
    controller->RevivalPlayerRed();
    EXPECT_EQ(controller->points[0], controller->maxPoint);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
}

// The bot hunts every other turn and the sides change: red hunts with the bot's
// dragonfly, then the bot's chameleon hunts red's dragonfly on red's stick.
TEST_F(ChameleonWorld, AgainstTheBotTheSidesChangeEveryTurn) {
    Play(false, BotState::Hard);
    ASSERT_TRUE(WaitForLicks());
    EXPECT_EQ(Hunter(), controller->humanChameleon.get());
    EXPECT_EQ(Dragonfly(), controller->botDragonfly.get());
    while (Hunter()->count > 0)
        TapWorld({3.0f, 6.5f});
    ASSERT_TRUE(RunUntil([] { return ST_Camaleonte::playerID == 1; }, 8.0f));
    EXPECT_EQ(Hunter(), controller->botChameleon.get());
    EXPECT_EQ(Dragonfly(), controller->humanDragonfly.get());
    EXPECT_EQ(ST_Libellula::joyStick(), controller->joySticks[0]);
    EXPECT_EQ(Dragonfly()->isFlipped, -1);
}

// Random fingers for two players either end the match or keep the turns coming.
TEST_F(ChameleonWorld, TwoPlayersWithRandomFingersNeverStall) {
    for (unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        Play(true, BotState::Easy, true);
        engine::Monkey monkey(seed, {{{0, 0}, {1080, 1920}}});
        MonkeyPlay(monkey, 300.0f, false);
        EXPECT_TRUE(results.size() == 1u || controller->turns() >= 15) << controller->turns();
        for (int p : controller->points)
            EXPECT_LE(p, controller->maxPoint);
        Leave(game);
    }
}

class ChameleonBotMatch : public ChameleonWorld, public testing::WithParamInterface<BotState> {};

TEST_P(ChameleonBotMatch, RandomFingersAgainstTheBotReachAResult) {
    Play(false, GetParam());
    engine::Monkey monkey(3, {{{0, 0}, {1080, 1920}}});
    MonkeyPlay(monkey, 900.0f, true);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::None);
    for (int p : controller->points) {
        EXPECT_GE(p, 0);
        EXPECT_LE(p, controller->maxPoint);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ChameleonBotMatch,
                         testing::Values(BotState::Easy, BotState::Normal, BotState::Hard));

} // namespace
