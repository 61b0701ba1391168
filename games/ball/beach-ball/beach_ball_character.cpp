/*
 * Turns a cannon steadily and lets it fire only near its starting direction. Awake stores that
 * direction and the window's width; OnInput compares the present angle with them, sets the glow
 * and fires. A shot shuts the window by setting fireAngle to zero, and ResetWindow opens it again
 * after a wait.
 */
#include "games/ball/beach-ball/beach_ball_character.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Unsigned, from 0 to 180 degrees, so a window of fireAngle reaches equally far to both sides.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 1e-6f || lb <= 1e-6f)
        return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

} // namespace

// ---- set-up -----------------------------------------------------------------------

void BeachBallCharacter::Awake() {
    originalAngle = fireAngle;
    OriginalUp = Up();
}

glm::vec3 BeachBallCharacter::Up() const {
    const engine::Object* r = RotateElement.get();
    return r ? r->transform().up() : glm::vec3(0.0f);
}

// A turn in the screen's plane that points the turning part along `up`; a zero
// vector leaves it as it is.
void BeachBallCharacter::SetUp(glm::vec3 up) {
    engine::Object* r = RotateElement.get();
    if (!r || glm::length(glm::vec2(up)) <= 1e-6f)
        return;
    // Straight up (0, 1) gives 0 and right (1, 0) gives -90, since positive angles turn
    // anticlockwise.
    const float degrees = glm::degrees(std::atan2(-up.x, up.y));
    r->transform().setEulerAngles({0.0f, 0.0f, degrees});
}

float BeachBallCharacter::AngleFromStart() const {
    return AngleBetween(OriginalUp, Up());
}

// ---- update -----------------------------------------------------------------------

void BeachBallCharacter::OnInput(const std::any& input) {
    if (engine::Time::timeScale() < kLeastTimeScale)
        return;
    // The type is tested first because any_cast throws on a mismatch; empty or foreign input means
    // no shot.
    const bool shoot = input.type() == typeid(bool) && std::any_cast<bool>(input);
    BeachBallBullet* b = bullet.get();
    engine::Object* glow = baseColor.get();
    // The comparison is strict, so a fireAngle of 0 keeps the window shut even when the cannon
    // points exactly at its start.
    if (b && b->IsAvailable() && AngleFromStart() < fireAngle) {
        if (glow)
            glow->SetActive(true);
        const engine::Object* muzzle = bulletSpawn.get();
        if (shoot && EnableControl && muzzle) {
            // An earlier wait still running would reopen the window before the new one is over.
            if (resetting_)
                StopRoutine(windowReset_);
            if (Brimo::MatchLink::AwardedAfterDead() && !isBot)
                b->PowerFire(muzzle->transform(), kPowerShot);
            else
                b->Fire(muzzle->transform());
            OnFireBullet.Invoke();
            b->SetAvailable(false);
            fireAngle = 0.0f;
            resetting_ = true;
            windowReset_ = StartRoutine(ResetWindow());
        }
    } else if (glow) {
        glow->SetActive(false);
    }
    if (EnableControl)
        if (engine::Object* r = RotateElement.get())
            r->transform().RotateWorld({0.0f, 0.0f, -rotateSpeed * engine::Time::deltaTime()});
}

engine::Routine BeachBallCharacter::ResetWindow() {
    co_await engine::WaitForSeconds{kWindowReset};
    fireAngle = originalAngle;
    resetting_ = false;
}
