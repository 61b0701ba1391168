/*
 * Drives a penguin without a player: a ray turns around the bot, and what it finds decides between
 * steering at a fish, sliding on, or walking back to the place held at Awake. The movement state
 * lives on the penguin component, so Update reads it first and leaves falling and returning
 * penguins alone. Difficulty must be set before SetUpBot, which derives the sweep reach and slide
 * time from it; StartGame then scales the turning speed.
 */
#include "games/arcade/frozen-beaks/frozen_beaks_bot.h"

#include "games/arcade/frozen-beaks/frozen_beaks_penguin.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"
#include "engine/random/random.h"

#include <algorithm>
#include <cmath>

namespace {

using State = frozen_beaks::PinguinoState;

struct BotLevel {
    float difficulty;
    float reach; // how far below the bot the sweep point stands
};
// Easy, Normal, Hard. A steering step is skipped when difficulty > k for k drawn
// from 0..14, and the blind slide lasts `difficulty` seconds.
constexpr BotLevel kLevels[] = {{5.0f, 10.0f}, {7.0f, 15.0f}, {10.0f, 20.0f}};

// Levels outside 0 to 2 take the nearest row, so level 7 plays as Hard.
const BotLevel& LevelRow(int level) {
    return kLevels[std::clamp(level, 0, 2)];
}

} // namespace

float FrozenBeaksBot::DifficultyFor(int level) {
    return LevelRow(level).difficulty;
}

void FrozenBeaksBot::Awake() {
    if (auto* p = GetComponent<FrozenBeaksPinguino>())
        pinguino = p->handleAs<FrozenBeaksPinguino>();
    defaultPos = transform().position();
}

void FrozenBeaksBot::SetUpBot() {
    const auto& rows = kLevels;
    // Exact float comparison works while difficulty comes unchanged from DifficultyFor; another
    // value gets the first row's reach of 10 but keeps its own slide time.
    const auto* row = std::find_if(std::begin(rows), std::end(rows), [this](const BotLevel& l) {
        return l.difficulty == difficulty;
    });
    RayCastPos = {0.0f, -(row != std::end(rows) ? row->reach : kLevels[0].reach), 0.0f};
    timeFlying = difficulty;
}

void FrozenBeaksBot::StartGame() {
    // Multiplies in place, so it must run once per bot: 100 becomes 500 at difficulty 5, and a
    // second call would make it 2500.
    rotationSpeed *= difficulty;
}

void FrozenBeaksBot::Update() {
    FrozenBeaksPinguino* p = pinguino.get();
    if (!p || !Brimo::MatchLink::Playing())
        return;
    if (p->stateMoving == State::Falling || p->stateMoving == State::MovingToStarting)
        return;
    const float dt = engine::Time::deltaTime();
    const glm::vec3 pos = transform().position();
    sweepAngle = std::fmod(sweepAngle + kSweepSpeed * dt, 360.0f);
    const float a = sweepAngle / 57.29578f;
    const glm::vec2 swept{RayCastPos.x * std::cos(a) - RayCastPos.y * std::sin(a),
                          RayCastPos.x * std::sin(a) + RayCastPos.y * std::cos(a)};
    // The ray's direction is the sweep point's world position read as a vector.
    const glm::vec2 dir = glm::vec2(pos.x, pos.y) + swept;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({pos.x, pos.y}, dir, kRayLength,
                                                                engine::Layers::Mask(kFishLayer));
    if (hit) {
        p->stateMoving = State::Flying;
        currentHit = hit.collider->object().handle();
        SteerToward(hit.collider->object().transform().position());
        return;
    }
    if (p->stateMoving == State::Flying) {
        currentTimeFlying += dt;
        if (currentTimeFlying >= timeFlying) {
            currentTimeFlying = 0.0f;
            p->stateMoving = State::Walking;
            p->PlayAnimation(State::Walking);
        }
        return;
    }
    if (p->stateMoving == State::Walking)
        SteerToward(defaultPos);
}

void FrozenBeaksBot::SteerToward(glm::vec3 target) {
    FrozenBeaksPinguino* p = pinguino.get();
    if (!p)
        return;
    // Difficulty 5 skips on draws of 0 to 4, a third of the calls. A skipped call leaves the state
    // as it was, so after a sighting the penguin stays Flying.
    if (difficulty > static_cast<float>(engine::Random::Range(0, 15)))
        return;
    const float dt = engine::Time::deltaTime();
    const glm::vec3 pos = transform().position();
    // The step is a share of the remaining gap, so the bot slows near its target: speed 3 and a
    // 0.02 second frame cover 6 percent.
    horizontal = speedMoving * dt * (target.x - pos.x);
    vertical = speedMoving * dt * (target.y - pos.y);
    p->stateMoving = State::Walking;
    p->autoWalking = false;
    transform().setPosition(pos + glm::vec3(horizontal, vertical, 0.0f));
    glm::vec3 e = transform().eulerAngles();
    e.z = frozen_beaks::TurnToward(e.z, frozen_beaks::FacingAngle({horizontal, vertical}, false),
                                   rotationSpeed * dt);
    transform().setEulerAngles(e);
    p->PlayAnimation(p->stateMoving);
    // Read after the new rotation is set, so the forward point follows this frame's heading.
    const glm::vec3 up = transform().up();
    p->forwardPosition = transform().position() - 50.0f * up;
}
