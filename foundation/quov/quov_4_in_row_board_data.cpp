/*
 * Generates moves, detects wins and scores positions for a seven by six drop board. A run of equal
 * cells is the basic measure: win tests look for a run of four, and the score uses each cell's run
 * length plus one on every axis. The score can be computed from the matrix or from the two bit
 * masks made by Pack; both feed the same summing template through a callback, which keeps their
 * results identical. A change to the axis order or to the run sums must therefore be made in both
 * forms.
 */
#include "foundation/quov/quov_4_in_row_board_data.h"

#include <cmath>
#include <typeinfo>

namespace {

constexpr float kFour = 100.0f;
constexpr float kOpponentFour = 1000.0f;
constexpr float kWeight = 0.1f;
constexpr float kAntiDiagonalWeight = 0.5f;
constexpr float kPerPiece = 4.0f;
constexpr float kOpponentPerPiece = 1.5f;

// Centre weights by cell, computed once.
struct CentreWeights {
    // The weight falls with distance from (3, 3): 4 there, 3 one step away, and about -0.24 at (0,
    // 0), so a far corner counts slightly against its owner.
    float w[Quov4InRowBoardData::kLanes][Quov4InRowBoardData::kSlots];
    CentreWeights() {
        for (int x = 0; x < Quov4InRowBoardData::kLanes; ++x)
            for (int y = 0; y < Quov4InRowBoardData::kSlots; ++y)
                w[x][y] =
                    4.0f - std::sqrt(static_cast<float>((x - 3) * (x - 3) + (y - 3) * (y - 3)));
    }
};
const CentreWeights kCentre;

} // namespace

int Quov4InRowBoardData::LowestEmpty(int x) const {
    if (x < 0 || x >= kLanes)
        return -1;
    for (int y = 0; y < kSlots; ++y)
        if (Matrix[x][y] == 0)
            return y;
    return -1;
}

int Quov4InRowBoardData::Run(int x, int y, glm::ivec2 step, int value) const {
    int n = 0;
    // Inside is tested before the matrix is read, which ends the walk at the edge. The step must
    // not be zero, or a matching cell would loop forever.
    while (Inside(x, y) && Matrix[x][y] == value) {
        ++n;
        x += step.x;
        y += step.y;
    }
    return n;
}

int Quov4InRowBoardData::AxisSum(int x, int y, int axis, int value) const {
    if (!Inside(x, y) || axis < 0 || axis >= kAxes || Matrix[x][y] != value)
        return 0;
    // Both walks include the starting cell, so a run of 3 gives 4 from any of its cells and a run
    // of 4 gives 5.
    return Run(x, y, kAxisStep[axis], value) + Run(x, y, -kAxisStep[axis], value);
}

// Each axis is walked line by line once: every cell of a run of length n gets n + 1.
Quov4InRowBoardData::AxisSums Quov4InRowBoardData::AllAxisSums(int value) const {
    // Value-initialised to zero, so cells that do not hold the value keep a sum of 0.
    AxisSums sums{};
    for (int axis = 0; axis < kAxes; ++axis) {
        const glm::ivec2 d = kAxisStep[axis];
        for (int x = 0; x < kLanes; ++x)
            for (int y = 0; y < kSlots; ++y) {
                // Start only at the first cell of a run.
                if (Matrix[x][y] != value ||
                    (Inside(x - d.x, y - d.y) && Matrix[x - d.x][y - d.y] == value))
                    continue;
                // The walk starts at the run's first cell, so one forward count covers the whole
                // run, and its n + 1 equals what AxisSum finds by walking both ways.
                const int n = Run(x, y, d, value);
                for (int i = 0; i < n; ++i)
                    sums[axis][x + i * d.x][y + i * d.y] = n + 1;
            }
    }
    return sums;
}

bool Quov4InRowBoardData::IsWin(int turn) const {
    for (int x = 0; x < kLanes; ++x)
        for (int y = 0; y < kSlots; ++y) {
            if (Matrix[x][y] != turn)
                continue;
            // Forward steps are enough, because the first cell of every line is also visited as a
            // starting point.
            for (const glm::ivec2 d : kAxisStep)
                if (Run(x, y, d, turn) >= 4)
                    return true;
        }
    return false;
}

bool Quov4InRowBoardData::isCanMove() const {
    // Lanes fill from slot 0 upward, so a lane has room exactly when its top slot is empty.
    for (int x = 0; x < kLanes; ++x)
        if (Matrix[x][kSlots - 1] == 0)
            return true;
    return false;
}

std::vector<std::unique_ptr<QuovBoardData>> Quov4InRowBoardData::NextSteps(int turn) const {
    std::vector<std::unique_ptr<QuovBoardData>> steps;
    steps.reserve(kLanes);
    ForEachNextStep(turn, [&steps](const Quov4InRowBoardData& child) {
        // The visited board is one object reused for every lane, so each result needs its own
        // copy.
        steps.push_back(std::make_unique<Quov4InRowBoardData>(child));
        return false;
    });
    return steps;
}

std::size_t
Quov4InRowBoardData::NextStepsInto(int turn,
                                   std::vector<std::unique_ptr<QuovBoardData>>& steps) const {
    // Reuses the boards already in the vector to save allocations. The vector is never shrunk, so
    // entries from the returned count onward are left over from earlier calls and must not be read
    // as moves.
    std::size_t count = 0;
    ForEachNextStep(turn, [&](const Quov4InRowBoardData& child) {
        // Past the end a board is appended. An existing one is overwritten only if its exact type
        // matches, since the cast relies on that; a null or differently typed entry is replaced.
        if (count == steps.size())
            steps.push_back(std::make_unique<Quov4InRowBoardData>(child));
        else if (steps[count] && typeid(*steps[count]) == typeid(Quov4InRowBoardData))
            static_cast<Quov4InRowBoardData&>(*steps[count]) = child;
        else
            steps[count] = std::make_unique<Quov4InRowBoardData>(child);
        ++count;
        return false;
    });
    return count;
}

namespace {

// The score from each cell's owner (player, opponent or neither) and its four axis
// sums, cells taken x outer, y inner; both forms sum in this one order.
template <class CellAt> float Score(CellAt&& cellAt) {
    using B = Quov4InRowBoardData;
    // Float addition depends on order, so regrouping these terms could change the last bits of the
    // score and, with them, the choice between nearly equal moves.
    float t = 0.0f;
    for (int x = 0; x < B::kLanes; ++x)
        for (int y = 0; y < B::kSlots; ++y) {
            int sums[B::kAxes];
            const int owner = cellAt(x, y, sums);
            if (owner > 0) {
                const float w = kCentre.w[x][y];
                auto terms = [&](int axis, float f) {
                    const float s = static_cast<float>(sums[axis]);
                    // For a sum of 5 at the centre cell (3, 3) with f = 0.1 this adds 4 * 0.1 * 5
                    // + 4 * 5 = 22, on top of the 100 for the four.
                    t += w * f * s + kPerPiece * s;
                };
                auto four = [&](int axis) {
                    // The bonus is given per cell, so a line of exactly four earns it four times
                    // on its axis.
                    if (sums[axis] > 4)
                        t += kFour;
                };
                four(0);
                terms(0, kWeight);
                four(1);
                terms(1, kWeight);
                // Both fours before the diagonal's terms, as the bot has always summed.
                four(2);
                four(3);
                terms(2, kWeight);
                terms(3, kAntiDiagonalWeight);
            } else if (owner < 0) {
                // Opponent cells ignore the centre weight. A lone piece has a sum of 2 on each of
                // the four axes and costs 1.5 * 8 = 12; each cell of a four costs 1007.5 on that
                // axis.
                for (int axis = 0; axis < B::kAxes; ++axis) {
                    if (sums[axis] > 4)
                        t -= kOpponentFour;
                    t -= kOpponentPerPiece * static_cast<float>(sums[axis]);
                }
            }
        }
    return t;
}

using Packed = Quov4InRowBoardData::Packed;

// Axis sums by bit: each run of n cells gives each of its cells n + 1.
void PackedSums(std::uint64_t m, std::uint8_t (&sums)[Quov4InRowBoardData::kAxes][64]) {
    for (int axis = 0; axis < Quov4InRowBoardData::kAxes; ++axis) {
        const int s = Packed::kShift[axis];
        // A bit starts a run when the bit s places below it is clear. With s = 1, mask 0b0111
        // shifted is 0b1110, which leaves only bit 0; the run has 3 cells and each gets 4.
        // Clearing the lowest set bit moves on to the next start.
        for (std::uint64_t starts = m & ~(m << s); starts != 0; starts &= starts - 1) {
            const int first = std::countr_zero(starts);
            int n = 0;
            // The bound on c is checked first because shifting a 64-bit value by 64 or more is
            // undefined.
            for (int c = first; c < 64 && (m >> c & 1u); c += s)
                ++n;
            for (int i = 0, c = first; i < n; ++i, c += s)
                sums[axis][c] = static_cast<std::uint8_t>(n + 1);
        }
    }
}

} // namespace

float Quov4InRowScore(const Quov4InRowBoardData& board, int player, int opponent) {
    const Quov4InRowBoardData::AxisSums mine = board.AllAxisSums(player);
    const Quov4InRowBoardData::AxisSums theirs = board.AllAxisSums(opponent);
    return Score([&](int x, int y, int(&sums)[Quov4InRowBoardData::kAxes]) {
        const int cell = board.Matrix[x][y];
        // Empty cells also read from theirs, but their owner is 0 and Score ignores the sums.
        const auto& from = cell == player ? mine : theirs;
        for (int axis = 0; axis < Quov4InRowBoardData::kAxes; ++axis)
            sums[axis] = from[axis][x][y];
        return cell == player ? 1 : (cell == opponent ? -1 : 0);
    });
}

float Quov4InRowScore(const Packed& board, int player, int opponent) {
    const std::uint64_t mine = board.CellMask(player);
    const std::uint64_t theirs = board.CellMask(opponent);
    std::uint8_t sums[Quov4InRowBoardData::kAxes][64] = {};
    // Both sides can share one array because each call writes only the cells set in its own mask,
    // and no cell belongs to both.
    PackedSums(mine, sums);
    PackedSums(theirs, sums);
    return Score([&](int x, int y, int(&out)[Quov4InRowBoardData::kAxes]) {
        const int bit = x * Packed::kLaneBits + y;
        for (int axis = 0; axis < Quov4InRowBoardData::kAxes; ++axis)
            out[axis] = sums[axis][bit];
        return (mine >> bit & 1u) ? 1 : ((theirs >> bit & 1u) ? -1 : 0);
    });
}

// The masks can express only the values 1 and -1, so any other pair of sides, or any other cell
// value, gives nullopt and the caller has to stay with the matrix form.
std::optional<Packed> Quov4InRowBoardData::Pack(int sideFirst, int sideSecond) const {
    const bool sides = (sideFirst == 1 && sideSecond == -1) || (sideFirst == -1 && sideSecond == 1);
    if (!sides)
        return std::nullopt;
    Packed p;
    for (int x = 0; x < kLanes; ++x)
        for (int y = 0; y < kSlots; ++y) {
            // Cell (2, 3) maps to bit 2 * 7 + 3 = 17. The highest cell, (6, 5), needs bit 47,
            // hence the 64-bit one.
            const std::uint64_t bit = std::uint64_t{1} << (x * Packed::kLaneBits + y);
            if (Matrix[x][y] == 1)
                p.plus |= bit;
            else if (Matrix[x][y] == -1)
                p.minus |= bit;
            else if (Matrix[x][y] != 0)
                return std::nullopt;
        }
    return p;
}
