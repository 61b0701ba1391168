#pragma once
// The booted shell with the fishing template registered (the authored record, or
// a quiet pond whose spawner releases nothing unless a test asks), helpers to start
// a match, reach the anglers and their hooks, and drop fish where a test wants.
#include "games/match_fixture.h"

#include "games/arcade/unfair-fishing/register.h"
#include "games/arcade/unfair-fishing/unfair_fishing_angler.h"
#include "games/arcade/unfair-fishing/unfair_fishing_config.h"
#include "games/arcade/unfair-fishing/unfair_fishing_controller.h"
#include "games/arcade/unfair-fishing/unfair_fishing_pond.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace fishing_test {

using games_test::kFrame;
using State = UnfairFishingAmo::AmoState;

inline UnfairFishingConfig QuietConfig() {
    UnfairFishingConfig c;
    c.timeSpawnMin = c.timeSpawn = 100000.0f;
    return c;
}

class FishingWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/unfair-fishing");
        RegisterUnfairFishing(world());
        world().RegisterTemplate("FishingQuiet", [](engine::World& w, engine::Object& root) {
            BuildUnfairFishing(w, root, QuietConfig());
        });
    }

    // The settings of a match, then the game; the count has run and play is on.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true,
              const char* templ = "FishingQuiet") {
        Settings(1, pvsP, level, reduce);
        game = Arrive(templ);
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<UnfairFishingGameController>();
        ASSERT_NE(controller, nullptr);
        spawner = game->GetComponentInChildren<UnfairFishingSpawner>();
        ASSERT_NE(spawner, nullptr);
        ASSERT_TRUE(RunUntil([&] { return manager->gameState == GameState::PLAY; }, 6.0f));
        Run(0.2f);
        scores.clear();
    }

    UnfairFishingPlayer& Red() const { return *controller->RedPlayer.get(); }
    UnfairFishingPlayer& Blue() const { return *controller->BluePlayer.get(); }
    UnfairFishingAmo& Hook(UnfairFishingPlayer& p) const { return *p.Amo.get(); }
    UnfairFishingTriggerTouchable& Zone(UnfairFishingPlayer& p) const {
        return *p.triggerTouchable.get();
    }

    // A fish of the template at `at`; a `still` one does not swim.
    UnfairFishing_Fish* DropFish(glm::vec2 at, bool still = false, float degrees = -90.0f) {
        engine::Object* o = spawner->fishTemplate(spawner->object());
        o->transform().setPosition({at, 0.0f});
        o->transform().setEulerAngles({0.0f, 0.0f, degrees});
        auto* fish = o->GetComponent<UnfairFishing_Fish>();
        if (still)
            fish->speedMove = 0.0f;
        world().Frame(kFrame); // its first frame
        return fish;
    }

    // Screen pixels (origin bottom-left) of a world point.
    static glm::vec2 Screen(glm::vec2 world) {
        return {540.0f + world.x / 9.6f * 960.0f, 960.0f + world.y / 9.6f * 960.0f};
    }

    engine::Object* game = nullptr;
    UnfairFishingGameController* controller = nullptr;
    UnfairFishingSpawner* spawner = nullptr;
};

} // namespace fishing_test
