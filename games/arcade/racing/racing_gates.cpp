/*
 * Tracks each car's way round the gates and credits a lap at the finish line. Gate triggers pass
 * the car's object name and their own position to the finish line, which holds one CarGates per
 * car. The bottom gate grants a pass, and the finish crossing spends it and reports the lap to the
 * manager.
 */
#include "games/arcade/racing/racing_gates.h"

#include "games/arcade/racing/racing_manager.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"

// ---- one car's lap -------------------------------------------------------------

namespace racing {

// The step is recorded on every crossing, even when the flag is already set, so Bottom can tell
// which gate came last.
void CarGates::Top() {
    step = 1;
    if (!passTop && !passMiddle && !passBottom)
        passTop = true;
}

void CarGates::Middle() {
    step = 2;
    if (passTop && !passMiddle && !passBottom)
        passMiddle = true;
}

// Crossing top, middle, top, bottom arrives here with step 1 and is ignored. Going back through
// the middle sets step 2, and the bottom gate then counts.
void CarGates::Bottom() {
    // Only straight after the middle gate; any other arrival changes nothing, so the
    // car can still come round through the middle gate and take it.
    if (!passTop || !passMiddle || passBottom || step <= 1)
        return;
    passBottom = true;
    allowPass = true;
    step = 0;
}

bool CarGates::Finish() {
    if (!allowPass)
        return false;
    // Spends the pass, so crossing the line again without a new round earns nothing. Clear leaves
    // step alone, which is harmless because the next lap has to start with Top, and that writes
    // it.
    Clear();
    return true;
}

} // namespace racing

// ---- gates ---------------------------------------------------------------------

void CheckPointPool::Start() {
    if (CheckPointCar* line = checkPointCar.get()) {
        line->red.Clear();
        line->blue.Clear();
    }
}

void CheckPointPool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (CheckPointCar* line = checkPointCar.get())
        line->PassGate(other.object().name(), CheckPointPos);
}

// ---- finish line ---------------------------------------------------------------

racing::CarGates* CheckPointCar::Of(std::string_view carName) {
    if (carName == racing::kRedCarName)
        return &red;
    if (carName == racing::kBlueCarName)
        return &blue;
    // Anything that is not one of the two cars gets null, and the callers ignore it.
    return nullptr;
}

void CheckPointCar::PassGate(std::string_view carName, CheckPointPool::CheckPointPosition gate) {
    racing::CarGates* car = Of(carName);
    if (!car)
        return;
    switch (gate) {
    case CheckPointPool::CheckPointPosition::Top:
        car->Top();
        break;
    case CheckPointPool::CheckPointPosition::Middle:
        car->Middle();
        break;
    case CheckPointPool::CheckPointPosition::Bottom:
        car->Bottom();
        break;
    }
}

void CheckPointCar::CrossFinish(std::string_view carName) {
    racing::CarGates* car = Of(carName);
    if (!car)
        return;
    // Must be set before SetScoresCar, which reads it to choose the side. It changes on every
    // crossing by a known car, credited or not.
    isTopPlayer = car == &blue;
    if (car->Finish())
        SetScoresCar();
}

void CheckPointCar::SetScoresCar() {
    // The flag is inverted for the manager: a blue lap passes false and lands in redCarScore,
    // reported as P2.
    if (Brimo::RacingCarManager* m = racingCarManager.get())
        m->UpdateScore(!isTopPlayer, 1);
}

void CheckPointCar::SetRedAllPass(bool value) {
    red.passTop = red.passMiddle = red.passBottom = value;
}

void CheckPointCar::SetBlueAllPass(bool value) {
    blue.passTop = blue.passMiddle = blue.passBottom = value;
}

void CheckPointCar::OnTriggerEnter2D(engine::Collider2D& other) {
    CrossFinish(other.object().name());
}
