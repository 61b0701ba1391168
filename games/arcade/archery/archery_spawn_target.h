#pragma once
// Picks the round's target layout at random and shows or hides it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <vector>

class ArcheryTarget;

class ArcherySpawnTarget : public engine::Component {
public:
    std::vector<engine::Handle<ArcheryTarget>> Targets;
    int LengthBalls = 0;
    engine::Handle<ArcheryTarget> currentTarget;

    // False (logged) when there is no layout to pick: nothing is shown.
    bool SpawnTarget();
    void HideCurrent(float time);
    // False without a current layout, else true when none of its balls is active.
    bool DestroyAll() const;
};
