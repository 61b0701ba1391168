#pragma once
// The archery match: rounds of one random target layout and three arrows a bow,
// one point per popped ball, the round's close (every ball hit or both bows out
// of arrows), the continue break between rounds, the end at maxScore and the
// revive offer when the bot gets there first.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>

class Archery;
class ArcheryBot;
class ArcherySpawnTarget;
class ArcheryEffect;
namespace engine::ui {
class Button;
}

class ArcheryController : public engine::Component {
public:
    enum class StateHit { DonAllowHit = 0, AllowHit = 1 };
    static constexpr int kMaxScore = 70;
    static constexpr int kReducedMaxScore = 35;
    static constexpr float kContinueDelay = 0.7f;
    static constexpr float kEndCheckDelay = 0.33f;
    static constexpr float kBreakTimeScale = 0.01f;

    static ArcheryController* Instance();

    engine::Handle<Archery> redArchery;
    engine::Handle<Archery> blueArchery;
    engine::Handle<ArcheryBot> aIArchery;
    engine::Handle<ArcherySpawnTarget> spawnTarget;
    engine::Handle<ArcheryEffect> EffectHit;
    engine::Handle<engine::ui::Button> btnContinue;
    int non_Arrow = 0;
    int ballCounts = 0;
    int ballTargetCounts = 0;
    int _scoreP1 = 0;
    int _scoreP2 = 0;
    int maxScore = kMaxScore;
    bool isPvP = true;
    StateHit stateHit = StateHit::DonAllowHit;
    bool isButtonContinue = false;

    void InitGame();
    void OnEndCountDown();
    void OnStartGame();
    void AddScore(GamePlayer winner);
    void CheckEndRound(Archery& archery);
    void OnEndRound(GamePlayer winner);
    void CheckEndGame();
    void ShowButtonContinue(float time);
    void ResetState();
    void BtnContinueOnClick();
    void RevivalPlayerRed();
    void PlayRandomSoundThrow();
    void PlayRandomSoundHit();
    bool IsAllowHit() const { return stateHit == StateHit::AllowHit; }
    void Set2Player(Archery& red, Archery& blue);
    void EndTimeRound() {}
    void DelayCheck(std::function<void()> action, float time);

    bool continueShowing() const { return continueShowing_; }
    // True once the match refused to start (no target layout to pick).
    bool refused() const { return refused_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OutOfArrows(Archery& bow);
    void BallHit(Archery& bow);
    void CloseRound(float hideTime);
    engine::Routine DelayRoutine(std::function<void()> action, float time);
    engine::Routine ButtonContinue(float time);
    void ShowBarButtons(bool on);

    bool continueShowing_ = false;
    bool roundClosed_ = false;
    bool refused_ = false;
    Brimo::MatchLink match_{"ArcheryController"};
};
