#pragma once
// Shared helpers for the drawing tests: an offscreen renderer and pixel probes
// in logical coordinates.
#include "engine/render/renderer.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine::gfx::testing {

inline std::unique_ptr<Renderer> Offscreen(int w, int h, glm::vec2 logical) {
    RendererOptions o;
    o.logicalSize = logical;
    auto r = Renderer::CreateOffscreen(w, h, o);
    EXPECT_TRUE(r);
    return r;
}

// Colour of the output pixel under a logical point.
inline glm::vec4 Probe(const Image& img, const Renderer& r, glm::vec2 logical) {
    glm::vec2 p = r.LogicalToOutput(logical);
    return img.At(static_cast<int>(p.x), static_cast<int>(p.y));
}

inline bool Close(glm::vec4 a, glm::vec4 b, float tol = 0.06f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec4(tol)));
}

inline ::testing::AssertionResult ColourNear(glm::vec4 got, glm::vec4 want, float tol = 0.06f) {
    if (Close(got, want, tol))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") want ("
           << want.r << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

} // namespace engine::gfx::testing
