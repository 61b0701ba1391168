#pragma once
// The frame scorer and the pins. After each ball the pins that lean over (or lie
// in the pit) are counted and fall away; a first ball of ten (or more) is a strike
// worth 14, otherwise the frame is both balls' pins plus 2 when the second clears
// what the first left.
#include "foundation/utils/singleton.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Object;
class Rigidbody;
} // namespace engine
class BowlingBot;

class BowlingPins : public engine::Component {
public:
    static constexpr float kFallSeconds = 0.5f;
    engine::Handle<engine::Object> look; // the drawn pin, shrunk as it falls
    bool falling = false;

    void PlayAnimationPin(); // "PinScale": shrinks away, then ActiveFalse
    void ActiveFalse();
    void Reset(); // "PinIdle"

private:
    engine::Routine Fall();
};

class BowlingPlayer : public Tools::Singleton<BowlingPlayer> {
public:
    static constexpr int kPins = 10;
    static constexpr int kStrike = 14;
    static constexpr int kSpareBonus = 2;
    static constexpr float kLeanDegrees = 5.0f;

    std::vector<engine::Handle<engine::Object>> pins;
    std::vector<glm::vec3> positions;
    engine::Handle<engine::Object> ball;
    glm::vec3 BallPos{0.0f};
    engine::Handle<BowlingBot> bowlingBot;
    float laneTopY = 0.0f;
    int score = 0;
    int countDowPins = 0;
    int turnCouter = 0;
    int remainPins = 0;

    void CheckAni();
    void CheckScore();
    void ResetPins();
    // Whether a pin reads as knocked over.
    bool IsDown(const engine::Object& pin) const;

    void Awake() override;
    void Start() override;
};
