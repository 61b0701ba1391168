#pragma once
// A trail behind a moving object: a point is added when the object has moved
// `minVertexDistance` from the last one, and points older than `time` seconds
// (scaled time) fall off. Width and colour run from the head (the object, age 0)
// to the tail (age `time`), so a trail thins and fades as it ages.
#include "engine/render/gradient.h"
#include "engine/render/scene_renderer.h"

#include <deque>
#include <optional>

namespace engine {

class TrailRenderer : public Renderer2D {
public:
    float time = 5;
    float startWidth = 1;
    float endWidth = 1;
    Gradient colorGradient;
    bool emitting = true;
    float minVertexDistance = 0.1f;

    // Removes every point (e.g. after a teleport).
    void Clear();
    // Stored points, oldest first (the live head is not among them).
    int positionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int index) const; // out of range: logged, origin

    void LateUpdate() override;
    void OnEnable() override;
    RenderBounds bounds() const override;
    void Draw(SceneDrawContext& context) override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    std::deque<Point> points_;
    std::optional<glm::vec3> lastAdded_;
    double now_ = 0;
};

} // namespace engine
