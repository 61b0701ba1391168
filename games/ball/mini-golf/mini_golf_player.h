#pragma once
// One side of the mini-golf duel (red P1, blue P2): on its own turn it puts the
// shared ball and hole on its spawn points (first child the hole's, second the
// ball's) and grows them in. The blue side carries the bot, enabled only in a bot
// match.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

class MiniGoftBall;
class MiniGoftHole;
class MiniGolfBot;

class MiniGolfPlayer : public engine::Component {
public:
    GamePlayer gamePlayer = GamePlayer::P1;
    engine::Handle<MiniGoftBall> Ball;
    engine::Handle<MiniGoftHole> Hole;
    engine::Handle<engine::Object> holeSpawnTransform;
    engine::Handle<engine::Object> ballSpawnTransform;
    engine::Handle<MiniGolfBot> bot;

    // `level` 1..3 enables the bot with it; 0 leaves the side to a finger.
    void SetUp(bool withBot, int level);
    void ChangePlayerTurn(GamePlayer player);

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};
