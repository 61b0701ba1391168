#pragma once
// The pop-it board without any drawing: lines of bubbles, the one run of unpopped
// bubbles the mover has selected inside one line, the pass that pops it, and the
// bot's choice of a run. Lines are indexed from the bottom, bubbles from the left.
#include <vector>

namespace engine {
class Rng;
}

class PopBoard {
public:
    // What a tap on a bubble did.
    enum class Tap {
        Ignored,    // popped, or in a line blocked by the selection of another
        Refused,    // in the selection's line but not next to the run: the bubble shakes
        Selected,   // the run grew by the bubble (or began with it)
        Unselected, // the run shrank by an end bubble
        Cleared,    // the only selected bubble: no run, every line open again
    };
    struct Run {
        int line = -1;
        int first = 0;
        int last = -1;
        int size() const { return line < 0 ? 0 : last - first + 1; }
    };

    // Each line's number of bubbles; lines of no bubbles are left out.
    explicit PopBoard(const std::vector<int>& lineSizes = {});

    int lines() const { return static_cast<int>(popped_.size()); }
    int size(int line) const;
    bool popped(int line, int bubble) const;
    bool selected(int line, int bubble) const;
    // A line the mover may not tap while his run lies in another.
    bool blocked(int line) const { return run_.line >= 0 && run_.line != line; }
    const Run& run() const { return run_; }
    bool HasRun() const { return run_.line >= 0; }
    int Unpopped() const;
    bool IsFull() const { return Unpopped() == 0; }

    Tap TapBubble(int line, int bubble);
    // Pops the run; the popped run comes back and every line is open again.
    Run Pass();
    // Drops the selection without popping (the next turn begins with every line open).
    void Open() { run_ = {}; }

    // The bot's run: a line drawn among those with an unpopped bubble, a start drawn
    // among its unpopped bubbles, then the end steps right while a draw in [0, 1] is
    // at most `growChance`, never past the line's end or onto a popped bubble.
    // An empty run when the board is full.
    Run BotRun(engine::Rng& rng, float growChance) const;
    // Selects a run outright (the bot's, bubble by bubble as it lights them).
    bool Select(const Run& run);

private:
    bool Valid(int line, int bubble) const;

    std::vector<std::vector<bool>> popped_;
    Run run_;
};
