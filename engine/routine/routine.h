#pragma once
// Timed routines as C++20 coroutines. A routine is started by a component and
// resumed by the world's scheduler in the frame phase its wait belongs to.
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds{0.5f};
//       co_await engine::NextFrame{};
//       co_await Other();            // runs Other to its end first
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
// GCC 12 destroys the temporaries of a co_await operand twice. A condition written
// in place must therefore capture only trivially destructible values (pointers,
// numbers, `this`); a condition that owns something (a shared_ptr, a string, a
// Handle) goes into a named std::function first and is moved in.
template <class F>
concept TrivialCondition =
    std::is_trivially_destructible_v<std::decay_t<F>> && std::is_invocable_r_v<bool, F&>;

struct WaitUntil {
    std::function<bool()> condition;
    template <TrivialCondition F> WaitUntil(F f) : condition(f) {}
    explicit WaitUntil(std::function<bool()>&& f) : condition(std::move(f)) {}
};
struct WaitWhile {
    std::function<bool()> condition;
    template <TrivialCondition F> WaitWhile(F f) : condition(f) {}
    explicit WaitWhile(std::function<bool()>&& f) : condition(std::move(f)) {}
};
// A custom wait asked once a frame (after updates): wait while it returns true.
struct KeepWaiting {
    std::function<bool()> keepWaiting;
    template <TrivialCondition F> KeepWaiting(F f) : keepWaiting(f) {}
    explicit KeepWaiting(std::function<bool()>&& f) : keepWaiting(std::move(f)) {}
};

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    RealSeconds,
    EndOfFrame,
    FixedStep,
    Until,
    While,
    Nested
};

class Routine;

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0; // target time for the timed waits
    long frame = 0;   // frame in which the wait began
    // When the wait began among all waits of its scheduler: due timed waits of
    // one frame resume in this order.
    std::uint64_t order = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        std::unique_ptr<Routine> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds&& w);
        std::suspend_always await_transform(WaitForSecondsRealtime&& w);
        std::suspend_always await_transform(NextFrame&&);
        std::suspend_always await_transform(WaitForEndOfFrame&&);
        std::suspend_always await_transform(WaitForFixedUpdate&&);
        std::suspend_always await_transform(WaitUntil&& w);
        std::suspend_always await_transform(WaitWhile&& w);
        std::suspend_always await_transform(KeepWaiting&& w);
        std::suspend_always await_transform(Routine&& nested);
        // Waits are taken by reference and moved from: a by-value parameter of a
        // co_await operand is where GCC 12 mishandles temporaries' lifetimes.
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    promise_type& promise() const { return h_.promise(); }
    void resume() { h_.resume(); }

private:
    void destroy() {
        if (h_)
            h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Identifies a started routine so it can be stopped.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

} // namespace engine
