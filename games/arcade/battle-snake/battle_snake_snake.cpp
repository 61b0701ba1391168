/*
 * Moves the snake and keeps its length, both in the scene and in the settings store. OnSetupGame
 * puts the head, camera and chain back to their starting state. After that, while play is on and
 * the stick is pushed, Update steps the head, pulls each part after the one before it, then shifts
 * the camera. The order matters because the later steps read the head's new position. Growth and
 * loss change the chain and the stored count together, and an empty chain raises OnGameOver.
 */
#include "games/arcade/battle-snake/battle_snake_snake.h"

#include "games/arcade/battle-snake/battle_snake_cubes_guns.h"
#include "games/arcade/battle-snake/battle_snake_game.h"
#include "games/arcade/paint-the-floor/floating_joystick.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace battle_snake {

// The stick is not normalised, so a softer push gives a shorter step: at speed 3 and dt 0.02 a
// stick of (0.5, 0) moves the head 0.03 along x. The y of min and max holds the z limits, and min
// must not exceed max, or std::clamp is undefined.
glm::vec3 StepHead(glm::vec3 head, glm::vec2 stick, float speed, float dt, glm::vec2 min,
                   glm::vec2 max) {
    glm::vec3 p = head + glm::vec3(stick.x, 0.0f, stick.y) * (speed * dt);
    // Each axis is held on its own, so pushing into a wall still slides along it.
    p.x = std::clamp(p.x, min.x, max.x);
    p.z = std::clamp(p.z, min.y, max.y);
    return p;
}

// The share left over is exp(-rate * dt), and two half steps multiply to the same remainder as one
// whole step. Rate 3 and dt 0.1 give about 0.26.
float Follow(float rate, float dt) {
    return std::clamp(1.0f - std::exp(-rate * dt), 0.0f, 1.0f);
}

} // namespace battle_snake

// ---- stored length -------------------------------------------------------------------

int BattleSnake_Snake::PartsCount() {
    const int stored = engine::Prefs::Shared().GetInt(battle_snake::kPartsKey, 3);
    if (stored < 0 || stored > battle_snake::kMostParts) {
        engine::Log::Warning("BattleSnake: the stored parts count " + std::to_string(stored) +
                             " is outside 0.." + std::to_string(battle_snake::kMostParts) +
                             "; it is held to that range");
        // The held value is written back, so a stored 75 becomes 60 and the next read passes
        // without a warning.
        const int held = std::clamp(stored, 0, battle_snake::kMostParts);
        engine::Prefs::Shared().SetInt(battle_snake::kPartsKey, held);
        return held;
    }
    return stored;
}

void BattleSnake_Snake::SetPartsCount(int count) {
    engine::Prefs::Shared().SetInt(battle_snake::kPartsKey,
                                   std::clamp(count, 0, battle_snake::kMostParts));
}

// ---- set-up --------------------------------------------------------------------------

void BattleSnake_Snake::Awake() {
    // The head, camera and limit points are read here once, so their handles must be filled before
    // Awake runs.
    if (engine::Object* head = snakeHead.get())
        defaultPositionHead = head->transform().position();
    CalculateMinMaxPositions();
    if (engine::Camera* cam = mainCamera.get()) {
        cameraOffset = cam->transform().position() - defaultPositionHead;
        defalltCameraPosition = cam->transform().position();
    }
}

void BattleSnake_Snake::Start() {
    if (auto* game = BattleSnakeGameController::Instance())
        onSetup_ = game->OnSetupGame.Connect(this, &BattleSnake_Snake::SetupGame);
}

void BattleSnake_Snake::OnDestroy() {
    onSetup_.reset();
}

// The first live point seeds all four extremes, so no point is compared with a leftover zero.
// Whole points are stored, but Update uses only x of the X pair and z of the Z pair.
void BattleSnake_Snake::CalculateMinMaxPositions() {
    bool first = true;
    for (const auto& h : limitTransforms) {
        const engine::Object* o = h.get();
        if (!o)
            continue;
        const glm::vec3 p = o->transform().position();
        if (first) {
            minPositionX = maxPositionX = minPositionZ = maxPositionZ = p;
            first = false;
            continue;
        }
        if (p.x < minPositionX.x)
            minPositionX = p;
        else if (p.x > maxPositionX.x)
            maxPositionX = p;
        if (p.z < minPositionZ.z)
            minPositionZ = p;
        else if (p.z > maxPositionZ.z)
            maxPositionZ = p;
    }
    if (first)
        engine::Log::Error("No limit transforms specified.");
}

void BattleSnake_Snake::SetupGame() {
    engine::Object* head = snakeHead.get();
    if (!head)
        return;
    head->transform().setPosition(defaultPositionHead);
    glm::vec3 r = head->transform().eulerAngles();
    // The double fmod folds an angle of either sign into 0..360: -90 becomes 270 and 360 becomes
    // 0.
    for (int i = 0; i < 3; ++i)
        r[i] = std::fmod(std::fmod(r[i], 360.0f) + 360.0f, 360.0f);
    defalltRotationHead = r;
    ResetSnakeToDefaultPos();
}

void BattleSnake_Snake::ResetSnakeToDefaultPos() {
    if (engine::Object* head = snakeHead.get()) {
        head->transform().setPosition(defaultPositionHead);
        head->transform().setEulerAngles(defalltRotationHead);
    }
    if (engine::Camera* cam = mainCamera.get())
        cam->transform().setPosition(defalltCameraPosition);
    // An empty chain, as on the first set-up or after the last part is lost, takes its length from
    // the store; otherwise the present length is rebuilt.
    if (snakeBodyParts.empty()) {
        AddDefaultBodyPart();
        return;
    }
    // Read before ClearParts empties the list it is counted from. The head is already back in
    // place, which AddBodyPart needs to lay the parts out.
    const int count = parts();
    ClearParts();
    for (int i = 0; i < count; ++i)
        AddBodyPart();
}

void BattleSnake_Snake::ClearParts() {
    for (const auto& part : snakeBodyParts)
        if (BattleSnake_SnakeBody* p = part.get())
            world().Destroy(&p->object());
    snakeBodyParts.clear();
}

void BattleSnake_Snake::AddDefaultBodyPart() {
    // Losing the last part leaves a stored 0, which would build no chain at all, so it is replaced
    // by 3.
    if (PartsCount() == 0)
        SetPartsCount(3);
    const int count = PartsCount();
    for (int i = 0; i < count; ++i)
        AddBodyPart();
}

// Changes only the chain. The stored count is left to the caller, since set-up rebuilds parts that
// are already counted.
void BattleSnake_Snake::AddBodyPart() {
    engine::Object* head = snakeHead.get();
    engine::Object* container = snakeBodyContainer.get();
    if (!head || !container || !bodyPartTemplate)
        return;
    const glm::vec3 h = head->transform().position();
    glm::vec3 at = h - glm::vec3(0.0f, 0.0f, 1.0f);
    if (!snakeBodyParts.empty())
        if (const BattleSnake_SnakeBody* last = snakeBodyParts.back().get()) {
            // The new part goes past the last one by the chain's mean spacing. With the head at z
            // 0 the first part is at -1, the second at -1 - 1/1 = -2 and the third at -2 - 2/2 =
            // -3.
            const glm::vec3 l = last->transform().position();
            at = l - (h - l) / static_cast<float>(snakeBodyParts.size());
        }
    engine::Object* o =
        world().Instantiate(bodyPartTemplate, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), container);
    if (!o)
        return;
    auto* part = o->GetComponent<BattleSnake_SnakeBody>();
    if (!part) {
        world().Destroy(o);
        return;
    }
    // Linked before the part is made active, so its first touch can already find the snake.
    part->snake = handleAs<BattleSnake_Snake>();
    o->SetActive(true);
    snakeBodyParts.push_back(part->handleAs<BattleSnake_SnakeBody>());
}

// ---- update --------------------------------------------------------------------------

glm::vec3 BattleSnake_Snake::GetValueJoystick() const {
    const FloatingJoystick* stick = floatingJoystick.get();
    if (!stick)
        return glm::vec3(0.0f);
    return {stick->Horizontal(), 0.0f, stick->Vertical()};
}

void BattleSnake_Snake::Update() {
    if (!BattleSnakeGameController::IsPlaying())
        return;
    const glm::vec3 input = GetValueJoystick();
    // A stick at rest has no direction to turn to, and leaving here also stops the chain where it
    // is instead of letting it close up on the head.
    if (input.x == 0.0f && input.z == 0.0f)
        return;
    engine::Object* head = snakeHead.get();
    if (!head)
        return;
    const float dt = engine::Time::deltaTime();
    const glm::vec2 min{minPositionX.x, minPositionZ.z};
    const glm::vec2 max{maxPositionX.x, maxPositionZ.z};
    head->transform().setPosition(battle_snake::StepHead(
        head->transform().position(), {input.x, input.z}, moveSpeed, dt, min, max));
    // atan2 takes x first, so the angle is measured from +z: a stick of (1, 0) turns the head 90
    // degrees about y.
    const glm::quat look = glm::angleAxis(std::atan2(input.x, input.z), glm::vec3(0, 1, 0));
    head->transform().setRotation(
        glm::slerp(head->transform().rotation(), look, battle_snake::Follow(rotateSpeed, dt)));
    MoveSnakeBodyParts(dt);
    CameraFollowSnakeHead();
}

void BattleSnake_Snake::MoveSnakeBodyParts(float dt) {
    const engine::Object* head = snakeHead.get();
    if (!head)
        return;
    glm::vec3 p = head->transform().position();
    const glm::vec3 f = head->transform().forward();
    const float t = battle_snake::Follow(moveSpeed, dt);
    // Each part aims a third of a unit behind the already moved position of the one ahead, handed
    // on in p. The backward direction is the head's for the whole chain. A dead handle is skipped,
    // and the next part follows the last live one.
    for (const auto& h : snakeBodyParts) {
        BattleSnake_SnakeBody* part = h.get();
        if (!part)
            continue;
        const glm::vec3 at = part->transform().position();
        const glm::vec3 next = at + (p - f / 3.0f - at) * t;
        part->transform().setPosition(next);
        p = next;
    }
}

void BattleSnake_Snake::CameraFollowSnakeHead() {
    engine::Camera* cam = mainCamera.get();
    const engine::Object* head = snakeHead.get();
    if (!cam || !head)
        return;
    const glm::vec3 h = head->transform().position();
    const glm::vec3 c = cam->transform().position();
    // The height comes from the camera itself, so only x and z of the offset count: with -8 in z
    // and the head at z 3 the camera stands at z -5.
    cameraOffset.y = 0.0f;
    cam->transform().setPosition({h.x + cameraOffset.x, c.y, h.z + cameraOffset.z});
}

void BattleSnake_Snake::AddBodyPartWhenShooting() {
    // With a threshold of 10, nine calls only count and the tenth adds a part. SetupGame leaves
    // the counter alone, so progress carries over to the next set-up.
    ++currentShootingCount;
    if (currentShootingCount < ShootingCountToNextBodyPart)
        return;
    currentShootingCount = 0;
    AddBodyPart();
    SetPartsCount(PartsCount() + 1);
}

void BattleSnake_Snake::RemoveLastBodyPart() {
    if (!snakeBodyParts.empty()) {
        // The tail goes whichever part was touched, and the store is lowered at once, so the loss
        // outlasts the visit.
        if (BattleSnake_SnakeBody* last = snakeBodyParts.back().get())
            world().Destroy(&last->object());
        snakeBodyParts.pop_back();
        SetPartsCount(PartsCount() - 1);
    }
    if (snakeBodyParts.empty())
        if (auto* game = BattleSnakeGameController::Instance())
            game->OnGameOver.Invoke();
}

// ---- body parts ----------------------------------------------------------------------

void BattleSnake_SnakeBody::OnTriggerEnter(engine::Collider& other) {
    if (!BattleSnakeGameController::IsPlaying() ||
        !other.object().CompareTag(BattleSnake_Cube::kTag))
        return;
    if (BattleSnake_Snake* s = snake.get())
        s->RemoveLastBodyPart();
}
