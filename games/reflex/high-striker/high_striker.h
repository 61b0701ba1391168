#pragma once
// High striker: a stick swings between +90 and -90 degrees; the player on turn
// brings the hammer down with a finger on his own half, freezing it, and the more
// upright it stands the higher the puck flies (100 rings the bell). Each keeps his
// best; after the turns (three each, two each in the shorter match) the better
// best wins and equal bests draw. The view turns to face the player on turn. The
// bot strikes once the swinging stick comes within 10 of a strength drawn for its
// level.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine
class HH_Ball;
class HH_Bell;
class HH_Camera;
class HH_Hammer;
class HH_Stick;

class HH_Stick : public engine::Component {
public:
    static constexpr float kFirstSwing = 1.8f;
    float currentRotation = 0.0f;
    float maxScore = 100.0f;

    void Rotation();
    void Init();
    void OnPointerClick(); // freezes it
    void SetRotation();
    int GetScore();
    // Strength for a z angle in degrees (0..360 or signed): 100 upright, 0 flat.
    static int ScoreFor(float degrees, float maxScore = 100.0f);

protected:
    void Start() override;
    void Update() override;

private:
    bool swinging_ = false;
    float swingAt_ = 0.0f; // game time the swing started
    float fromAngle_ = 0.0f;
};

class HH_Hammer : public engine::Component {
public:
    inline static int playerID = 0;                    // whose turn: 0 red, 1 blue
    glm::vec3 hammerHitPos{0.0f}, hammerIdlePos{0.0f}; // local angles (z) of the poses
    engine::Handle<HH_Stick> stick;
    engine::Handle<HH_Ball> ball;
    engine::Handle<engine::ParticleSystem> effect;
    bool isTouch = false;

    virtual engine::Routine OnPointerClick();
    void Init();
    void MoveToPos(bool hit);
    void SetPlayerID(int id) { playerID = id; }
    int GetID() const { return playerID; }

protected:
    void Update() override;

private:
    bool waiting_ = false;
};

class HH_HammerBot : public HH_Hammer {
public:
    int difficulty = 0;
    int score = 0;

    engine::Routine OnPointerClick() override;
    int RandomResult() const;
    void SetDifficulty(int level) { difficulty = level; }

protected:
    void Update() override;
};

class HH_Ball : public engine::Component {
public:
    engine::Handle<engine::Object> lowestScoreIdecatorPos, highestScoreIdecatorPos;
    std::vector<engine::Handle<engine::Object>> effects; // markers along the tower
    engine::Handle<HH_Camera> cam;
    engine::Handle<HH_Bell> bell;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    int index = 0;
    std::array<glm::vec4, 2> color{glm::vec4{1.0f, 0.372549f, 0.3411765f, 1.0f},
                                   glm::vec4{0.0078431f, 0.7607844f, 0.937255f, 1.0f}};

    glm::vec3 CalcTargetPos(float score) const;
    void Init();
    void SwapColor();
    void OnPointerClick(int score);
    bool flying() const { return flying_; }

private:
    engine::Routine Fly(float score);
    bool flying_ = false;
};

class HH_Camera : public engine::Component {
public:
    static constexpr float kViewSize = 5.24f;
    engine::Handle<engine::Camera> main;
    int index = 0;
    std::array<glm::vec4, 2> color{glm::vec4{0.764706f, 0.4901961f, 0.3686275f, 1.0f},
                                   glm::vec4{0.2509804f, 0.4745098f, 0.682353f, 1.0f}};

    void Init();
    void SwapColor();
    void ZoomToTarget(float positionY, float size);

private:
    engine::Routine Zoom(float positionY, float size);
    engine::RoutineId zoom_{};
};

class HH_Bell : public engine::Component {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> effects;
    void Shake();
};

namespace Brimo {

class HH_GameController : public engine::Component {
public:
    static constexpr int kTurns = 6;
    static constexpr int kShortTurns = 4; // two each: both strike as often
    static HH_GameController* Instance() { return instance_.get(); }

    engine::Handle<HH_Camera> cam;
    engine::Handle<HH_Stick> stick;
    engine::Handle<HH_Hammer> hammer;
    engine::Handle<HH_Hammer> humanHammer;
    engine::Handle<HH_HammerBot> botHammer;
    engine::Handle<HH_Ball> ball;
    std::array<int, 2> points{0, 0};
    int maxWay = kTurns;
    int difficulty = -1;

    void BeginGame();
    void BeginTurn();
    void UpdateScore(int player, int score);
    int CheckWinLose();
    void SwapPlayerBot();
    void RevivalPlayerRed();
    bool ended() const { return match_.Ended(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Turn();
    engine::Routine EndTurn(int score);
    int TurnsOfTheMode() const;

    inline static engine::Handle<HH_GameController> instance_;
    MatchLink match_{"HH_GameController"};
};

} // namespace Brimo
