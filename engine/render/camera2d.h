#pragma once
// Orthographic 2D camera math: world units (y up) to screen pixels (origin at the
// bottom-left of the logical screen, y up) and back.
#include "engine/render/types.h"

#include <glm/glm.hpp>

namespace engine::gfx {

class Camera2D {
public:
    glm::vec2 position{0.0f};               // world point at the viewport's centre
    float orthographicSize = 5;             // half the viewport height in world units
    float rotation = 0;                     // degrees counter-clockwise about z
    Rect viewport{0, 0, 1, 1};              // normalised rectangle of the screen
    glm::vec2 screenSize{1080.0f, 1920.0f}; // logical screen in pixels

    Rect PixelRect() const;
    float Aspect() const;
    // World units per screen pixel vertically is 2 * orthographicSize / PixelRect().h.
    float PixelsPerUnit() const;

    // World -> screen as a 2D affine matrix (for Renderer::SetTransform).
    glm::mat3 WorldToScreenMatrix() const;
    glm::mat3 ScreenToWorldMatrix() const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
};

} // namespace engine::gfx
