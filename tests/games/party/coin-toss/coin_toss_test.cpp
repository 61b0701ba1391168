/*
 * Throws a simulated coin on the coin toss table and checks which face is counted once it rests. A
 * tap makes the controller throw, `throws()` counts the throws accepted, and the two face points
 * rise when a result is read, so the tests wait on their sum. Some tests move the coin's body by
 * hand to reach a pose or resting place that a throw seldom gives.
 */
#include "games/match_fixture.h"
#include "games/party/tool_monkey.h"

#include "games/common/table3d.h"
#include "games/party/coin-toss/coin_in_game_panel.h"
#include "games/party/coin-toss/coin_manager.h"
#include "games/party/coin-toss/coin_roulette_controller.h"
#include "games/party/coin-toss/register.h"

#include "engine/physics3d/physics3d.h"
#include "engine/random/random.h"
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

using games_test::kFrame;

class CoinTossWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/coin-toss");
        RegisterCoinToss(world());
        // Starts from HOME, so the PLAY state the first test finds was set while the tool opened.
        Settings(89, false, BotState::Easy, false, GameState::HOME);
        game = Arrive("CoinToss");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponent<Coin_RouletteController>();
        ASSERT_NE(controller, nullptr);
        coin = controller->coinManager.get();
        panel = controller->inGamePanel.get();
        ASSERT_NE(coin, nullptr);
        ASSERT_NE(panel, nullptr);
    }
    void TapTable() { TapAt({540, 1000}); }
    // Both faces together, so a wait for the n-th result does not depend on how the coin lands.
    int Counted() const { return controller->pointFace0 + controller->pointFace1; }
    bool Counts(int n, float seconds = 20.0f) {
        return RunUntil([&] { return Counted() >= n; }, seconds);
    }
    glm::vec3 CoinAt() const { return coin->object().transform().position(); }
    // A plain block, not part of the felt.
    void Block(glm::vec3 at, glm::vec3 size) {
        // A child of the game's tree, so it is destroyed along with it.
        engine::Object* o = world().CreateObject("Block", game);
        o->transform().setPosition(at);
        o->AddComponent<engine::BoxCollider>()->setSize(size);
    }

    engine::Object* game = nullptr;
    Coin_RouletteController* controller = nullptr;
    Coin_Manager* coin = nullptr;
    Coin_InGamePanel* panel = nullptr;
};

TEST_F(CoinTossWorld, OpensInPlayWithBothCountsAtZero) {
    EXPECT_EQ(manager->gameState, GameState::PLAY);
    EXPECT_EQ(panel->txt_PointFace0->text, "0");
    EXPECT_EQ(panel->txt_PointFace1->text, "0");
    // On the ground from the start, so the first tap can throw without waiting for the time-out.
    EXPECT_TRUE(controller->OnGround());
}

TEST_F(CoinTossWorld, EachThrowCountsTheFaceThatRestsUpAndNeverPassesThroughTheTable) {
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        // A seed of its own for each throw keeps the twelve repeatable yet different from one
        // another.
        engine::Random::SeedAll(static_cast<std::uint64_t>(i));
        TapTable();
        ASSERT_EQ(controller->throws(), i);
        EXPECT_LE(std::abs(controller->coin->angularVelocity().x), controller->maxSpin + 0.01f);
        float lowest = 1e9f;
        ASSERT_TRUE(RunUntil(
            [&] {
                // RunUntil asks this before each frame, so the lowest point of the whole flight is
                // kept; the resting height alone would miss a dip into the felt.
                lowest = std::min(lowest, CoinAt().y);
                return Counted() >= i;
            },
            20.0f));
        EXPECT_GT(lowest, -0.5f - 0.05f) << "the coin went into the felt";
        EXPECT_EQ(coin->diceValue, coin->FaceUp());
        EXPECT_EQ(panel->txt_PointFace0->text, std::to_string(controller->pointFace0));
        EXPECT_EQ(panel->txt_PointFace1->text, std::to_string(controller->pointFace1));
        // A tap while the coin is off the ground is refused until the time-out, which would fail
        // the throw count of the next round.
        ASSERT_TRUE(RunUntil([&] { return controller->OnGround(); }, 5.0f));
    }
    // Twelve seeds must bring up both faces, so a reading stuck on one face fails here.
    EXPECT_GT(controller->pointFace0, 0);
    EXPECT_GT(controller->pointFace1, 0);
}

TEST_F(CoinTossWorld, TheFaceReadsFromTheMarkersAndAnEdgeCountsAsFaceZero) {
    struct Case {
        const char* pose;
        float degreesAboutX;
        int face;
    };
    for (const Case& k : {Case{"face 0 up", 0, 0}, Case{"face 1 up", 180, 1},
                          Case{"on its edge", 90, 0}, Case{"tilted over", 120, 1}}) {
        SCOPED_TRACE(k.pose);
        // No frame runs between setting the pose and reading it, so physics cannot tip the coin.
        // At 120 degrees it is 30 past its edge, which already makes face 1 the upper one.
        coin->object().transform().setRotation(
            glm::angleAxis(glm::radians(k.degreesAboutX), glm::vec3(1, 0, 0)));
        EXPECT_EQ(coin->FaceUp(), k.face);
    }
}

TEST_F(CoinTossWorld, ACoinRestingOffTheFeltIsCountedToo) {
    // One unit high and centred at height 0, the block has its top at 0.5. The coin is laid at
    // 0.8, drops a little and stays above the 0.4 checked at the end.
    Block({2, 0.0f, 2}, {1.6f, 1.0f, 1.6f});
    TapTable();
    ASSERT_EQ(controller->throws(), 1);
    // Caught mid-air and laid on the block, which is no ground.
    controller->coin->setPosition({2, 0.8f, 2});
    // Without this the speed and spin of the throw would carry the coin off the block.
    controller->coin->setVelocity(glm::vec3(0.0f));
    controller->coin->setAngularVelocity(glm::vec3(0.0f));
    ASSERT_TRUE(Counts(1));
    EXPECT_GT(CoinAt().y, 0.4f) << "it rests on the block";
}

TEST_F(CoinTossWorld, ACoinOffTheFeltCanBeThrownAgainAfterTheTimeOut) {
    Block({2, 0.0f, 2}, {1.6f, 1.0f, 1.6f});
    TapTable();
    controller->coin->setPosition({2, 0.8f, 2});
    controller->coin->setVelocity(glm::vec3(0.0f));
    controller->coin->setAngularVelocity(glm::vec3(0.0f));
    ASSERT_TRUE(Counts(1));
    // Counted but still not on the ground: being counted does not by itself allow the next throw.
    ASSERT_FALSE(controller->OnGround());
    TapTable();
    EXPECT_EQ(controller->throws(), 1) << "off the felt, before the time-out";
    // The wait is a full `throwTimeout` from here, on top of the time already spent since the
    // throw.
    Run(controller->throwTimeout);
    TapTable();
    EXPECT_EQ(controller->throws(), 2) << "after the time-out";
}

TEST_F(CoinTossWorld, ATapOnTheTutorialButtonOpensItAndThrowsNothing) {
    TapAt(tool_test::MiddleOf(panel->btn_Tutorial.get()));
    EXPECT_TRUE(controller->tutorialPanel->activeInHierarchy());
    EXPECT_EQ(controller->throws(), 0);
}

TEST_F(CoinTossWorld, MonkeyTouchesForTwoMinutesCountFacesWithoutAnErrorLine) {
    tool_test::MonkeyRun(world(), 9, 120.0f);
    // More than one throw shows that the table took taps again after the first.
    EXPECT_GT(controller->throws(), 1);
    EXPECT_GT(Counted(), 0) << "no face was ever counted";
    EXPECT_EQ(tool_test::Errors(log()), "");
}

} // namespace
