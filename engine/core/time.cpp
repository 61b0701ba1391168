/*
 * Answers from the current world's clock, looked up anew on each call. Without a world, a static
 * default clock answers, with its time at 0 and its scale at 1.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {
namespace {
const Clock& C() {
    static const Clock none{};
    World* w = World::Current();
    return w ? w->clock() : none;
}
} // namespace

float Time::deltaTime() {
    return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(C().time);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().realtime);
}
double Time::timeAsDouble() {
    return C().time;
}
float Time::fixedDeltaTime() {
    return C().fixedDeltaTime;
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::setTimeScale(float scale) {
    // Negative scales are stored as 0; without a current world the call does nothing.
    if (World* w = World::Current())
        w->clock().timeScale = scale < 0 ? 0 : scale;
}
long Time::frameCount() {
    return C().frameCount;
}

} // namespace engine
