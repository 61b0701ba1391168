// The settings window: its switches, their persistence across a restart, rate us
// and the privacy options after the loading scene is gone.
#include "panels_fixture.h"

#include "shell/framework/match_link.h"
#include "shell/loading.h"
#include "shell/panels/settings_panel.h"

#include "engine/app/app_info.h"
#include "foundation/utils/vibrate_handler.h"
#include "platform/consent/local_consent_platform.h"
#include "platform/consent/scripted_consent_platform.h"
#include "services/consent/brax_ggump.h"

namespace shell_test {
namespace {

using Duvel_Utils::VibrateHandler;

// Opens the settings panel through the hub, taps its buttons or calls its handlers, and checks
// both what is shown and what the sound and vibration switches report. The haptics hook and the
// vibration flag are static state shared by tests, so SetUp installs a counting hook and TearDown
// puts both back. A restart makes the old panel pointer useless, which is why Restart looks the
// panel up again. The two privacy tests add their own consent gate to the world and configure it
// with a platform living on the test's stack.
class SettingsTest : public PanelsWorld {
protected:
    // A mixer on the clock, so a played click is heard.
    void BeforeBoot() override { world_->GetSystem<engine::AudioSystem>()->Init(true); }
    void SetUp() override {
        PanelsWorld::SetUp();
        // The hook captures this, so it must not outlive the fixture; TearDown replaces it with an
        // empty one before the base class is torn down.
        VibrateHandler::SetHaptics([this] { ++vibrations; });
        settings = Find<Brimo::SettingsPanel>();
        ASSERT_NE(settings, nullptr);
    }
    void TearDown() override {
        VibrateHandler::SetHaptics({});
        // A test that stops halfway with vibration off would otherwise hand that state to the next
        // one.
        VibrateHandler::vibrateAlive = true;
        PanelsWorld::TearDown();
    }
    // Goes through the hub signal rather than the panel itself, then lets 0.4 s of frames pass
    // before a caller looks at the panel or taps it.
    void Open() {
        hub->OpenSettings.Invoke();
        Run(0.4f);
    }
    // Hides the base method so that settings is refreshed as well. The lookup may give null, so a
    // caller asserts on it before use.
    void Restart() {
        PanelsWorld::Restart();
        settings = Find<Brimo::SettingsPanel>();
    }
    // Answers false both for a silent click and for a table without a button row that has an audio
    // source. A false answer therefore means something only in a test that also gets a true one.
    bool ClickPlaying() {
        for (auto& row : Brimo::SoundManager::Instance()->sounds)
            if (row.sfx == SFX::Button && row.audio)
                return row.audio->isPlaying();
        return false;
    }
    engine::Object* Obj(const engine::Handle<engine::Object>& h) { return h.get(); }
    // An empty handle or an object without a button gives null.
    engine::ui::Button* ButtonOf(const engine::Handle<engine::Object>& h) {
        return h ? h->GetComponent<engine::ui::Button>() : nullptr;
    }

    Brimo::SettingsPanel* settings = nullptr;
    int vibrations = 0;
};

TEST_F(SettingsTest, HiddenUntilOpenedAndBackHidesIt) {
    EXPECT_FALSE(Shown(settings));
    Open();
    EXPECT_TRUE(Shown(settings));
    Tap(settings->backBtn.get());
    EXPECT_FALSE(Shown(settings));
    // Decider tools open the same panel through the hub.
    Brimo::MatchLink::OpenSettings();
    EXPECT_TRUE(Shown(settings));
}

TEST_F(SettingsTest, SwitchesShowTheirStateAndPersistAcrossARestart) {
    struct Case {
        bool sound, vibration;
    };
    // The taps depend on the current state, so a case works from whatever the one before it left.
    // Going from sound 0, vibration 1 to sound 1, vibration 0 taps both pairs; going on to 0, 0
    // taps the sound pair alone.
    for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << " vibration " << c.vibration);
        Open();
        // Tap the shown half of each pair whose state differs from the wanted one.
        if (Brimo::SoundManager::IsSFXAlive() != c.sound)
            Tap(ButtonOf(c.sound ? settings->audioOff : settings->audioOn));
        if (VibrateHandler::IsVibrateAlive() != c.vibration)
            Tap(ButtonOf(c.vibration ? settings->vibrateOff : settings->vibrateOn));
        // One half of a pair is shown and the other hidden: with sound wanted off, audioOn must be
        // gone and audioOff visible.
        EXPECT_EQ(Shown(Obj(settings->audioOn)), c.sound);
        EXPECT_EQ(Shown(Obj(settings->audioOff)), !c.sound);
        EXPECT_EQ(Shown(Obj(settings->vibrateOn)), c.vibration);
        EXPECT_EQ(Shown(Obj(settings->vibrateOff)), !c.vibration);

        Restart();
        ASSERT_NE(settings, nullptr);
        // Read before the panel is opened, so the restored values cannot depend on opening it.
        EXPECT_EQ(Brimo::SoundManager::IsSFXAlive(), c.sound);
        EXPECT_EQ(VibrateHandler::IsVibrateAlive(), c.vibration);
        Open();
        EXPECT_EQ(Shown(Obj(settings->audioOn)), c.sound);
        EXPECT_EQ(Shown(Obj(settings->audioOff)), !c.sound);
        EXPECT_EQ(Shown(Obj(settings->vibrateOn)), c.vibration);
        EXPECT_EQ(Shown(Obj(settings->vibrateOff)), !c.vibration);
        Tap(settings->backBtn.get());
    }
}

TEST_F(SettingsTest, SoundOffEndsSilentSoundOnEndsWithTheClick) {
    Open();
    // No frame runs from here to the end of the test, so the click has to stop or start within the
    // call itself.
    settings->SetAudio(false);
    EXPECT_FALSE(ClickPlaying());
    EXPECT_FALSE(Brimo::SoundManager::IsSFXAlive());
    Brimo::look::PlayButtonSound(); // every other sound is silent too
    EXPECT_FALSE(ClickPlaying());
    settings->SetAudio(true);
    // This true answer also proves that the button row exists, so the false ones above were real
    // silence.
    EXPECT_TRUE(ClickPlaying());
}

TEST_F(SettingsTest, OneVibrationConfirmsOnlyTurningVibrationOn) {
    Open();
    // Off comes first: the count staying at 0 shows that this direction is quiet, and the 1 after
    // it belongs to turning vibration on.
    settings->SetVibrate(false);
    EXPECT_EQ(vibrations, 0);
    settings->SetVibrate(true);
    EXPECT_EQ(vibrations, 1);
}

TEST_F(SettingsTest, RateUsOpensTheAuthoredStorePageOnly) {
    const struct {
        const char* record; // null: no record
        bool opens;
    } cases[] = {
        {R"({"URLStore":"https://play.example.org/store/apps/details?id=twinfold"})", true},
        {R"({"URLStore":"ftp://play.example.org/store"})", false},
        {"not json", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record ? c.record : "(none)");
        // Removed in each pass, or the case without a record would still find the "not json" text
        // of the one before. The file changes while the shell runs, so the test needs it to be
        // read no earlier than Open.
        std::filesystem::remove(assets_ / "config" / "ratings.json");
        if (c.record)
            WriteFile(assets_ / "config" / "ratings.json", c.record);
        log_->Clear();
        Open();
        Tap(settings->rateUsBtn.get());
        // Both log lines are checked in each case, so a tap that opened the page and also reported
        // a refusal would fail.
        EXPECT_EQ(log_->Contains("open url: https://play.example.org/store"), c.opens);
        EXPECT_EQ(log_->Contains("rate us opens nothing"), !c.opens);
        Tap(settings->backBtn.get());
    }
}

// The privacy button once home shows: the loading scene is gone, so the options come
// from the persistent consent gate, or nothing happens with a log line.
TEST_F(SettingsTest, PrivacyOptionsComeFromThePersistentGateAfterLoadingIsGone) {
    using R = platform::PrivacyOptionsRequirement;
    // The last case asks for options but has no gate, which shows that a requirement alone is not
    // enough to bring up the button.
    const struct {
        bool gate;
        R requirement;
        bool shown, asked;
    } cases[] = {
        {true, R::Required, true, true},
        {true, R::NotRequired, false, false},
        {true, R::Unknown, false, false},
        {false, R::Required, false, false},
    };
    ASSERT_EQ(Loading::Instance(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "gate " << c.gate << " requirement " << static_cast<int>(c.requirement));
        platform::ScriptedConsentPlatform consent;
        consent.privacy_options = c.requirement;
        engine::Object* host = nullptr;
        if (c.gate) {
            host = world().CreateObject("services");
            host->AddComponent<Brax_GGUMP>()->Configure(&consent);
        }
        Open();
        EXPECT_EQ(Shown(settings->PrivacyPolicyBtn.get()), c.shown);
        log_->Clear();
        // Called directly because the button is hidden in three of the four cases and could not be
        // tapped there.
        settings->OnClick_PrivacyPolicy_Btn();
        const auto& calls = consent.Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowPrivacyOptionsForm"),
                  c.asked ? 1 : 0);
        EXPECT_EQ(log_->Contains("offers no privacy options"), !c.asked);
        settings->OnClick_Back_Btn();
        // The gate holds the address of consent, which ends with this pass, so the host goes first
        // and frames run after it. This also leaves no gate behind for the next case.
        if (host)
            world().Destroy(host);
        Run(0.1f);
    }
}

TEST_F(SettingsTest, PrivacyButtonShowsTheConsentDialogOfThePersistentInterface) {
    platform::LocalConsentPlatform consent(engine::Prefs::Shared(), {});
    consent.RequestConsentInfoUpdate({}, nullptr);
    engine::Object* host = world().CreateObject("services");
    host->AddComponent<Brax_GGUMP>()->Configure(&consent);
    engine::Object* dialogHost = world().CreateObject("ConsentDialog");
    Brimo::look::MakeRootCanvas(*dialogHost, Brimo::look::kConsentOrder);
    auto* dialog = dialogHost->AddComponent<Brimo::ConsentDialog>();
    // The dialog and the gate share one platform, so the question raised by the button is the one
    // the dialog shows and answers.
    dialog->consent = &consent;
    Run(0.2f);
    Open();
    ASSERT_TRUE(Shown(settings->PrivacyPolicyBtn.get()));
    // Checked before the tap, so that the dialog seen afterwards is the tap's doing.
    EXPECT_FALSE(Shown(dialog->dialog.get()));
    Tap(settings->PrivacyPolicyBtn.get());
    Run(0.1f);
    EXPECT_TRUE(Shown(dialog->dialog.get()));
    dialog->Decline();
    Run(0.1f);
    EXPECT_FALSE(Shown(dialog->dialog.get()));
}

} // namespace
} // namespace shell_test
