/*
 * Turns the first finger into presses on the 2D teeth. Update calls Touch while AllowTouch is set,
 * the game is not paused and the time scale is high enough. Touch finds the tooth under the finger
 * through RayCast, keeps the outlined one in tooth between frames and calls its Click on the lift.
 * The count's end opens touch; a pause closes it until mayResume agrees.
 */
#include "games/party/crocodile-dentist/cd_touch_system.h"

#include "games/party/crocodile-dentist/cd_tooth.h"

#include "shell/panels/in_game_panel.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"

// ---- set-up -----------------------------------------------------------------------

// The handler joins whatever else listens to the count; the link removes only it.
void CDTouchSystem::Awake() {
    instance_ = handleAs<CDTouchSystem>();
    match_.OnCountdownEnd([this] {
        countdownOver = true;
        AllowTouch = true;
    });
}

void CDTouchSystem::OnDestroy() {
    match_.Disconnect();
}

// ---- update -----------------------------------------------------------------------

void CDTouchSystem::Update() {
    const auto* pause = Brimo::PauseButtonInGame::Instance();
    const bool paused = pause && pause->IsPausing();
    if (AllowTouch && !paused && engine::Time::timeScale() >= kMinTimeScale)
        Touch();
    if (paused) {
        // Tested on each paused frame, so a permission granted during the pause is taken back and
        // remembered too.
        if (AllowTouch)
            withdrawn_ = true;
        AllowTouch = false;
    } else if (withdrawn_) {
        withdrawn_ = false;
        // This comes after the touch check above, so a reopened touch is first read on the next
        // frame. With no mayResume set, touch stays closed.
        if (mayResume && mayResume())
            AllowTouch = true;
    }
}

void CDTouchSystem::Touch() {
    if (engine::Input::touchCount() < 1)
        return;
    const engine::Touch t = engine::Input::GetTouch(0);
    switch (t.phase) {
    case engine::TouchPhase::Began:
        if (CDTooth* hit = RayCast(t.position)) {
            tooth = hit->handleAs<CDTooth>();
            hit->Outline(true);
        }
        break;
    case engine::TouchPhase::Moved: {
        CDTooth* hit = RayCast(t.position);
        tooth2 = hit ? hit->handleAs<CDTooth>() : engine::Handle<CDTooth>();
        CDTooth* current = tooth.get();
        // Also equal when both are null: moving off the teeth, or within one tooth, switches no
        // outline.
        if (current == hit)
            break;
        if (current)
            current->Outline(false);
        tooth = tooth2;
        if (hit)
            hit->Outline(true);
        break;
    }
    case engine::TouchPhase::Ended:
        if (CDTooth* current = tooth.get())
            current->Click();
        break;
    default:
        break;
    }
}

CDTooth* CDTouchSystem::RayCast(glm::vec2 screenPoint) const {
    const engine::Camera* cam = Camera.get();
    if (!cam)
        return nullptr;
    const glm::vec2 at(cam->ScreenToWorldPoint({screenPoint, 0.0f}));
    engine::Collider2D* hit = engine::Physics2D::Of(world()).scene().OverlapPoint(at);
    return hit ? hit->GetComponent<CDTooth>() : nullptr;
}
