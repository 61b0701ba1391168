/*
 * Finds which clip events fall in a stretch of play time and delivers them to handlers and
 * receivers. An owner calls Collect for a step of its time and then Dispatch for the events
 * returned. Dispatch runs code that may change the handler list, the components or the object
 * itself, so it works from ids and handles taken beforehand and looks each one up again before
 * use.
 */
#include "engine/anim/anim_event.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A tiny clip played over a huge frame would fire without end.
constexpr int kMaxRepeatsPerCall = 256;

AnimationEvent Make(const AnimEventKey& k, const AnimClip& clip) {
    AnimationEvent e;
    e.functionName = k.function;
    e.stringParameter = k.stringParameter;
    e.floatParameter = k.floatParameter;
    e.intParameter = k.intParameter;
    // The key's own clip time, not the play time: a hit at 4.5 in a looping 2-second clip reports
    // 0.5.
    e.time = k.time;
    e.clipName = clip.name;
    return e;
}

} // namespace

int AnimEventHandlers::Add(std::string function, AnimationEventHandler fn) {
    const int id = nextId_++;
    handlers_.push_back({id, std::move(function), std::move(fn)});
    return id;
}

bool AnimEventHandlers::Remove(int id) {
    return std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }) > 0;
}

void AnimEventHandlers::Dispatch(Object& obj, const AnimationEvent& e, std::string_view owner) {
    // A handler may destroy the object at once: check it before each use.
    const Handle<Object> alive = obj.handle();
    const std::string objName = obj.name();
    bool taken = false;
    // Handlers may add or remove handlers: run the ones present now that remain.
    std::vector<int> ids;
    for (const Entry& h : handlers_)
        if (h.function == e.functionName)
            ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(),
                               [id](const Entry& h) { return h.id == id; });
        if (it == handlers_.end())
            continue;
        taken = true;
        AnimationEventHandler fn = it->fn; // the handler may remove itself
        fn(e);
        if (!alive)
            return;
    }
    // Handles first, calls after: a receiver may change the component list, which would break a
    // loop over it.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : obj.components())
        if (!c->destroyed() && dynamic_cast<AnimationEventReceiver*>(c.get()))
            receivers.push_back(c->handle());
    for (const auto& h : receivers) {
        if (!alive)
            return;
        if (Component* c = h.get(); c && !c->destroyed()) {
            taken = true;
            dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e);
        }
    }
    if (!taken && warned_.insert(e.functionName).second)
        Log::Warning(std::string(owner) + " on '" + objName + "': animation event '" +
                     e.functionName + "' of clip " + e.clipName + " has no receiver");
}

void AnimEventHandlers::Collect(const AnimClip& clip, bool loop, double from, double to,
                                bool fromStart, std::vector<AnimationEvent>& out) {
    if (clip.events.empty() || to < from)
        return;
    const double length = clip.Length();
    struct Hit {
        double at;
        std::size_t index;
    };
    std::vector<Hit> hits;
    // The open start keeps an event from firing twice: 1.0 is met by (0.9, 1.0] and left out of
    // (1.0, 1.1]. A fresh start closes it so that an event at 0 isn't lost.
    auto inWindow = [&](double at) { return (fromStart ? at >= from : at > from) && at <= to; };
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        const double e = clip.events[i].time;
        // A loop of zero length has no period to divide by, so its events are met once, like those
        // of a clip that doesn't loop.
        if (!loop || length <= 0) {
            if (inWindow(e))
                hits.push_back({e, i});
            continue;
        }
        // Occurrences k * length + e, k >= 0, inside the window.
        double k = std::max(0.0, std::floor((from - e) / length));
        // For a length of 2, an event at 0.5 and the window (3, 5], k starts at 1: 2.5 is too
        // early, 4.5 is a hit and 6.5 ends the search.
        for (int n = 0; n < kMaxRepeatsPerCall; ++n, k += 1.0) {
            const double at = k * length + e;
            if (at > to)
                break;
            if (inWindow(at))
                hits.push_back({at, i});
        }
    }
    // Hits were gathered event by event, so they need sorting; equal times keep the order of the
    // clip.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.at < b.at; });
    for (const Hit& h : hits)
        out.push_back(Make(clip.events[h.index], clip));
}

} // namespace engine
