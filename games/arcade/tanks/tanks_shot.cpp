#include "games/arcade/tanks/tanks_shot.h"

#include "games/arcade/shared/up_axis.h"
#include "games/arcade/tanks/tanks_pool_bullets.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {
// A loop that never waits would fire every frame; the shortest wait is one step.
constexpr float kShortestTick = 0.02f;
} // namespace

void TanksShot::Start() {
    if (auto* a = GetComponent<engine::Animator>())
        ani = a->handleAs<engine::Animator>();
    StartRoutine(FireLoop());
}

void TanksShot::Update() {
    if (!isTouch)
        return;
    ZorvInput* input = InputJoystick.get();
    if (!input)
        return;
    const glm::vec3 v = input->GetValueJoystick();
    arcade::EaseUpAxis(transform(), {v.x, v.y}, engine::Time::deltaTime() * kTurnRate);
}

// The first shell leaves at the loop's next tick, not at the press.
engine::Routine TanksShot::FireLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{std::max(std::min(ShotTime, kLoopTick), kShortestTick)};
        if (isTouch)
            Fire();
    }
}

void TanksShot::Fire() {
    if (engine::Animator* a = ani.get())
        a->Play("Shot", 0.0f);
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play("Shoot");
    ::TanksPoolBullets* pool = TanksPoolBullets.get();
    if (!pool)
        return;
    glm::vec2 v{0.0f};
    if (ZorvInput* input = InputJoystick.get()) {
        const glm::vec3 s = input->GetValueJoystick();
        v = {s.x, s.y};
    }
    // A held but centred stick has no direction: the shell leaves along the barrel.
    if (glm::length(v) <= 1e-5f) {
        const glm::vec3 up = transform().up();
        v = {up.x, up.y};
    }
    engine::Object* muzzle = HeadCannon.get();
    const glm::vec3 p = muzzle ? muzzle->transform().position() : transform().position();
    pool->SpawnBullet(v.x, v.y, p.x, p.y);
}
