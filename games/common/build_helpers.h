#pragma once
// Small builders the game templates share: a positioned child object and a tinted
// sprite, on a new child or on an object of its own.
#include "engine/render/sprite2d.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class World;
class Object;
class SpriteRenderer;
class LineRenderer;
} // namespace engine

namespace games {

// A child of `parent` at a local position, turned by `degrees` about z.
engine::Object* Child(engine::World& world, engine::Object& parent, std::string name,
                      glm::vec2 position = {0.0f, 0.0f}, float degrees = 0.0f);

// A child carrying a sprite of `size` world units, tinted, at a sorting order.
engine::SpriteRenderer* Sprite(engine::World& world, engine::Object& parent, std::string name,
                               glm::vec2 position, glm::vec2 size, engine::Sprite2D sprite,
                               glm::vec4 colour, int order);
// The same in the parent's own world.
engine::SpriteRenderer* Sprite(engine::Object& parent, std::string name, glm::vec2 position,
                               glm::vec2 size, engine::Sprite2D sprite, glm::vec4 colour,
                               int order);

// The sprite drawn by `object` itself.
engine::SpriteRenderer* Draw(engine::Object& object, engine::Sprite2D sprite, glm::vec2 size,
                             glm::vec4 colour, int order);

// A hidden line on a new child, `width` wide at its start, narrowing and fading
// toward its end: the pull and aim lines of the flick games.
engine::LineRenderer* AimLine(engine::World& world, engine::Object& parent, std::string name,
                              glm::vec4 colour, float width, int order);

} // namespace games
