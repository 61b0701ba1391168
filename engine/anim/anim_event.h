#pragma once
// Named events fired by clips and timelines. Game code reacts either by handler
// (animator->AddEventHandler("OnHit", fn)) or by deriving a component on the animated
// object from AnimationEventReceiver; both see every event of that object.
#include "engine/anim/anim_clip.h"
#include "engine/core/fwd.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    // Clip (or timeline) time of the event, and the clip's name.
    float time = 0;
    std::string clipName;
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

using AnimationEventHandler = std::function<void(const AnimationEvent&)>;

// The named handlers of one animating component, and the delivery of its events.
class AnimEventHandlers {
public:
    // Returns an id for Remove.
    int Add(std::string function, AnimationEventHandler fn);
    bool Remove(int id);

    // Runs the handlers of e.functionName, then OnAnimationEvent of every receiver on
    // `obj`. An event nobody takes is logged once per function name.
    void Dispatch(Object& obj, const AnimationEvent& e, std::string_view owner);

    // Events of `clip` met while its play time runs from `from` to `to`: (from, to],
    // or [from, to] when `fromStart`; when `loop` they come round every clip length.
    // Appended in time order.
    static void Collect(const AnimClip& clip, bool loop, double from, double to, bool fromStart,
                        std::vector<AnimationEvent>& out);

private:
    struct Entry {
        int id;
        std::string function;
        AnimationEventHandler fn;
    };
    std::vector<Entry> handlers_;
    std::set<std::string, std::less<>> warned_;
    int nextId_ = 1;
};

} // namespace engine
