#pragma once
// A carrom match in the booted shell on the real template: the count, the first
// turn, pulls made with pointer events on the striker, pucks dropped into a
// pocket during a shot, and what the bar and the shell heard.
#include "games/match_fixture.h"

#include "games/board/carrom/carrom_config.h"
#include "games/board/carrom/carrom_controller.h"
#include "games/board/carrom/register.h"

#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"

#include <string>
#include <vector>

namespace carrom_test {

class CarromMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/board/carrom");
        world().RegisterTemplate("Carrom", [](engine::World& w, engine::Object& root) {
            BuildCarrom(w, root, CarromConfig{});
        });
    }

    // A match as the shell leaves it; returns once red may aim.
    void Begin(bool pvsP, bool reduce = true) {
        Settings(1, pvsP, BotState::Normal, reduce);
        engine::Object* root = Arrive("Carrom");
        ASSERT_NE(root, nullptr);
        game = root->handle();
        controller = world().FindObjectOfType<CarromController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(RunUntil([&] { return Ready(true); }, 4.0f));
    }
    void End() { Leave(game); }

    CarromStriker& Striker(bool red) {
        return *(red ? controller->carromRedPlayer : controller->carromBluePlayer)
                    ->carromStriker.get();
    }
    // The mover may aim: his turn has begun and the pucks are frozen.
    bool Ready(bool red) {
        CarromStriker& s = Striker(red);
        CarromPuck* queen = controller->queenPuck.get();
        return controller->isRedTurn == red && s.isCanMove && s.selectable && queen &&
               queen->body()->constraints() == engine::RigidbodyConstraints2D::FreezeAll;
    }
    CarromPuck* FirstOnBoard(PuckType type) {
        for (auto& h : controller->carromPucks)
            if (CarromPuck* p = h.get(); p && p->puckType == type && !p->inHole)
                return p;
        return nullptr;
    }
    glm::vec2 Screen(glm::vec2 at) {
        auto* camera = world().FindObjectOfType<engine::Camera>();
        return glm::vec2(camera->WorldToScreenPoint({at, 0.0f}));
    }
    glm::vec2 Pocket() {
        return glm::vec2(world().FindObjectOfType<CarrormPocket>()->transform().position());
    }

    // A finger down on the striker, pulled to `to` (world) and let go.
    void Pull(bool red, glm::vec2 to) {
        const int id = NextFinger();
        const glm::vec2 from(Striker(red).transform().position());
        world().input().Push({id, engine::PointerEvent::Down, Screen(from)});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Move, Screen((from + to) / 2.0f)});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Move, Screen(to)});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Up, Screen(to)});
        world().Frame(games_test::kFrame);
    }

    // A gentle shot by the mover during which `drops` (and the striker, if asked)
    // fall into a pocket; returns once the next turn may aim.
    bool ShotDropping(std::vector<CarromPuck*> drops, bool striker) {
        const bool red = controller->isRedTurn;
        Striker(red).AddForceToBall(0.0f, red ? 3.0f : -3.0f);
        world().Frame(games_test::kFrame);
        for (CarromPuck* p : drops)
            p->transform().setPosition({Pocket(), 0.0f});
        if (striker)
            Striker(red).transform().setPosition({Pocket(), 0.0f});
        // The shot is over when the turn passed or the striker is back for it.
        RunUntil(
            [&] {
                return !results.empty() || controller->isRedTurn != red || !Striker(red).isShoot;
            },
            10.0f);
        return RunUntil([&] { return !results.empty() || Ready(controller->isRedTurn); }, 10.0f);
    }

    engine::Handle<engine::Object> game;
    CarromController* controller = nullptr;
};

} // namespace carrom_test
