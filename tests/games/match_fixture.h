#pragma once
// The set-up every game test shares: the booted shell (with the framework's score
// and offer journal), a game's authored assets, the settings the rival panel
// leaves, the game's template brought in as the manager brings it, frames until
// something holds, taps, and the scores and results the shell heard.
#include "shell/framework/framework_fixture.h"

#include "engine/input/monkey.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace games_test {

constexpr float kFrame = shell_test::kFrame;
using framework_test::ScoreReport;
using Type = NotiForInterAds::ScoreNotiType;

class MatchWorld : public framework_test::FrameworkWorld {
protected:
    void SetUp() override {
        FrameworkWorld::SetUp();
        hub->OnEndModeGame.Add([this](GamePlayer p) { results.push_back(p); });
    }

    // A game folder's authored records and pictures (`games/<kind>/<game>`).
    static void AddGameAssets(const std::string& gameFolder) {
        engine::Assets::AddRoot(std::filesystem::path(TWINFOLD_SOURCE_DIR) / gameFolder / "assets");
    }

    // The settings of a match as the rival panel leaves them for catalogue row `entry`.
    void Settings(int entry, bool pvsP, BotState level = BotState::Easy, bool reduce = true,
                  GameState state = GameState::START) {
        manager->currentMode = ModeGameSheet::Get(entry);
        manager->PvsP = pvsP;
        manager->botState = level;
        manager->UseReduceWinPoint = reduce;
        manager->gameState = state;
    }

    // Catalogue row 1 started the way the rival panel does, or replayed from the
    // result panel when a match ran before, with what the shell heard forgotten.
    void StartOrReplay(bool pvsP, BotState level, bool reduce) {
        if (ads.sdk.Showing().full_screen)
            CloseAds();
        rec.events.clear();
        scores.clear();
        offers.clear();
        manager->UseReduceWinPoint = reduce;
        if (manager->modeGameObj) {
            manager->PvsP = pvsP;
            manager->botState = level;
            manager->ReplayMode();
        } else {
            Start(1, pvsP, level);
        }
    }

    // The game's template instantiated as the manager does it; its first frame has
    // run. Null when the template is unknown.
    engine::Object* Arrive(const std::string& templ) {
        engine::Object* game = world().Instantiate(templ);
        EXPECT_NE(game, nullptr) << templ;
        if (game)
            world().Frame(kFrame);
        return game;
    }

    // The game's tree destroyed at the end of a frame and what the shell heard
    // forgotten, so the next match starts clean.
    void Leave(const engine::Handle<engine::Object>& game) {
        if (engine::Object* root = game.get())
            world().Destroy(root);
        world().Frame(kFrame);
        results.clear();
        scores.clear();
    }

    // Frames until `done` holds; false when `seconds` pass first.
    template <class F> bool RunUntil(F&& done, float seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) {
            if (done())
                return true;
            world().Frame(kFrame);
        }
        return done();
    }

    // Frames for `seconds`, whatever happens.
    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // Destroys a game and forgets what the shell heard, for the next match of a test.
    void Leave(engine::Object* game) {
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        results.clear();
        offers.clear();
        scores.clear();
    }

    // Seeded random fingers until the match ends or `seconds` have passed; with
    // `closeOffers` the revive offer is closed whenever it shows.
    void MonkeyPlay(engine::Monkey& monkey, float seconds, bool closeOffers) {
        const long frames = std::lround(seconds / kFrame);
        for (long f = 0; f < frames && manager->gameState != GameState::END; ++f) {
            if (closeOffers && Popup() && Popup()->IsShowing())
                Popup()->OnClickClose();
            monkey.Step(world().input(), kFrame);
            world().Frame(kFrame);
        }
    }

    // The last score the bar was told for a side; `none` before any.
    int Reported(GamePlayer p, int none = 0) const {
        int v = none;
        for (const ScoreReport& s : scores)
            if (s.player == p)
                v = s.score;
        return v;
    }

    // A quick tap at a screen point: down for one frame, up the next. Each tap
    // takes a finger of its own unless one is given.
    void TapAt(glm::vec2 at, int finger = -1) {
        const int id = finger >= 0 ? finger : nextFinger_++;
        world().input().Push({id, engine::PointerEvent::Down, at});
        world().Frame(kFrame);
        world().input().Push({id, engine::PointerEvent::Up, at});
        world().Frame(kFrame);
    }
    int NextFinger() { return nextFinger_++; }

    std::vector<GamePlayer> results;

private:
    int nextFinger_ = 100;
};

} // namespace games_test
