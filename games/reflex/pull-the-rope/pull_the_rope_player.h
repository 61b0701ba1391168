#pragma once
// A team's input: a person's taps on his half (one counted each 0.1 s) or the
// bot's, which tap after a random wait shorter at higher levels. Both play a pull
// sound and a puff and move the rope towards their side.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class ParticleSystem;
}
class PullTheRopeMovingPart;

namespace pull_the_rope {
inline constexpr const char* kRedName = "PlayerRed";
// "Sumo1" or "Sumo2" at even odds, and the puff.
void Pull(engine::ParticleSystem* effect);
} // namespace pull_the_rope

class PullTheRopePlayer : public engine::Component {
public:
    static constexpr float kLockOut = 0.1f;
    engine::Handle<engine::ParticleSystem> Effect;
    engine::Handle<::PullTheRopeMovingPart> PullTheRopeMovingPart;
    bool isRedPlayer = false;
    bool canTouch = true;

    void PointDown();

protected:
    void Awake() override;

private:
    engine::Routine LockOut();
};

class PullTheRopeCom : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> Effect;
    engine::Handle<::PullTheRopeMovingPart> PullTheRopeMovingPart;
    bool isRedPlayer = false;
    float randomTime = 2.0f;

    // Levels 0..2 (Easy to Hard).
    void SetCom(int level);
    void SetStart();
    void PointDown();

protected:
    void Awake() override;

private:
    engine::Routine ComTap();
    bool started_ = false;
};
