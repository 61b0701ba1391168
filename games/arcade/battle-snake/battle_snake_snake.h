#pragma once
// The snake: a head steered by the floating stick over the field, held inside the
// field on both axes, and a chain of body parts that follow it. Every tenth
// destroyed cube adds a part; every touch of a cube on a part takes the last part
// away, and losing the last one is the game over. The number of parts is kept in
// the settings store between visits.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

class FloatingJoystick;
class BattleSnake_SnakeBody;
namespace engine {
class Camera;
}

namespace battle_snake {

// Where the head goes from `head` with the stick at `stick` (each axis -1..1): along
// the stick in world x-z at `speed` for `dt`, held inside min..max on both axes.
glm::vec3 StepHead(glm::vec3 head, glm::vec2 stick, float speed, float dt, glm::vec2 min,
                   glm::vec2 max);
// The share of the way a follower closes in `dt` at `rate` per second, the same
// however the time is cut into frames.
float Follow(float rate, float dt);

inline constexpr const char* kPartsKey = "BattleSnake_PartsCount";
inline constexpr const char* kLevelKey = "BattleSnane_CurrentLevelIndex";
// Stored counts beyond this are bad data: the snake would never fit the field.
inline constexpr int kMostParts = 60;

} // namespace battle_snake

class BattleSnake_Snake : public engine::Component {
public:
    engine::Handle<FloatingJoystick> floatingJoystick;
    engine::Handle<engine::Object> snakeHead;
    engine::Handle<engine::Object> snakeBodyContainer;
    engine::Template bodyPartTemplate;
    float moveSpeed = 3.0f;
    float rotateSpeed = 20.0f;
    std::vector<engine::Handle<BattleSnake_SnakeBody>> snakeBodyParts;
    std::vector<engine::Handle<engine::Object>> limitTransforms;
    glm::vec3 minPositionX{0.0f}, maxPositionX{0.0f}, minPositionZ{0.0f}, maxPositionZ{0.0f};
    glm::vec3 defaultPositionHead{0.0f};
    glm::vec3 defalltRotationHead{0.0f};
    engine::Handle<engine::Camera> mainCamera;
    glm::vec3 defalltCameraPosition{0.0f};
    glm::vec3 cameraOffset{0.0f};
    int currentShootingCount = 0;
    int ShootingCountToNextBodyPart = 10;

    // The stored number of parts: 3 when never stored, held to 0..kMostParts.
    static int PartsCount();
    static void SetPartsCount(int count);

    void SetupGame();
    void ResetSnakeToDefaultPos();
    void AddBodyPart();
    void AddDefaultBodyPart();
    void AddBodyPartWhenShooting();
    void RemoveLastBodyPart();
    glm::vec3 GetValueJoystick() const;
    void MoveSnakeBodyParts(float dt);
    void CameraFollowSnakeHead();
    void CalculateMinMaxPositions();
    int parts() const { return static_cast<int>(snakeBodyParts.size()); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClearParts();
    engine::Connection onSetup_;
};

class BattleSnake_SnakeBody : public engine::Component {
public:
    engine::Handle<BattleSnake_Snake> snake;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
