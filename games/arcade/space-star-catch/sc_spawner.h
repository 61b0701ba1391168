#pragma once
// Brings the pieces in: a star 0.5 to 1 s after each call, and an endless loop
// that every 5.5 to 7 s shoots a rock (four times in five) or a black hole from
// above the field towards its centre.
#include "engine/core/component.h"
#include "engine/core/world.h"

class SCCom;

class SCSpawner : public engine::Component {
public:
    engine::Template Rock, BlackHole, Star;
    engine::Handle<SCCom> Com;
    int RockSounds = 4; // "Rock0" .. the collision sounds drawn from

    void SpawnStar();
    void SpawnObject();
    void SpawnObject(int amount);

    void Start() override;

private:
    engine::Routine StarLater();
    engine::Routine ObjectLoop();
};
