#pragma once
// A flat surface that can be painted: a rectangle of `size` units centred on its
// object in the object's x-y plane, backed by a CPU mask of resolution texels,
// each holding a palette colour index (0 = unpainted, drawn transparent). It is
// drawn as a texture over whatever lies under it (a floor sprite or mesh). The
// count of texels per colour is kept up to date as texels change, so a
// ColorCounter can read shares every frame for free.
#include "engine/render/image.h"
#include "engine/render/scene_renderer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class BrushShape { Circle, Square };

class PaintableSurface : public Renderer2D {
public:
    static constexpr int kMaxColors = 255;
    static constexpr int kMaxResolution = 4096;

    explicit PaintableSurface(glm::ivec2 resolution = {256, 256});

    glm::vec2 size{1.0f};
    float opacity = 1; // multiplies the painted colours when drawn

    // Clears the mask; sizes outside 1..kMaxResolution are clamped with a log line.
    void Resize(glm::ivec2 resolution);
    glm::ivec2 resolution() const { return {mask_.width, mask_.height}; }

    // Palette: index of a colour, added when new (-1 when the palette is full).
    int AddColor(glm::vec4 colour);
    int ColorIndex(glm::vec4 colour) const; // -1 when absent
    glm::vec4 Color(int index) const;       // index 0 and unknown: transparent
    int colorCount() const { return static_cast<int>(palette_.size()); } // index 0 included

    // Paints every texel whose centre lies within `radius` world units of
    // `worldPoint` (a square brush: within `radius` along both of its axes,
    // turned by `rotation` degrees about the surface normal). Returns the texels
    // that changed colour. An unknown index is logged and paints nothing.
    int Paint(glm::vec3 worldPoint, float radius, int colorIndex,
              BrushShape shape = BrushShape::Circle, float rotation = 0);
    int Paint(glm::vec3 worldPoint, float radius, glm::vec4 colour,
              BrushShape shape = BrushShape::Circle, float rotation = 0);
    void Clear();

    std::int64_t Count(int colorIndex) const; // texels of a colour (0: unpainted)
    std::int64_t texelCount() const { return static_cast<std::int64_t>(indices_.size()); }
    int IndexAt(int x, int y) const; // texel from the top-left; -1 outside
    // World point to texel coordinates (x right, y down from the top-left);
    // false when the surface has no area.
    bool WorldToTexel(glm::vec3 world, glm::vec2& texel) const;

    // The drawn mask and a number that changes whenever it does.
    const gfx::Image& mask() const { return mask_; }
    std::uint64_t version() const { return version_; }

    RenderBounds bounds() const override;
    void Draw(SceneDrawContext& context) override;

private:
    static std::array<std::uint8_t, 4> Packed(glm::vec4 colour);
    void SetTexel(std::size_t i, std::uint8_t index);
    void MarkChanged(glm::ivec2 lo, glm::ivec2 hi); // grows the changed box

    // The box of texels changed since the version last drawn, so a draw uploads
    // only that part.
    glm::ivec2 changedMin_{0}, changedMax_{0};
    std::uint64_t drawnVersion_ = 0;

    gfx::Image mask_;
    std::vector<std::uint8_t> indices_;
    std::vector<glm::vec4> palette_{glm::vec4(0.0f)};
    std::vector<std::array<std::uint8_t, 4>> paletteRgba_{{0, 0, 0, 0}}; // index 0 transparent
    std::vector<std::int64_t> counts_;
    std::uint64_t version_ = 1;
};

} // namespace engine
