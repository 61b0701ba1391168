#pragma once
// The coin toss panel: how often each face came up since the tool opened, and the
// tutorial button.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class Coin_RouletteController;

class Coin_InGamePanel : public engine::Component {
public:
    engine::Handle<engine::ui::Button> btn_Tutorial;
    engine::Handle<engine::ui::Text> txt_PointFace0;
    engine::Handle<engine::ui::Text> txt_PointFace1;
    engine::Handle<Coin_RouletteController> controller;

    void UpdatePointFace(int pointFace0, int pointFace1);
    void OnClickTutorial();

protected:
    void Start() override;
};
