#pragma once
// The basketball bot: a ball landing on blue's court is lifted to its shot point
// (further off the middle at higher levels), then thrown at red's end, faster and
// pulled harder towards the middle the stronger the bot.
#include "shell/framework/zorv_com.h"

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>

class BasketBall;

class BasketBallCom : public ZorvCom {
public:
    static constexpr float kThrowWait = 1.1f;
    static constexpr float kThrowUp = 6.0f;
    static constexpr float kThrowAlong = 20.0f;

    glm::vec3 ShotPoint{0.0f};
    int throwsMade = 0;

    void SetStart() override {}
    void SetBot(int level) override;
    void MoveToShotPoint(BasketBall& ball);

private:
    engine::Routine Throw(engine::Handle<BasketBall> ball);
    engine::Handle<BasketBall> busy_; // the ball being gathered and thrown
};
