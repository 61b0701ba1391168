/*
 * Builds a hidden button on its own canvas under the game's root. The two-sided form splits the
 * button into halves and gives each a copy of the word. No click handler is attached here, so the
 * caller adds one and activates the object when the break begins.
 */
#include "games/common/continue_button.h"

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <utility>

namespace games {

engine::ui::Button* ContinueButton(engine::World& world, engine::Object& root,
                                   std::string canvasName, std::string buttonName, bool bothSides) {
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, std::move(canvasName), 5, &root);
    const glm::vec2 size = bothSides ? glm::vec2(560.0f, 300.0f) : glm::vec2(560.0f, 170.0f);
    engine::ui::Button* b = engine::ui::MakeButton(canvas, std::move(buttonName), "CONTINUE", size,
                                                   {0.98f, 0.62f, 0.16f, 1.0f});
    if (auto* rt = b->GetComponent<engine::ui::RectTransform>())
        rt->anchoredPosition = {0.0f, bothSides ? 0.0f : -420.0f};
    if (bothSides)
        if (auto* word = b->GetComponentInChildren<engine::ui::Text>(true)) {
            engine::ui::RectTransform& bottom = engine::ui::RectOf(word->object());
            // Stretch comes first because it sets both anchors; lowering the top one to 0.5
            // afterwards keeps this word in the lower half.
            bottom.Stretch();
            bottom.anchorMax.y = 0.5f;
            // Text, font size and colour are copied from the first word, so both players read the
            // same label.
            engine::ui::Text* top = engine::ui::MakeText(b->object(), "TextTop", word->text,
                                                         word->fontSize, word->color);
            engine::ui::RectTransform& upper = engine::ui::RectOf(top->object());
            upper.Stretch();
            upper.anchorMin.y = 0.5f;
            top->object().transform().setLocalEulerAngles({0.0f, 0.0f, 180.0f});
        }
    // Hidden last, once the labels have been found and laid out.
    b->object().SetActive(false);
    return b;
}

} // namespace games
