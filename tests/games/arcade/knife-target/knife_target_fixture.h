/*
 * Boots the shell with the knife target template and gives tests access to a running match. Play
 * applies the settings, enters the game and finds its controller; the knife and bot helpers read
 * through that controller and the target helper searches the game, so Play must succeed before
 * they are used.
 */
#pragma once
// The booted shell with the knife target template registered, helpers to start a
// match and to touch the field at world points.
#include "games/match_fixture.h"

#include "games/arcade/knife-target/knife_target_config.h"
#include "games/arcade/knife-target/register.h"
#include "games/arcade/knife-target/st_bot.h"
#include "games/arcade/knife-target/st_controller.h"
#include "games/arcade/knife-target/st_knife.h"
#include "games/arcade/knife-target/st_target.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace knife_target_test {

using games_test::kFrame;

class KnifeWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/knife-target");
        RegisterKnifeTarget(world());
    }

    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("KnifeTarget");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<Brimo::STController>();
        ASSERT_NE(controller, nullptr);
        // Drops scores gathered during start-up, so a test sees only those reported after Play.
        scores.clear();
    }

    STKnife* Knife(bool red) const {
        return (red ? controller->Player1Input : controller->Player2Input).get();
    }
    STBot* Bot() const { return controller->ComInput.get(); }
    STTarget* Target(bool red) const {
        for (STTarget* t : game->GetComponentsInChildren<STTarget>())
            if (t->isTargetRed == red)
                return t;
        // Null when no target has the requested colour, so callers should check it.
        return nullptr;
    }
    static glm::vec2 Pos(const engine::Component& c) {
        const glm::vec3 p = c.transform().position();
        return {p.x, p.y};
    }

    // Screen pixels (origin bottom-left) of a world point at the authored view.
    static glm::vec2 Screen(glm::vec2 world) {
        // Both axes use 100 pixels per world unit around the centre (540, 960): world (4.8, -4.8)
        // becomes pixel (1020, 480).
        return {540.0f + world.x / 9.6f * 960.0f, 960.0f + world.y / 9.6f * 960.0f};
    }

    // Both stay null until Play, and each further Play overwrites them.
    engine::Object* game = nullptr;
    Brimo::STController* controller = nullptr;
};

} // namespace knife_target_test
