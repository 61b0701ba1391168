// Ship battle on the authored template: the table of match ends, who may steer
// which ship, the bot's pace and level, the revive, and whole matches to a result.
#include "games/match_fixture.h"

#include "games/arcade/ship-battle/register.h"
#include "games/arcade/ship-battle/ship_battle_ball.h"
#include "games/arcade/ship-battle/ship_battle_controller.h"
#include "games/arcade/ship-battle/ship_battle_ships.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/physics2d/rigidbody2d.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <optional>
#include <string>
#include <vector>

namespace ship_battle_test {
namespace {

using games_test::kFrame;

class ShipWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/ship-battle");
        RegisterShipBattle(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("ShipBattle");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<ShipBattleController>();
        ASSERT_NE(controller, nullptr);
        spawner = game->GetComponentInChildren<ShipBattleSpawnBall>();
    }
    ShipBattlePlayer* Red() const { return controller->redShip.get(); }
    ShipBattlePlayer* Blue() const { return controller->blueShip.get(); }
    ShipBattleBot* Bot() const { return controller->aIShip.get(); }
    static float X(const engine::Component& c) { return c.transform().position().x; }
    static glm::vec2 Screen(glm::vec2 world) {
        return {540.0f + world.x / 9.6f * 960.0f, 960.0f + world.y / 9.6f * 960.0f};
    }
    void Push(int id, engine::PointerEvent::Kind kind, glm::vec2 at) {
        world().input().Push({id, kind, Screen(at)});
    }

    engine::Object* game = nullptr;
    ShipBattleController* controller = nullptr;
    ShipBattleSpawnBall* spawner = nullptr;
};

// ---- the end -----------------------------------------------------------------

struct EndCase {
    const char* name;
    bool bot;
    int red, blue;
    std::optional<GamePlayer> winner; // none: the match goes on
    bool offer;
};

const EndCase kEnds[] = {
    {"both exactly 0 is a draw", false, 0, 0, GamePlayer::Peace, false},
    {"red at 0 loses to blue", false, 0, 4, GamePlayer::P2, false},
    {"blue at 0 loses to red", false, 4, 0, GamePlayer::P1, false},
    {"below 0 counts as beaten", false, -2, 0, GamePlayer::P2, false},
    {"both standing goes on", false, 1, 1, std::nullopt, false},
    {"red at 0 against the bot is offered a revive", true, 0, 6, std::nullopt, true},
    {"the bot at 0 loses", true, 3, 0, GamePlayer::P1, false},
};

class ShipEnds : public ShipWorld, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ShipEnds, TheHealthsDecideTheMatch) {
    const EndCase& c = GetParam();
    Play(!c.bot);
    controller->redScore = c.red;
    controller->blueScore = c.blue;
    controller->CheckWinLose();
    if (c.winner) {
        EXPECT_EQ(results, std::vector<GamePlayer>{*c.winner});
    } else {
        EXPECT_TRUE(results.empty());
    }
    EXPECT_EQ(!offers.empty(), c.offer);
}

INSTANTIATE_TEST_SUITE_P(Table, ShipEnds, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ShipWorld, HealthIsTwentyOrTenInTheShorterMatch) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(true, BotState::Easy, reduce);
        const int full = reduce ? 10 : 20;
        EXPECT_EQ(controller->redScore, full);
        EXPECT_EQ(Reported(GamePlayer::P2), full);
        for (int i = 0; i < full; ++i)
            controller->UpdateScore(false, 1);
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
        Leave(game);
    }
}

// While the offer is open the bot's own defeat is no draw; the revive brings red
// back to this match's full health, and then red has won.
TEST_F(ShipWorld, ReviveRestoresTheMatchsOwnHealthAndTheOpenOfferAllowsNoDraw) {
    Play(false, BotState::Normal, true);
    controller->blueScore = 1;
    for (int i = 0; i < 10; ++i)
        controller->UpdateScore(true, 1);
    EXPECT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveWithFullHealth});
    controller->UpdateScore(false, 1); // blue at exactly 0 too
    controller->UpdateScore(true, 1);  // a further hit raises nothing new
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(offers.size(), 1u);
    hub->RevivalBotModeCompletedFunc.Invoke();
    EXPECT_EQ(controller->redScore, 10);
    EXPECT_EQ(Reported(GamePlayer::P1), 10);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
}

// ---- fingers -----------------------------------------------------------------

TEST_F(ShipWorld, AgainstTheBotATopFingerMovesNothingAndASecondFingerIsIgnored) {
    Play(false);
    const float blueX = X(*Bot()), redX = X(*Red());
    Push(1, engine::PointerEvent::Down, {0.0f, 5.0f});
    Frames(0.05f);
    Push(1, engine::PointerEvent::Move, {3.0f, 5.0f});
    Frames(0.3f);
    EXPECT_FLOAT_EQ(X(*Bot()), blueX);
    EXPECT_FLOAT_EQ(X(*Red()), redX);
    // Red's ship follows its first finger; a second one on the same half is ignored.
    Push(2, engine::PointerEvent::Down, {0.0f, -5.0f});
    Frames(0.05f);
    Push(3, engine::PointerEvent::Down, {-2.0f, -5.0f});
    Frames(0.05f);
    // A ship slides on its finger's moves: both fingers drag for a third of a second.
    for (int i = 1; i <= 20; ++i) {
        Push(3, engine::PointerEvent::Move, {-0.2f * static_cast<float>(i), -5.0f});
        Push(2, engine::PointerEvent::Move, {0.1f * static_cast<float>(i), -5.0f});
        world().Frame(kFrame);
    }
    EXPECT_GT(X(*Red()), 1.5f);
}

TEST_F(ShipWorld, AFingerLiftedWhileTimeIsSlowedLetsItsShipGo) {
    Play(true);
    Push(1, engine::PointerEvent::Down, {0.0f, -5.0f});
    Frames(0.05f);
    ASSERT_NE(Red()->touchID, -1);
    engine::Time::setTimeScale(0.01f);
    Push(1, engine::PointerEvent::Up, {0.0f, -5.0f});
    Frames(0.05f);
    EXPECT_EQ(Red()->touchID, -1);
    engine::Time::setTimeScale(1.0f);
    // The next finger on red's half takes the ship.
    Push(2, engine::PointerEvent::Down, {1.0f, -5.0f});
    Frames(0.05f);
    for (int i = 1; i <= 20; ++i) {
        Push(2, engine::PointerEvent::Move, {1.0f + 0.1f * static_cast<float>(i), -5.0f});
        world().Frame(kFrame);
    }
    EXPECT_GT(X(*Red()), 2.5f);
}

// ---- the bot -----------------------------------------------------------------

TEST_F(ShipWorld, TheChosenLevelIsNotOverriddenByTheAuthoredStage) {
    const float lerps[] = {0.04f, 0.06f, 0.12f};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Play(false, static_cast<BotState>(level));
        Frames(0.1f);
        EXPECT_FLOAT_EQ(Bot()->LerpBot, lerps[level]);
        Leave(game);
    }
}

// A ball red touched last, to the bot's right: the bot's steps scale with the frame
// time, so at a time scale of 0.01 it covers only a sliver of the way.
TEST_F(ShipWorld, TheBotsStepsFollowTheFrameTime) {
    auto travel = [&](float scale) {
        Play(false, BotState::Hard);
        spawner->setEnabled(false);
        ShipBattleBall* ball = spawner->refabBall(spawner->object(), {4.0f, 0.0f});
        ball->isRedPlayer = true;
        const float from = X(*Bot());
        engine::Time::setTimeScale(scale);
        for (int i = 0; i < 10; ++i)
            world().Frame(kFrame);
        engine::Time::setTimeScale(1.0f);
        const float moved = X(*Bot()) - from;
        Leave(game);
        return moved;
    };
    const float normal = travel(1.0f);
    const float slowed = travel(0.01f);
    EXPECT_GT(normal, 0.3f);
    // Per-frame steps would cover the same way at any time scale.
    EXPECT_GT(slowed, 0.0f);
    EXPECT_LT(slowed, normal * 0.02f);
}

// ---- whole matches -----------------------------------------------------------

TEST_F(ShipWorld, TheBotAgainstRandomFingersPlaysToAResult) {
    Play(false, BotState::Hard, true);
    engine::Monkey monkey(2, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(manager->gameState, GameState::END);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::None);
}

TEST_F(ShipWorld, TwoPlayersWithRandomFingersPlayToAResult) {
    Play(true, BotState::Easy, true);
    engine::Monkey monkey(3, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(manager->gameState, GameState::END);
    ASSERT_EQ(results.size(), 1u);
}

} // namespace
} // namespace ship_battle_test
