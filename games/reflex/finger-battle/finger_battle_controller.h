#pragma once
// Finger battle: two bars that always fill the screen between them; each press on
// one's own half grows one's bar by `Percent` and shrinks the other's, and the
// first bar at full height wins. Blue is a second player or a bot pressing at its
// level's pace. Presses move the bars from the start, but nothing is won before
// the count ends; once the match has ended, or while the revive offer is open,
// presses and the bot wait.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace engine {
class Object;
namespace ui {
class Button;
class RectTransform;
} // namespace ui
} // namespace engine

namespace Brimo {

class FingerBattleController : public engine::Component {
public:
    static constexpr const char* kPressSound = "Btn";
    static constexpr float kReviveWait = 3.0f;

    float Percent = 0.05f;
    float percentRevive = 0.0f;
    engine::Handle<engine::ui::RectTransform> Red;
    engine::Handle<engine::ui::RectTransform> Blue;
    glm::vec3 defaultScaleRed{1.0f};
    glm::vec3 defaultScaleBlue{1.0f};
    engine::Handle<engine::ui::Button> btn_Red;
    engine::Handle<engine::ui::Button> btn_Blue;
    // The halves a player presses on.
    engine::Handle<engine::ui::Button> pressRed;
    engine::Handle<engine::ui::Button> pressBlue;
    engine::Handle<engine::Object> StartPanel;
    std::array<float, 3> botSeconds{1.0f, 0.5f, 0.1f}; // Easy, Normal, Hard
    float speedBot = 1.0f;
    bool isComPlaying = false;

    void OnPress(bool isRed);
    void OnClickPlay(engine::ui::Button* btn);
    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void OnEndCountdown();
    void RevivalPlayerRed();
    // Bot stages 1 to 3 (Easy to Hard); other values change nothing.
    void SetBot(int botStage);
    float RedHeight() const;
    float BlueHeight() const;
    bool ended() const { return match_.Ended(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BotPlay();
    engine::Routine EnumRevivalPlayerRed();
    bool Holding() const;
    void CheckWin();
    void SetHeights(float red, float blue);

    Brimo::MatchLink match_{"FingerBattleController"};
    bool countOver_ = false;
    std::optional<int> sleepBefore_;
};

} // namespace Brimo
