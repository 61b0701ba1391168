#pragma once
// The firework duel: each side fires the rocket on its turning launcher with a
// tap (reloading 0.75 s), a rocket on the enemy's damage zone takes one health,
// and the first side at 0 loses (10 health, 5 in the shorter match). A power-up
// shows now and then and releases the shooter's dragon. Rockets fire only while
// the match plays: from the end of the count until the result or a revive offer.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/routine/routine.h"

#include <memory>

namespace engine {
class Object;
}
class Dragon;
namespace Brimo {
class AudioInGame;
}

// The bot: every frame it draws an angle, mostly in the band that aims at red's
// zone, and fires when the blue launcher lies within `delta` of it.
class FireworkCom {
public:
    engine::Handle<engine::Object> girandola, razzo;
    float min = 155.0f, max = 215.0f, delta = 3.0f, rate = 0.3f, bias = 30.0f;

    static float RateFor(BotState level);
    float GenerateAngel() const;
    bool WillFireToGoal() const;
    // True when the launcher's angle lies within delta of `target`.
    bool Aimed(float target) const;
};

class FireworkController : public engine::Component {
public:
    static constexpr int kHealth = 10;
    static constexpr int kReducedHealth = 5;
    static constexpr float kReload = 0.75f;
    static constexpr const char* kFireSound = "Fire";
    static constexpr const char* kExplodeSound = "Explode";

    static FireworkController* Shared() { return shared_.get(); }

    engine::Handle<engine::Object> powerUpDrago, bluGirandola, rossaGirandola;
    engine::Handle<engine::Object> rossaRazzo, bluRazzo;
    // Builders of the rocket each shot fires (the standing rocket as it flies).
    engine::Template rossaCopy, bluCopy;
    engine::Handle<Brimo::AudioInGame> audio;
    engine::Handle<Dragon> topDragon, bottomDragon;
    int topScore = kHealth;    // red's health
    int bottomScore = kHealth; // blue's health
    int startHealth = kHealth;
    std::unique_ptr<FireworkCom> fireworkCom;

    void OnBottomButtonClick();
    void OnTopButtonClick();
    void BluRazzoFire();
    void OnTopHasScore();
    void OnBottomHasScore();
    void OnTopPowerUpDrago();
    void OnBottomPowerUpDrago();
    void RevivalPlayerRed();
    // Whether a tap fires now: after the count, before the result, no offer up.
    bool Plays() const;
    bool Ended() const { return match_.Ended(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartGame();
    void FireFrom(engine::Object* rocket, const engine::Template& copyOf);
    void TakePowerUp(Dragon* dragon);
    engine::Routine Reload(engine::Handle<engine::Object> rocket);
    engine::Routine PowerUpCycle();

    Brimo::MatchLink match_{"Fireworks"};
    bool started_ = false;
    inline static engine::Handle<FireworkController> shared_;
};
