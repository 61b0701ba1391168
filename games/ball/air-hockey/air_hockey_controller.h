#pragma once
// The air-hockey match: serves, finger input for both paddles, goals, the score
// to 7 (3 in the shorter match), the end of the match and the revive offer.
#include "games/ball/air-hockey/in_game_controller.h"

#include "shell/framework/match_link.h"

#include "foundation/utils/humble_singleton.h"

#include <glm/vec2.hpp>
#include <string>

class HockeyPaddle;
class AIHockeyPaddle;
class Puck;

namespace engine {
class Camera;
}

class AirHockeyController : public Tools::HumbleSingleton<AirHockeyController>,
                            public Brimo::InGameController {
public:
    static constexpr int kMaxScore = 7;
    static constexpr int kReducedMaxScore = 3;
    static constexpr float kServeDelay = 1.0f;
    // A puck that stays within this distance for this long in play (pinned in a
    // corner by the bot, or left alone) is served again in the half it lies in.
    static constexpr float kStuckRadius = 0.5f;
    static constexpr float kStuckSeconds = 5.0f;

    engine::Handle<HockeyPaddle> player1;
    engine::Handle<HockeyPaddle> player2;
    engine::Handle<AIHockeyPaddle> aIHockeyPaddle;
    engine::Handle<Puck> puck;
    GamePlayer turnOfPlayer = GamePlayer::P1;
    float power = 10.0f;
    engine::Handle<engine::Camera> _camera;
    bool isFirstRound = true;
    int _scoreP1 = 0;
    int _scoreP2 = 0;
    int maxScore = kMaxScore;
    bool isPvP = true;
    // Played when a goal counts.
    std::string goalSound;

    // Brimo::InGameController.
    void initGame() override;
    void OnStartGame() override;
    void OnEndCountDown() override;
    void AddScore(GamePlayer player) override;
    void EndTimeRound() override;
    void OnEndRound(GamePlayer player) override;
    void EndGame() override;

    // The revive handler: the bot's goals back to 0 and player 1 serves.
    void RevivalPlayerRed();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleTouches();
    void WatchForStuckPuck();
    void ResetStuckWatch();
    void ReleaseFingers();
    void ServeLater();
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    HockeyPaddle* PaddleWithFinger(int fingerId) const;
    bool TopPaddleByTouch() const;

    Brimo::MatchLink match_{"AirHockeyController"};
    glm::vec2 stuckAnchor_{0.0f};
    float stuckTime_ = 0.0f;
};
