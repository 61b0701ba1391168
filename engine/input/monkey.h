#pragma once
// Seeded random touches for robustness runs: up to three fingers at a time, each
// kept inside one screen region, dragged about and lifted; some are quick taps.
#include "engine/input/input.h"
#include "engine/random/random.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class Monkey {
public:
    static constexpr int kMaxFingers = 3;
    static constexpr float kMaxHoldSeconds = 2.0f; // no finger stays down longer
    static constexpr int kFirstPointerId = 1000;   // clear of the mouse and real touches
    // The tag of a game's own buttons that leave it (a tool's back and next), which
    // a robustness run keeps its fingers off as it does the shell's exit.
    static constexpr const char* kKeepOffTag = "MonkeyKeepOff";

    Monkey(std::uint64_t seed, std::vector<ScreenRect> regions);

    // Advances every finger by `dt`, pushing its moves and lifts, and may put a new
    // finger down. The same seed and the same dt sequence push the same events.
    void Step(InputSystem& input, float dt);
    // A finger may only go down where this answers true (e.g. away from buttons that
    // would leave the game).
    void SetDownFilter(std::function<bool(glm::vec2)> allow) { allowDown_ = std::move(allow); }
    // Lifts every finger now (end of a run).
    void ReleaseAll(InputSystem& input);
    int fingersDown() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        int id;
        int region;
        glm::vec2 position;
        glm::vec2 target;
        float speed; // pixels per second
        float age;
        float life;
        bool tap;
    };
    glm::vec2 RandomPoint(int region);

    Rng rng_;
    std::vector<ScreenRect> regions_;
    std::vector<Finger> fingers_;
    std::function<bool(glm::vec2)> allowDown_;
    int next_id_ = 0;
};

} // namespace engine
