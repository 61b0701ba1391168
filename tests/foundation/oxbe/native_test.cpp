#include "foundation/oxbe/native.h"
#include "foundation/utils/vibrate_handler.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "platform/device/recording_haptics.h"
#include "platform/device/recording_share.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;

namespace {

class NativeBridge : public ::testing::Test {
protected:
    void SetUp() override { Oxbe::AndroidNative::SetPlatform(&share, &haptics); }
    // The platform pointers are static but aim at members of this fixture, so they are cleared
    // before those members are destroyed.
    void TearDown() override { Oxbe::AndroidNative::SetPlatform(nullptr, nullptr); }

    engine::World world;
    platform::RecordingShare share;
    platform::RecordingHaptics haptics;
};

TEST_F(NativeBridge, EntryPointReachesThePlatformWhateverTheVariant) {
    Oxbe::Native::instance()->Share("I won 5 to 3!", "Twinfold");
    Oxbe::Native::instance()->Vibrate(40);
    // A request of 60000 arrives as 5000, so long vibrations are capped before they reach the
    // device.
    Oxbe::Native::instance()->Vibrate(60000);
    ASSERT_EQ(share.SharedTexts().size(), 1u);
    EXPECT_EQ(share.SharedTexts()[0].text, "I won 5 to 3!") << "the subject is not in the text";
    EXPECT_EQ(share.SharedTexts()[0].subject, "Twinfold");
    EXPECT_EQ(haptics.Calls(), (std::vector<std::string>{"vibrate 40", "vibrate 5000"}));

    // Each variant is one persistent object named after its instance base.
    EXPECT_EQ(Oxbe::Native::instance()->name(), "----------Native----------");
    EXPECT_EQ(Oxbe::AndroidNative::instance()->name(), "----------AndroidNative----------");
    EXPECT_EQ(Oxbe::iOSNative::instance(), Oxbe::AndroidNative::instance())
        << "the iOS variant's instance base is the Android one's";
}

TEST_F(NativeBridge, EditorAndIosVariantsOnlyLog) {
    LogCapture log;
    Oxbe::EditorNative::instance()->Share("hi", "title");
    Oxbe::EditorNative::instance()->Vibrate(10);
    Oxbe::iOSNative ios;
    ios.Share("hi", "title");
    ios.Vibrate(10);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Dummy share called.\n Text: hi, Subject: title"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Dummy vibrate called."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "IOS SHARE"));
    EXPECT_TRUE(share.SharedTexts().empty());
    EXPECT_TRUE(haptics.Calls().empty());
}

TEST_F(NativeBridge, WithoutAPlatformACallIsLoggedAndDoesNothing) {
    // Undoes what SetUp connected. The two calls below must then give one warning apiece and no
    // crash.
    Oxbe::AndroidNative::SetPlatform(nullptr, nullptr);
    LogCapture log;
    Oxbe::Native::instance()->Share("x", "y");
    Oxbe::Native::instance()->Vibrate(5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// The game's own vibration goes through the switch to the same haptics stand-in.
TEST_F(NativeBridge, GameVibrationObeysTheSwitch) {
    using Duvel_Utils::VibrateHandler;
    std::map<std::string, bool> store;
    // The reader returns the caller's default for a missing key. Since the map starts empty,
    // LoadSettings gets defaults, and the first vibration below shows that the switch is on by
    // default.
    VibrateHandler::SetStore({[&store](const std::string& k, bool d) {
                                  auto it = store.find(k);
                                  return it == store.end() ? d : it->second;
                              },
                              [&store](const std::string& k, bool v) { store[k] = v; }});
    VibrateHandler::SetHaptics([this] { haptics.LightImpact(); });
    VibrateHandler::LoadSettings();
    VibrateHandler::Vibrate();
    VibrateHandler::StopVibrate();
    VibrateHandler::Vibrate();
    VibrateHandler::OpenVibrate();
    VibrateHandler::Vibrate();
    // Three calls give two pulses, because the one between StopVibrate and OpenVibrate is dropped.
    EXPECT_EQ(haptics.Calls(), (std::vector<std::string>{"light", "light"}));
    // The hooks capture a local map and this fixture. Leaving them installed would let later tests
    // call into destroyed objects.
    VibrateHandler::SetStore(VibrateHandler::PlayerPrefsStore());
    VibrateHandler::SetHaptics(nullptr);
    VibrateHandler::vibrateAlive = true;
}

} // namespace
