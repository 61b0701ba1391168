#pragma once
// A goal mouth's trigger: the puck entering it ends the round for the side the
// goal pays, and stops there.
#include "engine/core/component.h"

#include "services/common/game_player.h"

class Goal : public engine::Component {
public:
    GamePlayer plusScoreFor = GamePlayer::None;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
