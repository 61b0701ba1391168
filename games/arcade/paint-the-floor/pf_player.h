#pragma once
// A painter: steered by its floating joystick (a human) or by the bot subclass,
// it paints its colour under its brush on every physics step once it has first
// moved. Its first stretch is painted with the square brush, the rest with the
// round one. The pick-up's effects run as routines on the painter.
#include "engine/core/component.h"
#include "engine/render/paintable_surface.h"

#include <glm/glm.hpp>

namespace engine {
class ParticleSystem;
class Rigidbody2D;
} // namespace engine
namespace Brimo {
class PFManager;
}
class FloatingJoystick;
class PaintDecal;
class PFBuffManager;
class PFSoundManagement;

class PFPlayer : public engine::Component {
public:
    static constexpr float kFirstMoveDistance = 0.4f;
    static constexpr float kRoundBrushDistance = 5.0f;
    static constexpr float kPaintStep = 0.01f;
    static constexpr float kRayLength = 100.0f;
    static constexpr float kHumanTurnFactor = 3.0f;
    static constexpr const char* kMoveSound = "MovePlayer";

    engine::Handle<FloatingJoystick> floatJoystick;
    engine::Handle<engine::Rigidbody2D> thisRigidbody;
    float moveSpeed = 15.0f;
    float rotateSpeed = 20.0f; // degrees per second (a human turns three times as fast)
    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }

    glm::vec2 PreviousPosition{0.0f}; // of the brush
    glm::vec2 CurrentPosition{0.0f};
    engine::Handle<PaintDecal> Brush;
    engine::Handle<PaintDecal> BombDecal;
    engine::Handle<engine::ParticleSystem> bombParticle;
    engine::Handle<engine::ParticleSystem> speedParticle;
    engine::BrushShape squareTexture = engine::BrushShape::Square;
    engine::BrushShape circleTexture = engine::BrushShape::Circle;
    bool isMoving = false;
    bool isFirstTouch = false;
    bool isCom = false;

    engine::Handle<Brimo::PFManager> manager;
    // The game's sound table; empty: the table that woke last.
    engine::Handle<PFSoundManagement> sound;

    // At the painter's first frame; the bot overrides it.
    virtual void Init();
    // Paints a stamp under the brush when it moved since the last one.
    void DrawPainter();
    // Round brush once the painter is far enough from where this started.
    engine::Routine ChangeTexture();

    // The pick-up's effects; each clears the spawner's effect flag when over.
    engine::Routine SpeedUp(float buffTime, engine::Handle<PFBuffManager> spawner);
    engine::Routine BombUpCoroutine(float duration, engine::Handle<PFBuffManager> spawner);
    engine::Routine ScaleUp(float duration, engine::Handle<PFBuffManager> spawner);

    void Start() override;
    void FixedUpdate() override;

protected:
    bool Playing() const;
    void MovementPainterPlayer();
    // Turns about z towards having its up axis along `direction`, by at most
    // `maxDegrees`.
    void TurnTowards(glm::vec2 direction, float maxDegrees);
    void SetVelocity(glm::vec2 velocity);
    PFSoundManagement* Sound() const;
    glm::vec2 BrushPosition() const;
    bool EnoughFar(glm::vec2 from) const;
};
