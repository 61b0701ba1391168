#pragma once
// What the guns shoot at in a battle snake level: numbered cubes (tag "Score") that
// lose one per bullet and are destroyed at zero, and groups that carry cubes on a
// walk of random legs, one axis at a time. The guns turn by themselves and fire
// streams of pooled bullets; a bullet flies along its gun's aim of the moment.
// Everything here turns, fires and walks by the clock, so the frame rate changes
// nothing.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {
class MeshRenderer;
class TextMesh3D;
} // namespace engine

class BattleSnakeLevelItem;
class BattleSnake_Gun;

class BattleSnake_Cube : public engine::Component {
public:
    static constexpr const char* kTag = "Score";

    int MaxScore = 50;
    int currentScore = 0;
    glm::vec3 defaultScale{1.0f};
    std::vector<glm::vec4> materials;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Handle<engine::TextMesh3D> TextScore;
    engine::Handle<engine::Object> look; // the part that pops when hit
    engine::Handle<BattleSnakeLevelItem> level;
    float timeAnimScale = 0.1f;
    float timeAnimScaleDown = 0.05f;

    // The starting number and size, for the level that owns the cube.
    void SetUp(BattleSnakeLevelItem& owner);
    // One bullet: one off the number; at zero the cube reports itself once and goes.
    void HitCube();
    void ApplyMaterial();
    bool destroyed() const { return destroyed_; }

protected:
    void Awake() override;

private:
    engine::Routine Pop();
    void ShowScore();
    bool popping_ = false;
    bool destroyed_ = false;
};

class BattleSnake_CubeContainer : public engine::Component {
public:
    enum class MoveState { Horizontal = 0, Vertical = 1 };

    float minRangeMove = 1.0f;
    float maxRangeMove = 6.0f;
    float speedMove = 6.0f;
    float startWait = 1.0f;
    float initialXPos = 0.0f;
    float initialZPos = 0.0f;
    float targetXPos = 0.0f;
    float targetZPos = 0.0f;
    // The group's home in its level; the walk is measured from it, in the level's
    // own space.
    glm::vec3 defaultPos{0.0f};
    MoveState moveState = MoveState::Horizontal;
    engine::Handle<BattleSnakeLevelItem> level;

    void StartingGame();
    void GameOver();
    void SetUp(BattleSnakeLevelItem& owner);
    bool walking() const { return walking_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void DrawTargets();
    bool walking_ = false;
    float wait_ = 0.0f;
    engine::Connection onStart_, onOver_;
};

class BattleSnake_Gun : public engine::Component {
public:
    engine::Template bulletTemplate;
    engine::Template FireEffect;
    engine::Handle<engine::Object> ShootPoint;
    engine::Handle<engine::Object> ShootVector;
    glm::vec2 turnRange{60.0f, 120.0f}; // degrees per second
    float speedRotate = 60.0f;
    float delayShootDefault = 0.067f;
    float delayShoot = 0.0f;
    float bulletSpeed = 30.0f;
    float bulletLife = 2.0f;
    float hitReturn = 0.5f;
    int shots = 0; // fired since the game began, for tests

    // Unit aim from the muzzle to the point ahead; zero when they meet.
    glm::vec3 AimDirection() const;
    void Shoot();
    void PlayEffectFire(glm::vec3 position, engine::Object& parent);
    void DestroyBullet(engine::Object* bullet);

protected:
    void Start() override;
    void Update() override;
};

class BattleSnake_Bullet : public engine::Component {
public:
    engine::Handle<BattleSnake_Gun> gun;
    float speed = 30.0f;
    float timeDestroy = 2.0f;
    float hitReturn = 0.5f;
    float returnIn = -1.0f; // counting down after a strike; below 0 when none

    void SetUp(BattleSnake_Gun& from, glm::vec3 position, glm::quat rotation,
               engine::Object* parent);
    // Back to the pool, only while the game plays.
    void DestroyBullet();
    void PlaySoundShoot();

protected:
    // Moved by the physics step, so no step is skipped through a wall.
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Return();
};
