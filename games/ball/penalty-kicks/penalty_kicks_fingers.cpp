/*
 * Turns finger presses and lifts into points on the plane z = 0 and passes them to onDown and
 * onUp.
 */
#include "games/ball/penalty-kicks/penalty_kicks_fingers.h"

#include "games/common/touch_points.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {

glm::vec3 FieldPoint(const engine::Camera* camera, glm::vec2 screen) {
    // Without a camera the raw screen position serves as the point.
    glm::vec3 p = camera ? camera->ScreenToWorldPoint({screen, 0.0f}) : glm::vec3(screen, 0.0f);
    p.z = 0.0f;
    return p;
}

} // namespace

void PenaltyKicksFingers::Update(engine::World& world, const engine::Camera* camera) {
    // Refreshed on each call, because the handlers are added once and read the camera when they
    // fire.
    camera_ = camera;
    // Adding the handlers again would report each touch twice. They capture this, so the object
    // must not move after its first Update.
    if (!listening_) {
        listening_ = true;
        auto hand = [this](const std::function<void(glm::vec3)>& to,
                           const engine::Gestures::Finger& f) {
            if (to && engine::Time::timeScale() >= games::kMinTapTimeScale)
                to(FieldPoint(camera_, f.screenPosition));
        };
        gestures_.OnFingerDown.Add(
            [this, hand](const engine::Gestures::Finger& f) { hand(onDown, f); });
        gestures_.OnFingerUp.Add(
            [this, hand](const engine::Gestures::Finger& f) { hand(onUp, f); });
    }
    gestures_.Update(world.input(), engine::Time::unscaledDeltaTime());
}
