/*
 * Passes a finger's press and release to the ball and lets the bot bowl by itself. The end of the
 * count and the turn changes set two flags, and a press gets through only when both are set. For
 * the bot, a turn, the start or a direct call begins one shared routine, which waits, reads the
 * pins, throws through Bowl and waits again. The bot's Start must have gathered the pins before
 * that routine can aim at them.
 */
#include "games/ball/bowling/bowling_input.h"

#include "games/ball/bowling/bowling_ball.h"
#include "games/ball/bowling/bowling_camera_turn.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include <algorithm>

namespace {
constexpr const char* kPinsTag = "Pins";
constexpr float kFirstWaitMin = 2.5f;
constexpr float kFirstWaitMax = 3.0f;
} // namespace

// ---- set-up -----------------------------------------------------------------------

void BowlingInput::Start() {
    match_.OnCountdownEnd([this] { SetStart(); });
}

void BowlingInput::OnDestroy() {
    match_.Disconnect();
}

void BowlingBot::OnEnable() {
    if (BowlingCameraTurn* turn = BowlingCameraTurn::Instance())
        turn->BluePlayerInput = handleAs<BowlingInput>();
}

void BowlingBot::Start() {
    BowlingInput::Start();
    pins.clear();
    for (engine::Object* p : world().FindGameObjectsWithTag(kPinsTag))
        pins.push_back(p->handle());
}

void BowlingBot::SetBot(int difficulty) {
    valueBot = static_cast<float>(difficulty * 2 + 2);
    isBot = true;
}

// ---- update -----------------------------------------------------------------------

void BowlingInput::ChangeTurnValue(bool value) {
    IsKickBallTurn = value;
}

void BowlingInput::SetStart() {
    isStart = true;
}

void BowlingInput::PointDown() {
    if (!isStart || !IsKickBallTurn)
        return;
    if (BowlingBall* ball = BowlingBall::Instance())
        ball->PointDown();
}

// Not held back by the flags, so a press made on turn can still be released after the turn has
// passed.
void BowlingInput::PointUp() {
    if (BowlingBall* ball = BowlingBall::Instance())
        ball->PointUp();
}

void BowlingBot::ChangeTurnValue(bool value) {
    IsKickBallTurn = value;
    if (value)
        StartRoutine(Distance());
    isBot = true;
}

void BowlingBot::SetStart() {
    BowlingInput::SetStart();
    isBot = true;
    // The count ends on red's turn; the bot's first ball waits for its own.
    if (IsKickBallTurn)
        StartRoutine(Distance());
}

void BowlingBot::Throw() {
    StartRoutine(Distance());
}

void BowlingBot::CheckBotThrow() {
    StartRoutine(Distance1());
}

// The smallest and largest x of the first pin and every other standing pin.
glm::vec2 BowlingBot::PinXRange() const {
    // With no pin left the range stays 0 to 0. The first pin found sets both ends, so the initial
    // zeros don't widen it: pins at 1 and 3 give 1 to 3, not 0 to 3.
    glm::vec2 range{0.0f};
    bool any = false;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        const engine::Object* p = pins[i].get();
        if (!p || (i > 0 && !p->activeSelf()))
            continue;
        const float x = p->transform().position().x;
        range = any ? glm::vec2(std::min(range.x, x), std::max(range.y, x)) : glm::vec2(x);
        any = true;
    }
    return range;
}

float BowlingBot::MinPinX() const {
    return PinXRange().x;
}

float BowlingBot::MaxPinX() const {
    return PinXRange().y;
}

void BowlingBot::Bowl(float vx) {
    BowlingBall* ball = BowlingBall::Instance();
    if (!ball)
        return;
    ++throwsMade;
    ball->MoveBall({vx, kLift, kBallSpeed});
}

engine::Routine BowlingBot::Distance() {
    return Approach(false);
}

engine::Routine BowlingBot::Distance1() {
    return Approach(true);
}

// The first ball aims at the middle of the pins; the second at a fixed x.
engine::Routine BowlingBot::Approach(bool second) {
    if (BowlingBall* ball = BowlingBall::Instance())
        ball->isBotTurn = true;
    co_await engine::WaitForSeconds{engine::Random::Range(kFirstWaitMin, kFirstWaitMax)};
    // Read after the wait, so the pins count as they stand at the throw. The value serves as the
    // ball's sideways speed: the second ball at a spread of 4 draws from -1.5 to 6.5.
    const float c = second ? kSecondBallX : (MinPinX() + MaxPinX()) / 2.0f;
    Bowl(engine::Random::Range(c - valueBot, c + valueBot));
    co_await engine::WaitForSeconds{kAfterThrow};
    if (BowlingBall* ball = BowlingBall::Instance())
        ball->isBotTurn = false;
}
