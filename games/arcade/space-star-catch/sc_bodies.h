#pragma once
// The pieces of space star catch: ships pushed by their sticks, the star they race
// for, rocks and black holes drifting in from above, the edge zones that bring a
// ship back on the other side, and a ship's outline while it moves.
#include "shell/framework/zorv_object.h"

#include "engine/physics2d/collision2d.h"

#include <functional>
#include <string>

namespace sc {

enum class EnumSCObject { SpaceShip = 0, Star = 1, Rock = 2, BlackHole = 3 };

// A ship entering a zone at `p` comes back mirrored, 3 units (x) or 5 units (y)
// inside the opposite edge.
glm::vec2 WrapAcross(glm::vec2 p, bool xAxis, bool yAxis);

} // namespace sc

class SCObject : public ZorvObject {
public:
    sc::EnumSCObject ObjectType = sc::EnumSCObject::Rock;

    void StartSetup() override {}
    void OnForceAnotherObject(const engine::Collision&) override {}
    // Every 2D collision of the piece.
    virtual void OnForce2D(const engine::Collision2D&) {}

    void OnCollisionEnter2D(const engine::Collision2D& c) override { OnForce2D(c); }

protected:
    // A rock or ship knock: the sound, and a pull on another piece.
    void Knock(const engine::Collision2D& c);
};

class SCStar : public SCObject {
public:
    std::function<void()> OnSpawnNewStar; // a replacement, set by the spawner
    bool caught = false;                  // taken by a ship since it was shown

    void StartSetup() override;
    // Hidden: by time (then a replacement follows) or by a catch (the catch spawns).
    void RunWhenDestroy() override;
};

class SCRock : public SCObject {
public:
    void RunWhenDestroy() override {}
    void OnForce2D(const engine::Collision2D& c) override { Knock(c); }
};

class SCBlackHole : public SCObject {
public:
    void StartSetup() override;
    void RunWhenDestroy() override;
};

namespace Brimo {
class SCController;
}

class SCSpaceShip : public SCObject {
public:
    static constexpr float kCatchCooldown = 1.0f;

    bool IsPlayerRed = false;
    bool isTouchedBall = false;

    // The stick's touch-down and touch-up: the engine sound on and off.
    void OnMove();
    void OnStop();

    void RunWhenDestroy() override {}
    void OnForce2D(const engine::Collision2D& c) override { Knock(c); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine CoolDown();
};

class SCOutZone : public engine::Component {
public:
    bool XAxie = false;
    bool YAxie = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class SCOutline : public engine::Component {
public:
    static constexpr float kShowFrom = 0.3f;

    engine::Handle<engine::Rigidbody2D> Rb;
    engine::Handle<engine::Object> SpriteRenderer; // the outline

    void Update() override;
};
