#pragma once
// Builds the wheel: one run-time mesh segment per label under the turning
// transform, each with its label along the radius.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/mesh.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine

class SPW_SetupSpinWheel : public engine::Component {
public:
    int numberOfSegments = 3;
    float radius = 500;
    float textRadiusOffset = 100;
    float labelFontSize = 56;
    glm::vec4 textColor{1.0f};
    std::vector<glm::vec4> segmentColors;
    engine::Handle<engine::Object> wheelTransform;

    // Replaces the segments of earlier builds with one per label; an empty list
    // leaves the wheel empty.
    void SetupSpin(const std::vector<std::string>& labels);

    // Segment i of n: (0,0,0), P(a), P(b) and one triangle for three or more
    // segments; with one or two the midpoint P(m) closes a second triangle.
    // The rim is followed in steps of at most this many degrees.
    static constexpr float kArcStepDegrees = 4.0f;
    static engine::gfx::Mesh SegmentMesh(int i, int n, float radius);
    // The middle direction of segment i of n, degrees from the local +x axis.
    static float SegmentMiddle(int i, int n);

    const std::vector<engine::Handle<engine::Object>>& segments() const { return segments_; }

private:
    std::vector<engine::Handle<engine::Object>> segments_;
};
