/*
 * Runs the consent gate against a scripted platform and checks its provider parser, its callback
 * order and its failure paths. ConsentRig's Ask stops time and passes callbacks that append to one
 * list, so the expected vectors check order as well as content. The tracking callback restores the
 * time scale, which is why it has to run on failures too. The last test covers the menu action
 * that sends the player back to the loading scene.
 */
#include "services/consent/brax_ggump.h"
#include "services/consent/ui_manager.h"

#include "engine/core/main_thread.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "platform/consent/scripted_consent_platform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Brax_GGUMP, MediationConsentNeedsTheExactProviderId) {
    struct Case {
        const char* addtl;
        bool consent;
    };
    // The ids stand between the first and second tilde and are compared as whole numbers: 12878
    // and 28780 contain 2878 but do not match, and ids after "dv." do not count. One bad item,
    // such as an empty one, a letter or a number too large for an int, rejects the whole list even
    // when 2878 is in it.
    for (Case c : {Case{"2~2878~dv.", true}, Case{"2~1.2878.33~dv.44", true}, Case{"1~2878", true},
                   Case{"2~33.2878~dv.", true}, Case{"2~12878~dv.", false},
                   Case{"2~28780~dv.", false}, Case{"2~1.12878.28789~dv.2878", false},
                   Case{"2~~dv.2878", false}, Case{"", false}, Case{"2878", false},
                   Case{"~2878", false}, Case{"x~2878~dv.", false}, Case{"2~2878a~dv.", false},
                   Case{"2~2878..33~dv.", false}, Case{"2~99999999999999999999.2878", false}}) {
        SCOPED_TRACE(c.addtl);
        EXPECT_EQ(Brax_GGUMP::HasProviderConsent(c.addtl, Brax_GGUMP::kMediationProviderId),
                  c.consent);
    }
    EXPECT_EQ(Brax_GGUMP::ConsentedProviders("2~1.2878.33~dv.44"), (std::vector<int>{1, 2878, 33}));
}

struct ConsentRig {
    // Declared first because the platform is built with its address; members are destroyed in
    // reverse order, so it also outlives the platform and the world.
    engine::Prefs prefs;
    platform::ScriptedConsentPlatform platform{&prefs};
    engine::World world;
    Brax_GGUMP* gate = nullptr;
    std::vector<std::string> calls;

    ConsentRig() {
        engine::MainThread::Clear();
        engine::Log::SetEcho(false);
        gate = world.CreateObject("Consent")->AddComponent<Brax_GGUMP>();
        gate->Configure(&platform, &prefs);
    }
    void Ask() {
        engine::Time::setTimeScale(0.0f); // as the loading scene does
        gate->ShowConsentForm(
            [this](bool consent) {
                calls.push_back(std::string("consent ") + (consent ? "1" : "0"));
                // The stored flag is inverted: consent given is 0, refused is 1.
                prefs.SetInt("gdpr", consent ? 0 : 1);
            },
            [this] { calls.push_back("init ads"); },
            [this] {
                calls.push_back("tracking");
                engine::Time::setTimeScale(1.0f);
            });
    }
    void Seconds(double s) {
        // The cast drops any part frame, so 5.5 s runs 330 frames.
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            world.Frame(1.0f / 60);
    }
};

TEST(Brax_GGUMP, FirstLaunchWaitsFiveUnscaledSecondsThenAsksOnce) {
    ConsentRig rig;
    rig.platform.additional_consent = "2~2878.1301~dv.";
    rig.Ask();
    rig.Seconds(4.9);
    EXPECT_TRUE(rig.platform.Calls().empty()) << "5 s wait, although time is stopped";
    // 4.9 s and 0.3 s make 5.2 s, just past the wait. Were the wait on scaled time it would never
    // end, since Ask sets the scale to zero.
    rig.Seconds(0.3);
    EXPECT_EQ(rig.platform.Calls(), (std::vector<std::string>{"Reset", "RequestConsentInfoUpdate",
                                                              "LoadAndShowFormIfRequired"}));
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"consent 1", "tracking", "init ads"}));
    EXPECT_EQ(rig.prefs.GetInt("f_reset_cmp"), 1);
    EXPECT_EQ(rig.prefs.GetInt("gdpr", -1), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Asked again on the same install (the ads-settings restart): no second reset.
    rig.calls.clear();
    rig.Ask();
    rig.Seconds(5.5);
    // The platform's call list was not cleared, so a count of one covers both runs. The stored
    // f_reset_cmp flag is what prevents the second reset.
    EXPECT_EQ(std::count(rig.platform.Calls().begin(), rig.platform.Calls().end(), "Reset"), 1);
    EXPECT_EQ(rig.calls.size(), 3u);
}

// Neither an error nor a ban on requests may hold up loading: the consent and tracking callbacks
// still run, and "init ads" is the one left out.
TEST(Brax_GGUMP, FailuresGoOnWithoutInitialisingTheConsentAds) {
    struct Case {
        const char* name;
        bool updateFails;
        bool formFails;
        bool canRequestAds;
        const char* storedAddtl; // before the flow; a dismissed form writes "2~12878~dv."
        std::vector<std::string> expected;
    };
    // The consent value shows which string was read. After a failed update the stored 2878 still
    // gives 1, whereas a completed form would have replaced it with 12878 and given 0. In the last
    // row the form does complete, and 12878 is not a match.
    for (const Case& c :
         {Case{"UpdateFails", true, false, true, "2~2878~dv.", {"consent 1", "tracking"}},
          Case{"FormFails", false, true, true, "", {"consent 0", "tracking"}},
          Case{"AdsNotAllowed", false, false, false, "", {"consent 0", "tracking"}}}) {
        SCOPED_TRACE(c.name);
        ConsentRig rig;
        rig.prefs.SetInt("f_reset_cmp", 1); // the reset would clear the stored string
        rig.prefs.SetString("IABTCF_AddtlConsent", c.storedAddtl);
        rig.platform.additional_consent = "2~12878~dv.";
        if (c.updateFails)
            rig.platform.update_error = platform::ConsentError{1, "offline"};
        if (c.formFails)
            rig.platform.form_error = platform::ConsentError{2, "form"};
        rig.platform.can_request_ads = c.canRequestAds;
        rig.Ask();
        rig.Seconds(5.5);
        EXPECT_EQ(rig.calls, c.expected);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST(Brax_GGUMP, PrivacyOptionsGoThroughTheCurrentGate) {
    ConsentRig rig;
    EXPECT_FALSE(Brax_GGUMP::RequirePrivacyOptionsForm());
    rig.platform.privacy_options = platform::PrivacyOptionsRequirement::Required;
    // The static call takes no gate, so it has to find the one the rig created and ask that gate's
    // platform.
    EXPECT_TRUE(Brax_GGUMP::RequirePrivacyOptionsForm());
    Brax_GGUMP::ShowPrivacyOptionsForm();
    EXPECT_EQ(rig.platform.Calls().back(), "ShowPrivacyOptionsForm");
}

TEST(UIManager, AdsSettingsForgetTheChoiceAndRestartFromLoading) {
    engine::MainThread::Clear();
    engine::Prefs prefs;
    prefs.SetInt("gdpr", 0);
    engine::World world;
    int loads = 0;
    world.AddScene("Loading", [&](engine::World&) { ++loads; });
    auto* menu = world.CreateObject("Menu")->AddComponent<UIManager>();
    menu->prefs = &prefs;
    EXPECT_FALSE(menu->panelMenu->activeSelf());
    menu->ShowMenu();
    EXPECT_TRUE(menu->panelMenu->activeSelf());
    menu->OnUserClickAdsSettings();
    world.Frame(1.0f / 60);
    EXPECT_EQ(prefs.GetInt("npa"), -1);
    // With -1 as the fallback, a deleted key would read -1 and not pass for the kept 0.
    EXPECT_EQ(prefs.GetInt("gdpr", -1), 0) << "the stored choice stays";
    EXPECT_EQ(loads, 1);
}

} // namespace
