#pragma once
// Sabre fruit duel: every couple of seconds a fruit or a bomb is put in the
// middle of the table; each player's cut button swings his sabre across it. The
// first blade on a fruit scores; a blade on a bomb stuns its side for a while.
// First to 10 (5) wins. Blue is a second player or a bot that cuts blindly
// after its level's reaction. The code keeps every time (the blade's sweep, the
// stun, the fruit's flight); the drawn swing only shows it. While the revive
// offer or a score notice is open, or once the match is decided, nothing scores,
// no item is drawn and the bot waits.
#include "games/reflex/fruit-duel/fruit_duel_config.h"

#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
namespace ui {
class Button;
}
} // namespace engine

class FruitItem;
class FruitSaberController;

// The items of the table and their cycle.
class ItemController : public engine::Component {
public:
    std::vector<engine::Handle<FruitItem>> listItems;
    float itemSeconds = 2.0f;

    void HideAllItem();
    // The item on show that may still be cut; null when none.
    FruitItem* OnShow() const;
    // One step of the cycle: a random item that is not on show replaces the one
    // that is. False (and nothing changes) when no item is free.
    bool ShowNext();

protected:
    void Start() override;

private:
    engine::Routine EnumFruitShow();
};

class FruitItem : public engine::Component {
public:
    bool isShowing = false;
    bool isCuted = false;
    bool isFruit = true;
    engine::Handle<engine::Object> topSprite;
    engine::Handle<engine::Object> topShadow;
    glm::vec3 originalPos{0.0f};

    void Show();
    void Hide();
    // The picture flies off towards the cutter's rival and the item leaves.
    void CutFruit(bool isRed, float flyTo, float flySeconds, float leaveWait);
    void ResetPos();
    // A bomb hit jolts the item round.
    void Jolt();

private:
    engine::Routine Fly(float toY, float seconds, float wait);
};

class FruitSaberController : public engine::Component {
public:
    bool isPlayerRed = true;
    engine::Handle<engine::Object> blade; // the child "Blade"
    float restDegrees = 70.0f;            // the sabre's angle between cuts
    float sweepSeconds = 0.15f;
    float swingSeconds = 0.35f;
    float stunSeconds = 1.0f;
    bool swinging() const { return swinging_; }

    // The swing; at its sweep the blade meets what is on show.
    void Cut();
    void CutSuccess();
    void CutFail();
    void EndStun();

private:
    engine::Routine Swing();
    engine::Routine Stun();
    void Tint(float shade);
    bool swinging_ = false;
    engine::RoutineId stun_{};
};

namespace Brimo {

class FruitDuelController : public engine::Component {
public:
    static constexpr const char* kCutSound = "cut";
    static constexpr const char* kFailSound = "fail";
    static FruitDuelController* shared() { return shared_.get(); }

    engine::Handle<engine::ui::Button> buttonTop;
    engine::Handle<engine::ui::Button> buttonBottom;
    engine::Handle<FruitSaberController> redController;
    engine::Handle<FruitSaberController> blueController;
    engine::Handle<ItemController> items;
    bool isSpawn = false;
    bool isBlockedRed = false;
    bool isBlockedBlue = false;
    int player1Score = 0;
    int player2OrComScore = 0;
    bool isBot = false;
    int maxScore = 10;
    FruitDuelConfig config;

    void OnButtonBottomClick();
    void OnButtonTopClick();
    // The blade of a side over `item` at the height of its sweep.
    void BladeHit(bool isRed, FruitItem& item);
    void SetScore(bool isPlayer1, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    void SetPvPOrCom();
    // Nothing scores, shows or cuts: the match is decided or over, the revive
    // offer is open, or a score notice has slowed time.
    bool Holding() const;
    bool wired() const { return wired_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Press(bool isRed);
    void SetPvP();
    void SetCom();
    void StopEverything();
    engine::Routine Bot(float reaction);
    engine::Routine ReportLater(GamePlayer player, int points);
    engine::Routine Unlock(engine::Handle<engine::ui::Button> button);
    engine::Routine Finish(bool redWon);

    inline static engine::Handle<FruitDuelController> shared_;
    MatchLink match_{"FruitDuelController"};
    bool wired_ = false;
    bool countOver_ = false;
    bool decided_ = false;
    engine::RoutineId bot_{};
};

} // namespace Brimo
