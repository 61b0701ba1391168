#pragma once
// Disco: a rhythm duel. Each player has two lanes on his half; spawners in the
// middle send red notes down to red and blue notes up to blue. A press of a lane
// while a note is in its zone catches it (+1); an empty press, or a note running
// past the lane's limit, costs a point (never below 0), throws fruit over that
// player's side and shakes his dancer. First to 100 (50) wins; otherwise a 180 s
// clock decides by the higher score, equal scores drawing. Blue's bot lanes look
// across their zones and press when they see a note.
//
// Presses are kept until the next physics step and judged there, so a press of
// one frame is never lost. While the revive offer is open, a notice has slowed
// time, or after the end, nothing scores, the clock and spawners wait and the bot
// waits; the end stops every routine of the game.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class Camera;
class Collider2D;
class Object;
class ParticleSystem;
class WorldText;
} // namespace engine
class DiscoBot;
class DiscoPlayer;
class DiscoPunish;

namespace Brimo {

class DiscoController : public engine::Component {
public:
    static DiscoController* Instance() { return instance_.get(); }
    engine::Handle<DiscoPlayer> bluePlayerLeft, bluePlayerRight;
    engine::Handle<DiscoBot> aIPlayerLeft, aIPlayerRight;
    int redScore = 0;
    int blueScore = 0;
    int maxScore = 100;
    int MaxTimeOut = 180;
    int timeOut = 180;
    std::vector<engine::Handle<engine::WorldText>> TimeText;

    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    bool Holding() const;
    bool clockRunning() const { return clockRunning_; }
    bool stopped() const { return stopped_; }
    static std::string ClockText(int seconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetPvPOrCom();
    void ShowTime();
    void StartClock();
    void StopClock();
    void StopEverything();
    engine::Routine CountDownTimeOut();
    engine::Routine RestartClock();

    inline static engine::Handle<DiscoController> instance_;
    MatchLink match_{"DiscoController"};
    engine::RoutineId clock_{};
    bool clockRunning_ = false;
    bool countdownOver_ = false;
    bool stopped_ = false;
};

} // namespace Brimo

// One lane of one player: a press area, a zone the notes cross and, behind it, a
// limit that counts a miss.
class DiscoPlayer : public engine::Component {
public:
    bool isRedPlayer = true;
    bool isTap = false;     // a press waiting for the next physics step
    bool isTrigger = false; // a note is in the zone now
    bool isPunish = false;
    engine::Handle<DiscoPunish> discoPunish;
    engine::Handle<engine::Object> dancer;
    engine::Handle<engine::ParticleSystem> particle;
    engine::Handle<engine::Camera> camera;
    glm::vec2 zoneCentre{0.0f}, zoneSize{2.4f, 1.2f};
    glm::vec2 pressMin{0.0f}, pressMax{0.0f}; // the press area, world units
    int caught = 0, punished = 0;             // tests follow what the lane did

    void Press(); // the press routine: judged at the next physics step
    void CheckLiMit();
    // The first note in the zone, or none.
    engine::Object* NoteInZone() const;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void Punish();
};

class DiscoBot : public DiscoPlayer {
public:
    struct Pace {
        float lookMin, lookMax;
    };
    static constexpr Pace kPaces[3] = {{0.22f, 0.26f}, {0.14f, 0.16f}, {0.02f, 0.06f}};
    float timeRayCastMin = 0.22f, timeRayCastMax = 0.26f;
    int looks = 0;

    void SetBot(int botStage); // 1 Easy .. 3 Hard; others change nothing
    // Looks across the zone's middle, as a ray would.
    bool Sees() const;

protected:
    void Start() override;
    void Update() override {} // presses come from its looks only

private:
    engine::Routine RayCastCheck();
};

class DiscoPool : public engine::Component {
public:
    bool isRedPlayer = true;
    float speedPool = 4.5f;

protected:
    void Start() override;
};

class DiscoSpawn : public engine::Component {
public:
    std::vector<std::string> Pools; // the red and the blue note templates
    float SpawnTimeMin = 0.6f, SpawnTimeMax = 1.2f;
    float TimeDesTroy = 3.0f;

protected:
    void Start() override;

private:
    engine::Routine Spawn();
    engine::Routine DestroyLater(engine::Handle<engine::Object> note);
};

class DiscoLimit : public engine::Component {
public:
    engine::Handle<DiscoPlayer> discoPlayer;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The fruit thrown over one player's side; every wall shown is hidden again.
class DiscoPunish : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.0f;
    std::vector<engine::Handle<engine::Object>> Walls; // each holds its fruit looks
    engine::Handle<engine::ParticleSystem> particle;
    bool isPunish = false;
    int shows = 0;

    void Attacked(bool isRedPlayer);

private:
    engine::Routine Hide();
};

// The dancer's hit reaction, kept in code: a shake that dies away.
class DiscoDancer : public engine::Component {
public:
    static constexpr float kHitSeconds = 0.5f;
    void Hit() { hit_ = kHitSeconds; }

protected:
    void Update() override;

private:
    float hit_ = 0.0f;
    float beat_ = 0.0f;
};
