#pragma once
// A player's hold button: the first finger down on it is the press, the last
// finger up the release, so a second finger neither presses twice nor lets go
// early. The scene binds onDown / onUp to the gameplay's handlers.
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"

#include <vector>

class TTBHoldButton : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler {
public:
    engine::Event<> onDown;
    engine::Event<> onUp;

    bool isHeld() const { return !fingers_.empty(); }

    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;

protected:
    // A hidden button keeps no finger: the next press is a fresh one.
    void OnDisable() override;

private:
    std::vector<int> fingers_;
};
