#pragma once
// Completions a service hands to the main thread. Each runs in a later frame's
// drain; those still queued when their owner goes away are dropped, so a late
// completion never reaches a destroyed service or its caller's dead state.
#include "engine/core/main_thread.h"

#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Completions {
public:
    // Thread-safe (web workers post through it) while CancelPending is not running.
    void Post(std::function<void()> fn) const {
        engine::MainThread::Post([alive = std::weak_ptr<const int>(token_), fn = std::move(fn)] {
            if (alive.lock())
                fn();
        });
    }
    // Drops everything posted so far and not yet run (main thread only).
    void CancelPending() { token_ = std::make_shared<const int>(0); }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

} // namespace platform
