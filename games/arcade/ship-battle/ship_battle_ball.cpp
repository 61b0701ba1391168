/*
 * Runs a ball from launch to score. The spawner's endless routine builds one, places the launch
 * effect and sets its velocity; the ball then turns solid by itself after its ghost time. When it
 * enters a board, the board pulses, destroys it, reports the point to the controller and sets off
 * the camera effect.
 */
#include "games/arcade/ship-battle/ship_battle_ball.h"

#include "games/arcade/shared/pin_ball_camera.h"
#include "games/arcade/ship-battle/ship_battle_controller.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"

#include <glm/vec3.hpp>

// ---- ball --------------------------------------------------------------------

void ShipBattleBall::Start() {
    StartRoutine(Solidify());
}

engine::Routine ShipBattleBall::Solidify() {
    if (auto* c = GetComponent<engine::CircleCollider2D>())
        c->setIsTrigger(true);
    co_await engine::WaitForSeconds{kGhostTime};
    // Looked up again after the wait, since a pointer kept across it might no longer be valid.
    if (auto* c = GetComponent<engine::CircleCollider2D>())
        c->setIsTrigger(false);
}

// ---- spawner -----------------------------------------------------------------

void ShipBattleSpawnBall::Start() {
    StartRoutine(Spawn());
}

engine::Routine ShipBattleSpawnBall::Spawn() {
    for (;;) {
        // The wait stands at the top of the loop, so the first ball comes after one full interval
        // and a failed build still waits before the next try.
        co_await engine::WaitForSeconds{SpawnTime};
        // A draw of 0 launches from +Gun, any other from -Gun.
        const int side = engine::Random::Range(-1, 1) == 0 ? 1 : -1;
        const glm::vec2 at{Gun * static_cast<float>(side), posYSpawn};
        ShipBattleBall* ball = refabBall ? refabBall(object(), at) : nullptr;
        if (!ball)
            continue;
        ++spawned_;
        if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
            a->Play("ShotBall");
        if (engine::Object* fx = particleSpawn.get()) {
            fx->transform().setPosition({at, 0.0f});
            if (auto* p = fx->GetComponent<engine::ParticleSystem>())
                p->Play();
        }
        if (auto* body = ball->GetComponent<engine::Rigidbody2D>())
            body->setVelocity({0.0f, -2.0f * posYSpawn});
    }
}

// ---- boards ------------------------------------------------------------------

void ShipBattleTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().tag() == ShipBattleBall::kTag)
        BallEntered(other.object());
}

void ShipBattleTarget::BallEntered(engine::Object& ball) {
    // A ball that is already destroyed but reported again must not cost a second point.
    if (ball.destroyed())
        return;
    // The routine belongs to the board, so it carries on after the ball is gone.
    StartRoutine(Pulse());
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play("BoardCollision");
    world().Destroy(&ball);
    if (ShipBattleController* c = controller.get())
        c->UpdateScore(isRedTarget, 1);
    if (PinBallCamera* cam = _animCamera.get())
        cam->LeftSideEffect();
}

engine::Routine ShipBattleTarget::Pulse() {
    // Sets fixed scales and does not multiply, so hits in quick succession cannot make the board
    // grow.
    if (engine::Object* a = anim.get())
        a->transform().setLocalScale(glm::vec3(1.03f, 1.3f, 1.0f));
    co_await engine::WaitForSeconds{0.15f};
    if (engine::Object* a = anim.get())
        a->transform().setLocalScale(glm::vec3(1.0f));
}
