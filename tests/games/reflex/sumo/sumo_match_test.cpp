// Whole sumo matches through the shell's own start path, the bot against scripted
// taps, and the template's safe defaults when its record is broken.
#include "sumo_fixture.h"

#include "games/reflex/sumo/sumo_config.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/input/monkey.h"

#include "engine/assets/record_reader.h"

#include <nlohmann/json.hpp>

namespace sumo_test {
namespace {

class SumoMatch : public SumoWorld {
protected:
    void SetUp() override {
        SumoWorld::SetUp();
        // Catalogue row 1 opens the sumo ring.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildSumo(w, root, SumoConfig::Load());
        });
    }

    // Red taps every `tapFrames` frames (finger down, up two frames later), and
    // Continue is pressed on every round notice, until the match ends, the revive
    // offer shows, or `seconds` of play have passed.
    void PlayOut(int tapFrames, float seconds) {
        int finger = 500, frame = 0;
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i, ++frame) {
            if (manager->gameState == GameState::END || !offers.empty())
                return;
            DismissNotice();
            const glm::vec2 at{300.0f + 30.0f * (frame % 7), 250.0f};
            if (frame % tapFrames == 0)
                world().input().Push({finger, engine::PointerEvent::Down, at});
            if (frame % tapFrames == 2)
                world().input().Push({finger++, engine::PointerEvent::Up, at});
            world().Frame(kFrame);
        }
    }
};

TEST_F(SumoMatch, AFastPlayerBeatsTheNormalBotInAWholeMatch) {
    manager->UseReduceWinPoint = false;
    Start(1, false, BotState::Normal);
    PlayOut(7, 240.0f); // about nine taps a second
    EXPECT_EQ(Count("end P1"), 1);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(Reported(GamePlayer::P1), 3);
    EXPECT_LT(Reported(GamePlayer::P2), 3);
    ASSERT_EQ(ReportLines("match-end").size(), 1u);
    EXPECT_NE(ReportLines("match-end")[0].find("winner=P1"), std::string::npos);
}

TEST_F(SumoMatch, TheHardBotBeatingASlowPlayerOffersAReviveAndClosingItGivesTheBotTheMatch) {
    manager->UseReduceWinPoint = false;
    Start(1, false, BotState::Hard);
    PlayOut(20, 240.0f); // three taps a second
    EXPECT_EQ(Count("end P2"), 0);
    EXPECT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
    EXPECT_EQ(Reported(GamePlayer::P2), 3);
    ASSERT_TRUE(Popup()->IsShowing());
    Popup()->OnClickClose();
    world().Frame(kFrame);
    EXPECT_EQ(Count("end P2"), 1);
}

TEST_F(SumoMatch, TwoPlayersTapBothHalvesAtOnceAndTheFasterWins) {
    Start(1, true);
    int finger = 900;
    for (long frame = 0; frame < 60L * 240 && manager->gameState != GameState::END; ++frame) {
        DismissNotice();
        // Red every 6 frames, blue every 9, both on the screen at the same time.
        if (frame % 6 == 0)
            world().input().Push({finger, engine::PointerEvent::Down, {540, 500}});
        if (frame % 6 == 2)
            world().input().Push({finger++, engine::PointerEvent::Up, {540, 500}});
        if (frame % 9 == 1)
            world().input().Push({finger + 5000, engine::PointerEvent::Down, {540, 1400}});
        if (frame % 9 == 3)
            world().input().Push({5000 + finger, engine::PointerEvent::Up, {540, 1400}});
        world().Frame(kFrame);
    }
    EXPECT_EQ(Count("end P1"), 1);
    EXPECT_EQ(Reported(GamePlayer::P1), 2) << "the shorter match";
    EXPECT_LT(Reported(GamePlayer::P2), 2);
}

// Random fingers on the half the bot does not play must still bring a result:
// a round can never stall.
TEST_F(SumoMatch, SeededMonkeyFingersAgainstTheBotAlwaysReachAResult) {
    engine::Monkey monkey(1, {{{0, 0}, {1080, 959}}});
    Start(1, false, BotState::Normal);
    for (long f = 0; f < 60L * 900 && manager->gameState != GameState::END; ++f) {
        DismissNotice();
        if (Popup()->IsShowing())
            Popup()->OnClickClose();
        monkey.Step(world().input(), kFrame);
        world().Frame(kFrame);
    }
    EXPECT_EQ(Count("end P1") + Count("end P2"), 1);
}

// ---- the authored record -------------------------------------------------------

TEST(SumoConfigRecord, OddValuesKeepTheirDefaultsWithALogLine) {
    struct Case {
        const char* json;
        const char* logged; // empty: nothing logged
        std::function<bool(const SumoConfig&)> holds;
    };
    const SumoConfig d;
    const Case cases[] = {
        {R"({"wrestlerMass": 80, "wrestlerDrag": 0, "redColour": [255, 0, 0]})", "",
         [](const SumoConfig& c) {
             return c.wrestlerMass == 80 && c.wrestlerDrag == 0 && c.redColour.r == 1.0f &&
                    c.redColour.g == 0.0f;
         }},
        {R"({"wrestlerMass": -3})", "wrestlerMass",
         [&](const SumoConfig& c) { return c.wrestlerMass == d.wrestlerMass; }},
        {R"({"wrestlerDrag": "heavy"})", "wrestlerDrag",
         [&](const SumoConfig& c) { return c.wrestlerDrag == d.wrestlerDrag; }},
        {R"({"blueColour": [0, 400, 0]})", "blueColour",
         [&](const SumoConfig& c) { return c.blueColour == d.blueColour; }},
        {R"({"handForward": [1]})", "handForward",
         [&](const SumoConfig& c) { return c.handForward == d.handForward; }},
        {R"({"startY": 0.2})", "do not fit",
         [&](const SumoConfig& c) { return c.startY == d.startY; }},
        {R"({"ringRadius": 1.5})", "do not fit",
         [&](const SumoConfig& c) { return c.ringRadius == d.ringRadius; }},
        {R"({"redTapClip": ""})", "redTapClip",
         [&](const SumoConfig& c) { return c.redTapClip == d.redTapClip; }},
        {R"([1, 2])", "not an object",
         [&](const SumoConfig& c) { return c.cameraSize == d.cameraSize; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        const SumoConfig got =
            SumoConfig::FromRecord(engine::RecordReader("Sumo", nlohmann::json::parse(c.json)));
        EXPECT_TRUE(c.holds(got));
        if (*c.logged)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(SumoMatch, TheShippedRecordLoadsCleanAndACorruptOneGivesADefaultRing) {
    {
        engine::LogCapture log;
        SumoConfig::Load();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
    // A broken copy earlier in the roots hides the shipped one.
    shell_test::WriteFile(assets_ / "Sumo.json", "{\"ringRadius\": 4.3, \"wrestlerMass\": ");
    log().Clear();
    Play(true);
    EXPECT_TRUE(log().Contains("Sumo"));
    EXPECT_NEAR(Y(true), -SumoConfig{}.startY, 1e-4);
    WinRound(true);
    EXPECT_EQ(Reported(GamePlayer::P1), 1);
}

} // namespace
} // namespace sumo_test
