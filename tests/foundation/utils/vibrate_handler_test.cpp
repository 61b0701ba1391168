/*
 * Checks the saved switch for vibration, with a map as the store and a counter as the haptic.
 * VibrateHandler keeps its state in statics, so the fixture sets store, haptics and switch before
 * each test and replaces them afterwards; otherwise the lambdas would point to a destroyed
 * fixture.
 */
#include "foundation/utils/vibrate_handler.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Duvel_Utils::VibrateHandler;

// The switch over a little store that survives a "restart" (a fresh load), and a
// counting haptic.
class Vibration : public ::testing::Test {
protected:
    void SetUp() override {
        VibrateHandler::SetStore({
            [this](const std::string& key, bool fallback) {
                // A missing key returns the caller's fallback, so an empty map behaves like a
                // first start.
                auto it = store.find(key);
                return it == store.end() ? fallback : it->second;
            },
            [this](const std::string& key, bool value) { store[key] = value; },
        });
        VibrateHandler::SetHaptics([this] { ++impacts; });
        VibrateHandler::vibrateAlive = true;
    }
    void TearDown() override {
        VibrateHandler::SetStore(VibrateHandler::PlayerPrefsStore());
        VibrateHandler::SetHaptics(nullptr);
        VibrateHandler::vibrateAlive = true;
    }
    // The switch is set to true before loading, so a false value afterwards can only come from the
    // store.
    void Restart() {
        VibrateHandler::vibrateAlive = true;
        VibrateHandler::LoadSettings();
    }

    std::map<std::string, bool> store;
    int impacts = 0;
};

TEST_F(Vibration, OnByDefaultAndVibratesOnce) {
    Restart();
    EXPECT_TRUE(VibrateHandler::IsVibrateAlive());
    VibrateHandler::Vibrate();
    EXPECT_EQ(impacts, 1);
}

TEST_F(Vibration, OffStopsEveryVibrationAndEachChoiceSurvivesARestart) {
    VibrateHandler::StopVibrate();
    EXPECT_EQ(store.at("vibrate_settings"), false);
    // The call is made but the counter stays at 0, because the switch is tested before the haptic
    // runs.
    VibrateHandler::Vibrate();
    EXPECT_EQ(impacts, 0);
    Restart();
    EXPECT_FALSE(VibrateHandler::vibrateAlive);
    VibrateHandler::Vibrate();
    EXPECT_EQ(impacts, 0);

    VibrateHandler::OpenVibrate();
    EXPECT_EQ(store.at("vibrate_settings"), true);
    VibrateHandler::vibrateAlive = false;
    Restart();
    EXPECT_TRUE(VibrateHandler::vibrateAlive);
    VibrateHandler::Vibrate();
    EXPECT_EQ(impacts, 1);
}

TEST_F(Vibration, MissingHapticsOrAnIncompleteStoreIsHarmless) {
    VibrateHandler::SetHaptics(nullptr);
    VibrateHandler::Vibrate();
    engine::LogCapture log;
    // A store lacking its functions is refused with a warning and the earlier one stays in use,
    // which is why StopVibrate still writes to the map.
    VibrateHandler::SetStore({nullptr, nullptr});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "incomplete store"));
    VibrateHandler::StopVibrate();
    EXPECT_EQ(store.at("vibrate_settings"), false);
}

} // namespace
