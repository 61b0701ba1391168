/*
 * Holds one mutex-guarded queue of callables: threads append to it, and a drain takes the whole
 * batch and runs it in posting order.
 */
#include "engine/core/main_thread.h"

#include "engine/log/log.h"

#include <exception>
#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
} // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

int MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_mutex);
        // Swapping under the lock and running outside it lets a task call Post without
        // deadlocking; what it posts waits for the next drain.
        work.swap(g_queue);
    }
    for (auto& fn : work) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread task failed: ") + e.what());
        }
    }
    return static_cast<int>(work.size());
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

} // namespace engine

namespace engine {
void LogEventHandlerFailure(const char* what) {
    Log::Error(std::string("event handler failed: ") + what);
}
} // namespace engine
