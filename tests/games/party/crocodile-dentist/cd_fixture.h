#pragma once
// A 2D crocodile dentist match on the real template in the booted shell: the
// count, the turns, taps at the teeth's screen points and the result the shell heard.
#include "games/match_fixture.h"

#include "games/party/crocodile-dentist/cd_config.h"
#include "games/party/crocodile-dentist/cd_controller.h"
#include "games/party/crocodile-dentist/cd_tooth.h"
#include "games/party/crocodile-dentist/cd_touch_system.h"
#include "games/party/crocodile-dentist/register.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace cd_test {

class CrocMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/crocodile-dentist");
        world().RegisterTemplate("CrocodileDentist", [this](engine::World& w, engine::Object& r) {
            BuildCrocodileDentist(w, r, config);
        });
    }

    // Arrived, counted down and set up: a person may press.
    void Begin(bool pvsP, BotState level = BotState::Easy) {
        Settings(1, pvsP, level, false);
        engine::Object* game = Arrive("CrocodileDentist");
        ASSERT_NE(game, nullptr);
        ctl = game->GetComponentInChildren<Brimo::CDController>();
        ASSERT_NE(ctl, nullptr);
        touch = ctl->touchSystem.get();
        ASSERT_NE(touch, nullptr);
        ASSERT_TRUE(RunUntil([&] { return ctl->HumanMayPress() && touch->AllowTouch; }, 5.0f));
    }

    CDTooth* Dead() const {
        for (const auto& t : ctl->tooths)
            if (t->isDead)
                return t.get();
        return nullptr;
    }
    CDTooth* Safe() const {
        for (const auto& t : ctl->tooths)
            if (!t->isDead)
                return t.get();
        return nullptr;
    }
    void Press(const CDTooth& tooth) {
        const engine::Camera* cam = touch->Camera.get();
        TapAt(glm::vec2(cam->WorldToScreenPoint(tooth.transform().position())));
    }
    // Until a person may press again after a turn change.
    bool WaitForPress() {
        return RunUntil([&] { return ctl->HumanMayPress() && touch->AllowTouch; }, 8.0f);
    }

    CrocodileDentistConfig config;
    Brimo::CDController* ctl = nullptr;
    CDTouchSystem* touch = nullptr;
};

} // namespace cd_test
