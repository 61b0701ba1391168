#pragma once
// Work handed back to the main thread by worker threads (web requests, service
// start-up). The frame loop drains the queue once a frame, before updates.
#include <functional>

namespace engine {

class MainThread {
public:
    // Thread-safe. `fn` runs on the main thread in a later frame's drain.
    static void Post(std::function<void()> fn);
    // Runs everything queued so far; called by the frame loop (and tests).
    static int Drain();
    static void Clear();
};

} // namespace engine
