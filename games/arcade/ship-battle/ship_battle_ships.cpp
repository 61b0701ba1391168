/*
 * Moves both kinds of ship and turns a ball contact into a shot. While a finger moves, the
 * controller calls Rotate and then DragMove; when it goes, EndMove and RotateToDefault. The bot
 * instead casts its rays from Update and steps once for each ray that finds a ball of red's. Both
 * set their pose through PlaceShip and pass contacts to KnockBall, which writes the ball's owner
 * flag that the bot's rays test.
 */
#include "games/arcade/ship-battle/ship_battle_ships.h"

#include "games/arcade/ship-battle/ship_battle_ball.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Degrees are counted anticlockwise from straight up: (0, 1) gives 0 and (-1, 0) gives 90. UpOf is
// the inverse, so the two must keep the same sign.
float AngleOfUp(glm::vec2 up) {
    return glm::degrees(std::atan2(-up.x, up.y));
}

glm::vec2 UpOf(float degrees) {
    const float r = glm::radians(degrees);
    return {-std::sin(r), std::cos(r)};
}

// Body and transform are written together because callers read the pose back from the transform.
// DragMove, run right after Rotate, takes its angle from there and would otherwise undo the new
// tilt.
void PlaceShip(engine::Component& ship, const engine::Handle<engine::Rigidbody2D>& rigi,
               glm::vec2 at, float degrees) {
    if (engine::Rigidbody2D* body = rigi.get()) {
        body->setPosition(at);
        body->setRotation(degrees);
    }
    ship.transform().setPosition({at, 0.0f});
    ship.transform().setEulerAngles({0.0f, 0.0f, degrees});
}

glm::vec2 Pos2(const engine::Transform& t) {
    const glm::vec3 p = t.position();
    return {p.x, p.y};
}

ShipBattleBall* BallOf(const engine::Collision2D& collision) {
    engine::Object* other = collision.gameObject();
    if (!other || other->tag() != ShipBattleBall::kTag)
        return nullptr;
    return other->GetComponent<ShipBattleBall>();
}

} // namespace

glm::vec2 ForceImpactDir(const engine::Transform& ship, const engine::Transform& ball) {
    const glm::vec3 d = ball.position() - ship.position();
    const float len = glm::length(d);
    if (len <= 0.00001f)
        return {0.0f, 0.0f};
    return {d.x / len, d.y / len};
}

void KnockBall(engine::Component& ship, ShipBattleBall& ball, float velocityImpact, bool red,
               const engine::Handle<engine::Object>& spark) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play("ShipCollision");
    if (engine::Object* s = spark.get()) {
        s->transform().setPosition(ball.transform().position());
        if (auto* p = s->GetComponent<engine::ParticleSystem>())
            p->Play();
    }
    // The old velocity is replaced, not added to, so the arrival speed does not matter. A ball 0.3
    // right of and 0.4 below the ship leaves along (0.6, -0.8), at 14 that is (8.4, -11.2).
    if (auto* body = ball.GetComponent<engine::Rigidbody2D>())
        body->setVelocity(ForceImpactDir(ship.transform(), ball.transform()) * velocityImpact);
    ball.isRedPlayer = red;
}

// ---- the finger's ship -------------------------------------------------------

void ShipBattlePlayer::Awake() {
    if (!rigi)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            rigi = body->handleAs<engine::Rigidbody2D>();
}

void ShipBattlePlayer::Rotate(glm::vec2 direction) {
    const glm::vec2 up = UpOf(transform().eulerAngles().z);
    const glm::vec2 current = isRedPlayer ? -up : up;
    // The goal is the touch point itself, not its offset from the ship. With the finger at x = 2
    // and y fixed at 8, red's up tends to (2, 8), about -14 degrees, and blue's to (-2, 8), about
    // +14, so each ship's field side swings its own way.
    const glm::vec2 goal =
        isRedPlayer ? glm::vec2(-direction.x, -direction.y) : glm::vec2(-direction.x, direction.y);
    glm::vec2 next =
        engine::SmoothDamp(current, goal, veclocity2, kAimTime, engine::Time::deltaTime());
    if (isRedPlayer)
        next = -next;
    if (glm::length(next) > 1e-5f)
        PlaceShip(*this, rigi, Pos2(transform()), AngleOfUp(next));
}

void ShipBattlePlayer::DragMove(glm::vec2 pos) {
    const glm::vec2 at = Pos2(transform());
    // Both ships stand unturned in world space, so each follows its finger's own x.
    const float x = engine::SmoothDamp(at.x, pos.x, velocityX, time, engine::Time::deltaTime());
    PlaceShip(*this, rigi, {x, at.y}, transform().eulerAngles().z);
}

void ShipBattlePlayer::EndMove() {
    touchID = -1;
    if (engine::Rigidbody2D* body = rigi.get())
        body->setVelocity({0.0f, 0.0f});
}

void ShipBattlePlayer::RotateToDefault() {
    // The leftover smoothing speed is dropped, or the next touch would start with the last one's
    // swing. The turn to 0 is immediate.
    veclocity2 = {0.0f, 0.0f};
    PlaceShip(*this, rigi, Pos2(transform()), 0.0f);
}

// The bot's hand and the blue finger's ship share one hull; only the one in play knocks.
void ShipBattlePlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!enabled())
        return;
    if (ShipBattleBall* ball = BallOf(collision))
        KnockBall(*this, *ball, VelocityImpact, isRedPlayer, shipCollision);
}

// ---- the bot -----------------------------------------------------------------

void ShipBattleBot::Awake() {
    if (!rigi)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            rigi = body->handleAs<engine::Rigidbody2D>();
}

void ShipBattleBot::Start() {
    // The authored stage stands in only when the match chose no level.
    if (!levelSet_)
        SetBot(botStage);
}

void ShipBattleBot::SetBot(int stage) {
    struct Level {
        int hits;
        float distance, lerp;
    };
    static constexpr Level kLevels[] = {{14, 15.0f, 0.04f}, {18, 18.0f, 0.06f}, {20, 21.0f, 0.12f}};
    // A stage outside 1 to 3 changes nothing and leaves levelSet_ as it was, so after the
    // controller's 0 Start still applies botStage.
    if (stage < 1 || stage > 3)
        return;
    const Level& l = kLevels[stage - 1];
    hits = l.hits;
    DistanRay = l.distance;
    LerpBot = l.lerp;
    SpeedBot = 6.0f;
    levelSet_ = true;
}

void ShipBattleBot::Update() {
    RayCastCheck();
}

void ShipBattleBot::RayCastCheck() {
    const int half = hits / 2;
    if (half <= 0)
        return;
    // The half <= 0 return above keeps this from dividing by zero. With 14 hits half is 7, the
    // spacing about 1.43, and 8 rays span the strip, both ends included.
    sideSensorPos = kStripWidth / static_cast<float>(half);
    // The step figures are per frame at 60 a second: scaled by the frame time, the
    // bot keeps its pace at any frame rate and slows with slowed time.
    const float steps = engine::Time::deltaTime() * kFrameRate;
    engine::Physics2D& physics = engine::Physics2D::Of(world());
    for (int i = 0; i <= half; ++i) {
        const glm::vec2 from{rayCastPos.x + sideSensorPos * static_cast<float>(i), rayCastPos.y};
        const engine::RaycastHit2D hit = physics.Raycast(from, rayDirection, DistanRay, Layer);
        if (!hit)
            continue;
        const auto* ball = hit.collider->object().GetComponent<ShipBattleBall>();
        if (!ball || !ball->isRedPlayer)
            continue;
        // Read again for each ray, since an earlier hit in this loop may already have moved the
        // ship.
        const glm::vec2 at = Pos2(transform());
        const glm::vec2 b = Pos2(ball->transform());
        // Capped at 1 so that a long frame cannot carry the ship past the ball. At 60 frames a
        // second, a lerp of 0.04 and a ball 3 units away give a step of 0.12.
        const float t = std::clamp(LerpBot * steps, 0.0f, 1.0f);
        const float goal = at.x + (b.x - at.x) * t;
        const float step = std::clamp(goal - at.x, -SpeedBot * steps, SpeedBot * steps);
        // The tilt grows with the gap and reaches its limit at 1.4 units: a ball 0.5 to the right
        // gives -12.5 degrees, one 3 to the right -35.
        const float turn = -std::clamp((b.x - at.x) * 25.0f, -35.0f, 35.0f);
        PlaceShip(*this, rigi, {at.x + step, at.y}, turn);
    }
}

void ShipBattleBot::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!enabled())
        return;
    if (ShipBattleBall* ball = BallOf(collision))
        KnockBall(*this, *ball, VelocityImpact, isRedPlayer, shipCollision);
}
