/*
 * Ends a shell by hiding it and not destroying it, so that the same object can be shown again; the
 * timer and the collisions both finish that way.
 */
#include "games/arcade/tanks/tanks_bullet.h"

#include "games/arcade/shared/pin_ball_camera.h"
#include "games/arcade/tanks/tanks_effects.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"

void TanksBullet::OnEnable() {
    StartRoutine(HideLater());
}

engine::Routine TanksBullet::HideLater() {
    co_await engine::WaitForSeconds{kLifetime};
    object().SetActive(false);
}

void TanksBullet::PlayAndHide(std::size_t effect) {
    const glm::vec3 p = transform().position();
    // A missing effect costs only the burst; the shell is hidden all the same.
    if (effect < Effects.size())
        tanks::PlayEffectAt(Effects[effect], {p.x, p.y});
    object().SetActive(false);
}

void TanksBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::Object& hit = other.object();
    if (hit.CompareTag(kWallTag))
        PlayAndHide(1);
    if (hit.CompareTag(kTankTag)) {
        // Without a camera the shake is skipped, and the burst still follows.
        if (PinBallCamera* camera = PinBallCamera::Instance())
            camera->SideEffect();
        PlayAndHide(0);
    }
    if (hit.CompareTag(kShellTag))
        PlayAndHide(1);
}
