#pragma once
// The tool's exit button, with a confirm panel that nothing opens by itself.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine

class UIHome : public engine::Component {
public:
    engine::Handle<engine::ui::Button> ExitButton, ExitConfirmYesBtn, ExitConfirmNoBtn;
    engine::Handle<engine::Object> ExitConfirmPanel;

    void ExitButtonOnclick();
    void ExitConfirmYesBtnOnclick() { ExitButtonOnclick(); }
    void ExitConfirmNoBtnOnclick();

    void Awake() override;
};
