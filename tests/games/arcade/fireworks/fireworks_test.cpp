// The firework duel on its real template: the reload, firing only while the
// match plays, the contact rules, the dragon (its pace, a re-release, what it
// blocks), the revive's health, the bot's draws, whole matches and the record.
#include "games/arcade/whole_matches.h"
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/arcade/fireworks/firework_config.h"
#include "games/arcade/fireworks/firework_controller.h"
#include "games/arcade/fireworks/firework_dragon.h"
#include "games/arcade/fireworks/firework_rocket.h"
#include "games/arcade/fireworks/register.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

namespace {

using games_test::kFrame;
using Contact = Razzo::Contact;

TEST(FireworkRules, EachContactDoesWhatItsTagsSay) {
    struct Row {
        const char* self;
        const char* other;
        Contact want;
    };
    const Row rows[] = {
        {"Blu", "DannoRosso", Contact::HitRedZone}, {"Rosso", "DannoBlu", Contact::HitBlueZone},
        {"Rosso", "DannoRosso", Contact::None},     {"Blu", "DannoBlu", Contact::None},
        {"Rosso", "Blu", Contact::Burst},           {"Blu", "Rosso", Contact::Burst},
        {"Rosso", "Rosso", Contact::None},          {"Blu", "Blu", Contact::None},
        {"Rosso", "Palla", Contact::RedPowerUp},    {"Blu", "Palla", Contact::BluePowerUp},
        {"Blu", "RossoDragon", Contact::Burst},     {"Blu", "RossoCopaDragon", Contact::Burst},
        {"Rosso", "BluDragon", Contact::Burst},     {"Rosso", "BluCopaDragon", Contact::Burst},
        {"Rosso", "RossoDragon", Contact::None},    {"Blu", "BluCopaDragon", Contact::None},
        {"Rosso", "Untagged", Contact::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.self) + " meets " + r.other);
        EXPECT_EQ(Razzo::Rule(r.self, r.other), r.want);
    }
}

// Most of the bot's draws lie in the band that aims at red's zone, the rest in
// the bands beside it, so even Hard sometimes fires wide.
TEST(FireworkBot, TheDrawsFollowTheLevelsRate) {
    engine::Random::SeedAll(5);
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        FireworkCom bot;
        bot.rate = FireworkCom::RateFor(level);
        int aimed = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            const float a = bot.GenerateAngel();
            ASSERT_GE(a, 125.0f);
            ASSERT_LE(a, 245.0f);
            aimed += a >= 155.0f && a <= 215.0f;
        }
        EXPECT_NEAR(static_cast<float>(aimed) / n, bot.rate, 0.03f);
        EXPECT_LT(aimed, n);
    }
}

class FireworkWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/fireworks");
        RegisterFireworks(world());
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildFireworks(w, root, FireworkConfig::Load());
        });
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("Fireworks");
        ASSERT_NE(game, nullptr);
        ctl = FireworkController::Shared();
        ASSERT_NE(ctl, nullptr);
    }
    // Through the count: the match plays.
    void PlayOn(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Play(pvsP, level, reduce);
        ASSERT_TRUE(RunUntil([&] { return ctl->Plays(); }, 6.0f));
        // The bot keeps still unless a test wants it.
        ctl->fireworkCom.reset();
    }
    void Quit() {
        Leave(game);
        game = nullptr;
    }
    int Flying(const char* tag) const {
        int n = 0;
        for (Razzo* r : ctl->object().GetComponentsInChildren<Razzo>())
            n += r->object().tag() == tag && r->object().parent() == &ctl->object();
        return n;
    }

    engine::Object* game = nullptr;
    FireworkController* ctl = nullptr;
};

TEST_F(FireworkWorld, ALauncherReloadsInThreeQuartersOfASecond) {
    struct Row {
        std::vector<float> taps;
        int rockets;
    };
    const Row rows[] = {{{0.0f}, 1},
                        {{0.0f, 0.5f}, 1},
                        {{0.0f, 0.7f}, 1},
                        {{0.0f, 0.8f}, 2},
                        {{0.0f, 0.4f, 0.8f, 1.2f, 1.6f}, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.taps.size());
        PlayOn(true);
        float now = 0.0f;
        for (float t : r.taps) {
            Frames(t - now);
            now = t;
            ctl->OnBottomButtonClick();
        }
        EXPECT_EQ(Flying(Razzo::kRed), r.rockets);
        Quit();
    }
}

TEST_F(FireworkWorld, RocketsFireOnlyWhileTheMatchPlays) {
    Play(false);
    ASSERT_FALSE(ctl->Plays());
    ctl->OnBottomButtonClick(); // during the count
    ctl->BluRazzoFire();
    EXPECT_EQ(Flying(Razzo::kRed) + Flying(Razzo::kBlue), 0);
    ASSERT_TRUE(RunUntil([&] { return ctl->Plays(); }, 6.0f));
    ctl->fireworkCom.reset();
    // Red down to 0: the revive offer is up, and nothing fires under it.
    for (int i = 0; i < FireworkController::kHealth; ++i)
        ctl->OnTopHasScore();
    ASSERT_EQ(offers.size(), 1u);
    ctl->OnTopHasScore(); // a further hit raises no second offer
    EXPECT_EQ(offers.size(), 1u);
    ctl->OnBottomButtonClick();
    EXPECT_EQ(Flying(Razzo::kRed), 0);
    // The revive gives red back this match's own health and play goes on.
    ctl->RevivalPlayerRed();
    EXPECT_EQ(ctl->topScore, FireworkController::kHealth);
    EXPECT_EQ(Reported(GamePlayer::P1), FireworkController::kHealth);
}

// A shorter match revives to its own 5, and after the end nothing fires.
TEST_F(FireworkWorld, AShorterMatchRevivesToItsOwnHealthAndNothingFiresAfterTheEnd) {
    PlayOn(false, BotState::Easy, true);
    for (int i = 0; i < FireworkController::kReducedHealth; ++i)
        ctl->OnTopHasScore();
    ctl->RevivalPlayerRed();
    EXPECT_EQ(ctl->topScore, FireworkController::kReducedHealth);
    for (int i = 0; i < FireworkController::kReducedHealth; ++i)
        ctl->OnBottomHasScore();
    Frames(0.1f);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
    ctl->OnBottomButtonClick();
    EXPECT_EQ(Flying(Razzo::kRed), 0);
}

TEST_F(FireworkWorld, ARocketOnTheEnemyZoneTakesOneHealth) {
    PlayOn(true);
    // Blue's launcher turned straight down at red's zone.
    engine::Object* g = ctl->bluGirandola.get();
    g->GetComponent<engine::Animator>()->setEnabled(false);
    g->transform().setLocalEulerAngles({0.0f, 0.0f, 180.0f});
    ctl->OnTopButtonClick();
    ASSERT_TRUE(RunUntil([&] { return ctl->topScore < FireworkController::kHealth; }, 2.5f));
    EXPECT_EQ(ctl->topScore, FireworkController::kHealth - 1);
    EXPECT_EQ(Reported(GamePlayer::P1), FireworkController::kHealth - 1);
    EXPECT_EQ(ctl->bottomScore, FireworkController::kHealth);
}

// The power-up shows 10 to 14 s into play for 5 to 9 s; a red rocket through it
// releases red's dragon and flies on.
TEST_F(FireworkWorld, ThePowerUpComesAndARocketThroughItReleasesTheDragon) {
    PlayOn(true);
    engine::Object* power = ctl->powerUpDrago.get();
    EXPECT_FALSE(power->activeSelf());
    Frames(9.9f);
    EXPECT_FALSE(power->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return power->activeSelf(); }, 4.5f));
    Frames(4.9f);
    EXPECT_TRUE(power->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !power->activeSelf(); }, 4.5f));
    // The next showing, taken by a red rocket shot straight up through it.
    ASSERT_TRUE(RunUntil([&] { return power->activeSelf(); }, 15.0f));
    engine::Object* g = ctl->rossaGirandola.get();
    g->GetComponent<engine::Animator>()->setEnabled(false);
    g->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    ctl->OnBottomButtonClick();
    ASSERT_TRUE(RunUntil([&] { return !power->activeSelf(); }, 1.5f));
    EXPECT_NE(ctl->bottomDragon.get()->copy(), nullptr);
    EXPECT_EQ(ctl->topDragon.get()->copy(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return ctl->bottomScore < FireworkController::kHealth; }, 2.0f));
}

// The head moves by units a second, whatever the frame rate.
TEST_F(FireworkWorld, TheDragonKeepsItsPaceAtAnyFrameRate) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        PlayOn(true);
        Dragon* d = ctl->bottomDragon.get();
        d->StartDragonMove();
        engine::Object* head = d->copy()->child(1);
        const float x0 = head->transform().position().x;
        for (int i = 0; i < static_cast<int>(std::lround(1.0f / dt)); ++i)
            world().Frame(dt);
        EXPECT_NEAR(head->transform().position().x - x0, d->speed, 0.15f);
        Quit();
    }
}

// A second release while the dragon is out replaces it: the old copy's segment
// routine stops with it, so the new dragon gets exactly its twenty segments.
TEST_F(FireworkWorld, AReReleasedDragonStartsAgainFromItsTemplate) {
    PlayOn(true);
    Dragon* d = ctl->topDragon.get();
    d->StartDragonMove();
    Frames(0.55f);
    engine::Object* first = d->copy();
    ASSERT_GT(d->snakeTails.size(), 3u);
    d->StartDragonMove();
    EXPECT_NE(d->copy(), first);
    Frames(2.6f);
    EXPECT_EQ(d->snakeTails.size(), static_cast<std::size_t>(Dragon::kSegments));
    int dragons = 0;
    for (int i = 0; i < d->object().childCount(); ++i)
        dragons += d->object().child(i) != nullptr;
    EXPECT_EQ(dragons, 1);
    int tails = 0;
    for (const auto& s : d->snakeTails)
        tails += s.get() && s.get()->tag() == "BluCopaDragon";
    EXPECT_EQ(tails, 1);
}

// The red dragon stops blue's rockets and lets red's through.
TEST_F(FireworkWorld, TheDragonBlocksOnlyEnemyRockets) {
    PlayOn(true);
    Dragon* d = ctl->bottomDragon.get();
    d->StartDragonMove();
    Frames(2.5f); // all of it out
    engine::Object* head = d->copy()->child(1);
    const glm::vec2 at(head->transform().position());
    auto launch = [&](bool red) {
        engine::Object* o = world().Instantiate(
            red ? ctl->rossaCopy : ctl->bluCopy,
            glm::vec3(at + glm::vec2(0.0f, red ? -1.5f : 1.5f), 0.0f),
            glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, red ? 0.0f : 180.0f))), &ctl->object());
        Razzo* r = o->GetComponent<Razzo>();
        r->Fire();
        return r->handleAs<Razzo>();
    };
    auto blue = launch(false);
    auto red = launch(true);
    Frames(0.25f);
    ASSERT_TRUE(blue.get() && red.get());
    EXPECT_TRUE(blue.get()->exploded());
    EXPECT_FALSE(red.get()->exploded());
}

// ---- whole matches ----------------------------------------------------------------

using FireworkBotMatch = arcade_test::WholeMatchAtLevel<FireworkWorld>;

TEST_P(FireworkBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    BotAgainstFingers(GetParam());
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, FireworkBotMatch, arcade_test::kLevels);

using FireworkMatch = arcade_test::WholeMatch<FireworkWorld>;

TEST_F(FireworkMatch, TwoPlayersWithMonkeyFingersReachAResult) {
    FriendsWithFingers(3);
    ASSERT_EQ(Ends(), 1);
    EXPECT_TRUE(offers.empty());
}

// ---- the authored record ----------------------------------------------------------

TEST(FireworkConfigRecord, OddValuesKeepTheirDefaults) {
    using Case = games_test::RecordCase<FireworkConfig>;
    const FireworkConfig d;
    const Case cases[] = {
        {R"({"rocketPower": 500, "scaleSin": 0.5})", "", false,
         [](const FireworkConfig& c) { return c.rocketPower == 500.0f && c.scaleSin == 0.5f; }},
        {R"({"rocketPower": -3})", "rocketPower", false,
         [&](const FireworkConfig& c) { return c.rocketPower == d.rocketPower; }},
        {R"({"dragonStart": [9, 0]})", "dragonStart", false,
         [&](const FireworkConfig& c) { return c.dragonStart == d.dragonStart; }},
        {R"({"circleDiameter": "wide"})", "circleDiameter", false,
         [&](const FireworkConfig& c) { return c.circleDiameter == d.circleDiameter; }},
    };
    games_test::CheckRecordCases<FireworkConfig>("Fireworks", cases);
}

TEST_F(FireworkWorld, TheShippedRecordAndAnimatorsLoadClean) {
    engine::LogCapture log;
    const FireworkConfig c = FireworkConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(c.refusal.empty());
}

} // namespace
