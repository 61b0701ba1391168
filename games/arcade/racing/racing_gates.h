#pragma once
// The lap gates. A lap counts when a car has passed the top, the middle and the
// bottom gate in that order and then crosses the finish line. Each gate trigger
// tells the finish line which car crossed it, by the car's object name.
//
// A bottom gate reached when the middle gate was not the last gate passed (a car
// driving the loop backwards, or back through the top gate) leaves the car's
// progress as it was instead of latching its bottom flag, so driving on through the
// middle and the bottom gate still allows its pass: no crossing order can keep a car
// from scoring its later laps.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string_view>

namespace Brimo {
class RacingCarManager;
}

namespace racing {
inline constexpr const char* kRedCarName = "Macchinina_Rossa";
inline constexpr const char* kBlueCarName = "Macchinina_Blu";
inline constexpr const char* kBarrierTag = "Barrier";

// One car's progress through its lap.
struct CarGates {
    bool passTop = false, passMiddle = false, passBottom = false;
    int step = 0; // 1 after the top gate, 2 after the middle one, 0 once a lap is allowed
    bool allowPass = false;

    void Clear() { passTop = passMiddle = passBottom = allowPass = false; }
    void Top();
    void Middle();
    void Bottom();
    // True when the crossing credits a lap (the flags and the pass are then cleared).
    bool Finish();
};
} // namespace racing

class CheckPointCar;

class CheckPointPool : public engine::Component {
public:
    enum class CheckPointPosition { Top = 0, Middle = 1, Bottom = 2 };
    CheckPointPosition CheckPointPos = CheckPointPosition::Top;
    engine::Handle<CheckPointCar> checkPointCar;

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The finish line: holds both cars' gate progress and credits their laps.
class CheckPointCar : public engine::Component {
public:
    racing::CarGates red, blue;
    bool isTopPlayer = false; // the car that crossed last: set for blue
    engine::Handle<Brimo::RacingCarManager> racingCarManager;

    // A gate crossed by the car of that name; other names are ignored.
    void PassGate(std::string_view carName, CheckPointPool::CheckPointPosition gate);
    // The finish line crossed by the car of that name.
    void CrossFinish(std::string_view carName);
    void SetScoresCar();
    void SetRedAllPass(bool value);
    void SetBlueAllPass(bool value);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    racing::CarGates* Of(std::string_view carName);
};
