#pragma once
// A side's dragon: released by the power-up, a head and twenty segments that
// snake across the screen along the head's trail and block the opponent's
// rockets, until its last segment reaches an end wall. A new release replaces a
// dragon still on screen.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Collider2D;
}

class Dragon : public engine::Component {
public:
    static constexpr int kSegments = 20;
    static constexpr float kSegmentWait = 0.1f;

    std::vector<engine::Handle<engine::Object>> snakeTails;
    std::vector<glm::vec3> positions;
    float circleDiameter = 0.42f;
    // Builders of the dragon (child 0 its tail piece, child 1 its head) and of
    // one segment.
    engine::Template dragon, copa;
    float scaleSin = 1.0f;
    bool isBottom = true;
    float speed = 5.4f; // units a second

    void StartDragonMove();
    engine::Object* copy() const { return copy_.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine MakeSegments(int left);
    const char* Tag() const { return isBottom ? "RossoDragon" : "BluDragon"; }
    const char* TailTag() const { return isBottom ? "RossoCopaDragon" : "BluCopaDragon"; }

    glm::vec3 start_{0.0f};
    engine::Handle<engine::Object> copy_, copyHead_;
    engine::RoutineId segments_{};
};

// An end wall of the dragons' lanes: a dragon whose last segment enters it is gone.
class MuriCollider : public engine::Component {
protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
