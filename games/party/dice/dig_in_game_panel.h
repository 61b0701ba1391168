#pragma once
// The dice tool's panel: the sum (0 while dice move), the count ("2D") and the
// tutorial, add and minus buttons.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class DIG_GameController;

class DIG_InGamePanel : public engine::Component {
public:
    engine::Handle<DIG_GameController> controller;
    engine::Handle<engine::ui::Button> btn_Tutorial;
    engine::Handle<engine::ui::Button> btn_Add;
    engine::Handle<engine::ui::Button> btn_Minus;
    engine::Handle<engine::ui::Text> txt_Value;
    engine::Handle<engine::ui::Text> txt_Dice;
    engine::Handle<engine::Object> tutorialPanel;

    void UpdateDice(int count);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
