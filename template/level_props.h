#pragma once
// The props of the template's sample levels, which the controller expects from
// the level and the template does not define: crew the hero knocks over, fires it
// puts out, a key and a chest, a valve and hazards. Each acts when the hero comes
// within reach during play, and the crew, fires and chest throw gold.
#include "engine/core/component.h"

namespace Brimo {

class LevelProp : public engine::Component {
public:
    enum class Kind { Crew, Fire, Key, Chest, Valve, Hazard };

    Kind kind = Kind::Fire;
    float reach = 0.9f;
    int gold = 5;
    float goldExtendedDelay = 0.05f;
    float goldInitialDelay = 0.3f;
    engine::Handle<engine::Object> hero;

    bool Used() const { return used_; }
    // What the hero's touch does; false when it does nothing (yet).
    bool Touch();

protected:
    void FixedUpdate() override;

private:
    bool used_ = false;
};

// Tells the controller how many crew members and fires the level holds.
class LevelCounts : public engine::Component {
public:
    int crew = 0;
    int fires = 0;

protected:
    void Start() override;
};

} // namespace Brimo
