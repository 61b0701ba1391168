#pragma once
// Internal to the tween library: the state a Tween handle shares with the engine (or
// with the sequence that drives it).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace engine::detail {

class TweenState {
public:
    virtual ~TweenState() = default;

    // Settings.
    Ease ease = kDefaultEase;
    double duration = 0.0; // one cycle
    double delay = 0.0;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    const void* target = nullptr;
    std::function<bool()> alive;
    std::variant<std::monostate, int, std::string> id;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Run state. pos counts from the start of the delay.
    double pos = 0.0;
    bool started = false;   // start values read
    bool completed = false; // reached its end (a nested tween can be rewound)
    bool killed = false;
    bool paused = false;
    TweenState* parent = nullptr; // the sequence driving it

    bool Endless() const { return loops < 0; }
    int EffectiveLoops() const { return loops < 0 ? 1 : loops; }
    // Delay plus every cycle; infinite when endless.
    double Span() const {
        return Endless() ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }
    bool TargetAlive() const;
    std::string Describe() const;

    // Moves to `p` and applies the value; fire false keeps every callback quiet. A
    // throwing getter, setter or callback is logged and stops this tween only.
    void Step(double p, bool fire);
    // Back to the start values (used when a sequence restarts a loop).
    void RewindGuarded();
    // Kill from outside: optionally complete first, then OnKill. A dead target stops
    // quietly instead.
    void Finish(bool complete);
    // Killed with no callback and no setter call.
    void StopQuietly();

protected:
    virtual void Goto(double p, bool fire);
    virtual void Rewind();
    virtual void Propagate(bool quiet) { (void)quiet; } // sequences reach their children
    // Value tweens: read start values; apply progress f (0..1, yoyo already folded) of
    // a cycle; apply one exact edge of a cycle.
    virtual void Startup() {}
    virtual void ApplyAt(std::int64_t cycle, float f) { (void)cycle, (void)f; }
    virtual void ApplyEdge(std::int64_t cycle, bool atEnd) { (void)cycle, (void)atEnd; }

    void ApplyFinal();
    static void Call(const std::function<void()>& fn) {
        if (fn)
            fn();
    }

private:
    void Fail(const char* what);
    bool busy_ = false;
    bool pendingComplete_ = false;
};

class SequenceState final : public TweenState {
public:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenState> tween; // or a callback
        std::function<void()> callback;
    };

    ~SequenceState() override;

    // Edits; each logs a warning and does nothing when the sequence is locked.
    void Add(double at, std::shared_ptr<TweenState> child);
    void AddCallback(double at, std::function<void()> fn);
    void AddInterval(double seconds);
    void Prepend(double seconds);
    double LastInsert() const { return lastInsert_; }
    bool Editable(const char* what) const;

    // Kills nested tweens of `target`, depth first; returns how many.
    int KillNested(const void* target);

protected:
    void Goto(double p, bool fire) override;
    void Rewind() override;
    void Propagate(bool quiet) override;

private:
    double Inner(std::int64_t cycle, double within) const;
    void MoveInner(double a, double b, bool inclusive, bool fire);
    void RewindChildren();

    std::vector<Item> items_; // sorted by `at`, insertion order kept for equal times
    double lastInsert_ = 0.0;
    double inner_ = 0.0;
    std::int64_t cycle_ = 0;
    bool fresh_ = true; // the next forward move includes its start (callbacks at 0)
};

} // namespace engine::detail
