#pragma once
// The spinning bottle tool: opens in play, shows its tutorial card on request and
// leaves for the spin-wheel section through its back button (the in-game bar
// shows no exit for this tool).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Button;
}

class SB_SpinBottleController : public engine::Component {
public:
    engine::Handle<engine::Object> tutorialPanel;
    engine::Handle<engine::ui::Button> tutorialButton;
    engine::Handle<engine::ui::Button> backButton;

    void ShowTutorial();

protected:
    void Awake() override;
    void Start() override;
};
