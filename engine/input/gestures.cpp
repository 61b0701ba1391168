/*
 * Turns the input system's touches of one frame into finger events. Update matches touches to its
 * own finger records by id, fires the down events, then the updates, and passes fingers that ended
 * to Lift, which decides between tap, swipe and neither. Records of lifted fingers are removed
 * only after all their events have fired. Call Update once per input frame: a second call would
 * take the same ending touch for another update.
 */
#include "engine/input/gestures.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

void Gestures::Update(const InputSystem& input, float dt,
                      const std::function<bool(glm::vec2)>& overUi) {
    time_ += dt;
    // Ages count from the down frame, where a new record starts at 0 because it is added after
    // this loop.
    for (auto& f : fingers_) {
        f.age += dt;
        f.tap = false;
    }

    std::vector<int> downs, lifts, cancels;
    for (const Touch& t : input.touches()) {
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.index == t.fingerId; });
        if (it == fingers_.end()) {
            if (t.phase != TouchPhase::Began)
                continue; // began before we were listening
            Finger f;
            f.index = t.fingerId;
            f.screenPosition = f.startScreenPosition = f.lastScreenPosition = t.position;
            // Judged once, at the start, so a finger that later slides on or off the interface
            // keeps its answer.
            f.startedOverGui = overUi && overUi(t.position);
            f.set = true;
            fingers_.push_back(f);
            downs.push_back(t.fingerId);
            continue;
        }
        it->lastScreenPosition = it->screenPosition;
        it->screenPosition = t.position;
        if (t.phase == TouchPhase::Ended)
            lifts.push_back(t.fingerId);
        if (t.phase == TouchPhase::Canceled)
            cancels.push_back(t.fingerId);
    }
    // A finger that vanished without an end is treated as canceled.
    for (auto& f : fingers_) {
        bool seen = std::any_of(input.touches().begin(), input.touches().end(),
                                [&](const Touch& t) { return t.fingerId == f.index; });
        if (!seen)
            cancels.push_back(f.index);
    }

    // Handlers get copies, so one that subscribes or reads fingers() is safe.
    auto each = [this](const std::vector<int>& ids, const Event<const Finger&>& ev) {
        for (int id : ids)
            for (const Finger& f : fingers_)
                if (f.index == id) {
                    Finger copy = f;
                    ev(copy);
                }
    };
    each(downs, OnFingerDown);
    std::vector<int> held;
    // Fingers that lift this frame are still in the list, so they get a last update before their
    // up event.
    for (auto& f : fingers_)
        held.push_back(f.index);
    each(held, OnFingerUpdate);

    for (auto& f : fingers_) {
        const bool lifted = std::find(lifts.begin(), lifts.end(), f.index) != lifts.end();
        const bool canceled = std::find(cancels.begin(), cancels.end(), f.index) != cancels.end();
        if (lifted || canceled)
            Lift(f, canceled);
    }
    // Lift only clears `set`; erasing there would disturb the loop that calls it.
    std::erase_if(fingers_, [](const Finger& f) { return !f.set; });
}

// A 0.2 s touch that moved 10 is a tap and one that moved 80 is a swipe. One that moved 35, lasted
// longer than kTapSeconds or was canceled gets only the up event.
void Gestures::Lift(Finger& f, bool canceled) {
    f.set = false;
    const float moved = glm::distance(f.screenPosition, f.startScreenPosition);
    const bool quick = f.age <= kTapSeconds;
    if (!canceled && quick && moved <= kTapPixels) {
        // Old taps are dropped first, so any record left for this finger index continues the row.
        // Taps at 1.0, 1.4 and 1.8 s count 1, 2, 3; the next at 2.5 s starts again at 1.
        std::erase_if(taps_,
                      [this](const LastTap& t) { return time_ - t.time > kRepeatTapSeconds; });
        auto prev = std::find_if(taps_.begin(), taps_.end(),
                                 [&](const LastTap& t) { return t.index == f.index; });
        f.tap = true;
        f.tapCount = prev != taps_.end() ? prev->count + 1 : 1;
        if (prev != taps_.end())
            taps_.erase(prev);
        taps_.push_back({f.index, time_, f.tapCount});
    }
    // Copied after the tap fields are filled, so the up handlers can already read them.
    const Finger copy = f;
    OnFingerUp(copy);
    if (copy.tap)
        OnFingerTap(copy);
    else if (!canceled && quick && moved > kSwipePixels)
        OnFingerSwipe(copy);
}

} // namespace engine
