#pragma once
// Touches, mouse emulation and keys for one frame, built from raw pointer and key
// events that the front-end, a touch script or the monkey push between frames.
// Screen coordinates are logical screen pixels, origin bottom-left, y up.
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f}; // since last frame
    float deltaTime = 0.0f;        // since the touch last moved (0 when it began)
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;
};

// One raw event from a source; `id` is the source's pointer id.
struct PointerEvent {
    int id;
    enum Kind { Down, Move, Up, Cancel } kind;
    glm::vec2 position;
};

// The keys the games read; letters are their lower-case char ('a').
enum class KeyCode : int {
    Backspace = 8,
    Return = 13,
    Escape = 27,
    Back = Escape, // the device back button arrives as Escape
    Space = 32,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};

class InputSystem {
public:
    InputSystem() = default;
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void Push(const PointerEvent& event);
    void PushKey(int keycode, bool down);
    // Mouse wheel notches at a screen point (positive: away from the user).
    void PushScroll(glm::vec2 at, float notches);
    // Turns the events pushed since the last frame into this frame's touches and keys.
    // A press and release inside one frame shows as Began now and Ended next frame.
    void BeginFrame(float unscaledDt);

    // Off: only the first finger down is reported; others are ignored until they lift.
    bool multiTouchEnabled() const { return multi_touch_; }
    void SetMultiTouchEnabled(bool on) { multi_touch_ = on; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range: logged, and an empty Canceled touch.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // The mouse follows finger 0; only button 0 exists.
    glm::vec2 mousePosition() const { return mouse_position_; }
    bool GetMouseButton(int button) const { return button == 0 && mouse_held_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouse_down_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouse_up_; }

    bool GetKey(int keycode) const;
    bool GetKeyDown(int keycode) const;
    bool GetKeyUp(int keycode) const;
    bool GetKey(KeyCode key) const { return GetKey(static_cast<int>(key)); }
    bool GetKeyDown(KeyCode key) const { return GetKeyDown(static_cast<int>(key)); }
    bool GetKeyUp(KeyCode key) const { return GetKeyUp(static_cast<int>(key)); }

    // The wheel notches of this frame and where the pointer stood.
    float scrollNotches() const { return scroll_; }
    glm::vec2 scrollPosition() const { return scroll_at_; }

    // The system the static `Input` calls read (set by the run loop).
    static InputSystem* Active();
    static void SetActive(InputSystem* input);

private:
    struct Contact {
        int pointer = 0;
        Touch touch;
        glm::vec2 frame_start{0.0f};
        float since_move = 0.0f;
        bool began = false; // this frame
        bool ended = false; // this frame (or before, awaiting removal)
        bool canceled = false;
    };
    struct Lift {
        glm::vec2 position;
        double time;
        int tapCount;
    };
    struct KeyEvent {
        int code;
        bool down;
    };

    bool Apply(const PointerEvent& e); // false: the event waits for next frame
    bool ApplyKey(const KeyEvent& e);
    Contact* Find(int pointer);
    int FreeFingerId() const;
    int TapCountAt(glm::vec2 position);
    void BuildTouches();

    bool multi_touch_ = true;
    double time_ = 0.0;
    std::vector<PointerEvent> queue_, carried_;
    std::vector<Contact> contacts_;
    std::vector<int> ignored_;
    std::vector<Lift> lifts_;
    std::vector<Touch> touches_;
    glm::vec2 mouse_position_{0.0f};
    bool mouse_held_ = false, mouse_down_ = false, mouse_up_ = false;
    std::vector<KeyEvent> key_queue_, key_carried_;
    std::vector<int> keys_held_, keys_down_, keys_up_;
    float scroll_ = 0.0f, scroll_queued_ = 0.0f;
    glm::vec2 scroll_at_{0.0f}, scroll_queued_at_{0.0f};
};

// The engine's static input calls, answered by InputSystem::Active() (none: no
// touches, no buttons, no keys).
class Input {
public:
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static glm::vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(int keycode);
    static bool GetKeyDown(int keycode);
    static bool GetKeyUp(int keycode);
    static bool GetKey(KeyCode key) { return GetKey(static_cast<int>(key)); }
    static bool GetKeyDown(KeyCode key) { return GetKeyDown(static_cast<int>(key)); }
    static bool GetKeyUp(KeyCode key) { return GetKeyUp(static_cast<int>(key)); }
};

} // namespace engine
