#pragma once
// The footballers of mini football. A human side steers all its footballers with
// one stick; in a bot match each blue footballer runs the bot rule instead. Both
// keep to their movement box, hold back past their start line after conceding a
// kick-off until the ball has been touched, and face the way they run.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

namespace engine {
class Animation;
class Rigidbody2D;
namespace ui {
class Joystick;
}
} // namespace engine
class MCBall;

namespace mini_football {
inline constexpr const char* kIdleClip = "Animazione_GiocatoreCalcio_Idle";
inline constexpr const char* kRunClip = "Animazione_GiocatoreCalcio_Corsa";

// What both kinds of footballer share: the box, the start pose and the restart.
class Footballer : public engine::Component {
public:
    engine::Handle<engine::Animation> Animation;
    engine::Handle<engine::Rigidbody2D> rb;
    bool isAllowedToMoveFromVector = true;
    float startX = -8.4f, startY = -17.0f, endX = 8.4f, endY = 17.0f;
    bool IsCanTouchBall = true;
    glm::vec2 defaultPos{0.0f};
    glm::vec2 defaultRotation{0.0f};
    glm::vec2 range{0.0f};

    // Back to the start (the conceding side halfway to the centre, free to touch
    // the ball; the scoring side held back until the ball is touched).
    void ResetPlayer(GamePlayer scorer);

protected:
    void Awake() override;
    void Start() override;
    // Runs along `velocity` within the box, or stands still when it is zero.
    void Run(glm::vec2 velocity);
    virtual bool Conceded(GamePlayer scorer) const = 0;
};
} // namespace mini_football

class MCPlayerMovement : public mini_football::Footballer {
public:
    GamePlayer player = GamePlayer::P1;
    float speed = 10.0f;
    engine::Handle<engine::ui::Joystick> joystick;

protected:
    void FixedUpdate() override;
    bool Conceded(GamePlayer scorer) const override { return scorer != player; }
};

class MCBotMovement : public mini_football::Footballer {
public:
    float speed = 5.0f;
    float difficulty = 0.0f;
    engine::Handle<MCBall> ball;
    float left = -8.4f, right = 8.4f, up = 18.0f, down = -18.0f;
    glm::vec2 direction{0.0f};

    // The bot rule's heading from the ball and the bot (not normalised).
    glm::vec2 Heading(glm::vec2 ballAt, glm::vec2 at) const;

protected:
    void FixedUpdate() override;
    bool Conceded(GamePlayer scorer) const override { return scorer != GamePlayer::P2; }
};
