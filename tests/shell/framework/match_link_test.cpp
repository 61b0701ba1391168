// The match link: without a shell it reports nothing and creates nothing; with one
// a score and the end reach the manager once, the count's end is heard until the
// link goes, and the revive offer is raised once and never left unanswerable.
#include "framework_fixture.h"

#include "shell/framework/match_link.h"

#include "engine/core/time.h"
#include "engine/log/log.h"

#include <memory>

namespace framework_test {
namespace {

using Brimo::MatchLink;

// These tests drive a MatchLink first in a bare world with no shell and then in a fixture world
// that holds the manager, the UI hub and the revive popup. The fixture opens a bot match, sets the
// manager to play and creates a fresh link for each test. Calls on the link travel to the manager
// or the hub, and the tests read what arrived from the fixture's records of scores, offers and end
// events. Answers come back the other way, by calling the popup or by invoking the hub's event
// directly.
TEST(MatchLinkAlone, ReportsNothingAndCreatesNoShell) {
    engine::World world;
    world.MakeCurrent();
    engine::LogCapture log;
    MatchLink link("Alone");

    EXPECT_FALSE(MatchLink::Connected());
    EXPECT_FALSE(MatchLink::PvsP());
    EXPECT_EQ(MatchLink::Level(), BotState::Easy);
    EXPECT_FALSE(MatchLink::UseReduceWinPoint());
    EXPECT_EQ(MatchLink::PlayerColor(true), glm::vec4(1.0f));
    EXPECT_EQ(MatchLink::GameName(), "");
    EXPECT_FALSE(MatchLink::CurrentGame().has_value());
    EXPECT_FALSE(MatchLink::Playing());

    bool heard = false;
    EXPECT_FALSE(link.StartCountdown());
    // Both handlers set the same flag, so the one check further down covers the count's end and
    // the revive together.
    link.OnCountdownEnd([&] { heard = true; });
    link.OnRevive([&] { heard = true; });
    MatchLink::ReportScore(GamePlayer::P1, 3, MatchLink::NotiType::HasScore, true);
    MatchLink::SetState(GameState::PLAY);
    MatchLink::AnnounceTurn(GamePlayer::P2);
    MatchLink::ShowGameInterstitial();
    MatchLink::LeaveTool();
    EXPECT_EQ(link.OfferRevive("again?"), MatchLink::Offer::BotWon);
    EXPECT_FALSE(link.End(GamePlayer::P1));
    // One frame passes before the checks, so that work put off to the next frame would show up
    // too.
    world.Frame(shell_test::kFrame);

    EXPECT_FALSE(heard);
    EXPECT_EQ(world.FindObjectOfType<Brimo::BrimoManager>(true), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Brimo::UIManagerBrimo>(true), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Alone: no central manager"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

class MatchLinkShell : public FrameworkWorld {
protected:
    void SetUp() override {
        FrameworkWorld::SetUp();
        Begin(false, BotState::Hard);
        // The state is set by hand instead of running a count, so each test begins in a match that
        // is already being played.
        manager->gameState = GameState::PLAY;
        link = std::make_unique<MatchLink>("Test");
    }
    std::unique_ptr<MatchLink> link;
};

TEST_F(MatchLinkShell, ReadsTheSettingsOfTheMatch) {
    EXPECT_TRUE(MatchLink::Connected());
    EXPECT_FALSE(MatchLink::PvsP());
    EXPECT_EQ(MatchLink::Level(), BotState::Hard);
    // Begin got no third argument in the set-up, so this also shows that the fixture plays the
    // shorter match by default.
    EXPECT_TRUE(MatchLink::UseReduceWinPoint());
    // The manager holds colours as 0 to 255 and the link hands them out as 0 to 1, so a channel of
    // 255 reads as 1.0.
    EXPECT_EQ(MatchLink::PlayerColor(false), glm::vec4(manager->colorP2) / 255.0f);
    EXPECT_EQ(MatchLink::GameName(), ModeGameSheet::Get(1)->name);
    EXPECT_TRUE(MatchLink::Playing());
}

TEST_F(MatchLinkShell, AScoreAndTheEndReachTheManagerOnce) {
    MatchLink::ReportScore(GamePlayer::P2, 4, MatchLink::NotiType::HasScore, true, 2);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].player, GamePlayer::P2);
    EXPECT_EQ(scores[0].score, 4);
    EXPECT_EQ(scores[0].type, Type::HasScore);
    EXPECT_TRUE(scores[0].isNoti);
    EXPECT_EQ(scores[0].plus, 2);

    EXPECT_TRUE(link->End(GamePlayer::P1));
    EXPECT_EQ(manager->gameState, GameState::END);
    // Even a manager that would listen again hears no second result from the link.
    manager->gameState = GameState::PLAY;
    // The state was put back to play, so the refusal must come from the link's own memory of
    // having ended.
    EXPECT_FALSE(link->End(GamePlayer::P2));
    EXPECT_TRUE(link->Ended());
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P1"});
    EXPECT_EQ(ReportLines("match-end").size(), 1u);
}

TEST_F(MatchLinkShell, TheCountsEndIsHeardOnlyWhileTheLinkLives) {
    int heard = 0;
    link->OnCountdownEnd([&] { ++heard; });
    auto gone = std::make_unique<MatchLink>("Gone");
    // The two handlers add different amounts, so the total names the culprit: 1 means only the
    // live link heard the end, 101 would mean the destroyed one did too.
    gone->OnCountdownEnd([&] { heard += 100; });
    gone.reset();
    ASSERT_TRUE(link->StartCountdown());
    Run(2.5f);
    EXPECT_EQ(heard, 1);

    // The count empties its list: the next count is heard only when asked again.
    ASSERT_TRUE(link->StartCountdown(/*shortCount=*/true));
    Run(1.0f);
    EXPECT_EQ(heard, 1);
}

TEST_F(MatchLinkShell, TheOfferIsRaisedOnceUntilARevive) {
    int revived = 0;
    link->OnRevive([&] { ++revived; });
    EXPECT_EQ(link->OfferRevive("first"), MatchLink::Offer::Shown);
    // The first offer has no answer yet, so the second call changes nothing and the list of offers
    // keeps its single entry.
    EXPECT_EQ(link->OfferRevive("first"), MatchLink::Offer::AlreadyUp);
    EXPECT_EQ(offers, std::vector<std::string>{"first"});
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsShowing());

    // A successful revive takes the offer down, which is what lets the next call raise a new one.
    Popup()->OnRevivalSuccess();
    EXPECT_EQ(revived, 1);
    EXPECT_FALSE(link->OfferUp());
    EXPECT_EQ(link->OfferRevive("second"), MatchLink::Offer::Shown);
    // Closing without reviving counts as a refusal, and the match ends for the bot, P2.
    Popup()->OnClickClose();
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P2"});

    // The handler goes with the link.
    link.reset();
    // The hub is invoked directly, without the popup, so only the removal of the handler can keep
    // the count at 1.
    hub->RevivalBotModeCompletedFunc.Invoke();
    EXPECT_EQ(revived, 1);
}

TEST_F(MatchLinkShell, ASecondReviveHandlerReplacesTheFirst) {
    // Games set their bot up again on a new round; a revive must still revive once.
    int first = 0, second = 0;
    link->OnRevive([&] { ++first; });
    link->OnRevive([&] { ++second; });
    hub->RevivalBotModeCompletedFunc.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MatchLinkShell, AnOfferNobodyCanAnswerEndsTheMatchForTheBotOnce) {
    hub->RevivalBotModeShowPopup.Clear(); // no popup listens
    EXPECT_FALSE(MatchLink::RevivePopupListens());
    EXPECT_EQ(link->OfferRevive("nobody"), MatchLink::Offer::BotWon);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Test: no revive popup listens"));
    // Asking again gives the same answer without a second end: the first call already used up the
    // link's one result, which is also why End is refused below.
    EXPECT_EQ(link->OfferRevive("nobody"), MatchLink::Offer::BotWon);
    EXPECT_FALSE(link->End(GamePlayer::P1));
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P2"});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "no slow motion waits for an answer";
}

} // namespace
} // namespace framework_test
