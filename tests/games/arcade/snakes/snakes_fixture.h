#pragma once
// The booted shell with the snakes game started through the catalogue (row 1
// plays the snakes template): the scores and offers the in-game bar heard, both
// heads, and heads placed by hand onto what they should run into.
#include "games/match_fixture.h"

#include "games/arcade/snakes/register.h"
#include "games/arcade/snakes/snakes_config.h"
#include "games/arcade/snakes/snakes_controller.h"
#include "games/arcade/snakes/snakes_head.h"
#include "games/arcade/snakes/snakes_pool_object.h"

#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"

namespace snakes_test {

using games_test::kFrame;

class SnakesWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        // Straight runs that never cross: red's lines are x = -4 and 4 (the top and
        // bottom zones mirror x), blue's 8 and -8.
        config.blueStart = {8.0f, 14.0f};
        world().RegisterTemplate("TestDuel", [this](engine::World& w, engine::Object& root) {
            BuildSnakes(w, root, config);
        });
    }

    // Starts row 1 and runs until the count has ended and both snakes show.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        controller = nullptr;
        red = blue = nullptr;
        StartOrReplay(pvsP, level, reduce);
        for (int i = 0; i < 600 && !controller; ++i) {
            world().Frame(kFrame);
            controller = world().FindObjectOfType<Brimo::SnakesController>();
        }
        ASSERT_NE(controller, nullptr) << "the game never arrived";
        for (int i = 0; i < 600 && !(red && blue); ++i) {
            world().Frame(kFrame);
            for (auto* h : world().FindObjectsOfType<SnakesHead>())
                (h->IsRedPlayer ? red : blue) = h;
        }
        ASSERT_TRUE(red && blue) << "the snakes never showed";
        ASSERT_NE(controller->point, 0) << "the game did not set itself up";
    }

    static int Parts(const SnakesHead& h) { return h.SnakesPoolObject.get()->countObject; }
    static glm::vec2 Pos(const engine::Component& c) {
        const glm::vec3 p = c.transform().position();
        return {p.x, p.y};
    }
    // The first shown part of `h`'s body.
    static glm::vec2 FirstPart(const SnakesHead& h) {
        const SnakesPoolObject* pool = h.SnakesPoolObject.get();
        const engine::Object* part = pool->Objects.front().get();
        const glm::vec3 p = part->transform().position();
        return {p.x, p.y};
    }
    // Puts `h` at `at` and runs a few physics steps, so its head meets what lies there.
    void Drop(SnakesHead& h, glm::vec2 at) {
        h.transform().setPosition({at.x, at.y, 0});
        if (engine::Rigidbody2D* rb = h.rb.get())
            rb->setPosition(at);
        Run(0.06f);
    }
    int LastScore(GamePlayer p) const { return Reported(p, -1); }

    SnakesConfig config;
    Brimo::SnakesController* controller = nullptr;
    SnakesHead* red = nullptr;
    SnakesHead* blue = nullptr;
};

} // namespace snakes_test
