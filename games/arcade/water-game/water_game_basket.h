#pragma once
// A tank's baskets (one of each size, one shown) and their two trigger zones: a
// ball of the zone's player entering the top zone, then the bottom one, scores.
#include "games/arcade/water-game/water_game_balls.h"

#include "engine/core/component.h"

class WaterGame_Basket : public engine::Component {
public:
    enum class BasketSize { Small, Medium, Large };
    GamePlayer gamePlayer = GamePlayer::P1;
    BasketSize basketSize = BasketSize::Medium;
};

class WaterGame_ScoreColliders : public engine::Component {
public:
    GamePlayer gamePlayer = GamePlayer::P1;
    WaterGame_Ball::Zone side = WaterGame_Ball::Zone::Top;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
