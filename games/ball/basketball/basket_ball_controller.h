#pragma once
// The basketball match on the arcade adapter: first to 15 baskets (3 in the
// shorter match), a new ball on the conceding side after each, the bot with its
// revive, and balls that leave the table taken back and replaced on the side that
// lost them, so play never stalls.
#include "shell/framework/zorv_controller.h"

#include "engine/core/handle.h"
#include "engine/core/world.h"

#include <glm/vec3.hpp>

class BasketBallCom;
class BasketBall;

namespace Brimo {

class BasketBallController : public ZorvController {
public:
    static constexpr int kWinScore = 15;
    static constexpr int kReducedWinScore = 3;

    static BasketBallController* Instance();

    engine::Handle<::BasketBallCom> BasketBallCom;
    engine::Template BasketBall;
    glm::vec3 InitRed{0.0f}, InitBlue{0.0f};
    engine::Handle<engine::Object> table; // where balls are parented
    int ballsPlaced = 0;

    void SetWinScoreAndStart() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetRestart(bool isRedPlayer) override;
    engine::Object* InitBall(bool red);
    // A ball that left the table: back to the pool, a new one for the side that lost it.
    void BallLeftTable(::BasketBall& ball);
    void RevivalPlayerRed();
};

} // namespace Brimo
