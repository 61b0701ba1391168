// A whole tournament against the bot on the binary's own wiring, in process: the
// real catalogue, games, shell and services on a fresh data folder, headless
// frames of 1/60 s, the seeded monkey on red's half (as --monkey plays it), and a
// person who taps the shell's buttons where they are drawn. Then the lucky wheel
// from home: one spin, then the wait. With TWINFOLD_SHOTS set to a folder the
// board, the final panel and the wheel are written there as PNGs.
#include "app/game_app.h"

#include "shell/brimo_manager.h"
#include "shell/gold_manager.h"
#include "shell/home/home_pages.h"
#include "shell/lucky_wheel.h"
#include "shell/panels/choose_bot_panel.h"
#include "shell/panels/home_panel.h"
#include "shell/panels/picker_wheel_popup.h"
#include "shell/panels/result_panel.h"
#include "shell/panels/tournament_panel.h"
#include "shell/ui_manager_brimo.h"

#include "engine/app/app_info.h"
#include "engine/app/run_report.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/render_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "services/ads/ads_error_popup.h"
#include "services/ads/break_ads_manager.h"
#include "services/notices/noti_for_inter_ads.h"
#include "services/revive/revival_bot_mode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;
// The press and the release of a tap carry the same finger number, so they read as one pointer.
constexpr int kTapFinger = 9;

// Holds one app and one world per test. Every helper that lets time pass goes through Frame, so
// popups are also answered during waits and in the middle of a tap.
class TournamentRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tf-tour-" + std::to_string(std::random_device{}()));
        engine::Application::SetDataPath(dir_);
        engine::Log::SetEcho(false);
        engine::RunReport::SetPrint(false);
        engine::RunReport::Clear();
        options_.headless = true;
        options_.monkey = true;
        options_.seed = 2;
        options_.seedGiven = true;
        // Seeding comes before the app and the world exist, so random draws made while they are
        // built and set up already follow the seed.
        engine::Random::SeedAll(options_.seed);
        engine::Application::SetHeadless(true);
        // The app and the world are optionals so that they can be built here, after the data path
        // and headless settings are in place, and torn down in a chosen order.
        app_.emplace(options_);
        world_.emplace();
        hooks_ = app_->Hooks();
        hooks_.setup(*world_, options_);
    }
    void TearDown() override {
        // The world goes first, while the app whose hooks set it up is still alive. Preferences
        // and the data folder are cleared only after both are gone.
        world_.reset();
        app_.reset();
        engine::Prefs::Shared().DeleteAll();
        engine::Application::Reset();
        engine::RunReport::Clear();
        engine::Log::SetEcho(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    engine::World& w() { return *world_; }
    void Frame() {
        w().Frame(kFrame);
        hooks_.afterFrame(w());
        // Popups are answered between frames, after the world and the app's own hook have run, so
        // an answer takes effect from the next frame on.
        AnswerPopups();
    }
    void Run(float seconds) {
        // Rounding to the nearest whole frame keeps float error from dropping one: 0.2 s is 12
        // frames and 0.5 s is 30.
        for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i)
            Frame();
    }
    // Runs until `done` holds or `seconds` pass; false on the time-out.
    template <class F> bool RunUntil(F done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // last test after the loop lets a condition met on the final frame still count.
        for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    // Presses the centre of the component as it is laid out now, through the input queue rather
    // than by calling its handler. A failed assertion here marks the test as failed but returns
    // only from Tap, not from its caller.
    void Tap(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->object().activeInHierarchy()) << c->object().name() << " is hidden";
        auto* ui = engine::ui::UiSystem::Current();
        ASSERT_NE(ui, nullptr);
        // A panel shown since the last frame may not have its rectangles yet, so the layout is
        // brought up to date before the centre is read.
        ui->UpdateLayout();
        const glm::vec2 p = engine::ui::RectOf(c->object()).screenRect().Center();
        w().input().Push({kTapFinger, engine::PointerEvent::Down, p});
        // Press and release go into separate frames, so the button sees the finger down before it
        // lifts. One more frame then passes before the caller looks at the outcome.
        Frame();
        w().input().Push({kTapFinger, engine::PointerEvent::Up, p});
        Frame();
        Frame();
    }
    // Nobody else answers: notices are continued, the revive is declined, an ad
    // error is acknowledged, each a second after it shows.
    void AnswerPopups() {
        // A negative `since` means the popup was not up at the last look. The first sighting
        // stores the time, say 12.0, and the answer becomes true from 13.0 on. A popup that hides
        // earlier starts again from zero when it returns.
        auto shownFor = [this](bool up, double& since) {
            if (!up) {
                since = -1;
                return false;
            }
            if (since < 0)
                since = w().clock().unscaledTime;
            return w().clock().unscaledTime - since >= 1.0;
        };
        if (auto* n = w().FindObjectOfType<NotiForInterAds>()) {
            const bool red = n->PlayerRedNoti && n->PlayerRedNoti->activeInHierarchy();
            const bool blue = n->PlayerBlueNoti && n->PlayerBlueNoti->activeInHierarchy();
            // The red and blue notices share one timer, so when both are up they are continued on
            // the same frame.
            if (shownFor(red || blue, noticeSince_)) {
                if (red)
                    n->ContinueRedOnClick();
                if (blue)
                    n->ContinueBlueOnClick();
                // Restarting the timer after the click means a notice that stays up gets its next
                // click a second later, not on every frame.
                noticeSince_ = -1;
            }
        }
        if (auto* r = w().FindObjectOfType<RevivalBotMode>())
            if (shownFor(r->IsShowing() && r->CloseShown(), reviveSince_)) {
                r->OnClickClose();
                reviveSince_ = -1;
            }
        if (auto* e = w().FindObjectOfType<AdsErrorPopup>())
            if (shownFor(e->IsShowing(), errorSince_)) {
                e->OnOkButtonClicked();
                errorSince_ = -1;
            }
    }
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can only match at the start of the line, so a prefix
        // found further in does not count. Matches keep the order of the report.
        for (const auto& l : engine::RunReport::Lines())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("TWINFOLD_SHOTS");
        if (!folder)
            return;
        // Shot("board") writes tourney_board.png into the folder. A failed write fails the test
        // but lets it go on.
        EXPECT_TRUE(engine::RenderSystem::Install(w()).Screenshot(
            w(), (fs::path(folder) / ("tourney_" + name + ".png")).string()));
    }
    // The bottom bar (tournament, lucky wheel) belongs to home's two-player page.
    void OpenTwoPlayerPage() {
        auto* pages = Jurn_HomePanel::Instance();
        ASSERT_NE(pages, nullptr);
        auto* home = Brimo::HomePanel::Instance();
        // With the bar already up there is nothing to open, so the test can call this again on its
        // way to the wheel.
        if (home->bottomPanel && home->bottomPanel->activeInHierarchy())
            return;
        Run(3.0f); // the menu cards take taps once they have slid in
        Tap(pages->homeMenuContent->twoPlayerButton.get());
        ASSERT_TRUE(RunUntil([&] { return home->bottomPanel->activeInHierarchy(); }, 5.0f))
            << "the two-player page never opened";
        Run(0.5f);
    }
    bool BreakNoticeUp() {
        auto* breaks = w().FindObjectOfType<Jurn_BreakAdsManager>(true);
        return breaks && breaks->panelBreakAds && breaks->panelBreakAds->activeInHierarchy();
    }
    template <class T> T* Panel() {
        auto* hub = Brimo::UIManagerBrimo::Instance();
        return hub ? hub->object().GetComponentInChildren<T>(true) : nullptr;
    }

    fs::path dir_;
    engine::RunOptions options_;
    std::optional<app::GameApp> app_;
    std::optional<engine::World> world_;
    engine::RunHooks hooks_;
    // One timer per kind of popup, so that one showing does not shorten the wait of another; -1
    // stands for not up.
    double noticeSince_ = -1, reviveSince_ = -1, errorSince_ = -1;
};

// In "match-end winner=P1 t=9" the key starts at 10 and the next space is at 19, which leaves two
// characters, "P1". With no space after it the value runs to the end of the line. Any other value,
// such as "None", counts as a draw.
GamePlayer WinnerOf(const std::string& matchEnd) {
    const auto at = matchEnd.find("winner=");
    const std::string w = matchEnd.substr(at + 7, matchEnd.find(' ', at) - at - 7);
    return w == "P1" ? GamePlayer::P1 : w == "P2" ? GamePlayer::P2 : GamePlayer::Peace;
}

TEST_F(TournamentRun, AFullTournamentAgainstTheBotPlaysToItsFinalPanel) {
    // Both the panel and the manager are used right after the wait, so home counts as reached only
    // once both exist.
    auto* homeUp = +[] { return Brimo::HomePanel::Instance() && Brimo::BrimoManager::Instance(); };
    ASSERT_TRUE(RunUntil(homeUp, 30.0f)) << "start-up never reached home";
    Run(1.0f);
    auto* home = Brimo::HomePanel::Instance();
    auto* manager = Brimo::BrimoManager::Instance();
    auto* tour = Panel<Brimo::PlayTournamentPanel>();
    auto* result = Panel<Brimo::ResultPanel>();
    auto* strength = Panel<Brimo::ChooseBotTourPanel>();
    ASSERT_TRUE(tour && result && strength);
    const int goldBefore = GoldManager::Instance()->CurrentGold();

    OpenTwoPlayerPage();
    Tap(home->PlayTournamentBtnBottom.get());
    Tap(tour->pVsBotBtn.get());
    ASSERT_TRUE(strength->object().activeInHierarchy());
    strength->stateBotScrollbar->SetValue(1.0f);
    Tap(strength->playBtn.get());
    ASSERT_EQ(manager->botState, BotState::Hard);

    bool boardShot = false;
    // All seven games are played even when the lead can no longer be caught, as at 4 to 0 after
    // four games.
    for (int game = 0; game < 7; ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        ASSERT_TRUE(tour->PlayPanel->activeInHierarchy());
        // The board once a few results stand, with no break notice in front of it.
        if (game >= 3 && !boardShot && !BreakNoticeUp()) {
            Shot("board");
            boardShot = true;
        }
        // The count is taken before the tap, so the wait ends on this match's line and not on one
        // left by an earlier game.
        const size_t ends = Lines("match-end").size();
        Tap(tour->playBtn.get());
        ASSERT_TRUE(RunUntil([&] { return Lines("match-end").size() > ends; }, 900.0f))
            << "the match never ended: " << manager->currentMode->name;
        ASSERT_TRUE(RunUntil([&] { return result->object().activeInHierarchy(); }, 5.0f));
        Run(0.5f);
        Tap(result->ButtonExit.get());
        Run(0.2f);
        // Leaving the result panel must add exactly one entry to the board, draws included.
        EXPECT_EQ(tour->listWin.size(), static_cast<size_t>(game + 1));
    }
    auto* final_ = tour->ResultPanel.get();
    ASSERT_TRUE(final_->object().activeInHierarchy());
    Run(2.0f);
    Shot("final");

    const auto starts = Lines("match-start");
    const auto ends = Lines("match-end");
    ASSERT_EQ(starts.size(), 7u) << "an eighth game was started";
    ASSERT_EQ(ends.size(), 7u);
    int p1 = 0, p2 = 0;
    // The i-th start and end lines belong to the same match. The report's winner is the reference
    // that both the board's tally and the final panel's marks are checked against.
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(starts[i] + " / " + ends[i]);
        EXPECT_NE(starts[i].find("rival=bot level=hard"), std::string::npos);
        const GamePlayer who = WinnerOf(ends[i]);
        EXPECT_EQ(tour->listWin[i], Brimo::PlayTournamentPanel::TallyValue(who));
        EXPECT_EQ(final_->listWinPointTour[i]->Shown(), who);
        // A draw adds to neither side, so the two sums can fall short of seven: three wins each
        // and one draw give "WinnerPEACE".
        p1 += who == GamePlayer::P1;
        p2 += who == GamePlayer::P2;
    }
    EXPECT_EQ(final_->State(), p1 > p2 ? "WinnerRed" : p2 > p1 ? "WinnerBlue" : "WinnerPEACE");
    EXPECT_EQ(final_->headline->text, Brimo::TournamentResultPanel::HeadlineFor(p1, p2, false));
    // Seven matches and the final panel must leave the gold balance where it was before the
    // tournament.
    EXPECT_EQ(GoldManager::Instance()->CurrentGold(), goldBefore);

    // Menu ends the tournament; home's lucky wheel spins once, then counts down.
    Tap(final_->MenuBtn.get());
    EXPECT_FALSE(manager->isPlayTournament);
    ASSERT_TRUE(home->object().activeInHierarchy());
    engine::ui::Button* wheelBtn = nullptr;
    // The button is found by its object's name. If none matches, the pointer stays null and Tap
    // reports it.
    for (auto* b : home->object().GetComponentsInChildren<engine::ui::Button>(true))
        if (b->object().name() == "LuckyWheelBtn")
            wheelBtn = b;
    OpenTwoPlayerPage();
    Tap(wheelBtn);
    auto* popup = Brimo::LuckyWheelHost::Shown(w());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->freeSpinText->text, "Spin");
    Tap(popup->buttonFreeSpin->GetComponent<engine::ui::Button>());
    auto* wheel = QuovLuckyWheelManager::Instance();
    ASSERT_TRUE(RunUntil(
        [&] { return wheel->SpiningStatus.Get() == QuovLuckyWheelManager::SpinStatus::DONE; },
        10.0f));
    Run(0.5f);
    EXPECT_EQ(popup->freeSpinText->text, "0:4:59");
    Shot("wheel");
    Run(1.0f);
    // Sixty frames after the first reading the text must have dropped by exactly one second.
    EXPECT_EQ(popup->freeSpinText->text, "0:4:58");
}

} // namespace
