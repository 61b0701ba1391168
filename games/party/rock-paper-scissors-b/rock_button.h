#pragma once
// A choice row of the quick duel and its items. A press on item i while the turn
// count runs highlights it and sets the row's hand's choice; the presses are bound
// once, when the row starts.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <vector>

namespace engine {
class Animator;
class Object;
namespace ui {
class Button;
class Graphic;
} // namespace ui
} // namespace engine

class HandController;

class RockButtonITem : public engine::Component {
public:
    static constexpr float kOffAlpha = 0.4f;

    engine::Handle<engine::Object> active;
    engine::Handle<engine::Object> noPress;
    engine::Handle<engine::ui::Graphic> icon;
    engine::Handle<engine::Object> shape;
    engine::Handle<engine::Object> shape1;
    engine::Handle<engine::Animator> Anim;

    void Select();
    void TurnOff();
    void ResetState();
    void NonChosse() { ChangeAlphaColor(kOffAlpha); }
    void ChangeAlphaColor(float alpha);
    void ShowShapes(bool on);
};

class RockButtonController : public engine::Component {
public:
    // Index = choice.
    std::vector<engine::Handle<engine::ui::Button>> buttons;
    std::vector<engine::Handle<RockButtonITem>> items;
    engine::Handle<HandController> hand;

    void AddListener();
    void ChangeButtonState(int index);
    void ShowResult(int index);
    void ResetState();

protected:
    void Start() override;

private:
    void Press(int index);
    std::vector<engine::Connection> presses_;
};
