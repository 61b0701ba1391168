#pragma once
// Grab the diamond: a diamond in a display case between two hands, guarded by two
// sweeping beams. After a whole 3 to 5 s the beams go out and the case slides
// away; from then the first hand on the diamond wins the round. A hand that
// reaches it while guarded only shakes the table. First to 5 rounds (3 in the
// shorter match) wins. Blue is a second player or a bot that reacts a fixed time
// after the opening, by level.
//
// The controller keeps the round's times itself (guard, opening, pause between
// rounds) and the tweens only present them. While the revive offer is open or
// after the end nothing scores and the bot waits.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>

#include <array>
#include <string>

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

namespace Brimo {

class LightFingerController;

// The bot's reaction after the opening: `diff` ± `diffDelta` / 2.
struct LightFingerCom {
    float diff = 0.0f;
    float diffEasy = 0.25f;
    float diffNormal = 0.15f;
    float diffHard = 0.075f;
    float diffDelta = 0.1f;

    void SetLevel(BotState level);
    // A reaction drawn for one round; never 0 or less.
    float Reaction() const;
};

class LightFingerController : public engine::Component {
public:
    static LightFingerController* Shared;

    static constexpr float kUnit = 100.0f;       // canvas pixels per scene unit
    static constexpr float kReach = 7.0f;        // how far a hand shoots, units
    static constexpr float kHandTime = 0.2f;     // out, and the same back
    static constexpr float kButtonLock = 0.75f;  // a press locks its button
    static constexpr float kCaseSlide = 15.0f;   // units the case moves away
    static constexpr float kOpenTime = 0.2f;     // the case's slide and the fade
    static constexpr float kNextRound = 2.0f;    // pause after a decided round
    static constexpr float kDiamondHalf = 60.0f; // half the diamond's size, px
    static constexpr float kHandHalf = 250.0f;   // half a hand's length, px

    // Scene parts, moved by the controller.
    engine::Handle<engine::ui::RectTransform> teca;      // the display case
    engine::Handle<engine::ui::RectTransform> tecaTable; // the table
    engine::Handle<engine::ui::RectTransform> raggTop;   // the beams
    engine::Handle<engine::ui::RectTransform> raggBot;
    engine::Handle<engine::ui::RectTransform> mano;    // red hand
    engine::Handle<engine::ui::RectTransform> manoBlu; // blue hand
    engine::Handle<engine::ui::RectTransform> diamond;
    engine::Handle<engine::ui::Button> buttonTop;
    engine::Handle<engine::ui::Button> buttonBottom;
    engine::Handle<engine::ui::Image> whiteBGImg;
    std::string redHandTag = "MangoBot";
    std::string blueHandTag = "MangoTop";
    int guardMin = 3;
    int guardMax = 5;

    bool isPrepareGame = false;
    bool isStartGame = false;
    bool isDiamondCatched = false;
    int tecaMoveX = 0;
    int scoreP1 = 0;
    int scoreP2 = 0;
    int scoreMax = 5;
    bool hasBot = false;
    LightFingerCom lightFingerCom;
    glm::vec2 defaultPosTecaTable{0.0f};

    void OnButtonBottomClick();
    void OnButtonTopClick();
    void DoStartGame();
    void StartLightEffect();
    void HideEffectNActiveGame();
    void ResetGame();
    // A hand (by its tag) touched the diamond.
    void Collision(const std::string& handTag);
    void CatchDiamondSuccess(const std::string& handTag);
    void CatchDiamondFailed();
    void DoManoCatch();
    void RevivalPlayerRed();
    bool ended() const { return match_.Ended(); }
    // How far each hand is out from its rest, 0..1 of its reach.
    float HandOut(bool red) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine AnimeTeca();
    engine::Routine WaitAndStartGame(float seconds);
    engine::Routine EnableButtonAfterDelay(engine::Handle<engine::ui::Button> button,
                                           float seconds);
    engine::Routine WaitAndCatchDiamond();
    bool Holding() const;
    void MoveHand(bool red);
    void StopBeams();
    void StopAll();
    bool Touching(bool red) const;

    Brimo::MatchLink match_{"LightFingerController"};
    std::array<bool, 2> touching_{false, false}; // red, blue
    std::array<float, 2> handRest_{0.0f, 0.0f};
};

} // namespace Brimo
