#pragma once
// The booted shell with the archery template registered (the authored record, or a
// config of the test's own), helpers to start a match, drag and release a finger
// on a half, and press Continue in the break between rounds.
#include "games/match_fixture.h"

#include "games/arcade/archery/archery.h"
#include "games/arcade/archery/archery_arrow.h"
#include "games/arcade/archery/archery_bot.h"
#include "games/arcade/archery/archery_config.h"
#include "games/arcade/archery/archery_controller.h"
#include "games/arcade/archery/archery_spawn_target.h"
#include "games/arcade/archery/archery_target.h"
#include "games/arcade/archery/register.h"

#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"

namespace archery_test {

using games_test::kFrame;
using games_test::ScoreReport;

// One still layout: a column of three balls on the centre line and one ball far
// off to the side that a straight shot never meets.
inline ArcheryConfig ColumnConfig() {
    ArcheryConfig c;
    ArcheryLayoutConfig l;
    l.balls = {{0.0f, -1.5f}, {0.0f, 0.0f}, {0.0f, 1.5f}, {4.0f, 0.0f}};
    c.layouts = {l};
    return c;
}

class ArcheryWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/archery");
        RegisterArchery(world());
        world().RegisterTemplate("ArcheryColumn", [](engine::World& w, engine::Object& root) {
            BuildArchery(w, root, ColumnConfig());
        });
    }

    // The settings of a match, then the game; the count has run and the first
    // round's arrows are nocked.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false,
              const char* templ = "ArcheryColumn") {
        Settings(1, pvsP, level, reduce);
        game = Arrive(templ);
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<ArcheryController>();
        ASSERT_NE(controller, nullptr);
        Run(2.2f);
        scores.clear();
    }

    Archery* Red() const { return controller->redArchery.get(); }
    Archery* Blue() const { return controller->blueArchery.get(); }
    ArcheryBot* Bot() const { return controller->aIArchery.get(); }
    ArcheryTarget* Layout() const { return controller->spawnTarget->currentTarget.get(); }

    // Screen pixels (origin bottom-left) of a world point.
    static glm::vec2 Screen(glm::vec2 world) {
        return {540.0f + world.x / 9.6f * 960.0f, 960.0f + world.y / 9.6f * 960.0f};
    }

    // A finger down at `from`, held two frames, dragged to `to` and lifted there.
    void Drag(glm::vec2 from, glm::vec2 to) {
        const int id = NextFinger();
        world().input().Push({id, engine::PointerEvent::Down, Screen(from)});
        world().Frame(kFrame);
        world().input().Push({id, engine::PointerEvent::Move, Screen(to)});
        world().Frame(kFrame);
        world().input().Push({id, engine::PointerEvent::Up, Screen(to)});
        world().Frame(kFrame);
        world().Frame(kFrame);
    }

    // Red pulls straight back 2 units below the bow: a shot straight up the field.
    void RedShootsUp() { Drag({0.0f, -8.6f}, {0.0f, -8.6f}); }
    void BlueShootsDown() { Drag({0.0f, 8.6f}, {0.0f, 8.6f}); }

    // Presses Continue when the break is on, and closes the interstitial it asks for.
    bool PressContinue() {
        if (!controller->continueShowing())
            return false;
        controller->BtnContinueOnClick();
        CloseAds();
        return true;
    }

    engine::Object* game = nullptr;
    ArcheryController* controller = nullptr;
};

} // namespace archery_test
