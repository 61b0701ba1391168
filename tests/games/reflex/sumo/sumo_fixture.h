#pragma once
// The booted shell with the sumo template registered, helpers to start a match,
// tap a half of the screen, stand a wrestler somewhere and dismiss round notices.
#include "games/match_fixture.h"

#include "games/reflex/sumo/register.h"
#include "games/reflex/sumo/sumo_com.h"
#include "games/reflex/sumo/sumo_controller.h"
#include "games/reflex/sumo/sumo_hand.h"
#include "games/reflex/sumo/sumo_moving_part.h"

#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "services/notices/noti_for_inter_ads.h"

namespace sumo_test {

using games_test::kFrame;
using games_test::ScoreReport;

class SumoWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/sumo");
        RegisterSumo(world());
    }

    // The settings of a match, then the game itself; its first frame has run.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("Sumo");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<Brimo::SumoController>();
        ASSERT_NE(controller, nullptr);
        scores.clear();
    }

    engine::Object* Wrestler(bool red) const {
        return game->Find(red ? "Sumoka_Rosso" : "Sumoka_Blu");
    }
    engine::Rigidbody2D* Body(bool red) const {
        return Wrestler(red)->GetComponent<engine::Rigidbody2D>();
    }
    float Y(bool red) const { return Wrestler(red)->transform().position().y; }
    // Teleports a wrestler, standing still.
    void Stand(bool red, float y) {
        Body(red)->setPosition({0.0f, y});
        Body(red)->setVelocity({0.0f, 0.0f});
    }

    // One finger down and up again in the bottom (red) or top (blue) half.
    void Tap(bool bottomHalf, float x = 540.0f) { TapAt({x, bottomHalf ? 300.0f : 1620.0f}); }

    // Presses Continue on a round notice that nearly stopped time.
    void DismissNotice() {
        if (engine::Time::timeScale() >= 0.15f)
            return;
        auto* noti = world().FindObjectOfType<NotiForInterAds>();
        if (!noti)
            return;
        noti->ContinueRedOnClick();
        CloseAds();
    }

    // Stands the side's wrestler beyond the far line (the rival further out) and
    // lets its own player tap: the round is its.
    void WinRound(bool red) {
        Stand(!red, red ? 6.0f : -6.0f);
        Stand(red, red ? 4.0f : -4.0f);
        Tap(red);
    }

    // From a decided round to the moment the next one takes taps: the 2 s pause,
    // then the count.
    void NextRound() {
        DismissNotice();
        Run(Brimo::SumoController::kNextRoundDelay + 2.2f);
    }

    engine::Object* game = nullptr;
    Brimo::SumoController* controller = nullptr;
};

} // namespace sumo_test
