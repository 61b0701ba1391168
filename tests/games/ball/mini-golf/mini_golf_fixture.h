#pragma once
// The booted shell with the mini-golf template registered (the authored record, or
// a config of the test's own), helpers to start a match, pull the ball with a
// finger, press Continue in the ad pause and read what the shell was told.
#include "shell/framework/framework_fixture.h"

#include "games/ball/mini-golf/mini_golf_ball.h"
#include "games/ball/mini-golf/mini_golf_bot.h"
#include "games/ball/mini-golf/mini_golf_config.h"
#include "games/ball/mini-golf/mini_golf_game_controller.h"
#include "games/ball/mini-golf/mini_golf_pista.h"
#include "games/ball/mini-golf/mini_golf_player.h"
#include "games/ball/mini-golf/mini_golf_trigger_touchable.h"
#include "games/ball/mini-golf/register.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "services/remote/firebase_init.h"

#include <filesystem>

namespace mini_golf_test {

using framework_test::ScoreReport;
constexpr float kFrame = shell_test::kFrame;

class MiniGolfWorld : public framework_test::FrameworkWorld {
protected:
    void SetUp() override {
        FrameworkWorld::SetUp();
        engine::Assets::AddRoot(std::filesystem::path(TWINFOLD_SOURCE_DIR) /
                                "games/ball/mini-golf/assets");
        RegisterMiniGolf(world());
    }

    // The remote switch as the services would hold it; before Play.
    void SetAdsCustom(int value) {
        world().CreateObject("Remote")->AddComponent<FirebaseInit>()->_adsCustom = value;
    }

    // The settings of a match, then the game, up to the end of the count.
    void Play(bool pvsP, BotState level = BotState::Easy, const char* templ = "MiniGolf") {
        Begin(pvsP, level, true);
        game = world().Instantiate(templ);
        ASSERT_NE(game, nullptr);
        world().Frame(kFrame);
        controller = MiniGolfGameController::Instance();
        ASSERT_NE(controller, nullptr);
        for (int i = 0; i < 400 && manager->gameState != GameState::PLAY; ++i)
            world().Frame(kFrame);
        ASSERT_EQ(manager->gameState, GameState::PLAY);
        scores.clear();
    }

    void Frames(float seconds) {
        const long n = std::lround(seconds / kFrame);
        for (long i = 0; i < n; ++i)
            world().Frame(kFrame);
    }

    MiniGoftBall* Ball() const { return controller->RedPlayer->Ball.get(); }
    MiniGolfBot* Bot() const { return controller->BluePlayer->bot.get(); }

    glm::vec2 Screen(glm::vec2 worldPoint) {
        return glm::vec2(engine::Camera::Main(world())->WorldToScreenPoint({worldPoint, 0.0f}));
    }

    // A finger down on the ball, dragged `pull` away from it and lifted there.
    void Pull(glm::vec2 pull) {
        const glm::vec2 at{Ball()->transform().position()};
        const int id = nextFinger_++;
        world().input().Push({id, engine::PointerEvent::Down, Screen(at)});
        world().Frame(kFrame);
        world().input().Push({id, engine::PointerEvent::Move, Screen(at + pull)});
        world().Frame(kFrame);
        world().input().Push({id, engine::PointerEvent::Up, Screen(at + pull)});
        world().Frame(kFrame);
    }

    // Presses Continue when the ad pause is up, and closes the interstitial.
    bool PressContinue() {
        if (!controller->pauseShowing())
            return false;
        controller->ButtonContinueOnClick();
        CloseAds();
        return true;
    }

    // Frames until the side on turn may aim (or `seconds` have passed).
    bool WaitForAim(float seconds = 10.0f) {
        const long n = std::lround(seconds / kFrame);
        for (long i = 0; i < n; ++i) {
            PressContinue();
            if (controller->AllowTrigger() && !Ball()->checking() &&
                Ball()->transform().localScale().x >= 1.0f)
                return true;
            world().Frame(kFrame);
        }
        return false;
    }

    engine::Object* game = nullptr;
    MiniGolfGameController* controller = nullptr;

private:
    int nextFinger_ = 100;
};

} // namespace mini_golf_test
