#pragma once
// The booted shell with the yard template registered, and helpers to start a
// match, reach the runners and stand them somewhere.
#include "games/match_fixture.h"

#include "games/arcade/king-of-the-yard/king_yard_character.h"
#include "games/arcade/king-of-the-yard/king_yard_config.h"
#include "games/arcade/king-of-the-yard/king_yard_lawn_mower.h"
#include "games/arcade/king-of-the-yard/register.h"

#include "shell/framework/basic_game_manager.h"

#include "engine/physics2d/rigidbody2d.h"

namespace king_yard_test {

using games_test::kFrame;

class YardWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/king-of-the-yard");
        RegisterKingOfTheYard(world());
        // Catalogue row 1 of the shell's test catalogue opens the yard.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildKingOfTheYard(w, root, KingYardConfig::Load());
        });
    }

    // The settings of a match, then the game itself; its first frame has run.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("KingOfTheYard");
        ASSERT_NE(game, nullptr);
        gm = game->GetComponentInChildren<BasicGameManager>();
        ASSERT_NE(gm, nullptr);
    }

    KingYardCharacter* Runner(bool red) const {
        engine::Object* o = game->Find(red ? "RunnerRed" : "RunnerBlue");
        return o ? o->GetComponent<KingYardCharacter>() : nullptr;
    }
    KingYardLawnMower* Mower() const {
        return game->GetComponentInChildren<KingYardLawnMower>(true);
    }
    void Stand(bool red, glm::vec2 at) {
        auto* rb = Runner(red)->GetComponent<engine::Rigidbody2D>();
        rb->setPosition(at);
        rb->setVelocity({0.0f, 0.0f});
    }
    int Score(bool red) const { return red ? gm->p1Score : gm->p2Score; }

    engine::Object* game = nullptr;
    BasicGameManager* gm = nullptr;
};

} // namespace king_yard_test
