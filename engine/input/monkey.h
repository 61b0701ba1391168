#pragma once
// Seeded random touches for robustness runs: up to three fingers at a time, each
// kept inside one screen region, dragged about and lifted; some are quick taps.
#include "engine/input/input.h"
#include "engine/random/random.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Where a player would put a finger: a game marks what it wants touched (a ball to
// putt, a piece to flick) so the monkey's fingers find it now and then instead of
// only by chance. Screen points.
struct MonkeyAim {
    glm::vec2 from{0.0f};   // where the finger goes down
    glm::vec2 toward{0.0f}; // where it drags to and stays
    float spread = 0.0f;    // scatter around `toward`, in pixels
    bool anyRegion = false; // any finger may take it, not only its region's
};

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
    // Asked each time a finger starts: the marks a player would touch now. A finger
    // takes one of those inside its region at even odds; with none, nothing is drawn
    // for it, so a game without marks sees the same touches as before.
    void SetAims(std::function<std::vector<MonkeyAim>()> aims) { aims_ = std::move(aims); }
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
        bool aimed; // holds at its target instead of wandering on
    };
    glm::vec2 RandomPoint(int region);

    Rng rng_;
    std::vector<ScreenRect> regions_;
    std::vector<Finger> fingers_;
    std::function<bool(glm::vec2)> allowDown_;
    std::function<std::vector<MonkeyAim>()> aims_;
    int next_id_ = 0;
};

} // namespace engine
