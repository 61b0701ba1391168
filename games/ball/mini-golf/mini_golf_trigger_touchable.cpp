/*
 * Turns finger input into a pull on the ball. Update feeds the gestures, whose callbacks convert
 * screen points to world points and call the finger handlers; a touch on the ball sets isDraging,
 * moves redraw the line and store the ball's Direction, and the lift fires with that stored value.
 * A pull can begin only while the controller allows aiming and the collider is on, and the turn
 * event sets that collider for each side.
 */
#include "games/ball/mini-golf/mini_golf_trigger_touchable.h"

#include "games/ball/mini-golf/mini_golf_ball.h"
#include "games/ball/mini-golf/mini_golf_game_controller.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

// ---- set-up ------------------------------------------------------------------

void MiniGolfTriggerTouchable::Start() {
    if (MiniGolfGameController* c = MiniGolfGameController::Instance())
        c->OnChangePlayerTurn.Add(this, &MiniGolfTriggerTouchable::ChangePlayerTurn);
}

void MiniGolfTriggerTouchable::OnDestroy() {
    // The controller may be gone first, in which case there is no event left to leave.
    if (MiniGolfGameController* c = MiniGolfGameController::Instance())
        c->OnChangePlayerTurn.Remove(this, &MiniGolfTriggerTouchable::ChangePlayerTurn);
}

void MiniGolfTriggerTouchable::SetColliderOn(bool on) {
    if (engine::Collider2D* c = colliderTrigger.get())
        c->setEnabled(on);
}

bool MiniGolfTriggerTouchable::colliderOn() const {
    const engine::Collider2D* c = colliderTrigger.get();
    return c && c->enabled();
}

// ---- update ------------------------------------------------------------------

void MiniGolfTriggerTouchable::ChangePlayerTurn(GamePlayer player) {
    SetColliderOn(true);
    transform().setLocalPosition(player == GamePlayer::P1 ? positionInPlayerRed
                                                          : positionInPlayerBlue);
    const MiniGolfGameController* c = MiniGolfGameController::Instance();
    // The collider went on for either side above; in a bot match it goes off again on P2, so no
    // finger can take the bot's shot.
    if (c && c->botMatch() && player == GamePlayer::P2)
        SetColliderOn(false);
}

void MiniGolfTriggerTouchable::Update() {
    // The callbacks are added once, on the first update; without the flag each frame would add
    // another set.
    if (!listening_) {
        listening_ = true;
        gestures_.OnFingerDown.Add([this](const engine::Gestures::Finger& f) {
            FingerDown(WorldPoint(f.screenPosition), f.startedOverGui);
        });
        gestures_.OnFingerUpdate.Add([this](const engine::Gestures::Finger& f) {
            FingerUpdate(WorldPoint(f.screenPosition));
        });
        gestures_.OnFingerUp.Add([this](const engine::Gestures::Finger&) { FingerUp(); });
    }
    // Unscaled time keeps the gestures running at normal speed while the ad pause slows the game
    // to 0.01.
    gestures_.Update(world().input(), engine::Time::unscaledDeltaTime(),
                     [](glm::vec2 p) { return engine::ui::UiSystem::IsPointerOverUI(p); });
    MarkThePutt();
}

// Random fingers almost never sink a putt, so headless runs are shown the pull a
// player would make: from the ball, straight back from the hole.
void MiniGolfTriggerTouchable::MarkThePutt() {
    const MiniGoftBall* ball = Ball.get();
    engine::MonkeyTarget* mark = ball ? ball->GetComponent<engine::MonkeyTarget>() : nullptr;
    if (!mark)
        return;
    const MiniGolfGameController* c = MiniGolfGameController::Instance();
    const bool open = c && c->AllowTrigger() && colliderOn() && !isDraging;
    // The mark is switched only when its state differs, not on every frame.
    if (mark->enabled() != open)
        mark->setEnabled(open);
    const MiniGoftHole* hole = ball->hole.get();
    if (!open || !hole)
        return;
    const glm::vec3 back = ball->transform().position() - hole->transform().position();
    const float length = glm::length(glm::vec2(back));
    // For a ball at (0, -6) and a hole at (0, 2), back is (0, -8) with length 8, so the drag is
    // (0, -3.2). A ball exactly on the hole gives no drag instead of a division by zero.
    mark->drag = length > 0.0f ? back / length * kMonkeyPull : glm::vec3(0.0f);
    mark->spread = kMonkeySpread;
}

glm::vec3 MiniGolfTriggerTouchable::WorldPoint(glm::vec2 screen) const {
    const engine::Camera* cam = engine::Camera::Main(world());
    if (!cam)
        return glm::vec3(screen, 0.0f);
    glm::vec3 p = cam->ScreenToWorldPoint({screen, 0.0f});
    // The camera's depth is dropped so that the point lies in the plane of the board.
    p.z = 0.0f;
    return p;
}

void MiniGolfTriggerTouchable::FingerDown(glm::vec3 point, bool overUi) {
    const MiniGolfGameController* c = MiniGolfGameController::Instance();
    const MiniGoftBall* ball = Ball.get();
    if (!c || !ball || !c->AllowTrigger() || !colliderOn() || overUi)
        return;
    // The overlap can return walls, obstacles and the hole as well, so only the ball's own
    // collider starts a pull.
    const engine::Collider2D* own = ball->thisCollider2D.get();
    // A fingertip, not a point: a touch that covers the ball's edge takes it.
    for (const engine::Collider2D* hit :
         engine::Physics2D::Of(world()).OverlapCircleAll(point, touchRadius))
        if (hit == own)
            isDraging = true;
}

void MiniGolfTriggerTouchable::FingerUpdate(glm::vec3 point) {
    if (isDraging)
        if (const MiniGoftBall* ball = Ball.get())
            SetLineRenderer(true, ball->transform().position(), point);
}

void MiniGolfTriggerTouchable::FingerUp() {
    if (isDraging) {
        // Hiding the line returns before Direction is written, so the shot below still uses the
        // last pull.
        SetLineRenderer(false, {}, {});
        if (MiniGoftBall* ball = Ball.get())
            ball->AddForce(ball->Direction);
    }
    isDraging = false;
}

// The far end lies at depth -5, so the pull's length is 5 d / sqrt(d^2 + 25) for a
// finger d from the ball: always under maxDistance however far the finger goes.
void MiniGolfTriggerTouchable::SetLineRenderer(bool show, glm::vec3 start, glm::vec3 end) {
    engine::LineRenderer* line = LineRenderer.get();
    MiniGoftBall* ball = Ball.get();
    // The line and the ring are switched before the early return, so both also go away on a lift.
    if (line)
        line->object().SetActive(show);
    if (ball)
        ball->SetRing(show);
    if (!show)
        return;
    const glm::vec3 s{start.x, start.y, 0.0f};
    glm::vec3 e{end.x, end.y, kLineDepth};
    const float a = glm::length(s - e);
    // With maxDistance at 5, a finger 12 away gives a = 13 and a pull of 12 * 5 / 13 = 4.6; a
    // finger 3 away gives a = 5.83 and a pull of 2.6. A finger right on the ball gives a = 5 and
    // no pull at all.
    if (a > maxDistance)
        e = s - (a > 0.00001f ? (s - e) / a : glm::vec3(0.0f)) * maxDistance;
    if (line)
        line->SetPositions({s, e});
    // The depth is left out, and the vector points from the ball to the finger: it is the pull,
    // not the path of the shot.
    if (ball)
        ball->Direction = {e.x - s.x, e.y - s.y, 0.0f};
}
