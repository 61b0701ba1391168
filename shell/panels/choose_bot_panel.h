#pragma once
// The bot's strength: a slider from Easy through Normal to Hard whose colour,
// label and icon follow the value, over a slowly scrolling pattern of the icon.
// ChooseBotPanel starts the match; ChooseBotTourPanel only sets the strength for
// a tournament against the bot.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine::ui

namespace Brimo {

class UIManagerBrimo;

// value x maxStateBot truncated: below 0.5 Easy, 0.5 up to below 1 Normal, 1 Hard.
BotState StrengthForSliderValue(float value);
// The slider position that selects a strength (0, 0.5, 1).
float SliderValueFor(BotState state);

// The scrolling pattern behind the bot panels.
class IconBG : public engine::Component {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::RectTransform> pattern;
    std::vector<engine::Handle<engine::ui::Image>> tiles;
    float tileSize = 270.0f;
    float OffsetXDefault = 0.0f, OffsetYDefault = 0.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    float speed = 0.03f;

    // Builds the pattern (and the icon) under `parent`.
    static IconBG* Make(engine::Object& parent);
    void ChangeSpriteIcon(const engine::ui::Sprite& sprite);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyOffset(float x, float y);
};

class ChooseBotPanelBase : public engine::Component {
public:
    engine::Handle<engine::ui::Slider> stateBotScrollbar;
    engine::Handle<engine::ui::Button> playBtn, backBtn;
    engine::Handle<IconBG> iconBG;
    engine::Handle<engine::ui::Image> icon, handle_Child, fill, playImg;
    engine::Handle<engine::ui::Text> stateText;
    std::string easyStr = "Easy", normalStr = "Normal", hardStr = "Hard";
    // Positions the slider rests on (one per strength), so a finger can reach Hard
    // at the end of the track; 0 leaves the slider continuous.
    int steps = 3;
    std::array<engine::ui::Sprite, 3> sprites;
    // Colour over the slider range, through these stops at 0, 0.5 and 1.
    std::array<glm::vec4, 3> gradient{glm::vec4{0.17f, 0.72f, 0.40f, 1.0f},
                                      glm::vec4{1.00f, 0.60f, 0.12f, 1.0f},
                                      glm::vec4{0.90f, 0.20f, 0.25f, 1.0f}};

    // Every change of the slider.
    void OnChangeValue(float value);
    // The gradient at `t`, rounded to 8 bits per channel.
    glm::vec4 GradientAt(float t) const;
    // Shows the panel with the slider on the strength that will be played.
    void Open();
    void Close();

protected:
    explicit ChooseBotPanelBase(std::string title) : title_(std::move(title)) {}
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void OnPlay() = 0;
    virtual void OnBack() = 0;
    virtual void Subscribe(UIManagerBrimo& hub) = 0;

    engine::Handle<UIManagerBrimo> hub_;

private:
    void Build();
    void ShowStrength(float value);
    std::string title_;
};

class ChooseBotPanel : public ChooseBotPanelBase {
public:
    ChooseBotPanel() : ChooseBotPanelBase("BOT") {}
    void OnClick_Play_Btn() { OnPlay(); }

protected:
    void OnPlay() override;
    void OnBack() override;
    void Subscribe(UIManagerBrimo& hub) override;
};

class ChooseBotTourPanel : public ChooseBotPanelBase {
public:
    ChooseBotTourPanel() : ChooseBotPanelBase("TOURNAMENT") {}

protected:
    void OnPlay() override;
    void OnBack() override;
    void Subscribe(UIManagerBrimo& hub) override;
};

} // namespace Brimo
