#pragma once
// Whack-a-mole: moles pop up from holes shared by both players, each wearing a
// bandana in red's or blue's colour, drawn at every pop. A fresh touch on a risen
// mole hits it, once per pop, and the point goes to the colour it wears, whoever
// hit it. Moles come faster and stay up shorter as the match runs. First to 30
// (15) wins. The pops, hides and points run on the moles' own timers; the clips
// only show them. While the revive offer or a score notice is open nothing pops,
// scores or wins and the bot waits; at the end every routine stops.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {
class Camera;
class Object;
class SpriteRenderer;
} // namespace engine
class WAMBot;
class WAMBucaTalpa;
class WAMTouch;

namespace Brimo {

// The rules and the match contract.
class WAMSystem : public engine::Component {
public:
    static WAMSystem* Instance() { return instance_.get(); }

    // The rule tables, by seconds of play counted as the clock counts them.
    static float SpawnPace(float timePlaying);
    static float StayUp(float timePlaying);
    static constexpr float kBusyHoleWait = 0.1f;
    static constexpr float kHitHide = 3.0f;

    std::vector<engine::Handle<WAMBucaTalpa>> WAMBucaTalpaArray;
    engine::Handle<::WAMBot> WAMBot;
    int P1Score = 0;
    int P2Score = 0;
    float TimePlaying = 0.0f;
    bool IsPvP = true;
    int maxScore = 30;
    glm::vec4 colorP1{1.0f}, colorP2{1.0f};
    int pops = 0; // moles the spawner has raised

    void StartGame();
    void SetUpPvP();
    void SetUpCom(float difficulty);
    void CheckWinGame();
    void RevivalPlayerRed();
    void OnCheckScore(bool player2);
    // Nothing pops, scores or wins and the bot waits while this holds.
    bool Holding() const;
    void CountdownOver();
    bool CountOver() const { return countOver_; }
    bool Stopped() const { return stopped_; }
    // The hit effect at a world point, under `parent` when one is given.
    void Effect(glm::vec3 at, engine::Object* parent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Clock();
    engine::Routine Spawner();
    void StopEverything();

    inline static engine::Handle<WAMSystem> instance_;
    MatchLink match_{"WAMSystem"};
    bool countOver_ = false;
    bool started_ = false;
    bool stopped_ = false;
};

// Starts the match: the count, then after 3 s the mode and the play.
class WAMGameController : public engine::Component {
public:
    static constexpr float kStartWait = 3.0f;
    engine::Handle<WAMSystem> System;

    void SetPvPOrCom();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    MatchLink match_{"WAMGameController"};
};

} // namespace Brimo

// One mole in its hole.
class WAMBucaTalpa : public engine::Component {
public:
    enum class BucaPlayer { Player1 = 0, Player2 = 1 };
    int ID = 0;
    BucaPlayer bucaPlayer = BucaPlayer::Player1;
    engine::Handle<engine::Object> Body; // raised and lowered by the pop
    engine::Handle<engine::SpriteRenderer> BandanaSprite;
    bool IsShowed = false;
    float scoreAfter = 0.15f;
    float popSpeed = 10.0f;

    void AnimShow();
    void SetBucaPlayer(BucaPlayer p);
    // A hit: true when it counted (the mole is up and not yet hit this pop).
    bool OnDectectBuca();
    bool HitThisPop() const { return hit_; }
    int Pop() const { return pop_; }
    void StopPlay();

protected:
    void LateUpdate() override;

private:
    engine::Routine HideAfter(float seconds, int pop);
    engine::Routine ScoreAfter(float seconds, bool player2);
    void Hide(int pop);

    int pop_ = 0;
    bool hit_ = false;
    float shown_ = 0.0f; // 0 down .. 1 up, drawn towards the state
};

// The touch box of a mole, around its risen body.
class WAMTouch : public engine::Component {
public:
    engine::Handle<WAMBucaTalpa> Mole;
    glm::vec2 halfSize{1.0f, 1.0f};
    bool Contains(glm::vec2 world) const;
};

// The field's touch reader: every touch that began this frame hits the risen
// mole under it; one on no mole's box leaves a tap mark.
class WAMTriggerTouchable : public engine::Component {
public:
    engine::Handle<engine::Camera> Camera;
    std::vector<engine::Handle<WAMTouch>> Boxes;
    void Press(glm::vec2 world);

protected:
    void Update() override;
};

// The bot plays blue and hits blue moles only.
class WAMBot : public engine::Component {
public:
    static float Wait(float difficulty);
    float DifficultyBot = 0.0f;
    std::vector<engine::Handle<WAMBucaTalpa>> WAMBucaTalpaArray;
    void BotPlayGame();
    void StopPlay() { StopAllRoutines(); }

private:
    engine::Routine Loop();
    bool started_ = false;
};

// On an effect: it goes after its burst.
class WAMEffect : public engine::Component {
public:
    float life = 0.6f;

protected:
    void Start() override;
};
