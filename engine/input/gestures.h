#pragma once
// Finger gestures over the frame's touches: down, update, up, tap and swipe events,
// each handed the finger it is about.
#include "engine/core/event.h"
#include "engine/input/input.h"

#include <functional>
#include <vector>

namespace engine {

class Gestures {
public:
    struct Finger {
        int index = -1; // the touch's fingerId
        glm::vec2 screenPosition{0.0f};
        glm::vec2 startScreenPosition{0.0f};
        glm::vec2 lastScreenPosition{0.0f}; // last frame's position
        float age = 0.0f;                   // seconds since down
        bool startedOverGui = false;
        bool tap = false; // this frame's lift was a tap
        int tapCount = 0; // taps in a row, this one included
        bool set = false; // down now

        glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
        glm::vec2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    };

    static constexpr float kTapSeconds = 0.25f;      // a tap or swipe lifts within this
    static constexpr float kTapPixels = 20.0f;       // a tap ends this close to its start
    static constexpr float kSwipePixels = 50.0f;     // a swipe travels further than this
    static constexpr float kRepeatTapSeconds = 0.5f; // taps this close in time count up

    // Reads this frame's touches. Events, per frame: OnFingerDown for new fingers,
    // OnFingerUpdate for every finger down (the down frame included), then for
    // each lifted finger OnFingerUp followed by OnFingerTap or OnFingerSwipe.
    // `overUi` (may be empty) says whether a screen point is over an interface element.
    void Update(const InputSystem& input, float dt,
                const std::function<bool(glm::vec2)>& overUi = {});

    // Fingers down after the last Update.
    const std::vector<Finger>& fingers() const { return fingers_; }

    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUpdate;
    Event<const Finger&> OnFingerUp;
    Event<const Finger&> OnFingerTap;
    Event<const Finger&> OnFingerSwipe;

private:
    struct LastTap {
        int index;
        double time;
        int count;
    };
    void Lift(Finger& f, bool canceled);

    std::vector<Finger> fingers_;
    std::vector<LastTap> taps_;
    double time_ = 0.0;
};

} // namespace engine
