#pragma once
// One target layout: its balls ("Porta", each with a 2D collider and an
// ArcheryBersaglio), how it is shown and hidden, and the moving kinds that turn
// or slide it every frame.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <vector>

// Marks a target ball; re-enables the ball's collider whenever it is shown again.
class ArcheryBersaglio : public engine::Component {
protected:
    void OnEnable() override;
};

class ArcheryTarget : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> balls;
    // Half the field's size around the world origin; a ball whose centre is out
    // of it can never be hit again and counts as gone. Zero: no field limit.
    glm::vec2 fieldHalf{0.0f};

    void SetConfigActive(bool value, float time);
    // True when none of the balls is active and on the field.
    bool DestroyAll() const;
    bool OnField(const engine::Object& ball) const;
    int BallCount() const { return static_cast<int>(balls.size()); }

    virtual void DoAction() {}

protected:
    void Update() override { DoAction(); }

private:
    engine::Routine BallConfig(engine::Handle<engine::Object> ball, float time, bool value);
    engine::Routine HideTargetConfig(float time);
};

class TargetRotateBackorFront : public ArcheryTarget {
public:
    float rotateSpeed = 0.0f; // degrees per second
    bool isRotationRight = true;
    void DoAction() override;
};

class TargetRotateCircle : public ArcheryTarget {
public:
    float rotateSpeed = 0.0f;
    void DoAction() override;
};

class TargetRotateHoriztal : public ArcheryTarget {
public:
    float tranformSpeed = 0.0f; // world units per second
    bool isTranformRight = true;
    void DoAction() override;
};
