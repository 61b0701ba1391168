#pragma once
// One row of the label editor: a text input and, from the third row on, a clear
// button. `index` is the row's position in the list.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Button;
class InputField;
} // namespace engine::ui

class SPW_ItemResult : public engine::Component {
public:
    engine::Handle<engine::ui::Button> btnClear;
    engine::Handle<engine::ui::InputField> inputField;
    int index = 0;
};
