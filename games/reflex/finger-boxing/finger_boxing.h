#pragma once
// Finger boxing: two boxers face each other across the screen, red at the bottom
// and blue at the top. Each player has four buttons: step left, step right and a
// punch with either fist. A fist that reaches the other's head scores a point and
// pulls both of the puncher's fists back. First to 10 (5) wins; when the 30 s
// round clock runs out the leader wins and equal points draw. No revive. The
// geometry of the hits is kept in code, in canvas units; the interface shows it.
// At the end every routine stops; while a notice slows time no hit counts.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>

namespace engine {
class Object;
namespace ui {
class Text;
class RectTransform;
} // namespace ui
} // namespace engine
class FOTC_Player;
class FOTC_ComPlayer;

// A box in canvas units.
struct FOTC_Box {
    glm::vec2 min{0.0f}, max{0.0f};
    bool Overlaps(const FOTC_Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// One fist: its height grows to punch and shrinks back.
class FOTC_Hands : public engine::Component {
public:
    static constexpr float kReach = 600.0f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr float kRecoilSeconds = 0.05f;
    glm::vec2 initialSize{90.0f, 110.0f};
    float height = 110.0f;
    bool isLeft = true;
    engine::Handle<FOTC_Player> owner;
    bool onHead = false, onFist = false; // touching the other boxer's, last frame

    // A punch, unless one is under way; a running recoil gives way to it.
    void ChangesHandWidth(float duration);
    void RecoilHand(float duration);
    bool Punching() const { return mode_ == Mode::Punch; }
    void Freeze() { mode_ = Mode::Rest; }
    FOTC_Box Box() const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    enum class Mode { Rest, Punch, Recoil };
    Mode mode_ = Mode::Rest;
    float from_ = 0.0f, to_ = 0.0f, duration_ = 0.0f, t_ = 0.0f;
};

// One boxer; it stands at `x` and steps towards `targetX`.
class FOTC_Player : public engine::Component {
public:
    enum class ResType { left = 0, right = 1, leftFist = 2, rightFist = 3 };
    static constexpr float kStep = 25.0f;
    engine::Handle<FOTC_Hands> HandLeft, HandRight;
    float y = -400.0f;
    float side = 1.0f; // +1 red (punches up), -1 blue (punches down)
    float border = 300.0f;
    float headRadius = 100.0f;
    float fistX = 130.0f;
    float fistBase = 70.0f;
    float x = 0.0f;
    float targetX = 0.0f;
    int point = 0;
    bool stopped = false;

    virtual void ShowResult(ResType res);
    void ChangesPlayerPosititon(int res, float winRate = 0.0f);
    void UpdateScore() { ++point; }
    int GetPoint() const { return point; }
    void DoRecoil();
    FOTC_Box Head() const;
    glm::vec2 FistBase(bool left) const;

protected:
    void Update() override;
    void LateUpdate() override;
    void Follow(float dt);
};

// The bot, boxing as blue.
class FOTC_ComPlayer : public FOTC_Player {
public:
    static constexpr float kTryEvery = 0.7f;
    static constexpr float kFirstTryPerRate = 1.0f / 6.6f;
    static constexpr float kKeepAway = 85.0f;
    static constexpr float kApproach = 35.0f;
    engine::Handle<FOTC_Player> PlayerPos;
    ResType randomValue = ResType::leftFist;
    float winRate = 30.0f;
    int tries = 0; // attempts made while play ran

    void StartBot(float rate);
    void ShowComResult();
    void ChangesComPos();

protected:
    void Update() override;

private:
    engine::Routine Loop();
    bool started_ = false;
};

// One on-screen button of a boxer, taken at the press's down.
class FOTC_Buttons : public engine::Component {
public:
    FOTC_Player::ResType resType = FOTC_Player::ResType::left;
    engine::Handle<FOTC_Player> player;
    void OnButtonClick();

protected:
    void LateUpdate() override;

private:
    float pressed_ = 0.0f; // the press animation's time left
};

namespace Brimo {

class FOTC_GameController : public engine::Component {
public:
    static FOTC_GameController* Instance() { return instance_.get(); }
    // Easy, Normal, Hard; any other level plays Easy.
    static constexpr std::array<float, 3> kWinRates{30.0f, 20.0f, 13.0f};
    static constexpr float kRecoilOnHit = 0.1f;
    engine::Handle<FOTC_ComPlayer> Computer;
    engine::Handle<FOTC_Player> P1, P2;
    engine::Handle<engine::Object> P2Object, ComputerObject, P2Buttons;
    engine::Handle<engine::ui::Text> myText;
    engine::Handle<engine::Object> winParticle;
    int WinScore = 10;
    float winRate = 30.0f;
    float countdownTime = 30.0f;
    bool leftButtonClicked = false, rightButtonClicked = false;

    // The winner now, or None.
    GamePlayer CheckWinnerOfGame() const;
    bool ClockOver() const { return clockOver_; }
    float TimeLeft() const { return timeLeft_; }
    bool Holding() const;
    void OnHeadHit(FOTC_Player& puncher, const FOTC_Player& target);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetPvPOrCom();
    void StartRound();
    void CheckHits();
    void EndGame(GamePlayer winner);
    void StopEverything();
    void Report(GamePlayer p, int point);

    inline static engine::Handle<FOTC_GameController> instance_;
    MatchLink match_{"FOTC_GameController"};
    bool running_ = false;
    bool clockOver_ = false;
    bool stopped_ = false;
    float timeLeft_ = 30.0f;
    float flash_ = 0.0f;
};

} // namespace Brimo

// Repeats `onLongPress` at once and every 0.05 s while held.
class LongPressButton : public engine::Component {
public:
    static constexpr float kRepeat = 0.05f;
    std::function<void()> onLongPress;
    void PressDown();
    void PressUp();

private:
    engine::Routine Repeat();
    engine::RoutineId running_{};
    bool held_ = false;
};
