#pragma once
// The round notices of the in-game bar: a panel in the scoring side's colour
// that nearly stops the match (the caller sets time scale 0.01) until Continue,
// which gives time back and asks for an interstitial.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

class NotiForInterAds : public engine::Component {
public:
    enum class ScoreNotiType { NoScore = 0, HasScore = 1 };

    // Authored, or built here when PlayerRedNoti is not set: the red panel along
    // player 1's bottom half, the blue one turned towards player 2 at the top.
    engine::Handle<engine::Object> PlayerRedNoti;
    engine::Handle<engine::Object> PlayerBlueNoti;
    engine::Handle<engine::ui::Text> RedText;
    engine::Handle<engine::ui::Text> BlueText;
    engine::Handle<engine::ui::Button> ContinueBtnRed;
    engine::Handle<engine::ui::Button> ContinueBtnBlue;
    // The red panel's first child's image, looked up at creation.
    engine::Handle<engine::ui::Image> RedImage;

    // Wired by the shell.
    std::function<void()> playButtonSound;         // SFX Button
    std::function<std::string()> runningGameName;  // the current entry's name
    std::function<glm::u8vec4()> colorP1, colorP2; // the central manager's colours

    // Hides every notice when the hub's OpenHome is raised. `hubAlive` is the
    // hub's liveness: once it is gone the subscription is not touched again.
    void ConnectOpenHome(engine::Event<>& openHome, engine::Handle<engine::Component> hubAlive);

    void ShowRedNoti(bool IsPvP, ScoreNotiType type, int scorePlus);
    void ShowBlueNoti(bool IsPvP, ScoreNotiType type, int scorePlus);
    void DisableAllNoti();
    void ContinueRedOnClick();
    void ContinueBlueOnClick();

    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void Continue(engine::Handle<engine::Object>& panel);
    void Tint(const std::function<glm::u8vec4()>& color);

    engine::Event<>* openHome_ = nullptr;
    engine::Handle<engine::Component> hubAlive_;
};

// Places a Continue button for the kind of match: at PosYPvsP in a two-player
// match, a quarter of the screen height below the centre against the bot.
class ButtonContinueShowing : public engine::Component {
public:
    engine::ui::RectTransform* rectTransform = nullptr;
    float PosYPvsP = 0.0f;
    float posYPvsBot = 0.0f;

    // Wired by the shell: the central manager's PvsP. The screen height in pixels
    // is the interface's screen unless `screenHeight` says otherwise.
    std::function<bool()> isPvsP;
    std::function<int()> screenHeight;

    // The height divided by 4 in whole numbers, negated.
    static float PosYPvsBotFor(int screenHeightPixels) {
        return -static_cast<float>(screenHeightPixels / 4);
    }

    void Awake() override;
    void OnEnable() override;

private:
    int ScreenHeight() const;
};
