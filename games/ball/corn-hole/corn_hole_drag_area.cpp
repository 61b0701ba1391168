/*
 * Turns touches on the screen into a throw of the bag in play. Update sends each touch by its
 * phase to FingerDown, FingerUpdate or FingerUp, which share isDrag and the two sample queues: the
 * first opens a drag, the second moves the controller's CurrentBag and records samples, the third
 * turns the samples into a throw or lets the bag go. SetUp has to run first, because CanTouch
 * refuses every touch until controller_ is set. BotFingerThrow is a separate way in that takes two
 * points and uses neither CanTouch nor the samples.
 */
#include "games/ball/corn-hole/corn_hole_drag_area.h"

#include "games/ball/corn-hole/corn_hole_bag.h"
#include "games/ball/corn-hole/corn_hole_camera.h"
#include "games/ball/corn-hole/corn_hole_controller.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

#include <cmath>
#include <glm/geometric.hpp>

using Brimo::MatchLink;

namespace {

void Play(const char* sound) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}

} // namespace

// ---- set-up ------------------------------------------------------------------

void CornHoleDragArea::SetUp() {
    CornHoleGameController* c = CornHoleGameController::Instance();
    if (!c)
        return;
    controller_ = c->handleAs<CornHoleGameController>();
    if (CornHoleCamera* cam = c->cornHoleCamera.get())
        if (engine::Camera* view = cam->camera())
            camera_ = view->handleAs<engine::Camera>();
    c->OnChangeTurn.Add(this, [this](GamePlayer side) { ChangeTurn(side); });
    // The box starts disabled; FingerDown enables it, and FingerUp and BotFingerThrow disable it
    // again.
    if (engine::BoxCollider2D* box = boxCollider2D.get())
        box->setEnabled(false);
}

void CornHoleDragArea::OnDestroy() {
    // The listener captures this, so it has to leave the event before the component goes.
    if (CornHoleGameController* c = controller_.get())
        c->OnChangeTurn.RemoveAll(this);
}

bool CornHoleDragArea::CanTouch() const {
    CornHoleGameController* c = controller_.get();
    if (!c || !MatchLink::Playing() || c->stateControlBag != StateControlBag::Allow)
        return false;
    // Outside player-against-player matches P2 is the side whose bot CornHolePlayer enables, so
    // touches during that turn are ignored.
    if (!MatchLink::PvsP() && PlayerTurn == GamePlayer::P2)
        return false;
    // Between a landing and the next call the bag in play is the one just thrown.
    CornHoleBag* bag = c->CurrentBag.get();
    return bag && !bag->thrown;
}

// ---- update ------------------------------------------------------------------

void CornHoleDragArea::Update() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Only the start of a touch is tested against the UI, so a drag already begun carries
            // on when the finger passes over a button.
            if (!engine::ui::UiSystem::IsPointerOverUI(touch.position))
                FingerDown(touch.position);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            FingerUpdate(touch.position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            FingerUp(touch.position);
            break;
        }
    }
}

void CornHoleDragArea::FingerDown(glm::vec2 screen) {
    // The isDrag test stops a second finger from clearing the samples of a drag under way.
    if (!CanTouch() || isDrag)
        return;
    const glm::vec2 point = ToWorld(screen);
    if (!RaycastToColliderBag(point))
        return;
    CornHoleBag* bag = controller_->CurrentBag.get();
    positions.clear();
    times.clear();
    isDrag = true;
    startingPos = glm::vec3(point, 0.0f);
    bag->ActiveWhenDraging(true);
    if (engine::BoxCollider2D* box = boxCollider2D.get())
        box->setEnabled(true);
    bag->SetCircleCollider(false);
    Play("FingerDown");
}

void CornHoleDragArea::FingerUpdate(glm::vec2 screen) {
    if (!CanTouch() || !isDrag)
        return;
    const glm::vec2 point = ToWorld(screen);
    Store(glm::vec3(point, 0.0f));
    CornHoleBag* bag = controller_->CurrentBag.get();
    bag->transform().setPosition({point, bag->transform().position().z});
}

void CornHoleDragArea::FingerUp(glm::vec2 screen) {
    if (!CanTouch() || !isDrag)
        return;
    Store(glm::vec3(ToWorld(screen), 0.0f));
    Play("FingerUp");
    isDrag = false;
    if (engine::BoxCollider2D* box = boxCollider2D.get())
        box->setEnabled(false);
    CornHoleBag* bag = controller_->CurrentBag.get();
    bag->SetCircleCollider(true);
    if (std::optional<glm::vec2> v = CalculateVelocityVector(positions, times))
        bag->Throw(*v * flickSpeedScale);
    else
        bag->ActiveWhenDraging(false);
}

void CornHoleDragArea::Store(glm::vec3 point) {
    // Both queues are trimmed and filled together, so one index means the same sample in each.
    if (positions.size() >= kSamples)
        positions.pop_front();
    if (times.size() >= kSamples)
        times.pop_front();
    positions.push_back(point);
    // This is the length of the current frame, not a clock reading: it covers the step that led up
    // to this point.
    times.push_back(engine::Time::deltaTime());
}

std::optional<glm::vec2>
CornHoleDragArea::CalculateVelocityVector(const std::deque<glm::vec3>& positions,
                                          const std::deque<float>& times) {
    if (positions.empty() || times.empty())
        return std::nullopt;
    float total = 0.0f;
    // Counting starts at 1 because times[0] covers the step before the oldest position. Seven
    // samples at 0.02 s span 6 * 0.02 = 0.12 s; if the finger rose 3 units, the result is 25 units
    // per second, which FingerUp scales by flickSpeedScale (at 0.2, to 5).
    for (std::size_t i = 1; i < times.size(); ++i)
        total += times[i];
    const glm::vec2 delta = glm::vec2(positions.back()) - glm::vec2(positions.front());
    // A release whose samples span no time has no speed: it is no throw.
    if (!(total > 0.0f) || !std::isfinite(total) || !std::isfinite(delta.x) ||
        !std::isfinite(delta.y))
        return std::nullopt;
    const float length = glm::length(delta);
    // Guards the division when the ends coincide. A finger held still over several frames
    // therefore gives a zero vector, not nullopt.
    const glm::vec2 direction = length > kMinDirection ? delta / length : glm::vec2(0.0f);
    return direction * (length / total);
}

bool CornHoleDragArea::RaycastToColliderBag(glm::vec2 point) const {
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(point, touchRadius))
        if (hit && hit->object().GetComponent<CornHoleBag>())
            return true;
    return false;
}

void CornHoleDragArea::BotFingerThrow(glm::vec2 endPos, glm::vec2 startPos) {
    CornHoleGameController* c = controller_.get();
    CornHoleBag* bag = c ? c->CurrentBag.get() : nullptr;
    if (!bag)
        return;
    Play("FingerUp");
    if (engine::BoxCollider2D* box = boxCollider2D.get())
        box->setEnabled(false);
    bag->SetCircleCollider(true);
    // A rise or drop under 0.2 is no throw: from y = 1.0 to 1.1 the bag is only released.
    if (std::abs(endPos.y - startPos.y) < kBotMinRise) {
        bag->ActiveWhenDraging(false);
        return;
    }
    // The difference of the points is the throw vector itself; flickSpeedScale is not applied.
    bag->Throw(endPos - startPos);
}

glm::vec2 CornHoleDragArea::ToWorld(glm::vec2 screen) const {
    // With no camera the screen coordinates pass through unchanged.
    if (engine::Camera* cam = camera_.get())
        return glm::vec2(cam->ScreenToWorldPoint({screen, 0.0f}));
    return screen;
}
