/*
 * Runs a table-tennis rally: it counts bounces, notices when the ball has left play, awards the
 * point and puts the ball back for the next serve. Table collisions raise BallTouchTable and the
 * net trigger clears it, so the count covers only the time since the last crossing. A repeating
 * check reads that count with the ball's position, and SetScore then closes play until startAgain
 * has placed the ball. The remaining components supply the hit sounds, scale the ball's picture by
 * its height and move its shadow.
 */
#include "games/ball/ping-pong/ping_pong_ball.h"

#include "games/ball/ping-pong/ping_pong_controller.h"
#include "games/ball/ping-pong/ping_pong_paddles.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"

#include <algorithm>

// ---- types -------------------------------------------------------------------

namespace ping_pong {

// Past the far half, player 1 wins only if the ball bounced there first; a shot that flew over
// without touching loses. On the near half it is reversed: with no bounce, the shot coming at
// player 1 was long.
bool Player1WinsOut(bool overFarHalf, int bouncesSinceNet) {
    return overFarHalf ? bouncesSinceNet != 0 : bouncesSinceNet == 0;
}

bool IsOut(glm::vec3 p) {
    return p.x > 12.0f || p.x < -12.0f || p.z > 20.0f || p.z < -20.0f || p.y < -6.0f;
}

} // namespace ping_pong

namespace {
constexpr float kCheckEvery = 0.2f;
constexpr float kPointPause = 2.0f;

// The callable is taken by value so that it lives in the coroutine's frame through the wait; a
// reference to the caller's temporary would dangle.
engine::Routine Wait(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds{seconds};
    then();
}
} // namespace

// ---- sound -------------------------------------------------------------------

void PingPongSound::Start() {
    if (!AudioInGame.get())
        if (auto* audio = GetComponent<Brimo::AudioInGame>())
            AudioInGame = audio->handleAs<Brimo::AudioInGame>();
}

void PingPongSound::PlayPingPongSound() {
    if (Brimo::AudioInGame* audio = AudioInGame.get())
        audio->Play(engine::Random::Range(0, 2) == 0 ? ping_pong::kPaddle1 : ping_pong::kPaddle2);
}

void PingPongSound::PlayTableSound() {
    if (Brimo::AudioInGame* audio = AudioInGame.get())
        audio->Play(ping_pong::kTableSound);
}

// ---- set-up ------------------------------------------------------------------

void BallPingPong::Awake() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        rb = body->handleAs<engine::Rigidbody>();
    if (auto* sphere = GetComponent<engine::SphereCollider>())
        Collider = sphere->handleAs<engine::SphereCollider>();
}

void BallPingPong::Start() {
    // Five checks a second are enough, because a ball that has left play stays out until it is
    // placed again.
    InvokeRepeating("PointSystem", kCheckEvery, kCheckEvery, [this] { PointSystem(); });
}

// ---- update ------------------------------------------------------------------

void BallPingPong::PlayBurst() {
    if (engine::ParticleSystem* burst = ParticleSystem.get())
        burst->Play();
}

void BallPingPong::AddVelocityToBall(float x, float y, float z) {
    PlayBurst();
    if (engine::Rigidbody* body = rb.get())
        body->setVelocity({x, y, z});
}

void BallPingPong::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Object* other = collision.gameObject();
    if (!other || other->name() != ping_pong::kTable)
        return;
    PlayBurst();
    if (PingPongSound* s = sound())
        s->PlayTableSound();
    ++BallTouchTable;
}

void BallPingPong::OnTriggerEnter(engine::Collider& other) {
    if (other.object().name() != ping_pong::kNet)
        return;
    // The count restarts at each crossing, so bounces on the striker's own side never count for
    // the receiving side.
    BallTouchTable = 0;
    isPlayer1Side = !isPlayer1Side;
}

void BallPingPong::PointSystem() {
    // Cleared when a point is given and set again once the ball is placed, so one ball out scores
    // once even though it stays outside during the pause.
    if (!isInTable)
        return;
    const glm::vec3 p = transform().position();
    if (!ping_pong::IsOut(p))
        return;
    SetScore(ping_pong::Player1WinsOut(p.z > 0.0f, BallTouchTable));
}

void BallPingPong::SetScore(bool isPlayer1) {
    isInTable = false;
    if (Brimo::PingPongController* controller = Controller.get())
        controller->SetScore(isPlayer1, 1);
    // The winner of the point serves next; startAgain reads this flag only after its wait.
    isPlayer1Serving = isPlayer1;
    startAgain(kPointPause);
}

void BallPingPong::StartAgain(float seconds) {
    startAgain(seconds);
}

void BallPingPong::ChangeOfService(bool player1) {
    isPlayer1Serving = player1;
    if (player1)
        if (PingPongComputer* computer = Computer.get())
            computer->isServing = false;
}

void BallPingPong::startAgain(float seconds) {
    if (!is2Player)
        if (PingPongComputer* computer = Computer.get()) {
            // These two hold for the length of the pause and are undone when the wait ends.
            computer->isGoBack = true;
            computer->MoveStep = 4;
        }
    StartRoutine(Wait(seconds, [this] {
        // Looked up after the wait and not captured, since the body or the computer may be gone by
        // then.
        engine::Rigidbody* body = rb.get();
        PingPongComputer* computer = is2Player ? nullptr : Computer.get();
        if (computer) {
            computer->isGoBack = false;
            computer->MoveStep = 0;
        }
        isPlayer1Side = isPlayer1Serving;
        if (isPlayer1Serving && computer)
            computer->isServing = false;
        if (body)
            body->setPosition(isPlayer1Serving ? BallInit1 : BallInit2);
        // With two players the computer is null here, so player 2 gets the ball without an
        // automatic serve.
        if (!isPlayer1Serving && computer)
            ComputerServing();
        // Runs after the ball is moved but before its speed and gravity are cleared, so a velocity
        // set in this hook would be lost.
        OnPlaced();
        if (body) {
            body->setVelocity(glm::vec3(0.0f));
            // Without gravity the ball hangs at the serving point instead of dropping during the
            // wait for the serve.
            body->setUseGravity(false);
        }
        BallTouchTable = 0;
        // Set last, when the ball is back at a serving point and the count is zero, so the check
        // cannot score on the old position.
        isInTable = true;
    }));
}

void BallPingPong::OnPlaced() {}

void BallPingPong::ComputerServing() {
    const float wait = engine::Random::Range(0.4f, 1.7f);
    engine::Handle<PingPongComputer> computer = Computer;
    // Read now, so a change to serveApproach during the wait affects only later serves.
    const float hold = serveApproach;
    StartRoutine(Wait(wait, [this, computer, hold] {
        PingPongComputer* c = computer.get();
        if (!c)
            return;
        // The computer serves from a random x between -2.7 and 2.7, and the flag drops again after
        // the hold time.
        c->isServing = true;
        c->servingPos.x = engine::Random::Range(-2.7f, 2.7f);
        StartRoutine(Wait(hold, [computer] {
            if (PingPongComputer* later = computer.get())
                later->isServing = false;
        }));
    }));
}

// ---- draw --------------------------------------------------------------------

void PingPongBallEffect::Start() {
    if (!BallScale.get())
        if (engine::Transform* parent = transform().parent())
            BallScale = parent->object().handle();
}

void PingPongBallEffect::LateUpdate() {
    const engine::Object* ballObject = BallScale.get();
    if (!ballObject)
        return;
    const engine::Transform* ball = &ballObject->transform();
    if (const engine::Rigidbody* body = Rb.get(); body && body->isKinematic())
        return;
    const float y = ball->position().y;
    // At or below this height the picture keeps its last scale.
    if (y <= 1.0f)
        return;
    // Height 1.8 gives 0.9 and 2.7 gives 1.0, before the limits apply.
    const float s = std::clamp(y / 9.0f + 0.7f, minScale, maxScale);
    transform().setLocalScale({s, s, 0.0f});
}

void PingPongOmbraController::Start() {
    if (const engine::Object* shadow = Ombra.get()) {
        // Kept as the base for each later update, so the factors do not multiply up from one call
        // to the next.
        startScale_ = shadow->transform().localScale();
        startPos_ = shadow->transform().localPosition();
    }
}

// The shadow keeps its height on the table and follows the ball along it; the
// higher the ball, the smaller the shadow and the further aside.
void PingPongOmbraController::UpdateShadowScale() {
    const engine::Object* ball = Ball.get();
    engine::Object* shadowObject = Ombra.get();
    if (!ball || !shadowObject)
        return;
    engine::Transform* shadow = &shadowObject->transform();
    const glm::vec3 at = ball->transform().position();
    const float t = at.y / maxOffset;
    // The factor falls from 0.18 at height 0 to 0.135 at maxOffset and stays there above it; below
    // 0 it is held at 0.18.
    const float f = t < 0.0f ? 0.18f : 0.18f - 0.045f * std::min(t, 1.0f);
    shadow->setLocalScale(startScale_ * f);
    // With a maxOffset of 12.2, a ball at height 5 moves the shadow 0.5 along x; maxOffset must
    // not be 2.2, which would divide by zero.
    shadow->setLocalPosition({at.y / (maxOffset - 2.2f) + at.x, startPos_.y, at.z});
}
