#pragma once
// The device back key (Escape on a keyboard): it presses the back or close button
// of the panel on top, and in a match with no panel open it presses the pause
// button, so a second press resumes.
#include "engine/core/component.h"

#include <string_view>

namespace engine::ui {
class Button;
}

namespace Brimo {

class BackKey : public engine::Component {
public:
    // The buttons the back key may press, by object name.
    static bool IsBackButtonName(std::string_view name);
    // What one press does; false when nothing on screen answers it.
    bool Press();

protected:
    void Update() override;

private:
    // Shown, interactable and not covered by anything drawn above it.
    static bool Reachable(const engine::ui::Button& button);
};

} // namespace Brimo
