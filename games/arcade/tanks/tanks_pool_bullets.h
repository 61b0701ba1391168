#pragma once
// One tank's ring of ten shells: each shot takes the next shell of the ring, so
// the eleventh reuses the first even when it is still flying. Shells are never
// made or destroyed during play.
#include "engine/core/component.h"

#include <vector>

class TanksPoolBullets : public engine::Component {
public:
    static constexpr int kRing = 10;
    static constexpr float kShellSpeed = 7.0f;

    std::vector<engine::Handle<engine::Object>> Bullets; // exactly kRing are used
    int count = 0;                                       // the next shell, 0..9

    // Shows the next shell at the position, flying along the force direction at
    // kShellSpeed. A missing shell is logged and skipped over.
    void SpawnBullet(float forceX, float forceY, float positionX, float positionY);
    // Moves on to the next shell without firing.
    void SetCount();
};
