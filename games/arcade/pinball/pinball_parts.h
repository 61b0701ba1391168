#pragma once
// The pinball duel's scene parts: the match controller, the ball, a flipper, a
// bot zone driving one blue flipper, a bumper and the table's hump that rolls
// the ball away from the middle line towards the nearer end.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

namespace engine {
class Rigidbody2D;
class HingeJoint2D;
} // namespace engine

class PinBallFireTap : public engine::Component {
public:
    engine::Handle<engine::HingeJoint2D> hinge;
    float swingSpeed = 900.0f; // degrees/s, signed towards the swing
    void PointDown();
    void PointUp();
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

class PinBallCom : public engine::Component {
public:
    engine::Handle<PinBallFireTap> fireTap;
    int valueBot = 0;
    void SetBot(int level);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

class PinBallBumper : public engine::Component {
protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
};

class PingBallBall : public engine::Component {
public:
    static constexpr float kReleaseDelay = 1.0f;
    static constexpr float kResetDelay = 2.0f;
    float hump = 4.0f; // the table's pull away from the middle line
    glm::vec2 defaultPos{0.0f};
    void StartGame();
    bool waiting() const { return wait_ > 0.0f; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    void Hold();
    engine::Rigidbody2D* rb() const;
    float wait_ = -1.0f; // time left before the ball is put in play; below 0 none
    bool inPlay_ = false;
    bool afterPoint_ = false;
    Brimo::MatchLink match_{"Pinball"};
};

namespace Brimo {

class PinBallController : public engine::Component {
public:
    static PinBallController* Instance();
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxScore = 5;
    bool pvsP = true;
    engine::Handle<engine::Object> Player2Touch;
    engine::Handle<engine::Object> ComCheck;
    engine::Handle<engine::Object> Bumper;

    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    bool ended() const { return match_.Ended(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetCom();
    MatchLink match_{"Pinball"};
};

} // namespace Brimo
