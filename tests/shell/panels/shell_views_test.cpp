// The looks of the countdown, the game-loading bar and the start-up scene.
#include "panels_fixture.h"

#include "platform/consent/local_consent_platform.h"
#include "shell/loading.h"

namespace shell_test {
namespace {

// Steps frames by hand and compares what the views draw with what the logic objects hold. The
// countdown and the loading bar are checked on the booted panels world. The start-up tests build a
// world of their own, register the shell's templates, panels and scenes, and load scene 0 with a
// local consent platform. That platform is passed to the panels by pointer, so it has to outlive
// the world.
class Views : public PanelsWorld {};

// Raises the count from its update, as a game does.
class CountRaiser : public engine::Component {
public:
    bool raise = false;
    void Update() override {
        // The flag is cleared before the signal goes out, so setting it once raises one countdown,
        // from inside a frame's update.
        if (std::exchange(raise, false))
            Brimo::BrimoManager::Instance()->OnStartCountdown.Invoke();
    }
};

TEST_F(Views, CountdownShowsTheLogicsNumbersToBothPlayersAndNoStaleOne) {
    auto* view = countdown->GetComponent<Brimo::CountdownView>();
    ASSERT_NE(view, nullptr);
    auto* raiser = world().CreateObject("raiser")->AddComponent<CountRaiser>();
    // The second pass matters: the view still holds the "0" of the first count, which must not
    // flash up when the next one starts.
    for (int count = 0; count < 2; ++count) {
        SCOPED_TRACE(count);
        std::vector<std::string> seen;
        raiser->raise = true;
        world().Frame(kFrame);
        // The limit of 120 frames ends the loop even if the view never hides; the checks after it
        // then fail instead of the test hanging.
        for (int frame = 0; frame < 120 && Shown(view); ++frame) {
            EXPECT_EQ(view->numberP1->text, view->shown());
            EXPECT_EQ(view->numberP2->text, view->shown());
            // Stores a text only when it changes, so "3" held over many frames enters the list
            // once.
            if (seen.empty() || seen.back() != view->shown())
                seen.push_back(view->shown());
            world().Frame(kFrame);
        }
        // The frame of the raise shows no number (not the last count's), then the
        // logic's texts, "0" drawn before the panel goes.
        EXPECT_EQ(seen, (std::vector<std::string>{"", "3", "2", "1", "0"}));
        EXPECT_EQ(view->shown(), "0");
        EXPECT_FALSE(Shown(countdown));
    }
}

TEST_F(Views, LoadingBarShowsTheChosenGameAndFills) {
    auto* view = loadingBar->GetComponent<Brimo::LoadingBarView>();
    ASSERT_NE(view, nullptr);
    manager->currentMode = ModeGameSheet::Get(5);
    manager->OnStartModeGame();
    Run(1.0f);
    EXPECT_EQ(view->gameName->text, "SECOND DUEL");
    // A third of the bar after one second means that a full bar takes about three seconds.
    EXPECT_NEAR(view->bar->fillAmount, 1.0f / 3.0f, 0.02f);
    EXPECT_EQ(view->label->text, loadingBar->text);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the label free.
    EXPECT_EQ(view->label->text.rfind("Loading... ", 0), 0u);
}

// The loading scene on its own, with the offline consent platform.
class StartupScene : public ShellEnv {
protected:
    // The registrations come before LoadScene, which builds the scene from them, and the consent
    // platform exists before the config takes its address.
    void SetUp() override {
        ShellEnv::SetUp();
        consent.emplace(engine::Prefs::Shared(), platform::LocalConsentOptions{});
        world_.emplace();
        Brimo::RegisterShellTemplates(*world_);
        Brimo::ShellPanelsConfig config;
        config.consent = &*consent;
        Brimo::RegisterShellPanels(*world_, config);
        Brimo::RegisterShellScenes(*world_);
        world_->LoadScene(0);
        world_->Frame(kFrame);
    }
    void TearDown() override {
        // The world goes first because its panels still point to the consent platform.
        world_.reset();
        consent.reset();
        ShellEnv::TearDown();
    }
    // The layout is brought up to date first, since the tap point is the centre of the laid-out
    // rectangle. Down and up fall in separate frames, and one more frame lets the effects of the
    // click show. A failed assert leaves this helper but not the calling test.
    void Tap(const engine::Component* c) {
        ASSERT_TRUE(c && c->object().activeInHierarchy());
        engine::ui::UiSystem::Current()->UpdateLayout();
        const glm::vec2 p = engine::ui::RectOf(c->object()).screenRect().Center();
        world_->input().Push({0, engine::PointerEvent::Down, p});
        world_->Frame(kFrame);
        world_->input().Push({0, engine::PointerEvent::Up, p});
        world_->Frame(kFrame);
        world_->Frame(kFrame);
    }
    // A wrong path or an object without a button gives null, which the assert in Tap then reports.
    engine::ui::Button* ButtonNamed(engine::Object& under, const char* name) {
        engine::Object* o = under.Find(name);
        return o ? o->GetComponent<engine::ui::Button>() : nullptr;
    }
    std::optional<platform::LocalConsentPlatform> consent;
    std::optional<engine::World> world_;
};

TEST_F(StartupScene, ConsentPopupButtonsStoreTheChoice) {
    Loading* loading = Loading::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(loading->GetComponent<Brimo::LoadingScreenView>(), nullptr);
    loading->ShowGDPRPopup();
    world_->Frame(kFrame);
    engine::Object* popup = loading->GDPR_Popup.get();
    ASSERT_NE(popup, nullptr);
    Tap(ButtonNamed(*popup, "Box/Cancel"));
    EXPECT_FALSE(popup->activeSelf());
    // The default of -1 keeps a choice that was never stored apart from the stored 1.
    EXPECT_EQ(engine::Prefs::Shared().GetInt(Loading::kConsentKey, -1), 1);
}

TEST_F(StartupScene, PlatformDialogShowsWhileAQuestionWaitsAndAnswersIt) {
    auto* dialog = world_->FindObjectOfType<Brimo::ConsentDialog>(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->dialog->activeSelf());
    std::optional<std::optional<platform::ConsentError>> dismissed;
    consent->RequestConsentInfoUpdate({}, nullptr);
    consent->LoadAndShowFormIfRequired([&](const auto& e) { dismissed = e; });
    ASSERT_TRUE(consent->QuestionPending());
    engine::Time::setTimeScale(0.0f); // the start-up stops the world meanwhile
    // The dialog has to appear with the time scale at 0, so it cannot wait on scaled time.
    world_->Frame(kFrame);
    ASSERT_TRUE(dialog->dialog->activeSelf());
    Tap(ButtonNamed(*dialog->dialog, "Box/Accept"));
    EXPECT_FALSE(consent->QuestionPending());
    EXPECT_FALSE(dialog->dialog->activeSelf());
    EXPECT_TRUE(consent->CanRequestAds());
    // The scale is global, so it is put back for the tests that follow.
    engine::Time::setTimeScale(1.0f);
}

TEST_F(StartupScene, TheHomeSceneReplacesTheScreenAndKeepsTheDialog) {
    auto* dialog = world_->FindObjectOfType<Brimo::ConsentDialog>(true);
    world_->LoadScene(1);
    world_->Frame(kFrame);
    EXPECT_EQ(Loading::Instance(), nullptr);
    EXPECT_EQ(world_->FindObjectOfType<Brimo::LoadingScreenView>(true), nullptr);
    // Comparing pointers shows that the same dialog lived on, not that a new one was made in its
    // place.
    EXPECT_EQ(world_->FindObjectOfType<Brimo::ConsentDialog>(true), dialog);
    // A second visit of the loading scene makes no second dialog.
    world_->LoadScene(0);
    world_->Frame(kFrame);
    EXPECT_EQ(world_->FindObjectsOfType<Brimo::ConsentDialog>(true).size(), 1u);
}

} // namespace
} // namespace shell_test
