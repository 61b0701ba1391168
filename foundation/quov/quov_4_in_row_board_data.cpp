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
    return Run(x, y, kAxisStep[axis], value) + Run(x, y, -kAxisStep[axis], value);
}

// Each axis is walked line by line once: every cell of a run of length n gets n + 1.
Quov4InRowBoardData::AxisSums Quov4InRowBoardData::AllAxisSums(int value) const {
    AxisSums sums{};
    for (int axis = 0; axis < kAxes; ++axis) {
        const glm::ivec2 d = kAxisStep[axis];
        for (int x = 0; x < kLanes; ++x)
            for (int y = 0; y < kSlots; ++y) {
                // Start only at the first cell of a run.
                if (Matrix[x][y] != value ||
                    (Inside(x - d.x, y - d.y) && Matrix[x - d.x][y - d.y] == value))
                    continue;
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
            for (const glm::ivec2 d : kAxisStep)
                if (Run(x, y, d, turn) >= 4)
                    return true;
        }
    return false;
}

bool Quov4InRowBoardData::isCanMove() const {
    for (int x = 0; x < kLanes; ++x)
        if (Matrix[x][kSlots - 1] == 0)
            return true;
    return false;
}

std::vector<std::unique_ptr<QuovBoardData>> Quov4InRowBoardData::NextSteps(int turn) const {
    std::vector<std::unique_ptr<QuovBoardData>> steps;
    steps.reserve(kLanes);
    ForEachNextStep(turn, [&steps](const Quov4InRowBoardData& child) {
        steps.push_back(std::make_unique<Quov4InRowBoardData>(child));
        return false;
    });
    return steps;
}

std::size_t
Quov4InRowBoardData::NextStepsInto(int turn,
                                   std::vector<std::unique_ptr<QuovBoardData>>& steps) const {
    std::size_t count = 0;
    ForEachNextStep(turn, [&](const Quov4InRowBoardData& child) {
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

float Quov4InRowScore(const Quov4InRowBoardData& board, int player, int opponent) {
    using B = Quov4InRowBoardData;
    const B::AxisSums mine = board.AllAxisSums(player);
    const B::AxisSums theirs = board.AllAxisSums(opponent);
    float t = 0.0f;
    for (int x = 0; x < B::kLanes; ++x)
        for (int y = 0; y < B::kSlots; ++y) {
            const int cell = board.Matrix[x][y];
            if (cell == player) {
                const float w = kCentre.w[x][y];
                auto terms = [&](int axis, float f) {
                    const float s = static_cast<float>(mine[axis][x][y]);
                    t += w * f * s + kPerPiece * s;
                };
                auto four = [&](int axis) {
                    if (mine[axis][x][y] > 4)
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
            } else if (cell == opponent) {
                for (int axis = 0; axis < B::kAxes; ++axis) {
                    const int s = theirs[axis][x][y];
                    if (s > 4)
                        t -= kOpponentFour;
                    t -= kOpponentPerPiece * static_cast<float>(s);
                }
            }
        }
    return t;
}
