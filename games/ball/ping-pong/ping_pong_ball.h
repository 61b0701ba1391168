#pragma once
// The ping-pong ball and what hangs on it: the bounces on the table, the net that
// tells which half it is over, the scoring check every 0.2 s, the placing of the
// ball for the next serve, the game's two sounds, the glow that grows with height
// and the shadow on the table. The volley ball derives from it and scores on its
// first floor contact instead.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
class SphereCollider;
} // namespace engine

namespace Brimo {
class AudioInGame;
class PingPongController;
} // namespace Brimo

class PingPongComputer;

namespace ping_pong {
inline constexpr const char* kBall = "Ball";
inline constexpr const char* kTable = "Table";
inline constexpr const char* kNet = "Side";
inline constexpr const char* kPaddle1 = "Paddle1";
inline constexpr const char* kPaddle2 = "Paddle2";
inline constexpr const char* kTableSound = "Table";
// Who wins a point when the ball leaves the bounds: over the far half a bounce there
// makes it player 1's, over player 1's half no bounce there since the net does.
bool Player1WinsOut(bool overFarHalf, int bouncesSinceNet);
// Whether a ball at `p` has left the room the rally is played in.
bool IsOut(glm::vec3 p);
} // namespace ping_pong

class PingPongSound : public engine::Component {
public:
    engine::Handle<Brimo::AudioInGame> AudioInGame;

    // "Paddle1" or "Paddle2", at even odds.
    void PlayPingPongSound();
    void PlayTableSound();

protected:
    void Start() override;
};

class BallPingPong : public engine::Component {
public:
    bool is2Player = false;
    engine::Handle<PingPongComputer> Computer;
    engine::Handle<PingPongSound> Sound;
    engine::Handle<Brimo::PingPongController> Controller;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::SphereCollider> Collider;
    bool isPlayer1Serving = true;
    bool isPlayer1Side = true;
    glm::vec3 BallInit1{0.0f};
    glm::vec3 BallInit2{0.0f};
    engine::Handle<engine::ParticleSystem> ParticleSystem;
    bool isInTable = true;
    int BallTouchTable = 0;
    // How long the computer's serve approach lasts.
    float serveApproach = 0.5f;

    // Ends the rally in favour of player 1 (true) or the far side.
    virtual void SetScore(bool isPlayer1);
    // Plays the burst and sets the velocity: every hit goes through here.
    void AddVelocityToBall(float x, float y, float z);
    void StartAgain(float seconds);
    void SetServing(bool player1) { isPlayer1Serving = player1; }
    void ChangeOfService(bool player1);
    bool IsPlayer1Side() const { return isPlayer1Side; }
    // Runs the out check once (the loop runs it every 0.2 s).
    void PointSystem();

protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The timed routine that places the ball after `seconds`.
    void startAgain(float seconds);
    void ComputerServing();
    // Called when the ball hangs at its serving place again.
    virtual void OnPlaced();
    void PlayBurst();
    PingPongSound* sound() const { return Sound.get(); }
};

// The glow around the ball: flat, growing with the ball's height.
class PingPongBallEffect : public engine::Component {
public:
    engine::Handle<engine::Object> BallScale;
    float minScale = 1.1f;
    float maxScale = 2.0f;
    // When set, the glow stays as it is while this body is frozen.
    engine::Handle<engine::Rigidbody> Rb;

protected:
    void Start() override;
    void LateUpdate() override;
};

// The ball's shadow on the table: smaller and lighter as the ball rises, pushed
// aside as if by a high light.
class PingPongOmbraController : public engine::Component {
public:
    engine::Handle<engine::Object> Ball;
    engine::Handle<engine::Object> Ombra;
    float maxOffset = 6.0f;

    void UpdateShadowScale();

protected:
    void Start() override;
    void LateUpdate() override { UpdateShadowScale(); }

private:
    glm::vec3 startScale_{1.0f};
    glm::vec3 startPos_{0.0f};
};
