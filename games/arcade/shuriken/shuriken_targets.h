#pragma once
// What the star meets: a player's bamboo canes (a cut costs a life), the
// wall behind each row, which hands the star to its player, and the empty marker
// of the star's blade.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}
class ShurikenKnife;
class ShurikenSystem;

class ShurikenCanna : public engine::Component {
public:
    GamePlayer Player = GamePlayer::P1;
    engine::Handle<ShurikenKnife> knife;
    engine::Handle<ShurikenSystem> system;
    engine::Handle<engine::Object> art; // the drawn cane: standing or cut
    engine::Handle<engine::Object> stump;
    bool IsDead = false;

    // The star passed through the cane.
    void StarEntered();
    // Back on its feet ("CannaIdle").
    void RevivalPlayerRed();

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class ShurikenWall : public engine::Component {
public:
    GamePlayer Player = GamePlayer::P1;
    engine::Handle<ShurikenKnife> Knife;

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class ShurikenParteTaglienteTrigger : public engine::Component {};
