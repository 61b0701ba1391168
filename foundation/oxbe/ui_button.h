#pragma once
// An interface button with extra pointer events: pressed, released after a
// click (once, on the first frame the finger is up) and held (every frame).
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Oxbe::UI {

class Button : public engine::ui::Button {
public:
    bool isPointerDown = false;
    bool isClicked = false;
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;
    engine::Event<> onPointerHover;

    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;
    void OnPointerClick(const engine::ui::PointerEventData& e) override;
    void Update() override;
};

} // namespace Oxbe::UI
