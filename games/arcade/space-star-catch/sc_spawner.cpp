/*
 * Feeds the field from the object pool with delayed routines. Each star request brings one star
 * and ends, and the star's own callback makes the next request if it goes uncaught; rocks and
 * black holes come from loops that never end.
 */
#include "games/arcade/space-star-catch/sc_spawner.h"

#include "games/arcade/space-star-catch/sc_bodies.h"
#include "games/arcade/space-star-catch/sc_input.h"

#include "engine/core/object.h"
#include "engine/random/random.h"
#include "foundation/quov/quov_pooling.h"

#include <glm/gtc/quaternion.hpp>

void SCSpawner::Start() {
    SpawnStar();
    SpawnObject();
}

void SCSpawner::SpawnStar() {
    if (object().activeInHierarchy())
        StartRoutine(StarLater());
}

void SCSpawner::SpawnObject() {
    SpawnObject(1);
}

void SCSpawner::SpawnObject(int amount) {
    // Every loop started here runs on, so a second call adds to the rate instead of replacing the
    // first loop.
    for (int i = 0; i < amount; ++i)
        StartRoutine(ObjectLoop());
}

engine::Routine SCSpawner::StarLater() {
    co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.0f)};
    QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance();
    if (!pool)
        co_return;
    const glm::vec3 at{engine::Random::Range(-9.0f, 9.0f), engine::Random::Range(-13.0f, 17.0f),
                       0.0f};
    engine::Object* o = pool->GenerateObject(Star, at, glm::quat(1, 0, 0, 0), &object());
    auto* star = o ? o->GetComponent<SCStar>() : nullptr;
    if (!star)
        co_return;
    // Set on every spawn, because the pool may hand out a different star; the bot's target below
    // is renewed for the same reason.
    star->OnSpawnNewStar = [this] { SpawnStar(); };
    if (SCCom* com = Com.get())
        com->Star = star->handleAs<SCStar>();
}

engine::Routine SCSpawner::ObjectLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(5.5f, 7.0f)};
        QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance();
        // A missing pool costs one turn, not the loop; the wait at the top keeps this from
        // spinning.
        if (!pool)
            continue;
        const bool rock = engine::Random::Range(0, 5) < 4;
        const glm::vec3 at{engine::Random::Range(-12.0f, 12.0f),
                           engine::Random::Range(16.0f, 19.0f), 0.0f};
        engine::Object* o =
            pool->GenerateObject(rock ? Rock : BlackHole, at, glm::quat(1, 0, 0, 0), &object());
        // The field's centre is the origin, so the negated position points at it: from (6, 18) the
        // shot goes along (-6, -18).
        if (auto* piece = o ? o->GetComponent<SCObject>() : nullptr)
            piece->Shot({-at.x, -at.y});
    }
}
