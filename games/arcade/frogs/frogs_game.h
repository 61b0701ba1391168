#pragma once
// Frogs on turning lily pads: the controller (scores, decision, revive, contacts),
// the frogs and their bot, the pads, the insects and their spawner.
#include "games/arcade/frogs/frogs_rules.h"

#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace engine {
class Object;
class Rigidbody2D;
class Collider2D;
class World;
} // namespace engine

class RanaFrogs;
class FrogsCom;
class MeshLayer;

namespace Brimo {

class FrogsController : public engine::Component {
public:
    static constexpr int kMaxScore = 10;
    static constexpr int kReducedMaxScore = 5;
    static FrogsController* Instance();

    engine::Handle<FrogsCom> frogsCom;
    engine::Handle<RanaFrogs> FrogsRed;
    engine::Handle<RanaFrogs> FrogsBlue;
    int scoreP1 = 0;
    int scoreP2 = 0;
    int maxScore = kMaxScore;
    int timerJumpCom = 0;
    // The score popup: built at a point with its text and side colour.
    std::function<engine::Object*(engine::World&, glm::vec2, int, bool)> Point;
    glm::vec2 PointEndPos{0.0f};

    void UpdateScore(bool p1, int points);
    void CheckWin();
    void RevivalPlayerRed();
    // A contact between the frogs, from whichever side heard it: settled once.
    void Contact(RanaFrogs& a, RanaFrogs& b);
    // A popup that flies to the score and then credits `award` to the side.
    void Popup(glm::vec2 at, int award, bool p1);
    bool ended() const { return match_.Ended(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    MatchLink match_{"FrogsController"};
};

} // namespace Brimo

class RanaFrogs : public engine::Component {
public:
    static constexpr const char* kTag = "Player";
    static constexpr float kCheckDepth = 20.0f;
    static constexpr float kJumpTime = 0.5f;
    static constexpr float kDuration = 1.0f;

    bool isTopPlayer = false;
    engine::Handle<engine::Rigidbody2D> rb;
    float currentJumpTime = 0.0f;
    glm::vec2 startPos{0.0f};
    glm::vec2 destination{0.0f};
    int layerMask = 0;
    engine::Handle<engine::Object> Control;
    engine::Handle<engine::Object> StartRayTrans;
    glm::vec2 originalPos{0.0f};
    glm::vec3 originalScale{1.0f};
    bool TouchedFrogPlayer = false;
    bool isJumping = false;
    bool IsOnLeaf = true;
    bool IsCom = false;
    bool fallToWater = false;
    bool hasEat = false;
    bool isTouch = false;
    bool sinking = false;
    std::vector<engine::Handle<MeshLayer>> meshLayers;

    void FrogsInput();
    void JumpTo(glm::vec2 dir);
    void Knock();
    glm::vec2 Up() const;
    // Moves the frog (and its body) at once.
    void Place(glm::vec2 at);
    // Advances a running jump of `time` toward `to`; false once none runs.
    bool Advance(float& time, glm::vec2 from, glm::vec2 to);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine Sink(bool knocked);
    void ReturnToStart();
};

class FrogsCom : public engine::Component {
public:
    engine::Handle<RanaFrogs> frog;
    int level = 0;
    float countdownTimer = 1.0f;
    float currentJumpTime = RanaFrogs::kJumpTime;
    glm::vec2 startPos{0.0f};
    glm::vec2 destination{0.0f};
    void SetDifficulty(int timerJump) { level = timerJump; }

protected:
    void Update() override;
};

class MeshLayer : public engine::Component {
public:
    static constexpr const char* kTag = "Mesh";
    engine::Handle<engine::Object> shadow;
    float degrees = 100.0f;
    int direction = 1;

protected:
    void Awake() override;
    void FixedUpdate() override;
};

class LibeMosa : public engine::Component {
public:
    static constexpr const char* kFlyTag = "FrogsMosca";
    static constexpr const char* kDragonflyTag = "FrogsLibe";
    float duration = 20.0f;

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    float age_ = 0.0f;
};

class LibellulaRandom : public engine::Component {
public:
    std::vector<frogs::Insect> targetLibellula;
    std::vector<glm::vec2> spawnTarget;
    std::function<engine::Object*(engine::World&, engine::Object&, frogs::Insect)> make;
    int count = 0;
    float cooldown = 10.0f;
    float cooldownTimer = 5.0f;

protected:
    void Update() override;
};
