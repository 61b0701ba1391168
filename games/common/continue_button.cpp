#include "games/common/continue_button.h"

#include "engine/core/object.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <utility>

namespace games {

engine::ui::Button* ContinueButton(engine::World& world, engine::Object& root,
                                   std::string canvasName, std::string buttonName) {
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, std::move(canvasName), 5, &root);
    engine::ui::Button* b = engine::ui::MakeButton(canvas, std::move(buttonName), "CONTINUE",
                                                   {560.0f, 170.0f}, {0.98f, 0.62f, 0.16f, 1.0f});
    if (auto* rt = b->GetComponent<engine::ui::RectTransform>())
        rt->anchoredPosition = {0.0f, -420.0f};
    b->object().SetActive(false);
    return b;
}

} // namespace games
