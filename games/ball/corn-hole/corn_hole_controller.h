#pragma once
// The corn-hole match: the two players' trays, the turn cycle (camera move, bag
// call, throw, landing, turn switch), the scores 3 / 1 / -1 held within 0 and
// 10 (5 in the shorter match), the break panel every second switch, the end when
// both trays are empty and the revive offer against the bot.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/vec2.hpp>

class CornHolePlayer;
class CornHoleCamera;
class CornHoleBag;
class CornHoleDragArea;

namespace engine {
class Collider2D;
class Transform;
namespace ui {
class Button;
}
} // namespace engine

enum class StateControlBag { NotAllow = 0, Allow = 1 };

class CornHoleGameController : public engine::Component {
public:
    static constexpr int kMaxScore = 10;
    static constexpr int kReducedMaxScore = 5;
    static constexpr int kSwitchesPerBreak = 2;
    static constexpr float kBreakTimeScale = 0.01f;
    static constexpr float kEffectSeconds = 1.0f;

    static CornHoleGameController* Instance() { return instance_.get(); }

    // Authored.
    engine::Handle<CornHolePlayer> RedPlayer, BluePlayer;
    engine::Handle<CornHoleCamera> cornHoleCamera;
    engine::Handle<engine::Object> BagLaunchPoint, BagHolePoint;
    engine::Handle<CornHoleDragArea> DragArea;
    engine::Handle<engine::Collider2D> HoleCollider, BoardCollider;
    engine::Handle<engine::Object> RedScoreEffect, BlueScoreEffect;
    engine::Handle<engine::Object> PauseForInterPanel;
    engine::Handle<engine::ui::Button> ButtonContinue;
    float rangeInHole = 1.0f;

    // State.
    GamePlayer PlayerTurn = GamePlayer::None;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxScore = kMaxScore;
    engine::Handle<CornHoleBag> CurrentBag;
    int currentSortingOrderBag = 50;
    StateControlBag stateControlBag = StateControlBag::NotAllow;
    float minXCheckInHole = 0, maxXCheckInHole = 0, minYCheckInHole = 0, maxYCheckInHole = 0;
    int step = 0;

    engine::Event<> OnStartingGame, OnSetUp, OnBotThrow, OnCheckOutSide;
    engine::Event<GamePlayer> OnChangeTurn;

    // Used by the bag.
    void UpdateScore(GamePlayer side, int scorePlus, bool isNoti);
    void ShowEffectInHole(GamePlayer side);
    void OnSpriteBagSortingOrderHasThrowed(CornHoleBag& bag);
    void SwitchTurn();
    bool IsBagInHole(glm::vec2 position) const;
    void SetBagControlState(StateControlBag s) { stateControlBag = s; }
    StateControlBag GetBagControlState() const { return stateControlBag; }

    CornHolePlayer* PlayerOf(GamePlayer side) const;
    bool BothTraysEmpty() const;
    bool BreakShowing() const;
    void OnClickContinue();
    // The revive handler: blue back to 0 and both trays filled anew.
    void RevivalPlayerRed();
    const Brimo::MatchLink& match() const { return match_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetUp();
    void StartGame();
    void ChangeTurn(GamePlayer side);
    void CheckWinLose();
    void HideBreak();

    Brimo::MatchLink match_{"CornHoleGameController"};
    bool cameraSetUp_ = false;
    inline static engine::Handle<CornHoleGameController> instance_;
};
