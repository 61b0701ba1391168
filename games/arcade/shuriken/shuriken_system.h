#pragma once
// The shuriken match: seven lives a player, one per cane, in the full and the
// shorter match alike; the countdown, then the star to its first thrower 3 s
// later (red against the bot, either player by lot between two); the end when a
// row is cut down, and against the bot the revive that stands red's canes up again.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <vector>

namespace engine {
class Camera;
class Object;
} // namespace engine
class ShurikenKnife;
class ShurikenBotPlay;
class ShurikenCanna;

class ShurikenSystem : public engine::Component {
public:
    static constexpr int kLives = 7;
    static constexpr float kStartDelay = 3.0f;

    engine::Handle<ShurikenKnife> knife;
    engine::Handle<ShurikenBotPlay> bot;
    std::vector<engine::Handle<ShurikenCanna>> redCanes;
    bool IsPvP = true;
    float difficulty = 0.0f;
    int P1Score = kLives;
    int P2Score = kLives;

    void SetUpPvP();
    void SetUpPvsCom();
    void StartGame();
    void CheckScore();
    void RevivalPlayerRed();
    // A life of `player` was cut.
    void LoseLife(GamePlayer player);

    Brimo::MatchLink& match() { return match_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PopupShown();
    engine::Routine ReviveCountdown();

    Brimo::MatchLink match_{"ShurikenSystem"};
};

// Start-up: the kind of match, the countdown and, 3 s later, the first throw.
class ShurikenGameManager : public engine::Component {
public:
    engine::Handle<ShurikenSystem> system;
    bool IsPvP = true;

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();

protected:
    void Start() override;

private:
    engine::Routine Begin();
};

// The opening zoom: from the start size down by the frame time until the end size.
class ShurikenCameraAnim : public engine::Component {
public:
    engine::Handle<engine::Camera> MainCamera;
    float orthographicSizeStart = 12.0f;
    float orthographicSizeEnd = 10.0f;

protected:
    void Start() override;

private:
    engine::Routine Zoom();
};
