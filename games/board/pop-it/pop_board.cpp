/*
 * Keeps the popped state of each line of bubbles and one selected run, a stretch of neighbours in
 * a single line. Taps or Select shape the run, and Pass pops it and clears the selection; BotRun
 * only proposes a run, which has to go through Select before Pass can pop it.
 */
#include "games/board/pop-it/pop_board.h"

#include "engine/random/random.h"

PopBoard::PopBoard(const std::vector<int>& lineSizes) {
    for (int n : lineSizes)
        if (n > 0)
            popped_.emplace_back(static_cast<size_t>(n), false);
}

int PopBoard::size(int line) const {
    return line >= 0 && line < lines() ? static_cast<int>(popped_[static_cast<size_t>(line)].size())
                                       : 0;
}

bool PopBoard::Valid(int line, int bubble) const {
    return bubble >= 0 && bubble < size(line);
}

// A bubble that does not exist also answers false, so callers check Valid first where the
// difference matters.
bool PopBoard::popped(int line, int bubble) const {
    return Valid(line, bubble) && popped_[static_cast<size_t>(line)][static_cast<size_t>(bubble)];
}

bool PopBoard::selected(int line, int bubble) const {
    return run_.line == line && bubble >= run_.first && bubble <= run_.last;
}

int PopBoard::Unpopped() const {
    int n = 0;
    for (const auto& line : popped_)
        for (bool p : line)
            n += !p;
    return n;
}

// Edits the run only at its ends, so it stays unbroken. With 2 to 4 selected, tapping 2 leaves 3
// to 4, tapping 5 gives 2 to 5, and tapping 3 is refused because it would split the run.
PopBoard::Tap PopBoard::TapBubble(int line, int i) {
    if (!Valid(line, i) || popped(line, i) || blocked(line))
        return Tap::Ignored;
    if (run_.line < 0) {
        run_ = {line, i, i};
        return Tap::Selected;
    }
    // Must come before the end checks: shrinking a run of one would leave first above last.
    if (i == run_.first && i == run_.last) {
        run_ = {};
        return Tap::Cleared;
    }
    if (i == run_.first) {
        run_.first = i + 1;
        return Tap::Unselected;
    }
    if (i == run_.last) {
        run_.last = i - 1;
        return Tap::Unselected;
    }
    // Popped bubbles cannot be tapped, so a run never grows across one.
    if (i == run_.first - 1) {
        run_.first = i;
        return Tap::Selected;
    }
    if (i == run_.last + 1) {
        run_.last = i;
        return Tap::Selected;
    }
    return Tap::Refused;
}

// With nothing selected no bubble changes, and the returned run has a line below zero.
PopBoard::Run PopBoard::Pass() {
    const Run done = run_;
    if (done.line >= 0)
        for (int i = done.first; i <= done.last; ++i)
            popped_[static_cast<size_t>(done.line)][static_cast<size_t>(i)] = true;
    run_ = {};
    return done;
}

PopBoard::Run PopBoard::BotRun(engine::Rng& rng, float growChance) const {
    std::vector<int> open;
    for (int l = 0; l < lines(); ++l)
        for (int i = 0; i < size(l); ++i)
            if (!popped(l, i)) {
                open.push_back(l);
                break;
            }
    if (open.empty())
        return {};
    // Drawn among lines, not bubbles, so a line with one bubble left counts as much as a full one.
    const int line = open[static_cast<size_t>(rng.Index(static_cast<int>(open.size())))];
    std::vector<int> free;
    for (int i = 0; i < size(line); ++i)
        if (!popped(line, i))
            free.push_back(i);
    const int start = free[static_cast<size_t>(rng.Index(static_cast<int>(free.size())))];
    int end = start;
    // Grows only towards higher indexes and stops at a popped bubble or the line's end. With
    // growChance 0.5 and start 3, draws of 0.2 and then 0.7 give 3 to 4.
    while (rng.Value() <= growChance && end + 1 < size(line) && !popped(line, end + 1))
        ++end;
    return {line, start, end};
}

// Checks the whole run before storing it, so a refused one leaves the current selection as it was.
bool PopBoard::Select(const Run& run) {
    if (run.line < 0 || run.first > run.last || !Valid(run.line, run.first) ||
        !Valid(run.line, run.last))
        return false;
    for (int i = run.first; i <= run.last; ++i)
        if (popped(run.line, i))
            return false;
    run_ = run;
    return true;
}
