#pragma once
// Runs the routines and delayed calls of one world, each in its frame phase.
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
struct Clock;

enum class RoutinePhase { FixedStep, Update, EndOfFrame };

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over in this phase.
    void Run(RoutinePhase phase);
    int RunningCount() const;

    void Invoke(Component* owner, const std::string& key, float delay, float rate,
                std::function<void()> fn);
    void CancelInvoke(const Component* owner, const std::string* key);
    bool IsInvoking(const Component* owner, const std::string& key) const;
    // Fires the delayed calls that are due (scaled time), after updates.
    void RunInvokes();
    void Clear();

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        Handle<Component> alive;
        Routine routine;
        bool stopped = false;
    };
    struct Call {
        Component* owner;
        Handle<Component> alive;
        std::string key;
        double due;
        float rate; // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    // Resumes the routine (and, depth first, its nested routines) as far as it goes.
    // Returns false when the top routine has finished.
    bool Advance(Entry& e, Routine& r, RoutinePhase phase);
    bool Ready(const RoutineWait& w, RoutinePhase phase) const;
    // The wait the routine (or its innermost nested routine) stands at.
    static const RoutineWait& InnermostWait(const Routine& r);
    void Resume(Entry& e, Routine& r);

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Call>> calls_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextWait_ = 1;
};

} // namespace engine
