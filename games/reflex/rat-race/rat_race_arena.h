#pragma once
// What lies in the arena of rat race: the cheese (one piece at a time, at a spawn
// point drawn from the others) and the cat paws striking at random free spots,
// faster as the match goes on.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

class RatRacePlayerControl;
namespace engine {
class MeshRenderer;
}

class RatRaceCheese : public engine::Component {
public:
    bool isCollected = false;
    engine::Handle<RatRacePlayerControl> collector;
    float growSeconds = 0.5f;
    glm::vec3 fullScale{1.0f};

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    float grown_ = 0.0f;
};

class RatRaceCheeseControl : public engine::Component {
public:
    engine::Template cheeseTemplate;
    std::vector<glm::vec3> CheeseSpawnPoints;
    engine::Handle<engine::Object> pool; // follows the piece
    engine::Handle<engine::Object> current;
    int lastSpawn = -1;

    // A new piece at a spawn point other than the last one.
    void SpawnCheese();
};

class CatHandItem : public engine::Component {
public:
    // One strike: the shadow warns, the paw is down (its box strikes), it lifts.
    float warnSeconds = 0.45f, downSeconds = 0.3f, liftSeconds = 0.25f;
    engine::Handle<engine::Object> shadow, paw, box;
    engine::Handle<engine::MeshRenderer> pawLook;
    bool IsShowing = false;

    void ShowCatHand(glm::vec4 colour);
    void SetSpeedOfAnimation(float speed) { speed_ = speed; }
    float Speed() const { return speed_; }
    void HideCatHand();
    bool Striking() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Pose();
    float clock_ = 0.0f; // seconds of the strike, at its speed
    float speed_ = 1.0f;
};

class CatsHandControl : public engine::Component {
public:
    enum class CatsHandControlStyle { ByColor = 0, BySprite = 1 };

    CatsHandControlStyle catsHandControlStyle = CatsHandControlStyle::ByColor;
    std::vector<glm::vec4> Colors;
    std::vector<engine::Handle<CatHandItem>> CatHandItems;
    float timePlay = 0.0f;

    void StartControl();
    void StopControl();
    // The pace of the strikes at a clock reading: speed and the wait to the next.
    struct Pace {
        float speed, wait;
    };
    static Pace PaceAt(float timePlay);
    int strikes() const { return strikes_; }
    int skipped() const { return skipped_; }

private:
    engine::Routine Clock();
    engine::Routine Paws();
    int strikes_ = 0, skipped_ = 0;
};
