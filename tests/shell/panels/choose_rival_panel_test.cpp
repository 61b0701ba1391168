// The rival panel's choices and the tutorial video address.
#include "panels_fixture.h"

namespace shell_test {
namespace {

TEST(TutorialVideoUrl, EncodesEachSegmentAndRefusesWhatCouldLeaveTheFolder) {
    engine::LogCapture log;
    struct Case {
        const char* origin;
        const char* path;
        std::optional<std::string> want;
    };
    const std::string base = "https://cdn.example.org/static/twinfold/tutorial/";
    // The path is trimmed, split at slashes and encoded piece by piece before the extension is
    // added, so the slash in "ball/Air Hockey" survives while its space becomes %20. Empty pieces
    // vanish, as in "a//b", but dot segments refuse the whole path, also when written with
    // backslashes. An origin may have a trailing slash, a numeric port and an upper-case scheme;
    // user info, a path of its own or plain http rules it out.
    const Case cases[] = {
        {"https://cdn.example.org", "  Air Hockey  ", base + "Air%20Hockey.mp4"},
        {"https://cdn.example.org/", "ball/Air Hockey", base + "ball/Air%20Hockey.mp4"},
        {"HTTPS://cdn.example.org:8443", "a",
         "https://cdn.example.org:8443/static/twinfold/tutorial/a.mp4"},
        {"https://cdn.example.org", "x?y#z&w", base + "x%3Fy%23z%26w.mp4"},
        {"https://cdn.example.org", "a//b", base + "a/b.mp4"},
        {"https://cdn.example.org", "   ", std::nullopt},
        {"https://cdn.example.org", "../secret", std::nullopt},
        {"https://cdn.example.org", "a/./b", std::nullopt},
        {"https://cdn.example.org", "a\\..\\b", std::nullopt},
        {"http://cdn.example.org", "a", std::nullopt},
        {"https://user@cdn.example.org", "a", std::nullopt},
        {"https://cdn.example.org/base", "a", std::nullopt},
        {"https://cdn.example.org:port", "a", std::nullopt},
        {"", "a", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.origin) + " | " + c.path);
        EXPECT_EQ(Brimo::TutorialVideoUrl(c.origin, c.path), c.want);
    }
    // A refusal must also leave a trace in the log, with separate wording for the path and for the
    // origin.
    EXPECT_TRUE(log.Contains("is refused"));
    EXPECT_TRUE(log.Contains("is not an https origin"));
}

class RivalPanel : public PanelsWorld {
protected:
    // The panel takes its game from the manager, so the mode has to be set before the event is
    // raised.
    void Open(int id) {
        manager->currentMode = ModeGameSheet::Get(id);
        hub->OpenChooseRival.Invoke();
        Run(0.05f);
    }
};

TEST_F(RivalPanel, ShowsTheChosenGameAndTheChoicesItHas) {
    // Changed before opening, because the panel fills in its texts when it opens.
    ModeGameSheet::Get(1)->describe = "Flick the puck.";
    Open(1);
    ASSERT_TRUE(Shown(rival));
    EXPECT_EQ(rival->nameTxt->text, "TEST DUEL");
    EXPECT_EQ(rival->describeTxt->text, "Flick the puck.");
    EXPECT_TRUE(Shown(rival->pVsPBtn.get()));
    EXPECT_TRUE(Shown(rival->pVsBotBtn.get()));
    EXPECT_FALSE(Shown(rival->onePlayerPlayBtn.get()));
    // A game without a bot offers neither choice; the one-player variant adds its own.
    rival->object().SetActive(false);
    manager->currentMode = ModeGameSheet::Get(2);
    hub->OpenChooseRivalOnePlayer.Invoke();
    // Checked without running a frame: the buttons must already be right when the event returns.
    // The panel still carried game 1's two-player button, so it has to be hidden actively.
    EXPECT_FALSE(Shown(rival->pVsPBtn.get()));
    EXPECT_TRUE(Shown(rival->onePlayerPlayBtn.get()));
}

TEST_F(RivalPanel, TwoPlayersSetsPvsPAndStartsTheMatch) {
    // Starts as false so that the true seen after the tap can come from nothing but the button.
    manager->PvsP = false;
    Open(1);
    Tap(rival->pVsPBtn.get());
    EXPECT_TRUE(manager->PvsP);
    EXPECT_TRUE(Shown(loadingBar));
    EXPECT_FALSE(Shown(rival));
    EXPECT_FALSE(Shown(home));
    // Lets the loading bar run out; the in-game bar is expected after that, not at the tap.
    Run(3.3f);
    EXPECT_TRUE(Shown(bar));
}

TEST_F(RivalPanel, BotOpensTheBotPanelOverItAndBackReturnsToIt) {
    Open(1);
    Tap(rival->pVsBotBtn.get());
    EXPECT_FALSE(manager->PvsP);
    EXPECT_TRUE(Shown(bot));
    // The rival panel stays open underneath, which is why the bot panel's back button needs no
    // reopening step.
    EXPECT_TRUE(Shown(rival));
    Tap(bot->backBtn.get());
    EXPECT_FALSE(Shown(bot));
    EXPECT_TRUE(Shown(rival));
    Tap(rival->backBtn.get());
    EXPECT_FALSE(Shown(rival));
    // Walking back through both panels must not have begun loading a match.
    EXPECT_FALSE(Shown(loadingBar));
}

TEST_F(RivalPanel, TutorialButtonAndVideoCheckFollowTheEntrysPath) {
    const std::string url =
        std::string(kTutorialOrigin) + "/static/twinfold/tutorial/Test%20Duel.mp4";
    std::vector<std::string> prepared;
    // Records the address instead of preparing a real video, which makes the number of calls
    // visible too.
    rival->prepareTutorial = [&](const std::string& u) { prepared.push_back(u); };

    ModeGameSheet::Get(1)->TutorialVideoPath = "   ";
    Open(1);
    // A path of spaces counts as no path: no button, and no request is sent either.
    EXPECT_FALSE(Shown(rival->openTutorialBtn.get()));
    EXPECT_TRUE(web.Requests().empty());
    rival->object().SetActive(false);

    ModeGameSheet::Get(1)->TutorialVideoPath = "  Test Duel ";
    web.Serve(url, "mp4");
    Open(1);
    EXPECT_TRUE(Shown(rival->openTutorialBtn.get()));
    Run(0.1f);
    // Comparing the whole list checks the trimmed and encoded address as well as the count, one
    // request for one opening.
    EXPECT_EQ(web.Requests(), std::vector<std::string>{url});
    EXPECT_EQ(prepared, std::vector<std::string>{url});
    rival->object().SetActive(false);

    // A failed check only logs; the button stays.
    web.Fail(url, platform::WebError::HttpStatus, 404);
    Open(1);
    Run(0.1f);
    EXPECT_TRUE(log().Contains("Request failed: "));
    EXPECT_TRUE(log().Contains(", code: 404"));
    EXPECT_TRUE(Shown(rival->openTutorialBtn.get()));
    // Still the one entry from the successful opening, so the failed check prepared nothing.
    EXPECT_EQ(prepared.size(), 1u);
}

TEST_F(RivalPanel, AnAnswerArrivingAfterThePanelClosedIsDropped) {
    const std::string url = std::string(kTutorialOrigin) + "/static/twinfold/tutorial/late.mp4";
    int prepared = 0;
    rival->prepareTutorial = [&](const std::string&) { ++prepared; };
    ModeGameSheet::Get(1)->TutorialVideoPath = "late";
    web.Serve(url, "mp4");
    // Hidden in the frame it opened, before the answer came.
    manager->currentMode = ModeGameSheet::Get(1);
    hub->OpenChooseRival.Invoke();
    rival->object().SetActive(false);
    // Runs well past the answer, so a callback that was still connected would have raised the
    // counter by now.
    Run(0.2f);
    EXPECT_EQ(prepared, 0);
    // Gone for good before the answer: nothing reaches it.
    hub->OpenChooseRival.Invoke();
    // The panel is gone after this line and must not be touched through the fixture's pointer; the
    // remaining checks read just the local counter and the request list.
    world().DestroyImmediate(&rival->object());
    Run(0.2f);
    EXPECT_EQ(prepared, 0);
    // Both openings did send their request, so the zero above means dropped answers and not
    // questions that were never asked.
    EXPECT_EQ(web.Requests().size(), 2u);
}

} // namespace
} // namespace shell_test
