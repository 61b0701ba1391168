/*
 * Runs the bot's bow on two tracks that share isCoolDown and isShoot. Step swings the bow every
 * frame, while the AIControl routine waits out the cooldown, watches the aim ray and fires. setBot
 * picks the cooldown from the bot level and starts that routine. Both tracks ask the controller
 * whether hits are allowed, so the bow rests while a round is closed.
 */
#include "games/arcade/archery/archery_bot.h"

#include "games/arcade/archery/archery_arrow.h"
#include "games/arcade/archery/archery_controller.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {
// Without a controller the answer is no, and the bow neither swings nor fires.
bool AllowHit() {
    ArcheryController* c = ArcheryController::Instance();
    return c && c->IsAllowHit();
}
} // namespace

// Level 1 waits 3 seconds and level 2 waits 2; every other value, 0 included, gets the slowest 4.
float ArcheryBot::CooldownFor(int level) {
    switch (level) {
    case 1:
        return 3.0f;
    case 2:
        return 2.0f;
    default:
        return 4.0f;
    }
}

void ArcheryBot::setBot() {
    timeBot = CooldownFor(static_cast<int>(Brimo::MatchLink::Level()));
    // A repeated call only changes the cooldown, which the running loop picks up at its next wait.
    // A second loop would fight the first over the same flags and arrows.
    if (!started_) {
        started_ = true;
        StartRoutine(AIControl());
    }
}

void ArcheryBot::Step() {
    if (AllowHit() && arrowCount > 0 && !isShoot)
        rotationArchery();
    Archery::Step();
}

void ArcheryBot::rotationArchery() {
    // Brings the angle into 0..360 so it can be compared with the limits: -150 becomes 210.
    float a = std::fmod(transform().eulerAngles().z, 360.0f);
    if (a < 0)
        a += 360.0f;
    // The direction changes only outside the limits and is kept between them. At 221 degrees, with
    // a maximum of 220, the step turns negative and the bow swings back towards 140.
    if (a < angleLimitMin)
        isRotationRight = true;
    else if (a > angleLimitMax)
        isRotationRight = false;
    const float step = (isRotationRight ? 1.0f : -1.0f) * rotateSpeed * engine::Time::deltaTime();
    transform().setLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(step), glm::vec3(0, 0, 1)));
    SetLindRenderer(!isCoolDown, PullPosition(), isCoolDown ? -4.0f : 2.0f);
}

bool ArcheryBot::RayCastCheck() const {
    if (arrowCount <= 0)
        return false;
    const glm::vec3 p = transform().position();
    const glm::vec2 up{transform().up()};
    return engine::Physics2D::Raycast({p.x, p.y}, up, kRayLength, layerMask).collider != nullptr;
}

// With value true the endPoint and direc arguments go unused: the string runs through the bow's
// own three points and the nocked arrow follows the pull. Only the false case goes to the base
// class.
void ArcheryBot::SetLindRenderer(bool value, glm::vec3 endPoint, float direc) {
    if (!value) {
        Archery::SetLindRenderer(false, endPoint, direc);
        return;
    }
    if (ArcheryArrow* arrow = arrow2.get())
        arrow->transform().setLocalPosition({0.0f, -2.0f, 0.0f});
    if (engine::LineRenderer* line = lr.get()) {
        auto at = [this](const engine::Handle<engine::Object>& h) {
            const engine::Object* o = h.get();
            return o ? o->transform().position() : transform().position();
        };
        line->SetPositions({at(posLeftAr), at(PullPoint), at(posRightAr)});
    }
}

glm::vec3 ArcheryBot::PullPosition() const {
    const engine::Object* o = PullPoint.get();
    return o ? o->transform().position() : transform().position();
}

// The bot's whole-match loop. It also waits for the round to allow hits before it
// fires, so it never shoots into a closed round or the continue break.
engine::Routine ArcheryBot::AIControl() {
    // Each pass handles one arrow: wait for it, cool down, aim, shoot. With the default numbers
    // the 80 degree swing at 45 degrees per second takes about 1.8 seconds one way and 3.6 there
    // and back, within the 4 second give-up time.
    for (;;) {
        while (arrowCount <= 0)
            co_await engine::NextFrame{};
        SetLindRenderer(false, PullPosition(), -4.0f);
        co_await engine::WaitForSeconds{0.5f};
        isCoolDown = true;
        // Lets Step swing the bow again, already during the cooldown.
        isShoot = false;
        co_await engine::WaitForSeconds{timeBot};
        isCoolDown = false;
        float aimed = 0.0f;
        bool giveUp = false;
        while (!(RayCastCheck() && AllowHit())) {
            co_await engine::NextFrame{};
            // Only time with an open round and an arrow in hand counts, so a break does not use up
            // the aiming time. A give-up therefore also falls in a frame where shooting is
            // allowed.
            if (AllowHit() && arrowCount > 0)
                aimed += engine::Time::deltaTime();
            if ((giveUp = aimed >= kAimGiveUp))
                break;
        }
        if ((giveUp || RayCastCheck()) && !isShoot) {
            isCoolDown = true;
            // Set before the shot, this stops the swing until the next pass clears it.
            isShoot = true;
            Shot(PullPosition());
            co_await engine::NextFrame{};
            SetLindRenderer(false, PullPosition(), -4.0f);
            co_await engine::NextFrame{};
        }
    }
}
