#pragma once
// The creeps each side sends at the other's wall, their spawner and the walls.
// A creep marches until its attack line, then stands and attacks: every blow of
// its attack clip (the "UpdateScore" event) costs the attacked side one health
// and cracks one more wall segment. A blast kills it.
#include "engine/anim/anim_event.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/render/sprite2d.h"
#include "engine/routine/routine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine
namespace Brimo {
class AudioInGame;
}

class FataWall : public engine::Component {
public:
    bool isRedPlayer = true;
    std::vector<engine::Sprite2D> sprites_Wall;
    std::vector<engine::Handle<engine::SpriteRenderer>> Walls;
    int index = 0;

    void Attacked(bool isRedPlayer);
};

class FataCreep : public engine::Component, public engine::AnimationEventReceiver {
public:
    // A red creep stands at y >= 5.5, a blue one at y <= -5.5.
    static constexpr float kAttackLine = 5.5f;
    static constexpr float kDieSeconds = 0.5f;

    engine::Handle<FataWall> thisWall;
    bool isRedPlayer = true;
    std::vector<std::string> nameAudioClip;
    float speedCreep = 2.0f;
    engine::Handle<Brimo::AudioInGame> audio;

    void UpdateScore();
    void Die();
    bool dying() const { return dying_; }
    void OnAnimationEvent(const engine::AnimationEvent& e) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Animator> anim_;
    engine::Handle<engine::Rigidbody2D> body_;
    bool dying_ = false;
};

class FataSpawnCreep : public engine::Component {
public:
    // Builders of the side's creeps; one is drawn for every new creep.
    std::vector<engine::Template> Creep;
    float SpawnTimeMin = 2.0f, SpawnTimeMax = 4.0f;
    float posXMax = 4.0f, posXMin = -4.0f;
    float posYSpawn = 0.0f;

protected:
    void Start() override;

private:
    engine::Routine Spawn();
};
