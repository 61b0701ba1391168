#pragma once
// What lies in the yard: the crown on the ground (taken once, by the first runner
// to reach it), energy drinks (a speed-up, then the drink moves to another spot)
// and mud patches (slow while inside and half a second after).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

#include <vector>

namespace king_yard {
inline constexpr float kDrinkSeconds = 3.0f;
inline constexpr float kMudSeconds = 0.5f;
// Draws of a new spot before the drink takes the first spot that differs.
inline constexpr int kSpotDraws = 16;
} // namespace king_yard

class KingYardCrown : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> effectStar;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool taken_ = false;
};

class KingYardEnergy : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> spawnPositions;

    // Moves to a spot of spawnPositions other than its own: drawn at random, at
    // most kSpotDraws times, then the first one that differs. Stays without one.
    void SpawnRandom();

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class KingYardMud : public engine::Component {
protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
};
