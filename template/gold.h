#pragma once
// Gold pickups: a burst throws them out of a point in arcs onto a disk around
// it; each waits, then flies to the hero and goes back into the spawner's reuse
// queue. When the level ends, pickups still out are taken back into the queue
// at once, so none is left stranded mid-arc.
#include "foundation/utils/humble_singleton.h"

#include "engine/core/component.h"
#include "engine/core/world.h"

#include <glm/glm.hpp>

#include <deque>
#include <string>

namespace Brimo {

class MovementController;

class Gold : public engine::Component {
public:
    engine::Handle<engine::Object> _target;
    bool follow = false;
    engine::Handle<MovementController> _movement;

    void DropTo(glm::vec3 position, engine::Object* target, float delayExtend, float initialDelay);
    void Follow(engine::Object* target);
    // Hidden and back in the spawner's queue, whatever it was doing.
    void Recall();
    static glm::vec3 QuadraticBezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);

protected:
    void FixedUpdate() override;

private:
    engine::Routine CurveMove(glm::vec3 landing, engine::Handle<engine::Object> target,
                              float delayExtend, float initialDelay);
    void Land();
};

class GoldSpawner : public Tools::HumbleSingleton<GoldSpawner> {
public:
    // One pickup's template, by name.
    std::string gold;
    float radius = 2;

    void SpawnGold(int amount, glm::vec3 spawnPoint, engine::Object* follower, float extendedDelay,
                   float initialDelay);
    void Enqueue(Gold* go);
    std::size_t QueueSize() const { return _goldQueue.size(); }
    // Pickups made so far (queued or out).
    std::size_t Made() const { return _made.size(); }
    // Pickups shown and not yet back in the queue.
    std::size_t Out() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RecallAll();

    std::deque<engine::Handle<Gold>> _goldQueue;
    std::vector<engine::Handle<Gold>> _made;
    engine::Handle<engine::Component> controller_;
};

} // namespace Brimo
