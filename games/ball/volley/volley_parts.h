#pragma once
// Volley on the ping-pong design: the adapter's shorter target with no two-point
// lead, the ball that scores at its first floor contact and waits frozen, the
// characters that walk to their finger instead of jumping to it and hit the ball
// high, and the computer's own moves and timings.
#include "games/ball/ping-pong/ping_pong_ball.h"
#include "games/ball/ping-pong/ping_pong_controller.h"
#include "games/ball/ping-pong/ping_pong_paddles.h"

namespace engine {
class Animation;
}

namespace volley {
inline constexpr const char* kOutTable = "OutTable";
// The target: 3 in the shorter match, else 5.
int MaxScore(bool reduce);
// Who wins the point of a floor contact: in the court the side opposite the ball's
// half, outside it the side whose half it is over.
bool Player1Wins(bool inCourt, bool overPlayer1);
// The computer's follow depth, whatever the ball's.
float FollowDepth(float ballZ);
} // namespace volley

namespace Brimo {

class VolleyController : public PingPongController {
protected:
    void SetUpMatch() override;
    bool Wins(int mine, int theirs) const override;
};

} // namespace Brimo

class VolleySound : public PingPongSound {
public:
    void PlayVolleySound() { PlayPingPongSound(); }
};

class BallVolley : public BallPingPong {
public:
    bool isSocer = false;

    void SetScore(bool isPlayer1) override;

protected:
    void Start() override {}
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnPlaced() override;
};

class VolleyBallEffect : public PingPongBallEffect {
public:
    VolleyBallEffect() {
        minScale = 0.9f;
        maxScale = 3.5f;
    }
};

class VolleyPlayer : public PingPongPlayer {
public:
    engine::Handle<engine::Animation> animation;

    VolleyPlayer() { hit_ = {2.15f, 1.0f, 8.0f, 14.0f, 0.0f}; }

protected:
    void MoveTo(glm::vec3 point) override;
    void AfterTouches() override;

private:
    // A moved kinematic body reads no velocity between steps, and frames outnumber
    // steps: it is still once a whole step has passed without travel.
    glm::vec3 last_{0.0f};
    int stillFrames_ = 0;
};

class VolleyComputer : public PingPongComputer {
public:
    engine::Handle<engine::Animation> animation;

    VolleyComputer() {
        defaultPos = {0.0f, 2.0f, 12.0f};
        hit_ = {0.0f, 0.65f, 8.0f, 14.0f, 5.0f};
    }

protected:
    void ScaleLevel(const ping_pong::LevelDraw& draw) override;
    void SmartMove() override;
    void AfterMoves() override;

private:
    void Clip(bool run);
    glm::vec3 last_{0.0f};
    bool hasLast_ = false;
};
