#pragma once
// The booted shell with the beach ball template registered, and helpers to start
// a match, hold a cannon at an angle, place the ball and read what the bar heard.
#include "games/match_fixture.h"

#include "games/ball/beach-ball/beach_ball.h"
#include "games/ball/beach-ball/beach_ball_bot_control.h"
#include "games/ball/beach-ball/beach_ball_bullet.h"
#include "games/ball/beach-ball/beach_ball_character.h"
#include "games/ball/beach-ball/beach_ball_config.h"
#include "games/ball/beach-ball/beach_ball_game_manager.h"
#include "games/ball/beach-ball/register.h"

#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"

#include <string>

namespace beach_test {

using games_test::kFrame;

class BeachWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/beach-ball");
        RegisterBeachBall(world());
        // Catalogue row 1 of the shell's test catalogue opens the field.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildBeachBall(w, root, BeachBallConfig::Load());
        });
    }

    // The settings of a match, then the game itself; its first frame has run.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("BeachBall");
        ASSERT_NE(game, nullptr);
        gm = game->GetComponentInChildren<BeachBallGameManager>();
        ASSERT_NE(gm, nullptr);
    }
    // The match with the count over and every cannon held still at its start.
    void Field(bool pvsP = true, BotState level = BotState::Easy, bool reduce = false) {
        Play(pvsP, level, reduce);
        Run(2.0f);
        for (bool red : {true, false})
            for (int i = 1; i <= 2; ++i) {
                Cannon(red, i)->rotateSpeed = 0.0f;
                Aim(Cannon(red, i), 0.0f);
            }
    }

    BeachBallCharacter* Cannon(bool red, int n) const {
        engine::Object* o =
            game->Find(std::string(red ? "CannonRed" : "CannonBlue") + std::to_string(n));
        return o ? o->GetComponent<BeachBallCharacter>() : nullptr;
    }
    BeachBallBullet* Bullet(bool red, int n) const { return Cannon(red, n)->bullet.get(); }
    engine::Rigidbody2D* Body(engine::Component* c) const {
        return c->GetComponent<engine::Rigidbody2D>();
    }
    // Points a cannon `degrees` clockwise of its starting direction.
    void Aim(BeachBallCharacter* c, float degrees) {
        const glm::vec3 u = c->OriginalUp;
        const float a = glm::radians(-degrees);
        c->SetUp(
            {u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a), 0.0f});
    }
    BeachBall* Ball() const { return game->GetComponentInChildren<BeachBall>(); }
    void PlaceBall(glm::vec2 at, glm::vec2 velocity = {0.0f, 0.0f}) {
        auto* rb = Body(Ball());
        rb->setPosition(at);
        rb->setVelocity(velocity);
    }
    int Reported(GamePlayer p) const { return MatchWorld::Reported(p, -1); }

    engine::Object* game = nullptr;
    BeachBallGameManager* gm = nullptr;
};

} // namespace beach_test
