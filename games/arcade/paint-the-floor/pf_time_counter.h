#pragma once
// The match clock: 45 s, or 25 s for the shorter match, counted down while the
// game is being played and shown as whole seconds rounded up; at zero play stops
// and GameOver runs once.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class WorldText;
}
namespace Brimo {
class PFManager;
}

class PFTimeCounter : public engine::Component {
public:
    static constexpr float kSeconds = 45.0f;
    static constexpr float kShortSeconds = 25.0f;

    engine::Handle<engine::WorldText> CounterText;
    float SecondsToPlay = kSeconds;
    // Set (not added to) by the adapter.
    engine::Event<> GameOver;
    engine::Handle<Brimo::PFManager> manager;

    void Start() override;
    void Update() override;

private:
    void Show();
};
