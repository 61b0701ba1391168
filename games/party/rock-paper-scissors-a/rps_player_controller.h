#pragma once
// One side of the simultaneous duel: its pick of the turn, its hand pictures and
// animator, and its row of buttons. The bot (`RPS_ComputerController`) has the
// same hand and a hidden row; it draws its pick from red's final pick when the
// count runs out.
#include "games/common/sign_parts.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <array>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Object;
class SpriteRenderer;
} // namespace engine

class RPS_ButtonController;

class RPS_PlayerController : public engine::Component {
public:
    enum ResType { Sicrios = 0, Rock = 1, Paper = 2, None = 3 };
    static constexpr int kRestOrder = -10;
    static constexpr int kWinOrder = -5;
    static constexpr float kIdleDelay = 0.5f;
    static constexpr float kWinSoundDelay = 0.5f;

    ResType Result = None;
    // The pictures of scissors, rock, paper and no pick, at their ResType.
    std::array<engine::Handle<engine::Object>, 4> HandSprites;
    engine::Handle<RPS_ButtonController> ButtonBar;
    engine::Handle<engine::Animator> Anim;

    virtual void resetHand();
    virtual void showResult();

    // A press on the row's button of sign `res`; ignored while the row is locked.
    void changeResult(int res);
    void changeSprite(ResType res);
    void ChangeSortingLayer(int order);
    void EnableChoose();
    void DisableChoose();
    void HideButton();
    void PlayWinAnim();
    ResType GetResult() const { return Result; }
    void PlayIdelAnim();
    void PlayWinSound(ResType res);

protected:
    void Start() override;

private:
    engine::Routine IdleAnim();
    engine::Routine WinSound(ResType res);

    games::HandLayers layers_;
};

class RPS_ComputerController : public RPS_PlayerController {
public:
    float winRate = 0.0f;
    engine::Handle<RPS_PlayerController> competitor;

    // Beats the competitor's pick with `winRate`, loses to it or draws with equal
    // shares of the rest; a uniform sign when the competitor picked nothing.
    ResType RandomResult() const;
    void SetWinRate(float rate) { winRate = rate; }
};
