#pragma once
// The booted shell with the shuriken template registered, helpers to start a match
// and to touch the field at world points of the settled view.
#include "games/match_fixture.h"

#include "games/arcade/shuriken/register.h"
#include "games/arcade/shuriken/shuriken_bot.h"
#include "games/arcade/shuriken/shuriken_config.h"
#include "games/arcade/shuriken/shuriken_star.h"
#include "games/arcade/shuriken/shuriken_system.h"
#include "games/arcade/shuriken/shuriken_targets.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"

namespace shuriken_test {

using games_test::kFrame;

class ShurikenWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/shuriken");
        RegisterShuriken(world());
    }

    // The match with its opening over: the zoom has settled and the star has gone to
    // its first thrower.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("Shuriken");
        ASSERT_NE(game, nullptr);
        sys = game->GetComponentInChildren<ShurikenSystem>();
        ASSERT_NE(sys, nullptr);
        star = sys->knife.get();
        Frames(3.2f);
    }

    std::vector<ShurikenCanna*> Canes(GamePlayer p) const {
        std::vector<ShurikenCanna*> out;
        for (ShurikenCanna* c : game->GetComponentsInChildren<ShurikenCanna>())
            if (c->Player == p)
                out.push_back(c);
        return out;
    }

    // Screen pixels (origin bottom-left) of a world point at the settled view.
    static glm::vec2 Screen(glm::vec2 world) {
        return {540.0f + world.x / 10.0f * 960.0f, 960.0f + world.y / 10.0f * 960.0f};
    }
    void Push(int id, engine::PointerEvent::Kind kind, glm::vec2 at) {
        world().input().Push({id, kind, Screen(at)});
    }

    engine::Object* game = nullptr;
    ShurikenSystem* sys = nullptr;
    ShurikenKnife* star = nullptr;
};

} // namespace shuriken_test
