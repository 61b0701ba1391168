// Ghost attack on its real template: the decision table for any number of
// computer-driven characters, the skip button's draw, conversion on contact, the
// persons' heading, the bot's speed, the revive, the record, and whole matches.
#include "games/arcade/whole_matches.h"
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/arcade/ghost-attack/ghost_attack.h"
#include "games/arcade/ghost-attack/ghost_attack_config.h"
#include "games/arcade/ghost-attack/register.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"
#include "engine/ui/joystick.h"
#include "engine/ui/selectable.h"

#include <glm/geometric.hpp>

#include <string>
#include <utility>
#include <vector>

namespace ghost_attack_test {
namespace {

using ghost_attack::Verdict;
using State = GhostAttackPlayer::GhostPlayerState;

// ---- the decision ----------------------------------------------------------------

struct DecisionRow {
    bool redGhost, blueGhost;
    int ghosts, bots;
    bool twoPlayers;
    Verdict verdict;
    bool skip;
};

std::string Name(const DecisionRow& r) {
    return std::string(r.twoPlayers ? "two players" : "bot match") +
           (r.redGhost ? " red ghost" : " red person") +
           (r.blueGhost ? ", blue ghost, " : ", blue person, ") + std::to_string(r.ghosts) +
           " of " + std::to_string(r.bots);
}

// Three computer-driven characters as authored, and then two and five: one person
// left decides; a human alone wins, an AI alone draws with two players, and in a
// bot match (blue among the bots) only red alone wins.
TEST(GhostAttackRules, OnePersonLeftDecidesForAnyNumberOfCharacters) {
    const DecisionRow rows[] = {
        // two players, three AI characters
        {false, true, 3, 3, true, Verdict::RedWins, false},
        {false, true, 2, 3, true, Verdict::None, false},
        {true, false, 3, 3, true, Verdict::BlueWins, false},
        {true, false, 1, 3, true, Verdict::None, false},
        {true, true, 2, 3, true, Verdict::Draw, true},
        {true, true, 1, 3, true, Verdict::None, true},
        {true, true, 0, 3, true, Verdict::None, true},
        {false, false, 3, 3, true, Verdict::None, false},
        // bot match: blue is the fourth bot
        {false, true, 4, 4, false, Verdict::RedWins, false},
        {false, true, 3, 4, false, Verdict::None, false},
        {true, false, 3, 4, false, Verdict::Revive, false},
        {true, true, 3, 4, false, Verdict::Revive, false},
        {true, true, 2, 4, false, Verdict::None, false},
        {false, false, 3, 4, false, Verdict::None, false},
        // two and five AI characters
        {false, true, 2, 2, true, Verdict::RedWins, false},
        {true, true, 1, 2, true, Verdict::Draw, true},
        {true, false, 5, 5, true, Verdict::BlueWins, false},
        {true, true, 4, 5, true, Verdict::Draw, true},
        {true, true, 3, 5, true, Verdict::None, true},
        {false, true, 6, 6, false, Verdict::RedWins, false},
        {true, false, 5, 6, false, Verdict::Revive, false},
        {true, true, 4, 6, false, Verdict::None, false},
        {false, true, 3, 3, false, Verdict::RedWins, false},
        {true, true, 2, 3, false, Verdict::Revive, false},
    };
    for (const DecisionRow& r : rows) {
        SCOPED_TRACE(Name(r));
        const ghost_attack::Decision d =
            ghost_attack::Decide(r.redGhost, r.blueGhost, r.ghosts, r.bots, r.twoPlayers);
        EXPECT_EQ(d.verdict, r.verdict);
        EXPECT_EQ(d.showSkip, r.skip);
    }
}

// A person heads for the ghost from where it stands, not along the ghost's place
// taken as a direction from the centre.
TEST(GhostAttackRules, APersonAimsFromItsOwnPosition) {
    const glm::vec3 own{1.8f, 0.0f, 2.8f};
    const glm::vec3 ghost{1.0f, 0.0f, 1.0f};
    for (const float jitter : {0.0f, 0.5f, -2.0f}) {
        SCOPED_TRACE(jitter);
        const glm::vec3 want = ghost - own + glm::vec3(jitter, 0.0f, jitter);
        EXPECT_LT(glm::distance(ghost_attack::PersonAim(own, ghost, jitter), want), 1e-6f);
    }
}

// ---- the template ------------------------------------------------------------------

class GhostWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/ghost-attack");
        RegisterGhostAttack(world());
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildGhostAttack(w, root, GhostAttackConfig::Load());
        });
    }
    void Play(bool pvsP, BotState level = BotState::Easy, const char* templ = "GhostAttack") {
        Settings(1, pvsP, level, true);
        game = Arrive(templ);
        ASSERT_NE(game, nullptr);
        gm = game->GetComponentInChildren<Brimo::GhostAttackGameManager>();
        ASSERT_NE(gm, nullptr);
        red = gm->Player1.get();
        blue = gm->Player2.get();
        ASSERT_TRUE(red && blue);
        ASSERT_TRUE(RunUntil([&] { return red->IsStart; }, 3.5f));
    }
    // Everybody stands still, so only what a test does happens.
    void Freeze() {
        for (GhostAttackPlayer* p : game->GetComponentsInChildren<GhostAttackPlayer>())
            p->IsStart = false;
    }
    std::vector<GhostAttackPlayer*> Ais() const {
        std::vector<GhostAttackPlayer*> out;
        for (const auto& h : gm->BotPlayers)
            if (h.get() != blue)
                out.push_back(h.get());
        return out;
    }
    // The first AI ghost and the last AI person.
    std::pair<GhostAttackPlayer*, GhostAttackPlayer*> GhostAndPerson() const {
        GhostAttackPlayer* ghost = nullptr;
        GhostAttackPlayer* person = nullptr;
        for (GhostAttackPlayer* ai : Ais())
            (ai->IsDead ? ghost : person) = ai;
        return {ghost, person};
    }
    void Catch(GhostAttackPlayer& p) {
        p.SetGhostPlayerState(State::Ghost);
        p.CheckAlive();
    }
    void Place(GhostAttackPlayer& p, glm::vec3 at) {
        p.rb->setPosition(at);
        p.rb->setVelocity(glm::vec3(0.0f));
    }
    engine::Object* Skip() const { return gm->SkipToEndButton.get(); }

    engine::Object* game = nullptr;
    Brimo::GhostAttackGameManager* gm = nullptr;
    GhostAttackPlayer* red = nullptr;
    GhostAttackPlayer* blue = nullptr;
};

// Both humans caught with two persons still running: play goes on and the skip
// button shows; tapping it ends the match as a draw.
TEST_F(GhostWorld, TheSkipButtonGivesADraw) {
    Play(true);
    Freeze();
    ASSERT_NE(Skip(), nullptr);
    EXPECT_FALSE(Skip()->activeSelf());
    Catch(*red);
    EXPECT_FALSE(Skip()->activeSelf());
    Catch(*blue);
    EXPECT_TRUE(Skip()->activeSelf());
    EXPECT_TRUE(results.empty());
    auto* button = Skip()->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::Peace});
}

// The last AI person caught with both humans ghosts is a draw too, and a human
// left alone wins.
TEST_F(GhostWorld, TheLastPersonDecidesATwoPlayerMatch) {
    struct Row {
        const char* name;
        bool redCaught, blueCaught;
        GamePlayer want;
    };
    for (const Row& r : {Row{"red alone", false, true, GamePlayer::P1},
                         Row{"blue alone", true, false, GamePlayer::P2},
                         Row{"an AI alone", true, true, GamePlayer::Peace}}) {
        SCOPED_TRACE(r.name);
        Play(true);
        Freeze();
        if (r.redCaught)
            Catch(*red);
        if (r.blueCaught)
            Catch(*blue);
        std::vector<GhostAttackPlayer*> ais = Ais();
        if (r.want == GamePlayer::Peace)
            ais.pop_back(); // one AI person stays
        for (GhostAttackPlayer* ai : ais)
            if (!ai->IsDead)
                Catch(*ai);
        EXPECT_EQ(results, std::vector<GamePlayer>{r.want});
        Leave(game);
    }
}

// The decision counts the characters the record authors, not a fixed three.
TEST_F(GhostWorld, RedAloneWinsWithTheAuthoredNumberOfCharacters) {
    for (const int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        world().RegisterTemplate("GhostAttack" + std::to_string(n),
                                 [n](engine::World& w, engine::Object& root) {
                                     GhostAttackConfig c;
                                     c.bots.clear();
                                     for (int i = 0; i < n; ++i)
                                         c.bots.push_back({{-1.8f + 0.8f * i, 0.0f}, i == 0});
                                     BuildGhostAttack(w, root, c);
                                 });
        Play(true, BotState::Easy, ("GhostAttack" + std::to_string(n)).c_str());
        Freeze();
        EXPECT_EQ(gm->BotPlayers.size(), static_cast<std::size_t>(n));
        Catch(*blue);
        std::vector<GhostAttackPlayer*> ais = Ais();
        for (std::size_t i = 1; i < ais.size(); ++i) {
            EXPECT_TRUE(results.empty());
            Catch(*ais[i]);
        }
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
        Leave(game);
    }
}

// A ghost touching a person turns it, with its death copy for 2 s; a ghost
// touching a ghost changes nothing.
TEST_F(GhostWorld, AGhostsTouchTurnsAPersonOnlyOnce) {
    Play(true);
    Freeze();
    auto [ghost, person] = GhostAndPerson();
    ASSERT_TRUE(ghost && person);
    const auto copies = [&] { return gm->transform().childCount(); };
    const int before = copies();
    Place(*ghost, {0.0f, 0.0f, 0.0f});
    Place(*person, {0.45f, 0.0f, 0.0f});
    Frames(0.1f);
    EXPECT_TRUE(person->IsDead);
    EXPECT_EQ(person->PlayerState, State::Ghost);
    EXPECT_FALSE(person->PersonModel->activeSelf());
    EXPECT_TRUE(person->GhostModel->activeSelf());
    EXPECT_EQ(copies(), before + 1);
    Frames(2.1f);
    EXPECT_EQ(copies(), before);
    // Now two ghosts in touch.
    Place(*person, {3.0f, 0.0f, 3.0f});
    Frames(0.1f);
    Place(*person, {0.45f, 0.0f, 0.0f});
    Frames(0.1f);
    EXPECT_EQ(copies(), before);
    EXPECT_TRUE(results.empty());
}

// An AI person runs towards the ghost from where it stands (it used to read the
// ghost's place as a heading from the centre and ran for a corner).
TEST_F(GhostWorld, AnAIPersonHeadsForTheGhost) {
    engine::Random::SeedAll(3);
    Play(true);
    Freeze();
    const std::vector<GhostAttackPlayer*> ais = Ais();
    auto [ghost, person] = GhostAndPerson();
    ASSERT_TRUE(ghost && person);
    for (GhostAttackPlayer* p : ais)
        if (p != ghost && p != person)
            Place(*p, {-1.8f, 0.0f, -2.8f});
    Place(*red, {-1.8f, 0.0f, -1.8f});
    Place(*blue, {-1.0f, 0.0f, -2.8f});
    Place(*ghost, {1.0f, 0.0f, 1.0f});
    Place(*person, {1.8f, 0.0f, 2.8f});
    Frames(0.1f);
    const float from = glm::distance(person->transform().position(), ghost->transform().position());
    person->IsStart = true;
    Frames(1.0f);
    const float to = glm::distance(person->transform().position(), ghost->transform().position());
    EXPECT_LT(to, from - 0.5f);
}

// The bot's level sets the ghosts' speed of every computer-driven character,
// blue's among them; the humans keep 1.
TEST_F(GhostWorld, TheLevelSetsTheBotsSpeed) {
    struct Row {
        BotState level;
        float speed;
    };
    for (const Row& r :
         {Row{BotState::Easy, 0.8f}, Row{BotState::Normal, 1.0f}, Row{BotState::Hard, 1.3f}}) {
        SCOPED_TRACE(r.speed);
        Play(false, r.level);
        EXPECT_EQ(blue->PlayerTypeChoose, GhostAttackPlayer::PlayerType::Bot);
        EXPECT_EQ(gm->BotPlayers.size(), 4u);
        for (const auto& h : gm->BotPlayers)
            EXPECT_FLOAT_EQ(h->difficulty, r.speed);
        EXPECT_FLOAT_EQ(red->difficulty, 1.0f);
        EXPECT_FALSE(blue->BlueVariableJoystick->object().activeSelf());
        Leave(game);
    }
}

// In a bot match red caught with two others still persons plays on; caught with
// one left opens the offer; the revive makes red a person again at its start,
// 1.5 times faster, and with every other character a ghost red wins at once.
TEST_F(GhostWorld, TheReviveMakesRedAFasterPersonAgain) {
    Play(false, BotState::Normal);
    Freeze();
    const glm::vec3 start = red->defaultPos;
    Place(*red, {1.0f, 0.0f, 1.0f});
    Catch(*red);
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(red->IsDead);
    std::vector<GhostAttackPlayer*> ais = Ais();
    for (GhostAttackPlayer* ai : ais)
        if (!ai->IsDead)
            Catch(*ai);
    EXPECT_EQ(offers,
              std::vector<std::string>{StringPopupRevivalBotMode::ReviveWithFasterMovement});
    EXPECT_TRUE(results.empty());
    Catch(*blue); // a catch while the offer is up offers nothing new
    EXPECT_EQ(offers.size(), 1u);
    hub->RevivalBotModeCompletedFunc.Invoke();
    engine::Time::setTimeScale(1.0f);
    EXPECT_FALSE(red->IsDead);
    EXPECT_FLOAT_EQ(red->inscreaseSpeed, 1.5f);
    Frames(0.1f);
    EXPECT_LT(glm::distance(red->transform().position(), start), 0.05f);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
}

// ---- the record -------------------------------------------------------------------

TEST(GhostAttackConfigRecord, UnplayableCastsRefuseToStart) {
    using Case = games_test::RecordCase<GhostAttackConfig>;
    const Case cases[] = {
        {R"({})", "", false, [](const GhostAttackConfig& c) { return c.bots.size() == 3; }},
        {R"({"bots": [{"at": [0, 0], "ghost": true}, {"at": [1, 1]}]})", "", false,
         [](const GhostAttackConfig& c) { return c.bots.size() == 2 && c.bots[0].ghost; }},
        {R"({"bots": [{"at": [9, 0], "ghost": true}, {"at": [1, 1], "ghost": true}]})",
         "lies outside the arena", false,
         [](const GhostAttackConfig& c) { return c.bots.size() == 1; }},
        {R"({"bots": [3, {"at": [1, 1], "ghost": true}]})", "is not an object", false,
         [](const GhostAttackConfig& c) { return c.bots.size() == 1; }},
        {R"({"bots": []})", "", true, nullptr},
        {R"({"bots": [{"at": [0, 0]}, {"at": [1, 1]}]})", "", true, nullptr},
        {R"({"red": {"ghost": true}, "blue": {"ghost": true},
             "bots": [{"at": [0, 0], "ghost": true}]})",
         "", true, nullptr},
        {R"({"levelSpeeds": [1, 2]})", "levelSpeeds", false,
         [](const GhostAttackConfig& c) { return c.levelSpeeds[2] == 1.3f; }},
    };
    games_test::CheckRecordCases<GhostAttackConfig>("GhostAttack", cases);
}

TEST_F(GhostWorld, ARefusedCastEndsTheMatchWithoutAResult) {
    world().RegisterTemplate("GhostAttackBroken", [](engine::World& w, engine::Object& root) {
        GhostAttackConfig c;
        c.bots.clear();
        c.refusal = "the list of computer-driven characters is empty";
        BuildGhostAttack(w, root, c);
    });
    Settings(1, false);
    engine::Object* broken = Arrive("GhostAttackBroken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetComponentInChildren<Brimo::GhostAttackGameManager>(), nullptr);
    Frames(0.1f);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
}

// ---- whole matches ----------------------------------------------------------------

using GhostBotMatch = arcade_test::WholeMatchAtLevel<GhostWorld>;

TEST_P(GhostBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    BotAgainstFingers(GetParam());
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, GhostBotMatch, arcade_test::kLevels);

using GhostMatch = arcade_test::WholeMatch<GhostWorld>;

TEST_F(GhostMatch, TwoPlayersWithMonkeyFingersReachAResult) {
    FriendsWithFingers(3);
    EXPECT_EQ(Count("end P1") + Count("end P2") + Count("end Peace"), 1);
    EXPECT_TRUE(offers.empty());
}

} // namespace
} // namespace ghost_attack_test
