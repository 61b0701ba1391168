/*
 * Builds child objects and puts renderers on them. Child is the base step: Sprite calls it and
 * passes the new object to Draw, while AimLine calls it and sets up a line renderer itself. Each
 * function returns what it made, so the caller can adjust it further.
 */
#include "games/common/build_helpers.h"

#include "games/common/tints.h"

#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace games {

engine::Object* Child(engine::World& world, engine::Object& parent, std::string name,
                      glm::vec2 position, float degrees) {
    engine::Object* o = world.CreateObject(std::move(name), &parent);
    o->transform().setLocalPosition({position, 0.0f});
    // Without a turn the rotation is left as the new object has it.
    if (degrees != 0.0f)
        o->transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
    return o;
}

engine::SpriteRenderer* Sprite(engine::World& world, engine::Object& parent, std::string name,
                               glm::vec2 position, glm::vec2 size, engine::Sprite2D sprite,
                               glm::vec4 colour, int order) {
    return Draw(*Child(world, parent, std::move(name), position), std::move(sprite), size, colour,
                order);
}

engine::SpriteRenderer* Sprite(engine::Object& parent, std::string name, glm::vec2 position,
                               glm::vec2 size, engine::Sprite2D sprite, glm::vec4 colour,
                               int order) {
    // Forwards to the overload above with the parent's world, so both give the same result.
    return Sprite(parent.world(), parent, std::move(name), position, size, std::move(sprite),
                  colour, order);
}

engine::SpriteRenderer* Draw(engine::Object& object, engine::Sprite2D sprite, glm::vec2 size,
                             glm::vec4 colour, int order) {
    // This adds a renderer without looking for an existing one, so call it once per object.
    auto* r = object.AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->size = size;
    r->color = colour;
    r->sortingOrder = order;
    return r;
}

engine::LineRenderer* AimLine(engine::World& world, engine::Object& parent, std::string name,
                              glm::vec4 colour, float width, int order) {
    engine::Object* o = Child(world, parent, std::move(name));
    auto* line = o->AddComponent<engine::LineRenderer>();
    line->startWidth = width;
    // A width of 0.2 at the start ends at 0.12.
    line->endWidth = width * 0.6f;
    line->startColor = colour;
    line->endColor = Alpha(colour, 0.3f);
    line->sortingOrder = order;
    // The line has only its look so far; the caller sets its points and enables it when there is
    // something to show.
    line->setEnabled(false);
    return line;
}

} // namespace games
