#pragma once
// The bot of the blue rat: on each physics step, with a chance set by its
// strength, it looks straight ahead and presses when it sees the cheese (the
// stronger ones also on the wider mark round it); it lets go on reaching what it
// ran for or on meeting a barrier.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class RatRacePlayerControl;
class RatRaceButtonPlayer;

class RatRaceBot : public engine::Component {
public:
    engine::Handle<RatRacePlayerControl> player;
    engine::Handle<RatRaceButtonPlayer> button;
    float rayDistance = 20.0f;
    float difficulty = 1.0f;
    bool IsPlaying = false;

    void SetUpBot(float difficulty);
    // Whether a ray ahead of the rat, on the layer of `layer`, first meets `tag`.
    bool Sees(int layer, const char* tag) const;

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};
