#pragma once
// One pick button of a rock-paper-scissors row and the row of three. A button
// shows its sign's name (the icon) and two overlays: "Active" (picked) and
// "NoPress" (nothing was picked); its states only change how it looks, while its
// interactable flag is the row's lock.
#include "engine/core/component.h"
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

class RPS_Button : public engine::Component {
public:
    int type = 0; // the sign it picks
    engine::Handle<engine::Object> Active;
    engine::Handle<engine::Object> NoPress;
    engine::Handle<engine::Object> Icon;
    engine::Handle<engine::ui::Graphic> iconImage;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::Animator> Anim;
    float alphaActive = 1.0f;
    float alphaDeacitve = 0.4f;

    void setInitialState();
    void setSelectState();
    void setUnselectState();
    void SetNonSelectState();
    void DisableButton();
    void EnableButton();
    bool isLock() const;
    void PlayClickSound();

private:
    void IconAlpha(float alpha);
};

class RPS_ButtonController : public engine::Component {
public:
    // The row's buttons, in the order of their children.
    std::vector<engine::Handle<RPS_Button>> Buttons;

    void ResetButtonListState();
    void DisableButtonListState();
    void EnableButtonListState();
    // True when no button of the row takes a press.
    bool isLock() const;
    void ChangeButtonListStateOnSelection(int res);
    void showButtonResultListState(int res);
    void HideButton();
};
