/*
 * Swaps the round's target layout: SpawnTarget hides the shown one, picks a handle from Targets at
 * random and shows its layout, and HideCurrent and DestroyAll then work on the one kept in
 * currentTarget.
 */
#include "games/arcade/archery/archery_spawn_target.h"

#include "games/arcade/archery/archery_target.h"

#include "engine/log/log.h"
#include "engine/random/random.h"

bool ArcherySpawnTarget::SpawnTarget() {
    if (currentTarget.get())
        HideCurrent(0.15f);
    if (Targets.empty()) {
        engine::Log::Error("ArcherySpawnTarget: no target layouts to pick from");
        return false;
    }
    const int index = engine::Random::Range(0, static_cast<int>(Targets.size()));
    ArcheryTarget* target = Targets[static_cast<size_t>(index)].get();
    // A handle can outlive its layout, so an empty one ends the attempt with no current layout and
    // no balls.
    if (!target) {
        engine::Log::Error("ArcherySpawnTarget: layout " + std::to_string(index) + " is gone");
        LengthBalls = 0;
        return false;
    }
    LengthBalls = target->BallCount();
    target->SetConfigActive(true, 0.33f);
    currentTarget = target->handleAs<ArcheryTarget>();
    return true;
}

void ArcherySpawnTarget::HideCurrent(float time) {
    if (ArcheryTarget* target = currentTarget.get())
        target->SetConfigActive(false, time);
    currentTarget.reset();
}

bool ArcherySpawnTarget::DestroyAll() const {
    const ArcheryTarget* target = currentTarget.get();
    return target && target->DestroyAll();
}
