#pragma once
// A character on a 2D body that runs along the direction its control gives and
// turns smoothly to face it.
#include "shell/framework/character_base.h"

#include "engine/physics2d/rigidbody2d.h"

class CharacterMoveRotate : public CharacterBase {
public:
    float speed = 10;
    float turnSpeed = 10;
    float currentSpeed = 0;
    engine::Handle<engine::Rigidbody2D> thisRig;

    // Takes the body on its object; subclasses that override it call it.
    void Awake() override;
    // A glm::vec2 direction; anything else is ignored (logged once).
    void OnInput(const std::any& input) override;

private:
    bool warnedInput_ = false;
};
