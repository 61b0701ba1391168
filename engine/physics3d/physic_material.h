#pragma once
// Surface of a 3D collider. When two colliders meet, each value is combined by
// the higher-ranked mode of the two (Average < Minimum < Multiply < Maximum).
// Bullet keeps one friction per contact: dynamicFriction is used.
namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // Combined value of a and b under the ranking above.
    static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);
};

} // namespace engine
