#pragma once
// The booted shell with the tanks game started through the catalogue (row 1 plays
// the tanks template): the scores and offers the in-game bar heard, the game's
// parts, touches on its sticks, and shells shot by hand.
#include "games/match_fixture.h"

#include "games/arcade/tanks/register.h"
#include "games/arcade/tanks/tank_com_shot.h"
#include "games/arcade/tanks/tanks_com.h"
#include "games/arcade/tanks/tanks_com_movement.h"
#include "games/arcade/tanks/tanks_config.h"
#include "games/arcade/tanks/tanks_controller.h"
#include "games/arcade/tanks/tanks_movement.h"
#include "games/arcade/tanks/tanks_pool_bullets.h"
#include "games/arcade/tanks/tanks_shot.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "services/revive/revival_bot_mode.h"

#include <glm/geometric.hpp>

namespace tanks_test {

using games_test::kFrame;

class TanksWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        RegisterTanks(world());
        world().RegisterTemplate("TestDuel", [this](engine::World& w, engine::Object& root) {
            BuildTanks(w, root, config);
        });
    }

    // Starts row 1 the way the rival panel does (or replays it from the result
    // panel when a match ran before) and runs until the game has set itself up:
    // the loading bar, then 1.5 s.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        controller = nullptr;
        red = blue = nullptr;
        StartOrReplay(pvsP, level, reduce);
        for (int i = 0; i < 600 && !controller; ++i) {
            world().Frame(kFrame);
            controller = world().FindObjectOfType<Brimo::TanksController>();
        }
        ASSERT_NE(controller, nullptr) << "the game never arrived";
        Run(1.55f);
        ASSERT_NE(controller->point, 0) << "the game did not set itself up";
        for (auto* m : world().FindObjectsOfType<TanksMovement>())
            (m->IsRedPlayer ? red : blue) = m;
        ASSERT_TRUE(red && blue);
        redShot = red->object().GetComponentInChildren<TanksShot>();
        blueShot = blue->object().GetComponentInChildren<TanksShot>();
    }

    engine::Object* Find(const std::string& path) {
        return controller->object().parent()->Find(path);
    }
    glm::vec2 Pos(const engine::Component& c) const {
        const glm::vec3 p = c.transform().position();
        return {p.x, p.y};
    }
    int Lives(bool redSide) const {
        return redSide ? controller->redPlayerScore : controller->bluePlayerScore;
    }

    // One shell from `shooter`'s ring, 1.2 units short of `target` and flying at it;
    // runs until it has arrived.
    void ShootAt(TanksMovement& shooter, TanksMovement& target) {
        auto* pool = shooter.GetComponent<TanksPoolBullets>();
        const glm::vec2 to = Pos(target);
        const glm::vec2 dir{0.0f, shooter.IsRedPlayer ? 1.0f : -1.0f};
        const glm::vec2 from = to - dir * 1.2f;
        pool->SpawnBullet(dir.x, dir.y, from.x, from.y);
        Run(0.25f);
    }

    // A finger on a stick: down at its centre, then pushed towards `direction`.
    glm::vec2 StickCentre(const std::string& name) {
        engine::Object* stick = Find("TanksCanvas/" + name);
        EXPECT_NE(stick, nullptr) << name;
        return stick ? engine::ui::RectOf(*stick).screenRect().Center() : glm::vec2(0.0f);
    }
    void Press(int finger, const std::string& stick, glm::vec2 direction) {
        const glm::vec2 c = StickCentre(stick);
        world().input().Push({finger, engine::PointerEvent::Down, c});
        world().Frame(kFrame);
        world().input().Push({finger, engine::PointerEvent::Move, c + direction * 120.0f});
        world().Frame(kFrame);
        held[finger] = c + direction * 120.0f;
    }
    void Lift(int finger) {
        world().input().Push({finger, engine::PointerEvent::Up, held[finger]});
        world().Frame(kFrame);
    }

    // -1 before the first report.
    int LastScore(GamePlayer p) const { return Reported(p, -1); }

    TanksConfig config;
    Brimo::TanksController* controller = nullptr;
    TanksMovement* red = nullptr;
    TanksMovement* blue = nullptr;
    TanksShot* redShot = nullptr;
    TanksShot* blueShot = nullptr;
    std::map<int, glm::vec2> held;
};

} // namespace tanks_test
