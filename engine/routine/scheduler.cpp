/*
 * Runs coroutines and delayed calls against one clock. Start runs a routine up to its first wait;
 * after that Run visits the entries once per phase, Advance finds the innermost nested routine,
 * Ready judges its wait and Resume carries it on. Stopping and cancelling only set flags, and the
 * flagged items are erased after the loops of Run and RunInvokes. Those loops use the count taken
 * at their start, so items added meanwhile wait for a later pass.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/log/log.h"

#include <algorithm>
#include <exception>

namespace engine {

Scheduler::~Scheduler() = default;

RoutineId Scheduler::Start(Component* owner, Routine routine) {
    // An invalid routine yields the empty id 0, which matches no entry because ids count from 1.
    if (!routine.valid())
        return {};
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->alive = owner ? owner->handle() : Handle<Component>{};
    e->routine = std::move(routine);
    // Refers to the heap object, not the vector slot, so it stays valid if the routine starts
    // others and entries_ grows.
    Entry& ref = *e;
    // Registered before the first resume, so the routine can already be stopped during its first
    // step.
    entries_.push_back(std::move(e));
    Resume(ref, ref.routine);
    return RoutineId{ref.id};
}

// Only flags the entry, since a routine may stop itself and its coroutine frame must not be
// destroyed while it runs.
void Scheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id.value)
            e->stopped = true;
}

// Matches by pointer, so a null owner stops the routines started without one.
void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner)
            e->stopped = true;
}

int Scheduler::RunningCount() const {
    int n = 0;
    for (auto& e : entries_)
        n += !e->stopped && !e->routine.done();
    return n;
}

// Runs r until it reaches a real wait, finishes or fails. The loop serves nested routines: if a
// child ends without waiting, its parent continues in the same call and loses no frame.
void Scheduler::Resume(Entry& e, Routine& r) {
    for (;;) {
        r.resume();
        auto& p = r.promise();
        if (p.error) {
            // The promise caught the exception; rethrowing it here gives access to its message.
            // Stopping the whole entry means that a failure in a nested routine also ends the
            // routines awaiting it.
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                Log::Error(std::string("routine failed: ") + ex.what());
            } catch (...) {
                Log::Error("routine failed");
            }
            p.error = nullptr;
            e.stopped = true;
            return;
        }
        if (r.done())
            return;
        if (p.wait.kind != WaitKind::Nested) {
            // Numbered when the wait begins; Run sorts timers that fall due together by this.
            p.wait.order = nextWait_++;
            return;
        }
        Routine& child = *p.child;
        Resume(e, child);
        // A child still waiting leaves the Nested kind in place, which is how Advance finds it
        // later.
        if (e.stopped || !child.done())
            return;
        p.child.reset();
        p.wait.kind = WaitKind::None;
    }
}

bool Scheduler::Ready(const RoutineWait& w, RoutinePhase phase) const {
    // A wait begun in frame 10 is ready from frame 11 at the earliest, so even a zero-second wait
    // gives up a frame. The end-of-frame and fixed-step waits skip this test and can end in the
    // frame they began.
    const bool later = clock_.frameCount > w.frame;
    switch (w.kind) {
    case WaitKind::None:
        return phase == RoutinePhase::Update;
    case WaitKind::NextFrame:
        return phase == RoutinePhase::Update && later;
    case WaitKind::Seconds:
        return phase == RoutinePhase::Update && later && clock_.time >= w.until;
    case WaitKind::RealSeconds:
        return phase == RoutinePhase::Update && later && clock_.realtime >= w.until;
    case WaitKind::EndOfFrame:
        return phase == RoutinePhase::EndOfFrame;
    case WaitKind::FixedStep:
        return phase == RoutinePhase::FixedStep;
    case WaitKind::Until:
        // An empty condition counts as met; calling an empty std::function would throw.
        return phase == RoutinePhase::Update && later && (!w.condition || w.condition());
    case WaitKind::While:
        return phase == RoutinePhase::Update && later && (!w.condition || !w.condition());
    case WaitKind::Nested:
        return false;
    }
    return false;
}

bool Scheduler::Advance(Entry& e, Routine& r, RoutinePhase phase) {
    if (r.done())
        return false;
    auto& p = r.promise();
    if (p.wait.kind == WaitKind::Nested) {
        Routine& child = *p.child;
        if (Advance(e, child, phase))
            return true;
        // Advance also returns false for a child that failed, and then the parent must not go on.
        if (e.stopped)
            return false;
        p.child.reset();
        p.wait.kind = WaitKind::None;
        // The child has finished, so its parent continues in this same pass.
        Resume(e, r);
        return !r.done();
    }
    bool ready = false;
    try {
        // Conditions are user code and may throw; that ends the entry instead of breaking off the
        // pass for the others.
        ready = Ready(p.wait, phase);
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine wait condition failed: ") + ex.what());
        e.stopped = true;
        return false;
    }
    if (!ready)
        return true;
    Resume(e, r);
    return !r.done();
}

// An outer routine's own wait only says Nested, so the target time and order have to come from the
// deepest child.
const RoutineWait& Scheduler::InnermostWait(const Routine& r) {
    const Routine* at = &r;
    while (!at->done() && at->promise().wait.kind == WaitKind::Nested && at->promise().child)
        at = at->promise().child.get();
    return at->promise().wait;
}

void Scheduler::Run(RoutinePhase phase) {
    const size_t n = entries_.size();
    // Entries run in start order, except that timed waits due in this frame take
    // their slots in the order the waits began (a routine's later timer never
    // overtakes another routine's earlier one).
    std::vector<size_t> visit; // empty: start order, the common case, with no allocation
    if (phase == RoutinePhase::Update) {
        std::vector<size_t> slots;
        for (size_t i = 0; i < n; ++i) {
            const Entry& e = *entries_[i];
            if (e.stopped || e.routine.done())
                continue;
            const RoutineWait& w = InnermostWait(e.routine);
            // The kind is tested first, so this scan calls no user condition; those are left to
            // Advance.
            if ((w.kind == WaitKind::Seconds || w.kind == WaitKind::RealSeconds) && Ready(w, phase))
                slots.push_back(i);
        }
        if (slots.size() > 1) {
            visit.resize(n);
            for (size_t i = 0; i < n; ++i)
                visit[i] = i;
            std::vector<size_t> due = slots;
            std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
                return InnermostWait(entries_[a]->routine).order <
                       InnermostWait(entries_[b]->routine).order;
            });
            // Only the due slots are permuted. If entries 1 and 3 are due and 3 began waiting
            // first, slots is {1, 3}, due is {3, 1} and the visit order is 0, 3, 2, 1.
            for (size_t k = 0; k < slots.size(); ++k)
                visit[slots[k]] = due[k];
        }
    }
    for (size_t k = 0; k < n; ++k) {
        Entry& e = *entries_[visit.empty() ? k : visit[k]];
        // Tested again here because a routine resumed earlier in this pass may have stopped this
        // one.
        if (e.stopped)
            continue;
        // Asks the handle, not the raw pointer, whether the owner still exists. Entries without an
        // owner skip the test.
        if (e.owner && !e.alive) {
            e.stopped = true;
            continue;
        }
        if (!Advance(e, e.routine, phase))
            e.stopped = true;
    }
    // Frames are destroyed only here, never while one of them is running.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped; });
}

// Keys need not be unique: a second call with the same owner and key is added beside the first,
// and CancelInvoke cancels both. A negative delay counts as 0.
void Scheduler::Invoke(Component* owner, const std::string& key, float delay, float rate,
                       std::function<void()> fn) {
    auto c = std::make_unique<Call>();
    c->owner = owner;
    c->alive = owner ? owner->handle() : Handle<Component>{};
    c->key = key;
    c->due = clock_.time + std::max(0.0f, delay);
    c->rate = rate;
    c->fn = std::move(fn);
    calls_.push_back(std::move(c));
}

// A null key cancels all of this owner's calls.
void Scheduler::CancelInvoke(const Component* owner, const std::string* key) {
    for (auto& c : calls_)
        if (c->owner == owner && (!key || c->key == *key))
            c->cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& key) const {
    for (auto& c : calls_)
        if (!c->cancelled && c->owner == owner && c->key == key)
            return true;
    return false;
}

void Scheduler::RunInvokes() {
    const size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        Call& c = *calls_[i];
        if (c.cancelled)
            continue;
        if (c.owner && !c.alive) {
            c.cancelled = true;
            continue;
        }
        if (clock_.time < c.due)
            continue;
        // Settled before fn runs, so a one-shot call no longer counts as invoking inside its own
        // callback. Repeats step from the old due time, not the current one: due 1.0 with rate
        // 0.5, fired at 1.2, is next due at 1.5. After a long frame the missed repeats catch up
        // one per pass.
        if (c.rate > 0)
            c.due += c.rate;
        else
            c.cancelled = true;
        try {
            c.fn();
        } catch (const std::exception& ex) {
            Log::Error(std::string("delayed call '") + c.key + "' failed: " + ex.what());
        }
    }
    std::erase_if(calls_, [](const std::unique_ptr<Call>& c) { return c->cancelled; });
}

void Scheduler::Clear() {
    for (auto& e : entries_)
        e->stopped = true;
    entries_.clear();
    calls_.clear();
}

} // namespace engine
