/*
 * Turns pointer, key and scroll events, queued at any moment, into a state that holds still for
 * one frame. The Push calls only store; BeginFrame applies the queues through Apply and ApplyKey
 * and then rebuilds the touches and the emulated mouse. An event that would hide another in the
 * same frame is carried to the next, so a fast press and release is still seen as both. The static
 * Input calls forward to the active system and give neutral answers when there is none.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/log/log.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

namespace engine {
namespace {

// A new touch this close in time and space to the last lift counts as a repeat tap.
constexpr double kRepeatTapSeconds = 0.5;
constexpr float kRepeatTapPixels = 40.0f;

// Not owned. The destructor clears it when the active system dies, so the static calls do not
// follow a dangling pointer.
InputSystem* g_active = nullptr;

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}
void Erase(std::vector<int>& v, int x) {
    std::erase(v, x);
}

// Makes 'A' (65) and 'a' (97) the same key; other codes pass unchanged. It is applied both when a
// key is pushed and when it is queried, so the two must stay in step.
int NormalizeKey(int code) {
    return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

} // namespace

InputSystem::~InputSystem() {
    if (g_active == this)
        g_active = nullptr;
}

InputSystem* InputSystem::Active() {
    return g_active;
}
void InputSystem::SetActive(InputSystem* input) {
    g_active = input;
}

void InputSystem::Push(const PointerEvent& event) {
    queue_.push_back(event);
}

void InputSystem::PushKey(int keycode, bool down) {
    key_queue_.push_back({NormalizeKey(keycode), down});
}

InputSystem::Contact* InputSystem::Find(int pointer) {
    for (auto& c : contacts_)
        if (c.pointer == pointer)
            return &c;
    return nullptr;
}

// Lowest number not in use: with 0 and 2 taken the next is 1. A contact that ended this frame
// still occupies its id until the next BeginFrame, so one frame never shows an id twice.
int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(contacts_.begin(), contacts_.end(),
                                [id](const Contact& c) { return c.touch.fingerId == id; });
        if (!used)
            return id;
    }
}

// Looks at where earlier lifts happened, not at which pointer made them. Lifts older than the
// limit are forgotten, and the highest count nearby wins: a lift with count 2 within 40 pixels
// makes this touch number 3.
int InputSystem::TapCountAt(glm::vec2 position) {
    std::erase_if(lifts_, [this](const Lift& l) { return time_ - l.time > kRepeatTapSeconds; });
    int count = 1;
    for (auto& l : lifts_)
        if (glm::distance(l.position, position) <= kRepeatTapPixels)
            count = std::max(count, l.tapCount + 1);
    return count;
}

// True means the event is finished with, even if it was dropped; false means it must wait for the
// next frame, and BeginFrame then carries it over.
bool InputSystem::Apply(const PointerEvent& e) {
    const bool ignored = Contains(ignored_, e.id);
    Contact* c = Find(e.id);
    switch (e.kind) {
    case PointerEvent::Down: {
        if (ignored)
            return true;
        if (c) {
            if (c->ended)
                return false;               // pressed again: after this lift is shown
            c->touch.position = e.position; // a repeated down is a move
            return true;
        }
        if (!multi_touch_ && !contacts_.empty()) {
            bool anyHeld = std::any_of(contacts_.begin(), contacts_.end(),
                                       [](const Contact& o) { return !o.ended; });
            if (anyHeld) {
                // With multi-touch off, a second pointer pressed while the first is held is
                // ignored until its own lift, even if the first lifts earlier.
                ignored_.push_back(e.id);
                return true;
            }
            return false; // the only finger lifts this frame; report this one next frame
        }
        Contact n;
        n.pointer = e.id;
        n.touch.fingerId = FreeFingerId();
        n.touch.position = e.position;
        n.touch.tapCount = TapCountAt(e.position);
        n.frame_start = e.position;
        n.began = true;
        contacts_.push_back(n);
        return true;
    }
    case PointerEvent::Move:
        // A move without a press, or from an ignored pointer, is dropped.
        if (ignored || !c)
            return true;
        if (c->ended)
            return false;
        c->touch.position = e.position;
        return true;
    case PointerEvent::Up:
    case PointerEvent::Cancel:
        if (ignored) {
            // The lift ends the ignoring, so this pointer's next press counts again.
            Erase(ignored_, e.id);
            return true;
        }
        if (!c)
            return true;
        if (c->began || c->ended)
            return false; // Began must be seen for a whole frame
        c->ended = true;
        c->canceled = e.kind == PointerEvent::Cancel;
        // A canceled touch keeps its last position and leaves no lift behind, so it cannot start a
        // repeat tap.
        if (!c->canceled) {
            c->touch.position = e.position;
            lifts_.push_back({e.position, time_, c->touch.tapCount});
        }
        return true;
    }
    return true;
}

// Same answer as Apply: false keeps the event for the next frame. A down for a held key, such as
// keyboard auto-repeat, and an up for a key that is not held are dropped.
bool InputSystem::ApplyKey(const KeyEvent& e) {
    const bool held = Contains(keys_held_, e.code);
    if (e.down) {
        if (held)
            return true;
        if (Contains(keys_up_, e.code))
            return false; // released this frame: press next
        keys_held_.push_back(e.code);
        keys_down_.push_back(e.code);
        return true;
    }
    if (!held)
        return true;
    if (Contains(keys_down_, e.code))
        return false; // pressed this frame: release next
    Erase(keys_held_, e.code);
    keys_up_.push_back(e.code);
    return true;
}

void InputSystem::PushScroll(glm::vec2 at, float notches) {
    // Notches pushed between two frames add up (1 and then 2 give 3), while only the last position
    // is kept.
    scroll_queued_ += notches;
    scroll_queued_at_ = at;
}

void InputSystem::BeginFrame(float unscaledDt) {
    time_ += unscaledDt;
    // Taking the queued amount also empties it, so a scroll lasts one frame.
    scroll_ = std::exchange(scroll_queued_, 0.0f);
    scroll_at_ = scroll_queued_at_;

    // Pointers: drop last frame's lifts, then apply carried and new events in order.
    // Once one event of a pointer waits, its later events wait too, keeping order.
    std::erase_if(contacts_, [](const Contact& c) { return c.ended; });
    // Must come before any event is applied: this frame's movement is measured from where the
    // contact stood at the end of the last one.
    for (auto& c : contacts_) {
        c.frame_start = c.touch.position;
        c.began = false;
        c.since_move += unscaledDt;
    }
    std::vector<PointerEvent> events = std::move(carried_);
    // Carried events are older than the queued ones, so they go first.
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
    carried_.clear();
    std::vector<int> waiting;
    for (auto& e : events) {
        // Two quick clicks of one pointer, all queued together, take four frames: down, up, down,
        // up. Each frame applies one event, and the first that has to wait holds back the rest of
        // that pointer while others go on.
        if (Contains(waiting, e.id) || !Apply(e)) {
            carried_.push_back(e);
            if (!Contains(waiting, e.id))
                waiting.push_back(e.id);
        }
    }
    BuildTouches();

    // Keys, the same way.
    keys_down_.clear();
    // Both lists are emptied before the keys are applied, because ApplyKey reads them to tell what
    // already happened in this frame.
    keys_up_.clear();
    std::vector<KeyEvent> keys = std::move(key_carried_);
    keys.insert(keys.end(), key_queue_.begin(), key_queue_.end());
    key_queue_.clear();
    key_carried_.clear();
    std::vector<int> waiting_keys;
    for (auto& k : keys) {
        if (Contains(waiting_keys, k.code) || !ApplyKey(k)) {
            key_carried_.push_back(k);
            if (!Contains(waiting_keys, k.code))
                waiting_keys.push_back(k.code);
        }
    }
}

void InputSystem::BuildTouches() {
    touches_.clear();
    // The flags are worked out anew each frame, but the mouse position stays where finger 0 was
    // last seen.
    mouse_held_ = mouse_down_ = mouse_up_ = false;
    for (auto& c : contacts_) {
        Touch& t = c.touch;
        const bool moved = t.position != c.frame_start;
        t.deltaPosition = c.began ? glm::vec2(0.0f) : t.position - c.frame_start;
        if (c.began) {
            t.phase = TouchPhase::Began;
            t.deltaTime = 0.0f;
            c.since_move = 0.0f;
        } else {
            t.phase = c.ended ? (c.canceled ? TouchPhase::Canceled : TouchPhase::Ended)
                              : (moved ? TouchPhase::Moved : TouchPhase::Stationary);
            // Time since the touch last moved, not the frame's length: after two still frames of
            // 0.016 s, a move in the third reports 0.048.
            t.deltaTime = c.since_move;
            if (moved)
                c.since_move = 0.0f;
        }
        touches_.push_back(t);
        // Finger 0 doubles as the mouse. On the press frame both down and held are true; on the
        // lift frame only up is.
        if (t.fingerId == 0) {
            mouse_position_ = t.position;
            mouse_down_ = c.began;
            mouse_up_ = c.ended;
            mouse_held_ = !c.ended;
        }
    }
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(touchCount()) + " touches)");
        return Touch{};
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool InputSystem::GetKey(int keycode) const {
    return Contains(keys_held_, NormalizeKey(keycode));
}
bool InputSystem::GetKeyDown(int keycode) const {
    return Contains(keys_down_, NormalizeKey(keycode));
}
bool InputSystem::GetKeyUp(int keycode) const {
    return Contains(keys_up_, NormalizeKey(keycode));
}

// Static facade.
namespace {
// A static list, so the reference that Input::touches returns stays valid with no system active.
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}
} // namespace

bool Input::multiTouchEnabled() {
    return g_active ? g_active->multiTouchEnabled() : true;
}
void Input::SetMultiTouchEnabled(bool on) {
    if (g_active)
        g_active->SetMultiTouchEnabled(on);
}
int Input::touchCount() {
    return g_active ? g_active->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    if (g_active)
        return g_active->GetTouch(index);
    // Unlike the other queries, which answer quietly, asking for a particular touch with no system
    // is logged.
    Log::Error("Input.GetTouch: no input system");
    return Touch{};
}
// With an active system this is its live list, which the next BeginFrame rebuilds; copy it to keep
// it longer.
const std::vector<Touch>& Input::touches() {
    return g_active ? g_active->touches() : NoTouches();
}
glm::vec2 Input::mousePosition() {
    return g_active ? g_active->mousePosition() : glm::vec2(0.0f);
}
bool Input::GetMouseButton(int b) {
    return g_active && g_active->GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
    return g_active && g_active->GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    return g_active && g_active->GetMouseButtonUp(b);
}
bool Input::GetKey(int k) {
    return g_active && g_active->GetKey(k);
}
bool Input::GetKeyDown(int k) {
    return g_active && g_active->GetKeyDown(k);
}
bool Input::GetKeyUp(int k) {
    return g_active && g_active->GetKeyUp(k);
}

} // namespace engine
