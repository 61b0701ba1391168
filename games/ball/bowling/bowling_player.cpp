/*
 * Counts the pins each ball knocks over, turns one or two balls into a frame's points and sets the
 * rack up again. CheckAni must run before CheckScore, which reads the count it leaves behind.
 * Counted pins shrink away and are deactivated, so the second ball's count skips them. A finished
 * frame goes to the controller's UpdateScore, and ResetPins puts pins and ball back.
 */
#include "games/ball/bowling/bowling_player.h"

#include "games/ball/bowling/bowling_ball.h"
#include "games/ball/bowling/bowling_camera_turn.h"
#include "games/ball/bowling/bowling_controller.h"
#include "games/ball/bowling/bowling_input.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kPinsTag = "Pins";
// A pin this far below the lane's top has gone into the pit or off the lane.
constexpr float kGoneBelow = 0.25f;

// Without a camera turn this is false, which agrees with CheckScore taking the side as red.
bool BlueOnTurn() {
    const BowlingCameraTurn* turn = BowlingCameraTurn::Instance();
    return turn && !turn->IsRedPlayerThrowBallTurn;
}
} // namespace

// ---- pins -------------------------------------------------------------------------

void BowlingPins::PlayAnimationPin() {
    // A second call during the shrink would start another routine on the same look.
    if (falling)
        return;
    falling = true;
    StartRoutine(Fall());
}

engine::Routine BowlingPins::Fall() {
    // Ten steps of 0.05 s take the look from 0.9 down to 0. The pin's own transform isn't scaled.
    const float steps = 10.0f;
    for (int i = 1; i <= 10; ++i) {
        co_await engine::WaitForSeconds{kFallSeconds / steps};
        if (engine::Object* l = look.get())
            l->transform().setLocalScale(glm::vec3(1.0f - static_cast<float>(i) / steps));
    }
    ActiveFalse();
}

void BowlingPins::ActiveFalse() {
    falling = false;
    object().SetActive(false);
}

void BowlingPins::Reset() {
    falling = false;
    if (engine::Object* l = look.get())
        l->transform().setLocalScale(glm::vec3(1.0f));
}

// ---- set-up -----------------------------------------------------------------------

void BowlingPlayer::Awake() {
    Singleton::Awake();
}

void BowlingPlayer::Start() {
    if (pins.empty())
        for (engine::Object* p : world().FindGameObjectsWithTag(kPinsTag))
            pins.push_back(p->handle());
    // Runs parallel to `pins`: a dead handle still gets an entry, so index i means the same pin in
    // both lists.
    positions.clear();
    for (const auto& p : pins)
        positions.push_back(p ? p->transform().position() : glm::vec3(0.0f));
    if (const engine::Object* b = ball.get())
        BallPos = b->transform().position();
    if (!bowlingBot)
        if (BowlingBot* bot = world().FindObjectOfType<BowlingBot>(true))
            bowlingBot = bot->handleAs<BowlingBot>();
}

// ---- update -----------------------------------------------------------------------

bool BowlingPlayer::IsDown(const engine::Object& pin) const {
    // The y of the pin's turned up axis is the cosine of its lean: 0.985 is about 10 degrees, so
    // down. The clamp keeps a rounding error above 1 from making acos return NaN. The height test
    // catches a pin that dropped but stayed upright.
    const glm::vec3 up = pin.transform().rotation() * glm::vec3(0, 1, 0);
    const float lean = glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    return lean > kLeanDegrees || pin.transform().position().y < laneTopY - kGoneBelow;
}

void BowlingPlayer::CheckAni() {
    // Starts from zero for each ball. A pin still shrinking is active and would be counted again,
    // so calls must lie at least kFallSeconds apart.
    countDowPins = 0;
    for (const auto& h : pins) {
        engine::Object* p = h.get();
        if (!p || !p->activeSelf() || !IsDown(*p))
            continue;
        ++countDowPins;
        if (auto* anim = p->GetComponent<BowlingPins>())
            anim->PlayAnimationPin();
    }
}

void BowlingPlayer::CheckScore() {
    auto* controller = Brimo::BowlingController::Instance();
    const BowlingCameraTurn* turn = BowlingCameraTurn::Instance();
    const bool red = !turn || turn->IsRedPlayerThrowBallTurn;
    const int b = turnCouter++;
    if (b == 0) {
        // Ten pins are all there are: a count past ten is still a strike.
        if (countDowPins >= kPins) {
            // A strike ends the frame at once, so the next ball counts as a first ball again.
            turnCouter = 0;
            if (controller)
                controller->UpdateScore(red, kStrike);
            return;
        }
        // With 7 down, 3 remain: a second ball of 3 gives 7 + 3 + 2 = 12, one of 2 gives 9. After
        // a first ball of 0, ten on the second give 12, not a strike's 14.
        remainPins = kPins - countDowPins;
        score += countDowPins;
        if (BowlingBall* b0 = BowlingBall::Instance())
            b0->ResetBall();
        if (BlueOnTurn() && controller && controller->isCom)
            if (BowlingBot* bot = bowlingBot.get())
                bot->CheckBotThrow();
        return;
    }
    if (b == 1) {
        score += countDowPins;
        if (countDowPins == remainPins)
            score += kSpareBonus;
        turnCouter = 0;
        const int frame = score;
        if (controller)
            controller->UpdateScore(red, frame);
    }
}

void BowlingPlayer::ResetPins() {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        engine::Object* p = pins[i].get();
        if (!p)
            continue;
        p->SetActive(true);
        if (auto* anim = p->GetComponent<BowlingPins>())
            anim->Reset();
        const glm::vec3 at = i < positions.size() ? positions[i] : p->transform().position();
        p->transform().setPosition(at);
        p->transform().setRotation(glm::quat(1, 0, 0, 0));
        // The body gets the same pose and loses its speed and spin, or the pin would go on moving
        // from its last fall.
        if (auto* body = p->GetComponent<engine::Rigidbody>()) {
            body->setPosition(at);
            body->setRotation(glm::quat(1, 0, 0, 0));
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
    }
    if (BowlingBall* b = BowlingBall::Instance())
        b->ResetBall();
}
