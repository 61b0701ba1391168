/*
 * Turns a list of labels into wheel geometry. SetupSpin destroys the previous segments, then gives
 * label i a fan-shaped mesh from SegmentMesh and a text laid along the direction from
 * SegmentMiddle. Angles run counter-clockwise from the local +x axis and segment 0 begins at 90
 * degrees, straight up; code that maps a turn back to a label has to count from the same place.
 */
#include "games/party/spin-wheel/spw_setup_spin_wheel.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh3d.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

namespace {

// With n = 4 the starts are 90, 180, 270 and 360; i = n gives 450, which closes the last segment
// on the first.
float SegmentStart(int i, int n) {
    return 360.0f / static_cast<float>(n) * static_cast<float>(i) + 90.0f;
}

glm::vec3 P(float degrees, float r) {
    const float rad = glm::radians(degrees);
    return {r * std::cos(rad), r * std::sin(rad), 0.0f};
}

} // namespace

float SPW_SetupSpinWheel::SegmentMiddle(int i, int n) {
    return (SegmentStart(i, n) + SegmentStart(i + 1, n)) / 2.0f;
}

engine::gfx::Mesh SPW_SetupSpinWheel::SegmentMesh(int i, int n, float r) {
    engine::gfx::Mesh mesh;
    if (n <= 0)
        return mesh;
    // A fan from the centre along the rim: a straight chord would leave the wheel
    // a polygon inside its round rim, with corners for the pointer to stop on.
    const float a = SegmentStart(i, n), b = SegmentStart(i + 1, n);
    // With n = 8 a segment spans 45 degrees, and 45 / 4 rounds up to 12 steps: 14 positions
    // counting the centre, and 12 triangles.
    const int steps = std::max(1, static_cast<int>(std::ceil((b - a) / kArcStepDegrees)));
    mesh.positions.push_back(glm::vec3(0.0f));
    for (int k = 0; k <= steps; ++k)
        mesh.positions.push_back(P(a + (b - a) * static_cast<float>(k) / steps, r));
    for (int k = 1; k <= steps; ++k)
        mesh.indices.insert(mesh.indices.end(),
                            {0u, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(k + 1)});
    return mesh;
}

void SPW_SetupSpinWheel::SetupSpin(const std::vector<std::string>& labels) {
    // Runs before the empty check so that an empty list still clears the old wheel.
    for (auto& s : segments_)
        if (s)
            world().Destroy(s.get());
    segments_.clear();
    const int n = static_cast<int>(labels.size());
    numberOfSegments = n;
    engine::Object* parent = wheelTransform ? wheelTransform.get() : &object();
    if (n == 0) {
        engine::Log::Warning("SpinWheel: no labels to build a wheel from");
        return;
    }
    for (int i = 0; i < n; ++i) {
        engine::Object* seg = world().CreateObject("Segment" + std::to_string(i), parent);
        seg->transform().setLocalPosition(glm::vec3(0.0f));
        seg->AddComponent<engine::MeshFilter>()->mesh =
            std::make_shared<engine::gfx::Mesh>(SegmentMesh(i, n, radius));
        auto* renderer = seg->AddComponent<engine::MeshRenderer>();
        renderer->material.shading = engine::gfx::Shading::Unlit;
        renderer->material.doubleSided = true;
        // Each renderer holds its own material copy, so the colour stays per segment.
        if (!segmentColors.empty())
            renderer->material.color =
                segmentColors[static_cast<std::size_t>(i) % segmentColors.size()];

        const float m = SegmentMiddle(i, n), rad = glm::radians(m);
        engine::Object* label = world().CreateObject("Text", seg);
        // With the defaults the text ends 400 units from the centre and, anchored at its right
        // edge, runs back inwards from there.
        const float along = radius - textRadiusOffset;
        label->transform().setLocalPosition({std::cos(rad) * along, std::sin(rad) * along, -1.0f});
        label->transform().setLocalEulerAngles({0.0f, 0.0f, m});
        auto* text = label->AddComponent<engine::TextMesh3D>();
        text->text = labels[static_cast<std::size_t>(i)];
        // Labels are free text, so markup in them is shown as typed.
        text->richText = false;
        text->bold = true;
        text->fontSize = labelFontSize;
        text->characterSize = 10.0f; // one em = labelFontSize local units
        text->color = textColor;
        text->anchor = engine::gfx::TextAnchor::MiddleRight;
        segments_.push_back(seg->handle());
    }
}
