#pragma once
// The 3D crocodile dentist on the turn duel: a modelled head whose teeth are
// touched in turn; one tooth is dead, and touching it closes the jaw and loses.
// A safe tooth turns green, passes the turn after 0.5 s and goes 2 s later.
#include "games/party/shared/turn_duel.h"

#include <vector>

namespace engine {
class BoxCollider;
class MeshRenderer;
} // namespace engine
class TeethTrigger;

namespace Brimo {

class CrodileDentistSystem : public TurnDuelSystem {
public:
    static constexpr float kBotWait = 1.5f;

    std::vector<engine::Handle<TeethTrigger>> TeethTriggers; // still in play
    engine::Handle<engine::Object> HeadAnimator;             // the upper jaw's hinge
    float openAngle = 150.0f;                                // degrees about x when open
    float jawTime = 0.4f;

    void SetJaw(bool open);
    void Remove(const TeethTrigger& tooth);
    int DeadIndex() const;

protected:
    void Start() override;
    void StartBot() override;

private:
    engine::Routine WaitCOMPlay();
};

class CrodileDentistGameManager : public TurnDuelManager {
protected:
    void Opening() override;
};

} // namespace Brimo

class CrodileDentistCOM : public TurnDuelBot {
public:
    void ComPlay();
};

class TeethTrigger : public engine::Component {
public:
    static constexpr float kTurnDelay = 0.5f;
    static constexpr float kGoneDelay = 2.0f;
    static constexpr float kCloseDelay = 1.0f;
    static constexpr float kEndDelay = 1.0f;

    bool IsDead = false;
    bool canTouch = true;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::MeshRenderer> look;
    glm::vec4 trueM{0.3f, 0.85f, 0.4f, 1.0f};  // after a safe touch
    glm::vec4 falseM{0.95f, 0.1f, 0.1f, 1.0f}; // after the dead one
    engine::Handle<Brimo::CrodileDentistSystem> CrodileDentistSystem;

    // The press, by touch or bot; nothing below the pause's time scale.
    void OnDetectTeeth();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEDisable();
    engine::Routine winDelay();
};
