/*
 * Decides when a computer-played cannon asks to shoot. Awake subscribes to the shot event of the
 * character on the same object, each shot starts the countdown, and GetInput runs it down before
 * it weighs the aim and a random draw.
 */
#include "games/ball/beach-ball/beach_ball_bot_control.h"

#include "games/ball/beach-ball/beach_ball.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

// ---- set-up -----------------------------------------------------------------------

void BeachBallBotControl::Awake() {
    BotControlBase::Awake();
    if (auto* c = GetComponent<BeachBallCharacter>())
        thisChar = c->handleAs<BeachBallCharacter>();
    if (BeachBallCharacter* c = thisChar.get()) {
        listened_ = thisChar;
        // The callback captures this, so it must be removed before the bot goes. listened_
        // remembers where it was added, even if the public thisChar is changed later.
        fireKey_ = c->OnFireBullet.Add(this, [this] { StartCountdown(); });
    }
}

void BeachBallBotControl::OnDestroy() {
    if (BeachBallCharacter* c = listened_.get())
        c->OnFireBullet.Remove(fireKey_);
}

void BeachBallBotControl::InitBot(bool enableBot, BotState difficulty) {
    BotControlBase::InitBot(enableBot, difficulty);
    if (enableBot)
        if (BeachBallCharacter* c = thisChar.get())
            c->isBot = true;
}

// ---- update -----------------------------------------------------------------------

float BeachBallBotControl::GetAngleToBall() const {
    const BeachBallCharacter* c = thisChar.get();
    const BeachBall* ball = BeachBall::Instance();
    // 180 is beyond every default tolerance, so without a cannon or ball no shot is asked for.
    if (!c || !ball)
        return 180.0f;
    const glm::vec2 to = glm::vec2(ball->transform().position() - transform().position());
    const glm::vec2 up = glm::vec2(c->Up());
    if (glm::length(to) <= 1e-6f || glm::length(up) <= 1e-6f)
        return 0.0f;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float cosA = std::clamp(glm::dot(glm::normalize(to), glm::normalize(up)), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosA));
}

std::any BeachBallBotControl::GetInput() {
    if (currentCD > 0.0f) {
        currentCD -= engine::Time::deltaTime();
        return false;
    }
    const int level = std::clamp(static_cast<int>(Difficulty), 0, 2);
    // An error of 10 degrees passes at 24 and 12 but not at 5.
    return GetAngleToBall() < randomAngleRange[level] && engine::Random::Range(0, 5) == 0;
}
