#include "games/ball/beach-ball/beach_ball.h"

#include "games/ball/beach-ball/beach_ball_game_manager.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"

void BeachBall::ResetPosition() {
    const engine::Object* spawn = spawnPos.get();
    const glm::vec3 at = spawn ? spawn->transform().position() : glm::vec3(0.0f);
    transform().setPosition(at);
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
        rb->setPosition(glm::vec2(at));
        rb->setVelocity({0.0f, 0.0f});
        rb->setAngularVelocity(0.0f);
    }
}

// A ball pushed about while it shrinks in the goal could touch a goal again: that
// would count the same goal twice.
void BeachBall::OnTriggerEnter2D(engine::Collider2D&) {
    auto* manager = dynamic_cast<BeachBallGameManager*>(BasicGameManager::Instance());
    if (!manager || manager->Celebrating())
        return;
    const GamePlayer scorer = transform().position().y > 0.0f ? GamePlayer::P1 : GamePlayer::P2;
    manager->ModifyScore(scorer, 1, true);
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(kWinSound);
}
