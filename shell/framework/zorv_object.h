#pragma once
// A moving piece of an arcade game: shown and hidden by its pool (set-up and
// clean-up hooks), handed back to the object pool after a while unless kept,
// optionally spinning, moved by impulses or shot at a speed.
#include "engine/core/component.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/glm.hpp>

class ZorvObject : public engine::Component {
public:
    int Id = 0;
    bool DontDestroy = false;
    bool IsRotate = false;
    float TimeToDestroy = 0;                // seconds before the pool takes it back
    engine::Handle<engine::Rigidbody2D> Rb; // may be empty
    float Speed = 0;
    float RotateForce = 0; // spin, x 50 degrees per second
    float Force = 0;       // pull of AddForceToAnotherObject

    // Overridable, in this order. Start hands the object to the pool to be taken
    // back after TimeToDestroy; a subclass that overrides it calls it.
    void Start() override;
    virtual void StartSetup() = 0;     // each time it is shown
    virtual void RunWhenDestroy() = 0; // each time it is hidden
    virtual void OnForceAnotherObject(const engine::Collision& collision) = 0;

    // Faces `direction` and pushes the body by direction x Speed.
    void Move(glm::vec2 direction);
    // Faces the normalised direction and sets the body's velocity to it x Speed.
    void Shot(glm::vec2 direction);
    // Pulls another piece towards this one, harder the farther it is. Only the
    // other piece's `Rb` body is touched, so any piece type with one will do.
    template <class Piece> void AddForceToAnotherObject(Piece& other) {
        PullBody(BodyOf(other.Rb), other.transform().position());
    }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static engine::Rigidbody2D* BodyOf(engine::Rigidbody2D* body) { return body; }
    static engine::Rigidbody2D* BodyOf(const engine::Handle<engine::Rigidbody2D>& body) {
        return body.get();
    }
    void PullBody(engine::Rigidbody2D* body, glm::vec3 otherPosition);
    void FaceUp(glm::vec2 direction);
};
