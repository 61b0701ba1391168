#pragma once
// The balls of both tanks and what moves them: a pump press pushes every ball of
// the pressing player's tank; a ball that passes its basket's top zone and then
// its bottom zone within 1.5 s scores. The controller also shows the basket the
// match's level asks for and, in a bot match, presses blue's pumps in bursts.
#include "games/arcade/water-game/water_game_manager.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <vector>

namespace engine {
class Rigidbody2D;
class ParticleSystem;
} // namespace engine

class WaterGame_Arena;
class WaterGame_Basket;
class WaterGame_Button;

class WaterGame_Ball : public engine::Component {
public:
    static constexpr const char* kTag = "Ball";
    static constexpr float kTopWindow = 1.5f; // top zone to bottom zone
    static constexpr float kClearAfterBottom = 0.5f;

    GamePlayer gamePlayer = GamePlayer::P1;
    engine::Handle<engine::Rigidbody2D> _rigidbody2D;
    bool isTriggeredTop = false;
    bool isTriggeredBottom = false;

    enum class Zone { Top, Bottom };
    // A basket zone of this ball's player was entered.
    void CheckCollider(GamePlayer zonePlayer, Zone side);

protected:
    void Awake() override;

private:
    engine::Routine AutoResetTopTrigger(int stamp);
    engine::Routine AutoResetAllTrigger(int topStamp, int bottomStamp);
    // Each entry's timer clears only the flag it set: a later entry starts anew.
    int topStamp_ = 0;
    int bottomStamp_ = 0;
};

class WaterGame_BallControler : public engine::Component {
public:
    static WaterGame_BallControler* Instance() { return instance_.get(); }
    // Forces of every press.
    static constexpr float kForceUp = 200.0f;
    static constexpr float kForceTraction = 100.0f;

    struct BotPace {
        float pause;
        int clicks;
    };
    // The bot's pause and burst, and the basket both tanks show, by level.
    static BotPace PaceFor(BotState level);
    static int BasketSizeFor(bool pvsP, BotState level); // WaterGame_Basket::BasketSize

    std::vector<engine::Handle<WaterGame_Ball>> RedBalls, BlueBalls;
    engine::Handle<WaterGame_Arena> RedArena, BlueArena;
    std::vector<engine::Handle<WaterGame_Basket>> RedBaskets, BlueBaskets;
    std::vector<engine::Handle<engine::ParticleSystem>> RedEffectScores, BlueEffectScores;

    engine::Handle<WaterGame_Basket> currentBotBasket;
    std::vector<engine::Handle<WaterGame_Button>> botButtons;
    float botDifficulty = 0.0f;
    int botClick = 0;
    float maxForceTraction = 140.0f;
    float maxForceUp = 200.0f;
    // Presses the bot skipped because a ball hung over its basket (tests read it).
    int skippedBotPresses = 0;

    void AddForceToAllBallsByPlayer(GamePlayer gamePlayer, WaterGame_Manager::Side side,
                                    float forceUp, float forceTraction);
    void ShowEffectScore(GamePlayer gamePlayer);
    void SetUpBaskets();
    // True while a blue ball hangs over the bot's basket near the tank's centre.
    bool BlueBallOverBotBasket() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowBaskets(GamePlayer player, int size);
    engine::Routine BotPlaying();

    // The arrays with duplicates dropped, in their authored order.
    std::vector<engine::Handle<WaterGame_Ball>> redBallsSet, blueBallsSet;
    Brimo::MatchLink match_{"WaterGame"};
    engine::Handle<WaterGame_Manager> manager_;
    inline static engine::Handle<WaterGame_BallControler> instance_;
};
