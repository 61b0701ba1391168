/*
 * Holds each goal's score back behind a celebration and looks after the bullet layer's collision
 * setting for the length of the game. ModifyScore only starts the Celebrate routine, which stops
 * the cannons and the ball, animates over several frames, gives control back and then passes the
 * goal to the base class. Celebrate freezes, turns and frees the cannons that Awake gathered.
 */
#include "games/ball/beach-ball/beach_ball_game_manager.h"

#include "games/ball/beach-ball/beach_ball.h"
#include "games/ball/beach-ball/beach_ball_character.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>

// ---- set-up -----------------------------------------------------------------------

void BeachBallGameManager::Awake() {
    BasicGameManager::Awake();
    // An instance with this flag set leaves the layer alone here and in OnDestroy, so the restore
    // there has a saved value behind it.
    if (isDestroyedBySingleton)
        return;
    constexpr int bullets = BeachBallBullet::kLayer;
    engine::PhysicsScene2D& physics = engine::Physics2D::Of(world()).scene();
    // Stored the other way round from the engine's ignore flag, which is why OnDestroy passes its
    // negation.
    bulletsMetBefore_ = !physics.GetIgnoreLayerCollision(bullets, bullets);
    physics.IgnoreLayerCollision(bullets, bullets, true);
    // The game's own tree: the cannons are woken with it.
    engine::Object* root = &object();
    while (root->parent())
        root = root->parent();
    characters.clear();
    for (BeachBallCharacter* c : root->GetComponentsInChildren<BeachBallCharacter>(true))
        characters.push_back(c->handleAs<BeachBallCharacter>());
}

// The layer setting is the world's: the next game finds it as it was.
void BeachBallGameManager::OnDestroy() {
    BasicGameManager::OnDestroy();
    if (!isDestroyedBySingleton) {
        constexpr int bullets = BeachBallBullet::kLayer;
        engine::Physics2D::Of(world()).scene().IgnoreLayerCollision(bullets, bullets,
                                                                    !bulletsMetBefore_);
    }
}

void BeachBallGameManager::InitGame() {
    BasicGameManager::InitGame();
    TitlePopupRevivalBotMode = StringPopupRevivalBotMode::ReviveSamePoint;
}

void BeachBallGameManager::RevivalPlayerRed() {
    BasicGameManager::RevivalPlayerRed();
    SetP2Score(0);
}

// ---- goals ------------------------------------------------------------------------

void BeachBallGameManager::ModifyScore(GamePlayer player, int amount, bool isNoti) {
    StartRoutine(Celebrate(player, amount, isNoti));
}

engine::Routine BeachBallGameManager::Celebrate(GamePlayer player, int amount, bool isNoti) {
    celebrating_ = true;
    BeachBall* ball = BeachBall::Instance();
    for (const auto& h : characters)
        if (BeachBallCharacter* c = h.get())
            c->EnableControl = false;
    if (ball)
        if (auto* rb = ball->GetComponent<engine::Rigidbody2D>())
            rb->setVelocity({0.0f, 0.0f});
    if (engine::ParticleSystem* fx = (player == GamePlayer::P1 ? p1WinEffect : p2WinEffect).get())
        fx->Play();

    // A cannon that is gone gets a zero entry, which keeps from and characters on the same index.
    std::vector<glm::vec3> from;
    for (const auto& h : characters)
        from.push_back(h.get() ? h.get()->Up() : glm::vec3(0.0f));
    float t = 0.0f;
    while (t < kCelebration) {
        t += engine::Time::deltaTime();
        const float k = t / kCelebration;
        // Looked up anew after each wait, since the ball may be destroyed between frames.
        ball = BeachBall::Instance();
        if (ball)
            ball->transform().setLocalScale(glm::vec3(std::max(0.0f, 1.0f - k)));
        // The last step can overshoot: with frames of 0.3 s t ends at 1.2, where the clamps hold
        // the ball's scale at 0 and s at 1, so the cannons stop at OriginalUp.
        const float s = std::clamp(k, 0.0f, 1.0f);
        for (std::size_t i = 0; i < characters.size(); ++i)
            if (BeachBallCharacter* c = characters[i].get())
                c->SetUp(from[i] + s * (c->OriginalUp - from[i]));
        co_await engine::NextFrame{};
    }

    if ((ball = BeachBall::Instance())) {
        ball->ResetPosition();
        ball->transform().setLocalScale(glm::vec3(1.0f));
    }
    for (const auto& h : characters)
        if (BeachBallCharacter* c = h.get())
            c->EnableControl = true;
    celebrating_ = false;
    // Called on the base, as this class's own ModifyScore would start another celebration. It
    // comes last, so the score rules run with the controls back on and celebrating_ false.
    BasicGameManager::ModifyScore(player, amount, isNoti);
}
