#pragma once
// The physical pieces of the mancala board: balls with 2D bodies, the pits that
// hold and count them, the stores that spread theirs over a few clusters, the two
// player records that own a side each, and the level record (balls per pit). The
// rules that move balls between them live in MancalaBoard.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Rigidbody2D;
class ParticleSystem;
class SpriteRenderer;
class WorldText;
class Transform;
class Object;
} // namespace engine

enum class MancalaColorHole { Red = 0, Blue = 1 };

class MancalaBall : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> rb;

    engine::Rigidbody2D* body() const { return rb.get(); }
    void ChangeParent(engine::Transform& newParent);

protected:
    void Start() override;
};

// The pull that holds resting balls near a point: within 0.2 a ball stops,
// otherwise it is drawn in and damped.
void PullBall(MancalaBall& ball, glm::vec2 to, float force, float damping);

// One ball cluster inside a store.
class ContainBall : public engine::Component {
public:
    static constexpr float kForce = 2.0f;
    static constexpr float kDamping = 0.8f;
    std::vector<engine::Handle<MancalaBall>> attachedBalls;

    int count() const { return static_cast<int>(attachedBalls.size()); }
    bool Holds(const MancalaBall& ball) const;
    void Remove(const MancalaBall& ball);

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

namespace Games::_82_MANCALA::Script::DataConfig {

enum class LevelEnum { Easy = 0, Normal = 1, Hard = 2 };

struct MancalaDataConfig {
    struct MancalaGameData {
        LevelEnum levelEnum = LevelEnum::Normal;
        int ballPerHole = 4;
    };
    std::vector<MancalaGameData> mancalaGameData;

    // The first entry of that level; null when the record has none.
    const MancalaGameData* GetMancalaGameDataByLevel(LevelEnum level) const;
};

} // namespace Games::_82_MANCALA::Script::DataConfig

namespace Games::_82_MANCALA::Script {

// A pit, and the base of a store.
class MancalaHole : public engine::Component {
public:
    static constexpr float kStopDistance = 0.2f;

    int index = 0; // facing pits of the two sides share it
    engine::Handle<engine::ParticleSystem> captureEffect;
    engine::Handle<engine::SpriteRenderer> border;
    glm::vec4 rimColour{1.0f}; // the rim's colour at rest, which a flash returns to
    engine::Handle<engine::WorldText> ballNumText;
    std::vector<engine::Handle<MancalaBall>> balls;
    // Set while the pit may be played.
    std::function<void(MancalaHole*)> OnHoleClickedEvent;
    engine::Handle<engine::Object> innerPos;  // "InnerPos": the resting balls' parent
    engine::Handle<engine::Object> targetPos; // "TargetPos": the lifted balls' parent
    MancalaColorHole mancalaColorHole = MancalaColorHole::Red;
    MancalaHole* nextHole = nullptr; // the next place in sowing order
    float force = 1.0f;
    float damping = 1.0f;

    virtual bool IsStore() const { return false; }
    int numOfBall() const { return numOfBall_; }
    // On a pit also writes the label.
    void setNumOfBall(int n);

    void OnHoleClicked();
    bool Playable() const { return static_cast<bool>(OnHoleClickedEvent); }
    // Shows exactly `count` of the placed balls; the others leave play.
    void SetUpData(int count);
    void GetObjectIfNull();
    void DisableOneBall();
    void PlayAnimAndSoundCaptureBall();
    bool Holds(const MancalaBall& ball) const;

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    int numOfBall_ = 0;
};

// A store: no label; its content is the player's score.
class MancalaBigHole : public MancalaHole {
public:
    static constexpr int kDefaultCap = 5;

    engine::Handle<engine::ParticleSystem> _freeMoveEffect;
    std::vector<engine::Handle<ContainBall>> containBall;
    int canContainBall = kDefaultCap;

    bool IsStore() const override { return true; }
    ContainBall* MinContainBall() const;
    ContainBall* MaxContainBall() const;
    ContainBall* NearestMinContainBall(const ContainBall& from) const;
    // Every ball the store holds, over all clusters.
    int Held() const;

    engine::Routine ContinueTurnAnimation();
    engine::Routine DivideBall();

protected:
    void OnTriggerStay2D(engine::Collider2D&) override {}
    void OnTriggerExit2D(engine::Collider2D&) override {}
};

// One side: its six pits and its store.
class MancalaPlayer : public engine::Component {
public:
    static constexpr float kCaptureFlight = 0.75f;

    std::vector<MancalaHole*> holes; // the six pits, in sowing order
    engine::Handle<MancalaBigHole> bigHole;
    MancalaColorHole mancalaColorHole = MancalaColorHole::Red;
    std::function<void(int, bool)> OnScoreChangedEvent; // points, isRed
    float damping = 1.0f;
    float force = 1.0f;
    engine::Tween captureBallTween;

    void SetUpData(std::vector<MancalaHole*> mancalaHoles, int count);
    MancalaHole* GetHoleByIndex(int index) const;
    int BallsInPits() const;

    void CaptureAllBallInHole(MancalaHole& hole, float duration);
    engine::Routine CaptureBall(MancalaHole* holeOpposite, MancalaHole* lastHole);
    engine::Routine ContinueTurn();
    engine::Routine CaptureAllBallToBigHole();
};

} // namespace Games::_82_MANCALA::Script

// Plays a named sound of the game's table, when there is one.
void MancalaSound(std::string_view name);
