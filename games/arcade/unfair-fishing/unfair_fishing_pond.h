#pragma once
// The pond life of the fishing duel: the release loop, fish that swim across,
// follow landed hooks and are pulled into nets, and the one jellyfish that shakes
// the hooks it touches, its tentacles drawn as curves.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class LineRenderer;
class Collider2D;
} // namespace engine

class UnfairFishingAmo;
class UnfairFishing_Medusa;

class UnfairFishingSpawner : public engine::Component {
public:
    static constexpr const char* kWallTag = "Box";
    engine::Handle<engine::Object> LeftPosSpawn, RightPosSpawn;
    // The two templates: each builds one creature under the given parent.
    std::function<engine::Object*(engine::Object&parent)> fishTemplate, medusaTemplate;
    float timeSpawn = 2.0f;
    float timeSpawnMin = 0.0f;
    bool hasSpawnedmedusa = false;
    float rotationZLeft = -90.0f;
    float rotationZRight = 90.0f;
    float medusaLifetime = 30.0f;

    void Spawn();
    // The jellyfish in the pond, if any.
    UnfairFishing_Medusa* medusa() const { return medusa_.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ReleaseLoop();
    engine::Handle<UnfairFishing_Medusa> medusa_;
    float medusaAge_ = 0.0f;
};

class UnfairFishing_Fish : public engine::Component {
public:
    bool IsCatch = false;
    float speedMove = 1.0f;
    engine::Handle<UnfairFishingAmo> unfairFishingAmo;
    float timeRefresh = 10.0f;
    float currentTimeRefresh = 0.0f;
    float timeRefreshRotation = 0.25f;
    float currentTimeRefreshRotation = 0.25f;
    glm::quat defaultRotation{1, 0, 0, 0};
    std::function<void(GamePlayer)> OnCatchFish;
    float timeToRefreshCheckAround = 0.25f;
    float currentTimeToRefreshCheckAround = 0.0f;
    static constexpr float kReach = 3.0f;
    static constexpr float kCatchTime = 0.5f;

    void CatchFish(GamePlayer player);
    void Moving(float dt);
    void CheckAround();
    // The fish's child collider met `other`.
    void Touched(engine::Collider2D& other);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class UnfairFishing_FishChild : public engine::Component {
public:
    engine::Handle<UnfairFishing_Fish> unfairFishing_Fish;

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class UnfairFishing_MedusaTentacolo;

class UnfairFishing_Medusa : public engine::Component {
public:
    float speedMove = 2.5f;
    float timeMove = 1.5f;
    engine::Handle<UnfairFishingSpawner> unfairFishingSpawner;
    std::vector<engine::Handle<UnfairFishing_MedusaTentacolo>> MedusaTentacoli;
    engine::Handle<engine::Object> Tentacoli;

    void Moving();

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Stroke();
};

class UnfairFishing_MedusaTentacolo : public engine::Component {
public:
    static constexpr int kPoints = 20;
    engine::Handle<UnfairFishing_Medusa> medusa;
    engine::Handle<engine::LineRenderer> lineRendererOutline, lineRenderer;
    engine::Handle<engine::Object> PosizioneIniziale, ManigliaIniziale, ManigliaFinale,
        PosizioneFinale;

    void Moving();
    void UpdateAllLineRenderer();
    static void UpdateLineRenderer(engine::LineRenderer& line, glm::vec3 p0, glm::vec3 p1,
                                   glm::vec3 p2, glm::vec3 p3);
    static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2,
                                               glm::vec3 p3);

protected:
    void Start() override;
    void FixedUpdate() override;
};

// The jellyfish's swim animation: a stroke every `every` seconds.
class UnfairFishingMedusaSwim : public engine::Component {
public:
    float every = 2.2f;

protected:
    void Update() override;

private:
    float clock_ = 1e6f; // the first stroke at once
};
