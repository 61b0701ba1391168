#pragma once
// The booted shell with the robot trap template registered, and helpers to start
// a match, hold the waves, raise a trap by hand and stand a robot somewhere.
#include "games/match_fixture.h"

#include "games/arcade/robot-trap/register.h"
#include "games/arcade/robot-trap/robot_character.h"
#include "games/arcade/robot-trap/robot_trap_base.h"
#include "games/arcade/robot-trap/robot_trap_config.h"
#include "games/arcade/robot-trap/robot_trap_manager.h"

#include "shell/framework/basic_game_manager.h"

#include "engine/physics2d/rigidbody2d.h"

namespace robot_test {

using games_test::kFrame;
using games_test::ScoreReport;
using Pos = RobotTrapManager::Pos;

class RobotWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/robot-trap");
        RegisterRobotTrap(world());
        // Catalogue row 1 of the shell's test catalogue opens the arena.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildRobotTrap(w, root, RobotTrapConfig::Load());
        });
    }

    // The settings of a match, then the game itself; its first frame has run.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("RobotTrap");
        ASSERT_NE(game, nullptr);
        traps = game->GetComponentInChildren<RobotTrapManager>();
        gm = game->GetComponentInChildren<BasicGameManager>();
        ASSERT_NE(traps, nullptr);
        ASSERT_NE(gm, nullptr);
    }
    // No random waves: the test raises its own traps.
    void HoldWaves() { traps->StopAllRoutines(); }

    RobotCharacter* Robot(bool red) const {
        engine::Object* o = game->Find(red ? "RobotRed" : "RobotBlue");
        return o ? o->GetComponent<RobotCharacter>() : nullptr;
    }
    void Stand(bool red, glm::vec2 at) {
        auto* rb = Robot(red)->GetComponent<engine::Rigidbody2D>();
        rb->setPosition(at);
        rb->setVelocity({0.0f, 0.0f});
    }
    int Health(bool red) const { return red ? gm->p1Score : gm->p2Score; }
    int Traps() const {
        return static_cast<int>(traps->object().GetComponentsInChildren<RobotTrapBase>().size());
    }
    // -1 before the first report.
    int Reported(GamePlayer p) const { return MatchWorld::Reported(p, -1); }

    engine::Object* game = nullptr;
    RobotTrapManager* traps = nullptr;
    BasicGameManager* gm = nullptr;
};

} // namespace robot_test
