/*
 * Makes a ui image and then sets its rect, with touches turned off so that it cannot block
 * controls lying under it.
 */
#include "games/common/canvas_image.h"

#include "engine/ui/make.h"

namespace games {

engine::ui::Image* CanvasImage(engine::Object& parent, const char* name, engine::ui::Sprite sprite,
                               glm::vec4 colour, glm::vec2 size, glm::vec2 at) {
    engine::ui::Image* img = engine::ui::MakeImage(parent, name, std::move(sprite), colour);
    img->raycastTarget = false;
    auto& rect = engine::ui::RectOf(img->object());
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return img;
}

} // namespace games
