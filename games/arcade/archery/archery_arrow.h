#pragma once
// One arrow: nocked on its bow until shot, then flying straight on; a "Porta" ball
// it passes is reported, a "Box" wall (or leaving the field) ends its flight.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Rigidbody2D;
}

class ArcheryArrow : public engine::Component {
public:
    static constexpr const char* kBallTag = "Porta";
    static constexpr const char* kWallTag = "Box";

    engine::Handle<engine::Rigidbody2D> rb;
    glm::vec3 defaultPos{0.0f};
    float speed = 70.0f;
    // An arrow this far from the origin in x or y has left the field.
    glm::vec2 fieldLimit{1e4f, 1e4f};
    std::function<void(ArcheryArrow&)> onInit;
    std::function<void(engine::Object&)> addBalls;
    std::function<void(ArcheryArrow&)> onDestroyArrow;

    void AddForceToArrow(glm::vec2 direction);
    void InitArrow(ArcheryArrow& arrow);
    void DestroyArrow(ArcheryArrow& arrow);
    bool flying() const { return flying_; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ReachWall();
    bool flying_ = false;
};
