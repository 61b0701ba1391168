#pragma once
// The booted shell with the rat race template registered, and helpers to start a
// match, reach its rats, cheese and paws, and read what the bar heard.
#include "games/match_fixture.h"

#include "games/reflex/rat-race/rat_race_arena.h"
#include "games/reflex/rat-race/rat_race_bot.h"
#include "games/reflex/rat-race/rat_race_config.h"
#include "games/reflex/rat-race/rat_race_player.h"
#include "games/reflex/rat-race/rat_race_system.h"
#include "games/reflex/rat-race/register.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics3d/rigidbody.h"

namespace rat_race_test {

using games_test::kFrame;

class RatWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/rat-race");
        RegisterRatRace(world());
        // Catalogue row 1 of the shell's test catalogue opens the arena.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildRatRace(w, root, RatRaceConfig::Load());
        });
    }

    // The settings of a match, then the game itself; its first frame has run.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("RatRace");
        ASSERT_NE(game, nullptr);
        system = game->GetComponentInChildren<RatRaceSystem>();
        ASSERT_NE(system, nullptr);
    }
    // The match with the rats spinning and the count over.
    void Arena(bool pvsP = true, BotState level = BotState::Easy, bool reduce = false) {
        Play(pvsP, level, reduce);
        ASSERT_TRUE(RunUntil([&] { return system->Started(); }, 5.0f));
        Frames(1.5f); // the count's end
    }

    RatRacePlayerControl* Rat(bool red) const { return system->Players[red ? 0 : 1].get(); }
    CatsHandControl* Paws() const { return system->CatsHand.get(); }
    RatRaceCheeseControl* Cheese() const { return system->CheeseControl.get(); }
    RatRaceBot* Bot() const { return system->Bot.get(); }
    engine::Object* Piece() const { return Cheese()->current.get(); }
    // The rat set down at a floor point, still.
    void Place(RatRacePlayerControl* rat, glm::vec3 at) {
        rat->body.get()->setVelocity(glm::vec3(0.0f));
        rat->transform().setPosition({at.x, rat->transform().position().y, at.z});
    }
    // Every paw lifted and the strikes stopped, so nothing stuns by chance.
    void CalmPaws() {
        Paws()->StopControl();
        for (const auto& h : Paws()->CatHandItems)
            h.get()->HideCatHand();
    }
    int Reported(GamePlayer p) const { return MatchWorld::Reported(p, -1); }
    void ReleaseNotice() { engine::Time::setTimeScale(1.0f); }

    engine::Object* game = nullptr;
    RatRaceSystem* system = nullptr;
};

} // namespace rat_race_test
