#pragma once
// Frame time of the current world: scaled and unscaled delta and totals, the
// fixed step, the time scale and the frame count.
namespace engine {

struct Clock {
    double time = 0;             // scaled seconds since start
    double unscaledTime = 0;     // unscaled seconds since start
    double realtime = 0;         // real seconds since start (simulated headless)
    double fixedTime = 0;        // scaled time of the last fixed step
    float deltaTime = 0;         // scaled delta of this frame
    float unscaledDeltaTime = 0; // unscaled delta of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f; // caps the fixed steps of one frame
    long frameCount = 0;
    bool inFixedStep = false;
};

// Static facade over the current world's clock.
class Time {
public:
    // Inside a fixed step this is the fixed delta, as scripts expect.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static float fixedDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static long frameCount();
};

} // namespace engine
