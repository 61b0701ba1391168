// The character games' manager: targets and clamped scores, the double report of a
// change, the choice of controls and their start at the count's end, results, the
// revive offer (raised once while it is up), the sounds it stops and the handlers
// it leaves behind.
#include "framework_fixture.h"

#include "shell/framework/basic_game_manager.h"
#include "shell/framework/character_base.h"
#include "shell/framework/player_control.h"

#include "engine/audio/audio_source.h"

#include <any>

namespace framework_test {
namespace {

// A character that counts the taps and directions it is fed.
class Pawn : public CharacterBase {
public:
    // Rises only for an input that holds a bool set to true, so a direction or a false tap leaves
    // it alone.
    int taps = 0;
    int frames = 0;
    // Each call counts as a frame, whatever the input holds. The pointer form of any_cast gives
    // null for another type instead of throwing, so an input that is no bool is simply no tap.
    void OnInput(const std::any& input) override {
        ++frames;
        if (const bool* tap = std::any_cast<bool>(&input); tap && *tap)
            ++taps;
    }
};

class TapBot : public BotControlBase {
public:
    // Presses on every request, so a bot's pawn is never left without input once its control runs.
    std::any GetInput() override { return true; }
};

// Filled by position in the cases: {10, 0, WinCondition::OtherLoseScore} starts both sides at 10
// and ends at 0. An empty {} means from 0 to 3 points, with the robot trap rules.
struct Rules {
    int startScore = 0;
    int target = 3;
    WinCondition condition = WinCondition::SelfGainScore;
    BasicGameManager::Game game = BasicGameManager::Game::RobotTrap;
};

class Characters : public FrameworkWorld {
protected:
    // A manager and two characters, each with a tap button control and a bot
    // control; the game's music plays on the root.
    BasicGameManager* Build(bool pvsP, Rules r, bool reduce = false,
                            BotState level = BotState::Normal) {
        // The match settings go in before the manager exists, because its first frame already acts
        // on them. reduce is false here unless asked for, unlike in Begin, so the rules' numbers
        // are used unhalved.
        Begin(pvsP, level, reduce);
        engine::Object* root = world().CreateObject("Game");
        music = root->AddComponent<engine::AudioSource>();
        music->setLoop(true);
        BasicGameManager* m = root->AddComponent<BasicGameManager>();
        // These fields must be set before the first frame, which is when the start and the target
        // are taken up.
        m->startScore = r.startScore;
        m->scoreToWinOrLose = r.target;
        m->winCondition = r.condition;
        m->game = r.game;
        m->TitlePopupRevivalBotMode = "Try again?";
        for (GamePlayer side : {GamePlayer::P1, GamePlayer::P2}) {
            // The characters hang under the root, so destroying the manager's object takes them
            // along.
            engine::Object* o = world().CreateObject(side == GamePlayer::P1 ? "Red" : "Blue", root);
            Pawn* pawn = o->AddComponent<Pawn>();
            pawn->playerID = side;
            auto* tap = o->AddComponent<PlayerControlTap>();
            auto* button = world().CreateObject("Button", o)->AddComponent<engine::ui::Button>();
            tap->buttonInput = button->handleAs<engine::ui::Button>();
            o->AddComponent<TapBot>();
            pawns.push_back(pawn);
            buttons.push_back(button);
        }
        // The first frame sends the two set-up reports. They are cleared here so that a test sees
        // only the reports it causes itself.
        world().Frame(shell_test::kFrame);
        scores.clear();
        return m;
    }

    // Index 0 is P1 and 1 is P2, in the order Build adds them. Build appends, so after a second
    // Build these indexes still mean the first pair unless the lists were cleared.
    engine::Object* Character(int i) { return &pawns[static_cast<size_t>(i)]->object(); }

    engine::AudioSource* music = nullptr;
    std::vector<Pawn*> pawns;
    std::vector<engine::ui::Button*> buttons;
};

// ---- set-up -----------------------------------------------------------------------

TEST_F(Characters, StartAndTargetAreHalvedForTheShorterMatchAndBothSidesStartThere) {
    struct Case {
        const char* name;
        bool reduce;
        int start, target;
        int wantStart, wantTarget;
    };
    // Halving is whole-number division, so 5 becomes 2 rather than 2.5. The second case has the
    // target below the start and the option off, and both numbers must come through unchanged.
    for (const Case& c : {Case{"shorter: 5 and 10 become 2 and 5", true, 5, 10, 2, 5},
                          Case{"full: 10 down to 0 stays", false, 10, 0, 10, 0}}) {
        SCOPED_TRACE(c.name);
        Begin(true, BotState::Easy, c.reduce);
        BasicGameManager* m = world().CreateObject("Game")->AddComponent<BasicGameManager>();
        m->startScore = c.start;
        m->scoreToWinOrLose = c.target;
        scores.clear();
        // One frame is enough for the set-up: the halved values are written back into the
        // manager's own fields and each side gets one report.
        world().Frame(shell_test::kFrame);
        EXPECT_EQ(m->startScore, c.wantStart);
        EXPECT_EQ(m->scoreToWinOrLose, c.wantTarget);
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_EQ(scores[0].player, GamePlayer::P2) << "P2 is set first";
        EXPECT_EQ(scores[1].player, GamePlayer::P1);
        for (const ScoreReport& s : scores) {
            EXPECT_EQ(s.score, c.wantStart);
            EXPECT_EQ(s.type, Type::NoScore);
            EXPECT_FALSE(s.isNoti);
        }
        world().Destroy(&m->object());
        // The shell's manager outlives the case, so the handlers waiting for the count's end are
        // dropped before the next case brings its own.
        manager->OnEndCountdown.Clear();
        Run(0.1f);
    }
}

TEST_F(Characters, KeepsOneControlPerCharacterAndStartsItWhenTheCountEnds) {
    struct Case {
        const char* name;
        bool pvsP;
        BotState level;
    };
    for (const Case& c : {Case{"two players keep the buttons", true, BotState::Easy},
                          Case{"bot match keeps the bots", false, BotState::Hard}}) {
        SCOPED_TRACE(c.name);
        // The pawns of the last case went with their root, and Build only appends. Without the two
        // clears Character(0) would read a destroyed object.
        pawns.clear();
        buttons.clear();
        BasicGameManager* m = Build(c.pvsP, {}, false, c.level);
        Run(0.1f);
        for (int i = 0; i < 2; ++i) {
            engine::Object* o = Character(i);
            // Both controls were added to each character, so these two checks together say that
            // exactly one is left and that the mode picks which.
            EXPECT_EQ(o->GetComponent<PlayerControlTap>() != nullptr, c.pvsP);
            // An assertion, because the difficulty check below reads through this pointer.
            ASSERT_EQ(o->GetComponent<TapBot>() != nullptr, !c.pvsP);
            if (!c.pvsP) {
                EXPECT_EQ(o->GetComponent<TapBot>()->Difficulty, c.level);
            }
            EXPECT_FALSE(o->GetComponent<CharacterControlBase>()->isControl);
        }
        EXPECT_EQ(pawns[0]->frames, 0) << "nobody moves during the count";
        // About 1.7 seconds have passed after this, which is beyond the end of the count.
        Run(1.6f);
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(Character(i)->GetComponent<CharacterControlBase>()->isControl);
        EXPECT_GT(pawns[0]->frames, 0);
        world().Destroy(&m->object());
        Run(0.1f);
    }
}

TEST_F(Characters, ATapDuringTheCountIsHandedOutOnceControlsBegin) {
    Build(true, {});
    Run(0.5f);
    // Clicked half a second in, while isControl is still off. The control has to keep the tap, not
    // drop it.
    buttons[0]->onClick.Invoke();
    Run(0.5f);
    EXPECT_EQ(pawns[0]->taps, 0);
    Run(1.0f);
    // One click gives one tap, although many frames of input follow the start. Handing it out must
    // also use it up.
    EXPECT_EQ(pawns[0]->taps, 1);
    EXPECT_EQ(pawns[1]->taps, 0);
}

// ---- scores and results -----------------------------------------------------------

TEST_F(Characters, EveryChangeIsClampedAndReportedTwice) {
    // With OtherLoseScore the points run from 10 down to 0, and 10 is also the upper bound.
    BasicGameManager* m = Build(true, {10, 0, WinCondition::OtherLoseScore});
    // Goes through the character, which passes its own side on to the manager: 10 - 3 = 7 for P1.
    pawns[0]->ModifyScore(-3, true);
    // 10 + 5 is cut back to 10. The score does not move, yet the change is still reported.
    m->ModifyScore(GamePlayer::P2, 5, false);
    m->ModifyScore(GamePlayer::Peace, -1, true); // any side but P1 is P2
    // The first report of each pair is NoScore and never notifies; the second is HasScore and
    // carries the caller's flag. The last number stays 1 whatever the amount was, here -3, 5 and
    // -1.
    const std::vector<ScoreReport> want = {
        {GamePlayer::P1, 7, Type::NoScore, false, 1},
        {GamePlayer::P1, 7, Type::HasScore, true, 1},
        {GamePlayer::P2, 10, Type::NoScore, false, 1},
        {GamePlayer::P2, 10, Type::HasScore, false, 1},
        {GamePlayer::P2, 9, Type::NoScore, false, 1},
        {GamePlayer::P2, 9, Type::HasScore, true, 1},
    };
    ASSERT_EQ(scores.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scores[i].player, want[i].player);
        EXPECT_EQ(scores[i].score, want[i].score);
        EXPECT_EQ(scores[i].type, want[i].type);
        EXPECT_EQ(scores[i].isNoti, want[i].isNoti);
        EXPECT_EQ(scores[i].plus, 1);
    }
}

TEST_F(Characters, ResultsEndTheMatchOnce) {
    struct Case {
        const char* name;
        Rules rules;
        std::vector<std::pair<GamePlayer, int>> hits;
        const char* end;
    };
    // Two of the hits overshoot: 5 against a target of 3, and -4 from a start of 3. A result must
    // therefore come from reaching or passing the target, not only from landing on it.
    const Case cases[] = {
        {"gain: P1 reaches the target", {0, 3}, {{GamePlayer::P1, 3}}, "end P1"},
        {"gain: two-player blue win ends with P2", {0, 3}, {{GamePlayer::P2, 5}}, "end P2"},
        {"lose: P2 falls to the target",
         {3, 0, WinCondition::OtherLoseScore},
         {{GamePlayer::P2, -3}},
         "end P1"},
        {"lose: two-player P1 falls, P2 wins",
         {3, 0, WinCondition::OtherLoseScore},
         {{GamePlayer::P1, -4}},
         "end P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all cases, so it starts empty for the exact comparison below.
        rec.events.clear();
        // Two players, so a win by P2 ends the match directly instead of raising the revive offer.
        BasicGameManager* m = Build(true, c.rules);
        for (auto [side, amount] : c.hits)
            m->ModifyScore(side, amount, false);
        EXPECT_EQ(rec.events, std::vector<std::string>{c.end});
        EXPECT_TRUE(m->isEnded);
        scores.clear();
        // Both ways into a result are tried after the end: another point, and a direct EndGame
        // naming the other side. Neither may add a report or a second end.
        m->ModifyScore(GamePlayer::P1, 1, false);
        m->EndGame(GamePlayer::P2);
        EXPECT_TRUE(scores.empty()) << "an ended match takes no more points";
        EXPECT_EQ(rec.events.size(), 1u);
        world().Destroy(&m->object());
        Run(0.1f);
    }
}

TEST_F(Characters, ABotWinOffersOneReviveWhileItIsUpThenResetsTheRightSide) {
    struct Case {
        const char* name;
        Rules rules;
        GamePlayer loser; // the side whose hit makes the bot win
        int hit;
        GamePlayer reset; // the side the revive puts back to the start
    };
    // The bot is P2 and wins in two ways. In the first case P1 loses 10 - 10 = 0, in the second P2
    // gains 0 + 3 = 3, so the side hit is P1 once and the bot itself once. The revive resets that
    // same side.
    const Case cases[] = {
        {"robot trap: P1 falls to 0, back at 10",
         {10, 0, WinCondition::OtherLoseScore},
         GamePlayer::P1,
         -10,
         GamePlayer::P1},
        {"king yard: the bot reaches the target, back at 0",
         {0, 3, WinCondition::SelfGainScore, BasicGameManager::Game::KingYard},
         GamePlayer::P2,
         3,
         GamePlayer::P2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.events.clear();
        offers.clear();
        BasicGameManager* m = Build(false, c.rules);
        m->ModifyScore(c.loser, c.hit, false);
        EXPECT_EQ(offers, std::vector<std::string>{"Try again?"});
        // The offer holds the result back: the match is neither ended nor reported as ended until
        // the popup is answered.
        EXPECT_FALSE(m->isEnded);
        m->ModifyScore(c.loser, c.hit, false);
        m->ModifyScore(c.loser, c.hit, false);
        EXPECT_EQ(offers.size(), 1u) << "hits behind the open offer raise no second one";

        // Drops the reports of the hits, so that what follows is the revive's own.
        scores.clear();
        Popup()->OnRevivalSuccess();
        const int back = c.reset == GamePlayer::P1 ? m->P1Score() : m->P2Score();
        EXPECT_EQ(back, c.rules.startScore);
        // A reset sends a single NoScore report, not the pair that a change of score sends.
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_EQ(scores[0].player, c.reset);
        EXPECT_EQ(scores[0].type, Type::NoScore);
        EXPECT_FALSE(m->isEnded);

        // The side is back at its start, so the same hit wins again: 10 - 10 = 0, or 0 + 3 = 3.
        m->ModifyScore(c.loser, c.hit, false);
        EXPECT_EQ(offers.size(), 2u) << "a new bot win after the revive offers again";
        // Declining lets the bot's win stand, so both cases end with P2. It is the only end
        // recorded, since neither offer reported one while it was up.
        Popup()->OnClickClose();
        EXPECT_EQ(rec.events, std::vector<std::string>{"end P2"});
        world().Destroy(&m->object());
        Run(0.1f);
    }
}

// ---- what the end and the destruction leave alone ---------------------------------

TEST_F(Characters, EndingStopsTheGamesSoundsButNotTheHomeMusic) {
    BasicGameManager* m = Build(true, {});
    auto* sound = Brimo::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    engine::AudioSource* home = nullptr;
    for (const Brimo::Sound& s : sound->sounds)
        if (s.name == Brimo::BrimoManager::kBackgroundSound)
            home = s.audio.get();
    ASSERT_NE(home, nullptr);
    // A second of silence to loop, so both sources have something to play.
    const engine::AudioClip tone = std::make_shared<engine::audio::Clip>(
        "tone", std::vector<float>(engine::audio::kSampleRate, 0.0f));
    home->setClip(tone);
    music->setClip(tone);
    music->Play();
    // Makes sure the music really runs first; otherwise the check that the end stopped it would
    // pass for nothing.
    ASSERT_TRUE(music->isPlaying());
    // The default target is 3, so this one hit ends the match.
    m->ModifyScore(GamePlayer::P1, 3, false);
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P1"});
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(home->isPlaying()) << "the music the end restarts plays on";
}

TEST_F(Characters, DestructionTakesOnlyItsOwnHandlersAway) {
    int others = 0;
    // A handler that belongs to somebody else on the same event. It has to survive the manager's
    // destruction.
    hub->RevivalBotModeCompletedFunc.Add([&] { ++others; });
    // Counted after the foreign handler went in, so the manager's share is exactly the difference.
    const size_t before = hub->RevivalBotModeCompletedFunc.Count();
    BasicGameManager* m = Build(false, {});
    EXPECT_EQ(hub->RevivalBotModeCompletedFunc.Count(), before + 1);
    world().Destroy(&m->object());
    Run(0.1f);
    EXPECT_EQ(hub->RevivalBotModeCompletedFunc.Count(), before);
    // The counts could match with the wrong handler removed, so the event is also raised: the
    // foreign one must answer, once.
    hub->RevivalBotModeCompletedFunc.Invoke();
    EXPECT_EQ(others, 1);
    Run(2.0f); // the count ends with nobody left to start
    // The handler waiting for the count's end may outlast the manager, so this is checked only
    // after the count has run out.
    EXPECT_TRUE(manager->OnEndCountdown.Empty());
}

} // namespace
} // namespace framework_test
