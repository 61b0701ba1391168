/*
 * Moves one tween along its time line and carries the chainable handle calls that configure it. A
 * step sets the position, starts the tween once its delay has passed, turns the time into a cycle
 * and a fraction, and hands these to the virtual apply methods before the callbacks run. Step
 * guards this path against re-entry and exceptions, while Finish and StopQuietly are the two ways
 * to end, with and without OnKill. Handles share one state object, so a setter does nothing when
 * that state is missing or killed.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/log.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace detail {

// With no liveness test set, the target counts as alive. A test that throws is treated as a dead
// target, so no setter is called on something doubtful.
bool TweenState::TargetAlive() const {
    if (!alive)
        return true;
    try {
        return alive();
    } catch (...) {
        Log::Error("Tween " + Describe() + ": the liveness test threw; the target counts as gone");
        return false;
    }
}

// The quotes keep the int id 5 apart from the string id "5" in the log.
std::string TweenState::Describe() const {
    if (const int* i = std::get_if<int>(&id))
        return "id=" + std::to_string(*i);
    if (const std::string* s = std::get_if<std::string>(&id))
        return "id=\"" + *s + "\"";
    return "(no id)";
}

// Ends through StopQuietly, so OnKill is not called after a callback or setter has thrown.
void TweenState::Fail(const char* what) {
    Log::Error("Tween " + Describe() + ": a callback threw (" + what + "); the tween is stopped");
    StopQuietly();
}

// busy_ blocks a step asked for from inside this tween's own setter or callbacks. It has to be
// cleared on every way out, including both catch blocks, or the tween would never move again.
void TweenState::Step(double p, bool fire) {
    if (killed || busy_)
        return;
    busy_ = true;
    try {
        Goto(p, fire);
    } catch (const std::exception& e) {
        busy_ = false;
        Fail(e.what());
        return;
    } catch (...) {
        busy_ = false;
        Fail("unknown exception");
        return;
    }
    busy_ = false;
    // Completion asked for from one of our own callbacks runs once the step is over.
    if (pendingComplete_ && !killed) {
        // Cleared before the extra step, so the nested Step does not find the request again.
        pendingComplete_ = false;
        Step(Span(), true);
    }
}

void TweenState::RewindGuarded() {
    if (killed)
        return;
    try {
        Rewind();
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("unknown exception");
    }
}

// An endless tween has no end to jump to, so it is killed directly even when complete is true.
void TweenState::Finish(bool complete) {
    if (killed)
        return;
    if (!TargetAlive()) {
        StopQuietly();
        return;
    }
    if (complete && !Endless()) {
        if (busy_) {
            pendingComplete_ = true; // whoever drives this step kills it once completed
            return;
        }
        Step(Span(), true);
        // The step may already have stopped the tween, through a throwing callback or a lost
        // target; OnKill is then skipped.
        if (killed)
            return;
    }
    // Set before OnKill runs, so a Kill from inside that callback returns at the top and OnKill
    // fires once.
    killed = true;
    try {
        Propagate(false);
        Call(onKill);
    } catch (const std::exception& e) {
        Log::Error("Tween " + Describe() + ": OnKill threw (" + e.what() + ")");
    } catch (...) {
        Log::Error("Tween " + Describe() + ": OnKill threw");
    }
}

void TweenState::StopQuietly() {
    if (killed)
        return;
    killed = true;
    Propagate(true);
}

void TweenState::ApplyFinal() {
    switch (loopType) {
    case LoopType::Restart:
        ApplyEdge(0, true);
        break;
    case LoopType::Yoyo:
        // An odd number of cycles ends at the end value, an even one back at the start: 3 loops
        // finish at the end, 2 at the start.
        ApplyEdge(0, EffectiveLoops() % 2 == 1);
        break;
    case LoopType::Incremental:
        ApplyEdge(EffectiveLoops() - 1, true);
        break;
    }
}

void TweenState::Goto(double p, bool fire) {
    if (!TargetAlive()) {
        StopQuietly();
        return;
    }
    pos = std::max(0.0, p);
    if (!started) {
        // Startup waits until the delay is over, so the start value is read at that moment and not
        // when the tween was made.
        if (pos < delay)
            return;
        started = true;
        Startup();
        if (killed)
            return;
    }
    const double local = std::max(0.0, pos - delay);
    const double total = Endless() ? std::numeric_limits<double>::infinity() : duration * loops;
    // A zero duration goes straight to the final value, which also keeps the divisions below away
    // from zero.
    if (duration <= 0.0 || local >= total) {
        // Already at the end: a further step past it must not repeat OnUpdate and OnComplete.
        if (completed)
            return;
        ApplyFinal();
        completed = true;
        if (!fire)
            return;
        Call(onUpdate);
        if (killed)
            return;
        Call(onComplete);
        return;
    }
    // Stepping back from the end clears the flag, so reaching the end again counts as a new
    // completion.
    completed = false;
    const auto cycle = static_cast<std::int64_t>(std::floor(local / duration));
    // With duration 2 and local 3.5, cycle is 1 and f is 0.75; Yoyo plays odd cycles backward, so
    // f becomes 0.25.
    double f = (local - static_cast<double>(cycle) * duration) / duration;
    if (loopType == LoopType::Yoyo && cycle % 2 == 1)
        f = 1.0 - f;
    ApplyAt(loopType == LoopType::Incremental ? cycle : 0, static_cast<float>(f));
    if (fire)
        Call(onUpdate);
}

// Puts the start value back without any callback. started stays set, so a later step does not run
// Startup again and the start value read the first time is kept.
void TweenState::Rewind() {
    if (started) {
        if (!TargetAlive()) {
            StopQuietly();
            return;
        }
        ApplyEdge(0, false);
    }
    pos = 0.0;
    completed = false;
}

} // namespace detail

namespace {

bool Usable(const std::shared_ptr<detail::TweenState>& s) {
    return s && !s->killed;
}

// Dereferences the state, so callers must test Usable first; the order of the two conditions in
// the setters matters.
bool Nested(const std::shared_ptr<detail::TweenState>& s, const char* what) {
    if (!s->parent)
        return false;
    Log::Warning(std::string("Tween ") + s->Describe() + ": " + what +
                 " ignored, a tween inside a sequence is controlled by its sequence");
    return true;
}

} // namespace

Tween& Tween::SetEase(Ease ease) {
    if (Usable(state_))
        state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!Usable(state_) || Nested(state_, "SetDelay"))
        return *this;
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning("Tween " + state_->Describe() + ": bad delay " + std::to_string(seconds) +
                     ", using 0");
        seconds = 0.0f;
    }
    if (state_->started) {
        Log::Warning("Tween " + state_->Describe() + ": SetDelay after start ignored");
        return *this;
    }
    state_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (!Usable(state_) || Nested(state_, "SetLoops"))
        return *this;
    if (count < -1) {
        Log::Warning("Tween " + state_->Describe() + ": bad loop count " + std::to_string(count) +
                     ", playing once");
        count = 1;
    }
    // Zero is taken as one play, and -1 passes through as endless.
    state_->loops = count == 0 ? 1 : count;
    state_->loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (Usable(state_))
        state_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Usable(state_))
        state_->relative = relative;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (Usable(state_))
        state_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (Usable(state_))
        state_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (Usable(state_))
        state_->onKill = std::move(fn);
    return *this;
}

// Both fields are replaced together: leaving out alive also removes a test set earlier.
Tween& Tween::SetTarget(const void* target, std::function<bool()> alive) {
    if (!Usable(state_))
        return *this;
    state_->target = target;
    state_->alive = std::move(alive);
    return *this;
}

Tween& Tween::SetId(int id) {
    if (Usable(state_))
        state_->id = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (Usable(state_))
        state_->id = std::move(id);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!Usable(state_) || Nested(state_, "Kill"))
        return;
    state_->Finish(complete);
}

void Tween::Complete() {
    // Kill(true) would kill an endless tween, so it is turned away here first.
    if (!Usable(state_) || state_->Endless())
        return;
    Kill(true);
}

void Tween::Pause() {
    if (Usable(state_) && !Nested(state_, "Pause"))
        state_->paused = true;
}

void Tween::Play() {
    if (Usable(state_) && !Nested(state_, "Play"))
        state_->paused = false;
}

bool Tween::IsActive() const {
    return Usable(state_);
}

// Looks just at this tween's own pause flag; one still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    return Usable(state_) && !state_->paused;
}

// Checks for a state and not for killed, so a finished tween still reports its time.
float Tween::Elapsed(bool includeLoops) const {
    if (!state_)
        return 0.0f;
    const detail::TweenState& s = *state_;
    double local = std::max(0.0, s.pos - s.delay);
    if (!s.Endless())
        local = std::min(local, s.duration * s.loops);
    if (includeLoops)
        return static_cast<float>(local);
    if (s.duration <= 0.0)
        return 0.0f;
    // fmod would give 0 at the very end: 2 loops of 3 seconds have local 6, yet the last cycle has
    // run its full 3.
    if (s.completed)
        return static_cast<float>(s.duration);
    return static_cast<float>(std::fmod(local, s.duration));
}

float Tween::Duration(bool includeLoops) const {
    if (!state_)
        return 0.0f;
    if (!includeLoops)
        return static_cast<float>(state_->duration);
    if (state_->Endless())
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(state_->duration * state_->loops);
}

const void* Tween::Target() const {
    return state_ ? state_->target : nullptr;
}

} // namespace engine
