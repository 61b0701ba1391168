// Fata cannons on its real template: the charge, the blast, the walls' cracks,
// the bot's one hold per sighting, the revive's health, whole matches and the
// record's bad input.
#include "games/arcade/whole_matches.h"
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/arcade/fata-cannons/fata_bullet.h"
#include "games/arcade/fata-cannons/fata_cannone.h"
#include "games/arcade/fata-cannons/fata_config.h"
#include "games/arcade/fata-cannons/fata_controller.h"
#include "games/arcade/fata-cannons/fata_creep.h"
#include "games/arcade/fata-cannons/register.h"

#include "engine/anim/animator.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace {

using games_test::kFrame;

class FataWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/fata-cannons");
        RegisterFataCannons(world());
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildFataCannons(w, root, FataConfig::Load());
        });
    }

    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("FataCannons");
        ASSERT_NE(game, nullptr);
        ctl = game->GetComponentInChildren<FataController>();
        ASSERT_NE(ctl, nullptr);
        for (FataCannone* k : game->GetComponentsInChildren<FataCannone>(true))
            if (k->isRedPlayer)
                red = k;
        bot = game->GetComponentInChildren<FataBot>(true);
        // No creeps unless a test makes them.
        for (FataSpawnCreep* s : game->GetComponentsInChildren<FataSpawnCreep>())
            s->StopAllRoutines();
    }
    void Quit() {
        Leave(game);
        game = nullptr;
    }
    FataSpawnCreep* Spawner(bool red) const {
        for (FataSpawnCreep* s : game->GetComponentsInChildren<FataSpawnCreep>())
            if ((s->object().name() == "SpawnRed") == red)
                return s;
        return nullptr;
    }
    // A creep of that side standing at `at`.
    FataCreep* MakeCreep(bool redCreep, glm::vec2 at) {
        FataSpawnCreep* s = Spawner(redCreep);
        engine::Object* o = world().Instantiate(s->Creep.front(), glm::vec3(at, 0.0f),
                                                glm::quat(1, 0, 0, 0), &s->object());
        return o->GetComponent<FataCreep>();
    }
    int Alive(bool redCreeps) const {
        int n = 0;
        for (FataCreep* c : game->GetComponentsInChildren<FataCreep>())
            n += c->isRedPlayer == redCreeps && !c->dying();
        return n;
    }

    engine::Object* game = nullptr;
    FataController* ctl = nullptr;
    FataCannone* red = nullptr;
    FataBot* bot = nullptr;
};

// The charge grows only while held: a release straight after a press fires at
// about power 1, a longer hold faster, and nothing grows without a hold.
TEST_F(FataWorld, TheChargeGrowsOnlyWhileHeld) {
    Play(true);
    struct Row {
        float hold;
        float speedAtLeast, speedAtMost;
    };
    const float v1 = red->speed;
    const Row rows[] = {
        {0.0f, v1 * 0.95f, v1 * 1.15f},
        {0.5f, v1 * (1.0f + 0.4f * red->chargeSpeed), v1 * (1.1f + 0.5f * red->chargeSpeed)},
        {5.0f, v1 * red->maxPower * 0.98f, v1 * (red->maxPower + 0.2f)}};
    auto* bulletBody = red->bullet.get()->GetComponent<engine::Rigidbody2D>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hold);
        ASSERT_TRUE(RunUntil([&] { return !red->isShooting; }, 3.0f));
        Frames(0.5f); // resting: no charge without a hold
        EXPECT_FLOAT_EQ(red->power, 1.0f);
        red->HoldCannon();
        Frames(r.hold);
        red->ReleaseCannon();
        const float v = glm::length(bulletBody->velocity());
        EXPECT_GE(v, r.speedAtLeast);
        EXPECT_LE(v, r.speedAtMost);
        EXPECT_FLOAT_EQ(red->power, 1.0f);
    }
}

TEST_F(FataWorld, APressOrReleaseWhileTheBulletIsOutDoesNothing) {
    Play(true);
    red->ReleaseCannon();
    ASSERT_TRUE(red->isShooting);
    auto* bulletBody = red->bullet.get()->GetComponent<engine::Rigidbody2D>();
    const glm::vec2 v = bulletBody->velocity();
    Frames(0.1f);
    red->HoldCannon();
    EXPECT_FALSE(red->isHold);
    red->ReleaseCannon();
    EXPECT_EQ(bulletBody->velocity(), v);
    // The flight clip brings it back, and the cannon is ready again.
    ASSERT_TRUE(RunUntil([&] { return !red->isShooting; }, 2.0f));
    EXPECT_FALSE(red->bullet.get()->object().activeSelf());
}

// A blast of radius 2.5 kills every enemy creep inside it and none of the
// shooter's own, whatever side shoots.
TEST_F(FataWorld, ABlastSparesItsOwnCreeps) {
    for (bool shooterRed : {true, false}) {
        SCOPED_TRACE(shooterRed ? "red shoots" : "blue shoots");
        Play(true);
        FataCannone* cannon = shooterRed ? red : ctl->FataPlayer2.get();
        FataBullet* b = cannon->bullet.get();
        b->object().SetActive(true);
        b->GetComponent<engine::Rigidbody2D>()->setPosition({0.0f, 0.0f});
        b->transform().setPosition({0.0f, 0.0f, 0.0f});
        const bool enemy = !shooterRed;
        MakeCreep(enemy, {1.0f, 0.0f});
        MakeCreep(enemy, {0.0f, -2.3f});
        MakeCreep(enemy, {3.2f, 0.0f}); // outside
        MakeCreep(!enemy, {0.5f, 0.5f});
        MakeCreep(!enemy, {-1.0f, 0.0f});
        for (FataCreep* c : game->GetComponentsInChildren<FataCreep>())
            c->GetComponent<engine::Rigidbody2D>()->setVelocity({0, 0});
        world().Frame(kFrame);
        b->Explode();
        EXPECT_EQ(Alive(enemy), 1);
        EXPECT_EQ(Alive(!enemy), 2);
        Frames(1.0f);
        EXPECT_EQ(static_cast<int>(game->GetComponentsInChildren<FataCreep>().size()), 3);
        Quit();
    }
}

// A creep at its line attacks once per blow of its authored clip: each blow
// costs a health and cracks a segment, until every segment is cracked.
TEST_F(FataWorld, BlowsCostHealthAndCracksStopAtTheSegmentCount) {
    Play(true, BotState::Easy, false);
    FataCreep* creep = MakeCreep(true, {0.0f, 5.0f}); // marches on blue's wall
    FataWall* wall = creep->thisWall.get();
    ASSERT_NE(wall, nullptr);
    const int segments = static_cast<int>(wall->Walls.size());
    std::vector<engine::gfx::ShapeDesc> before;
    for (const auto& s : wall->Walls)
        before.push_back(*s.get()->sprite.shape);
    ASSERT_TRUE(RunUntil([&] { return ctl->blueScore < FataController::kHealth; }, 3.0f));
    const int first = ctl->blueScore;
    ASSERT_TRUE(RunUntil([&] { return wall->index == segments; }, 2.0f * segments));
    Frames(4.0f);
    const int blows = FataController::kHealth - ctl->blueScore;
    EXPECT_GT(blows, segments);
    EXPECT_EQ(first, FataController::kHealth - 1);
    EXPECT_EQ(wall->index, segments);
    EXPECT_EQ(Reported(GamePlayer::P2), ctl->blueScore);
    // Blows keep coming while it stands; red's health is untouched.
    EXPECT_EQ(ctl->redScore, FataController::kHealth);
    for (int i = 0; i < segments; ++i)
        EXPECT_FALSE(engine::SameShape(*wall->Walls[i].get()->sprite.shape, before[i])) << i;
}

// Blue at 0 ends for red; red at 0 ends for blue between players and is offered
// as a revive against the bot, which gives red back this match's own health.
TEST_F(FataWorld, TheEndAndTheReviveKeepToTheMatchsHealth) {
    struct Row {
        bool pvsP;
        bool reduce;
        bool redLoses;
        const char* end; // "" : none yet
    };
    const Row rows[] = {{true, false, true, "P2"},
                        {true, true, false, "P1"},
                        {false, false, false, "P1"},
                        {false, true, true, ""},
                        {false, false, true, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.pvsP ? "two players" : "bot") + (r.reduce ? " short" : "") +
                     (r.redLoses ? " red loses" : " blue loses"));
        Play(r.pvsP, BotState::Easy, r.reduce);
        const int start = r.reduce ? 10 : 15;
        EXPECT_EQ(ctl->redScore, start);
        ctl->UpdateScore(r.redLoses, start + 2); // several blows at once: below 0
        ctl->UpdateScore(r.redLoses, 1);         // a later blow raises nothing more
        Frames(0.1f);
        const std::string got =
            results.empty() ? "" : std::string(Brimo::ToString(results.front()));
        EXPECT_EQ(got, r.end);
        EXPECT_LE(results.size(), 1u);
        if (!r.pvsP && r.redLoses) {
            EXPECT_EQ(offers.size(), 1u);
            ctl->RevivalPlayerRed();
            EXPECT_EQ(ctl->redScore, start);
            EXPECT_EQ(Reported(GamePlayer::P1), start);
        }
        Quit();
        offers.clear();
    }
}

// The bot starts one hold routine per shot, not one per frame while its ray meets
// a creep, fires no extra shot when its bullet comes back and takes no aim at a
// creep already bursting.
TEST_F(FataWorld, TheBotHoldsOncePerShotAndFiresNoExtraShot) {
    Play(false, BotState::Hard);
    ASSERT_TRUE(bot->enabled());
    FataCreep* creep = MakeCreep(true, {0.0f, 0.0f});
    creep->speedCreep = 0.0f;
    // Aim the bot straight at it.
    bot->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    bot->rotateSpeed = 0.0f;
    int shots = 0;
    bool wasShooting = false;
    for (int i = 0; i < 120; ++i) { // past the bullet's return and the creep's burst
        world().Frame(kFrame);
        if (bot->isShooting && !wasShooting)
            ++shots;
        wasShooting = bot->isShooting;
    }
    EXPECT_EQ(bot->holdRoutines, 1);
    EXPECT_EQ(shots, 1);
    EXPECT_FLOAT_EQ(bot->forceBot, 6.0f);
}

TEST_F(FataWorld, TheBotLevelsAndTheBluePlayersControls) {
    struct Row {
        bool pvsP;
        BotState level;
        float idBot, delay;
    };
    const Row rows[] = {{false, BotState::Easy, 20, 2},
                        {false, BotState::Normal, 10, 1.5f},
                        {false, BotState::Hard, 12, 0},
                        {true, BotState::Hard, 20, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.level));
        Play(r.pvsP, r.level);
        EXPECT_EQ(bot->enabled(), !r.pvsP);
        EXPECT_EQ(ctl->FataPlayer2.get()->enabled(), r.pvsP);
        EXPECT_EQ(ctl->PlayerBlue.get()->activeSelf(), r.pvsP);
        EXPECT_FLOAT_EQ(bot->idBot, r.idBot);
        EXPECT_FLOAT_EQ(bot->distanceForceBot, r.delay);
        Quit();
    }
}

// ---- whole matches ----------------------------------------------------------------

using FataBotMatch = arcade_test::WholeMatchAtLevel<FataWorld>;

TEST_P(FataBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    BotAgainstFingers(GetParam());
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, FataBotMatch, arcade_test::kLevels);

using FataMatch = arcade_test::WholeMatch<FataWorld>;

TEST_F(FataMatch, TwoPlayersWithMonkeyFingersReachAResult) {
    FriendsWithFingers(3);
    ASSERT_EQ(Ends(), 1);
    EXPECT_TRUE(offers.empty());
}

// ---- the authored record ----------------------------------------------------------

TEST(FataConfigRecord, OddValuesKeepTheirDefaults) {
    using Case = games_test::RecordCase<FataConfig>;
    const FataConfig d;
    const Case cases[] = {
        {R"({"wallSegments": 4, "maxPower": 3})", "", false,
         [](const FataConfig& c) { return c.wallSegments == 4 && c.maxPower == 3.0f; }},
        {R"({"wallSegments": 0})", "wallSegments", false,
         [&](const FataConfig& c) { return c.wallSegments == d.wallSegments; }},
        {R"({"spawnTimeMin": 5, "spawnTimeMax": 3})", "spawnTimeMax", false,
         [](const FataConfig& c) { return c.spawnTimeMax == 5.0f; }},
        {R"({"maxPower": 0.5})", "maxPower", false,
         [&](const FataConfig& c) { return c.maxPower == d.maxPower; }},
        {R"({"clipAttacks": []})", "clipAttacks", false,
         [&](const FataConfig& c) { return c.clipAttacks == d.clipAttacks; }},
    };
    games_test::CheckRecordCases<FataConfig>("FataCannons", cases);
}

TEST_F(FataWorld, TheShippedRecordAndAnimatorsLoadClean) {
    engine::LogCapture log;
    const FataConfig c = FataConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(c.refusal.empty());
    EXPECT_FALSE(c.bulletAnimator.empty());
}

} // namespace
