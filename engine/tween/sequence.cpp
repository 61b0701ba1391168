/*
 * Plays child tweens and callbacks from one time-sorted list as a single tween. The Sequence
 * methods check that the state may still change, then place items and extend the duration. During
 * playback, Goto converts outer time into a loop cycle and a place within it, and MoveInner
 * carries the items there. `pos` includes the delay, `inner_` is the place on the timeline,
 * `cycle_` the cycle reached, and `fresh_` says that items at the very start are still due. User
 * callbacks may kill the sequence, so playback checks `killed` before it goes on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace detail {
namespace {

// A huge time step over a fast endless loop replays at most this many cycles.
constexpr std::int64_t kMaxCyclesPerStep = 64;

// Walks up the parent chain: adding a sequence to itself or to one of its descendants would make
// ownership and playback circular.
bool IsAncestorOrSelf(const TweenState* candidate, const TweenState* of) {
    for (const TweenState* s = of; s; s = s->parent) {
        if (s == candidate)
            return true;
    }
    return false;
}

} // namespace

// A child can outlive the sequence through another handle, and its raw parent pointer would then
// dangle.
SequenceState::~SequenceState() {
    for (Item& it : items_) {
        if (it.tween && it.tween->parent == this)
            it.tween->parent = nullptr;
    }
}

bool SequenceState::Editable(const char* what) const {
    if (killed)
        return false;
    if (started || parent) {
        Log::Warning("Sequence " + Describe() + ": " + what +
                     " ignored, a sequence cannot change once started or nested");
        return false;
    }
    return true;
}

void SequenceState::Add(double at, std::shared_ptr<TweenState> child) {
    if (!child || child->killed) {
        Log::Warning("Sequence " + Describe() + ": cannot add an empty or finished tween");
        return;
    }
    if (child->parent) {
        Log::Warning("Sequence " + Describe() + ": the tween is already in a sequence");
        return;
    }
    // A tween still waiting in its delay has `pos` above 0 without being started, so both are
    // checked.
    if (child->started || child->pos > 0.0) {
        Log::Warning("Sequence " + Describe() + ": cannot add a tween that already started");
        return;
    }
    if (IsAncestorOrSelf(child.get(), this)) {
        Log::Warning("Sequence " + Describe() + ": cannot add a sequence to itself");
        return;
    }
    if (child->Endless()) {
        Log::Warning("Sequence " + Describe() + ": endless loops inside a sequence play once");
        // Must come before Span() is read below, since the sequence needs a finite end time.
        child->loops = 1;
    }
    child->parent = this;
    const double end = at + child->Span();
    // upper_bound inserts after items with the same time, so these keep the order in which they
    // were added. MoveInner relies on the list being sorted.
    const auto where = std::upper_bound(items_.begin(), items_.end(), at,
                                        [](double t, const Item& it) { return t < it.at; });
    items_.insert(where, Item{at, std::move(child), {}});
    // Join starts at this time. Appending a 2 s tween and joining a 3 s one puts both at 0 with a
    // duration of 3, so the next Append lands at 3.
    lastInsert_ = at;
    duration = std::max(duration, end);
}

void SequenceState::AddCallback(double at, std::function<void()> fn) {
    if (!fn) {
        Log::Warning("Sequence " + Describe() + ": empty callback ignored");
        return;
    }
    const auto where = std::upper_bound(items_.begin(), items_.end(), at,
                                        [](double t, const Item& it) { return t < it.at; });
    items_.insert(where, Item{at, nullptr, std::move(fn)});
    lastInsert_ = at;
    duration = std::max(duration, at);
}

void SequenceState::AddInterval(double seconds) {
    // Remembers where the gap begins: with a duration of 2 and a gap of 1, a following Join starts
    // at 2 and an Append at 3.
    lastInsert_ = duration;
    duration += seconds;
}

void SequenceState::Prepend(double seconds) {
    // Every item moves by the same amount, so the list stays sorted.
    for (Item& it : items_)
        it.at += seconds;
    lastInsert_ = 0.0;
    duration += seconds;
}

// A child that matches the target is finished as a whole; nested sequences that do not match are
// searched further down.
int SequenceState::KillNested(const void* t) {
    int n = 0;
    for (Item& it : items_) {
        if (!it.tween || it.tween->killed)
            continue;
        if (it.tween->target == t) {
            it.tween->Finish(false);
            ++n;
        } else if (auto* seq = dynamic_cast<SequenceState*>(it.tween.get())) {
            n += seq->KillNested(t);
        }
    }
    return n;
}

void SequenceState::Propagate(bool quiet) {
    for (Item& it : items_) {
        if (!it.tween || it.tween->killed)
            continue;
        if (quiet) {
            it.tween->StopQuietly();
        } else {
            it.tween->Finish(false);
        }
    }
}

// Odd Yoyo cycles run backwards: with a duration of 2, cycle 1 at 0.5 s is place 1.5 on the
// timeline.
double SequenceState::Inner(std::int64_t cycle, double within) const {
    return loopType == LoopType::Yoyo && cycle % 2 == 1 ? duration - within : within;
}

// Moves the timeline from a to b (either direction). Going forward, callbacks in
// (a, b] fire ([a, b] when inclusive); going backward, those in [b, a).
void SequenceState::MoveInner(double a, double b, bool inclusive, bool fire) {
    if (b >= a) {
        // Stepping a child or firing a callback can kill this sequence, so the condition is tested
        // again for each item.
        for (std::size_t i = 0; i < items_.size() && !killed; ++i) {
            const Item& it = items_[i];
            if (it.at > b)
                break;
            if (it.tween) {
                // Children get their own local time, counted from their place in the list.
                if (!it.tween->killed && !it.tween->completed)
                    it.tween->Step(b - it.at, fire);
            } else if (fire && (inclusive ? it.at >= a : it.at > a)) {
                it.callback();
            }
        }
    } else {
        // Goes from last to first, so that where two children drive the same value, the earlier
        // one sets it last.
        for (std::size_t i = items_.size(); i-- > 0 && !killed;) {
            const Item& it = items_[i];
            if (it.at > a)
                continue;
            if (it.tween) {
                TweenState& c = *it.tween;
                // A child that begins after b is taken back to its own start.
                const double local = std::max(0.0, b - it.at);
                if (!c.killed && c.started && c.pos > local)
                    c.Step(local, fire);
            } else if (fire && it.at >= b && it.at < a) {
                it.callback();
            }
        }
    }
    inner_ = b;
}

void SequenceState::RewindChildren() {
    for (std::size_t i = items_.size(); i-- > 0 && !killed;) {
        if (items_[i].tween)
            items_[i].tween->RewindGuarded();
    }
}

// `started` is left as it is, so a rewound sequence stays closed to edits.
void SequenceState::Rewind() {
    RewindChildren();
    pos = 0.0;
    inner_ = 0.0;
    cycle_ = 0;
    fresh_ = true;
    completed = false;
}

void SequenceState::Goto(double p, bool fire) {
    if (!TargetAlive()) {
        StopQuietly();
        return;
    }
    p = std::max(0.0, p);
    if (!started) {
        // Within the delay only the position is recorded; no child or callback is touched.
        if (p < delay) {
            pos = p;
            return;
        }
        started = true;
    }
    const double previous = pos;
    pos = p;
    const double d = duration;
    // Without a length there are no cycles to divide time into, so everything at 0 plays in one go
    // and `completed` blocks a repeat.
    if (d <= 0.0) {
        if (completed)
            return;
        MoveInner(0.0, 0.0, fresh_, fire);
        fresh_ = false;
        if (killed)
            return;
        completed = true;
        if (!fire)
            return;
        Call(onUpdate);
        if (killed)
            return;
        Call(onComplete);
        return;
    }
    const double local = std::max(0.0, p - delay);
    const double total = Endless() ? std::numeric_limits<double>::infinity() : d * loops;
    const bool done = local >= total;
    if (done && completed)
        return;
    // At or past the end, use the end of the last cycle. With d = 2 and 3 loops, time 6 would
    // otherwise floor to cycle 3, one too many; time 5 gives cycle 2 with 1 left over.
    std::int64_t cycle = loops - 1;
    double within = d;
    if (!done) {
        cycle = static_cast<std::int64_t>(std::floor(local / d));
        within = local - static_cast<double>(cycle) * d;
    }
    completed = false;

    bool replay = false; // silent catch-up after moving back across cycles
    if (p < previous) {
        // Moving back within one cycle needs no replay. In an odd Yoyo cycle this runs forward on
        // the timeline, which MoveInner handles as well.
        if (cycle == cycle_) {
            MoveInner(inner_, Inner(cycle, within), false, fire);
            if (!killed && fire)
                Call(onUpdate);
            return;
        }
        // An earlier cycle is reached by starting over. The full cycles on the way are replayed
        // without callbacks; only the final move below follows `fire` again. Rewind clears `pos`,
        // so it is set once more.
        Rewind();
        pos = p;
        replay = true;
    }
    // Going from cycle 0 to 100 exceeds the limit: the current cycle is finished, those between
    // are skipped, and the loop below gets one turn, for cycle 99, to prepare cycle 100.
    if (loopType != LoopType::Yoyo && cycle - cycle_ > kMaxCyclesPerStep) {
        MoveInner(inner_, d, fresh_, fire && !replay);
        fresh_ = false;
        cycle_ = cycle - 1;
    } else if (cycle - cycle_ > kMaxCyclesPerStep) {
        // Yoyo must also end on the correct side: cycle 99 ends at 0, where cycle 100 begins. The
        // second move goes there silently.
        MoveInner(inner_, Inner(cycle_, d), fresh_, fire && !replay);
        if (!killed)
            MoveInner(inner_, Inner(cycle - 1, d), false, false);
        fresh_ = false;
        cycle_ = cycle - 1;
    }
    while (cycle_ < cycle && !killed) {
        MoveInner(inner_, Inner(cycle_, d), fresh_, fire && !replay);
        fresh_ = false;
        ++cycle_;
        // Other loop types start each cycle from rewound children, with items at 0 due again. Yoyo
        // carries on from where it turned, and MoveInner's half-open ranges keep a callback at the
        // turning point from firing twice.
        if (loopType != LoopType::Yoyo) {
            RewindChildren();
            inner_ = 0.0;
            fresh_ = true;
        }
    }
    if (killed)
        return;
    // While `fresh_` is set the range includes its start; otherwise a callback at 0 would be
    // passed over, as 0 > 0 is false.
    MoveInner(inner_, Inner(cycle, within), fresh_, fire);
    fresh_ = false;
    if (killed || !fire) {
        if (!killed && done)
            completed = true;
        return;
    }
    Call(onUpdate);
    if (killed)
        return;
    if (done) {
        // Set before the callback, so that user code already sees a completed sequence.
        completed = true;
        Call(onComplete);
    }
}

} // namespace detail

namespace {

// Null for an empty handle, a killed state or a plain tween; the editing methods then do nothing
// and still return the handle for chaining.
detail::SequenceState* AsSequence(const std::shared_ptr<detail::TweenState>& s) {
    if (!s || s->killed)
        return nullptr;
    return dynamic_cast<detail::SequenceState*>(s.get());
}

// Replaces a negative, infinite or NaN time with 0 in the caller's variable, so Insert and
// InsertCallback can ignore the result and carry on at 0.
bool GoodTime(float& t, const char* what) {
    if (std::isfinite(t) && t >= 0.0f)
        return true;
    Log::Warning(std::string("Sequence: bad time for ") + what + ": " + std::to_string(t) +
                 ", using 0");
    t = 0.0f;
    return false;
}

} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = AsSequence(state_); s && s->Editable("Append"))
        s->Add(s->duration, tween.state_);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(state_); s && s->Editable("Join"))
        s->Add(s->LastInsert(), tween.state_);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    GoodTime(at, "Insert");
    if (auto* s = AsSequence(state_); s && s->Editable("Insert"))
        s->Add(at, tween.state_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A bad interval is dropped altogether: even a gap of 0 would move the place where the next
    // Join starts.
    if (!GoodTime(seconds, "AppendInterval"))
        return *this;
    if (auto* s = AsSequence(state_); s && s->Editable("AppendInterval"))
        s->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!GoodTime(seconds, "PrependInterval"))
        return *this;
    if (auto* s = AsSequence(state_); s && s->Editable("PrependInterval"))
        s->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Placed at the current end; several callbacks appended in a row share that time and fire in
    // the order added.
    if (auto* s = AsSequence(state_); s && s->Editable("AppendCallback"))
        s->AddCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    GoodTime(at, "InsertCallback");
    if (auto* s = AsSequence(state_); s && s->Editable("InsertCallback"))
        s->AddCallback(at, std::move(fn));
    return *this;
}

} // namespace engine
