/*
 * Runs the life of one pick-up that is moved and reused, not created anew. Start collects the
 * spawn points and decides whether the loop may run, so it has to come before SpawnBuff. From then
 * on the loop is steered by isAppliedEffect: true tells it the pick-up was taken, false that the
 * effect is over and the next delay can begin.
 */
#include "games/arcade/paint-the-floor/pf_buff_manager.h"

#include "games/arcade/paint-the-floor/pf_buff.h"
#include "games/arcade/paint-the-floor/pf_path.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"

#include <string>

// ---- set-up -----------------------------------------------------------------------

void PFBuffManager::Start() {
    if (PFBuff* b = currentBuff.get())
        buffTransform = b->object().handle();
    spawnPoints.clear();
    if (engine::Object* holder = buffPrefab.get())
        for (PFPath* p : holder->GetComponentsInChildren<PFPath>(true))
            spawnPoints.push_back(p->object().handle());
    engine::Log::Info("Spawn points: " + std::to_string(spawnPoints.size()));
    isAppliedEffect = false;

    // Every random pick below comes from these lists: check them once, here.
    ready_ = true;
    if (!currentBuff) {
        engine::Log::Warning("PFBuffManager: no pick-up; pick-ups will not appear");
        ready_ = false;
    }
    if (spawnPoints.empty()) {
        engine::Log::Warning("PFBuffManager: no spawn points; pick-ups will not appear");
        ready_ = false;
    }
    // Only a warning, as RandomBuff puts an empty sprite in place of a missing one and the loop
    // can still run.
    if (static_cast<int>(buffSprites.size()) < PFBuff::kKinds)
        engine::Log::Warning("PFBuffManager: " + std::to_string(buffSprites.size()) +
                             " pick-up sprites for 3 kinds; the missing ones show nothing");
}

void PFBuffManager::SpawnBuff() {
    if (started_)
        return;
    if (!ready_) {
        engine::Log::Warning("PFBuffManager: the pick-up loop does not start");
        return;
    }
    // Never cleared again, so a second call cannot start a second loop moving the same pick-up.
    started_ = true;
    StartRoutine(SpawnBuffCoroutine());
}

// ---- play -------------------------------------------------------------------------

void PFBuffManager::Update() {
    if (engine::Object* b = buffTransform.get())
        b->transform().Rotate({0.0f, 0.0f, kSpinDegreesPerSecond * engine::Time::deltaTime()});
}

engine::Routine PFBuffManager::SpawnBuffCoroutine() {
    for (;;) {
        // With a delay of 2, an effect that ends at second 10 brings the next pick-up at second
        // 12. The first one has no effect to wait for and comes after the delay alone.
        if (isAppliedEffect)
            co_await engine::WaitUntil{[this] { return !isAppliedEffect; }};
        co_await engine::WaitForSeconds{buffSpawnDelay};
        RandomBuff();
        // Without this wait the loop would move an untouched pick-up to a new place after every
        // delay.
        co_await engine::WaitUntil{[this] { return isAppliedEffect; }};
    }
}

void PFBuffManager::RandomBuff() {
    PFBuff* buff = currentBuff.get();
    if (!buff || spawnPoints.empty())
        return;
    const int index = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
    if (engine::Object* point = spawnPoints[static_cast<size_t>(index)].get())
        buff->transform().setPosition(point->transform().position());
    int kind = engine::Random::Range(0, PFBuff::kKinds);
    // Draws until the kind differs, which can only end while there are at least two kinds. If
    // buffType still has its default SpeedUp, the first pick-up is BombUp or ScaleUp.
    while (kind == static_cast<int>(buff->buffType))
        kind = engine::Random::Range(0, PFBuff::kKinds);
    buff->buffType = static_cast<PFBuff::BuffType>(kind);
    if (engine::SpriteRenderer* r = buff->buffSpriteRenderer.get())
        r->sprite = kind < static_cast<int>(buffSprites.size())
                        ? buffSprites[static_cast<size_t>(kind)]
                        : engine::Sprite2D{};
    // Switched on last, so that a painter touching it meets the new place, kind and sprite
    // together.
    buff->object().SetActive(true);
}
