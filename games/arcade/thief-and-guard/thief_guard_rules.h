#pragma once
// The arithmetic of the thief and guard match: when a phase end decides it, what
// an item is worth, the speeds, the item cap and the bag the spawn points are
// drawn from.
#include <vector>

namespace engine {
class Rng;
}

namespace thief_guard {

enum class Decision { Open, P1, P2 };
// Decided only after an even phase from the fourth on, with unequal points.
Decision AfterPhase(int phase, int red, int blue);

int ItemValue(bool dollar);
// A value drawn in [0, 1] makes a dollar up to 0.15, else a coin.
bool IsDollar(float value);
// At most 9 items in one phase; collecting one frees no place.
constexpr int kItemCap = 9;
bool MaySpawn(int itemCount);

constexpr float kGuardSpeed = 7.5f;
constexpr float kThiefSpeed = 15.0f;
float Speed(bool thief, bool scared);

// Spawn points not yet used in this cycle; a draw takes one of them, and the
// bag refills once every point has come. An empty bag draws -1.
class SpawnBag {
public:
    explicit SpawnBag(int count = 0) { Reset(count); }
    void Reset(int count);
    int Next(engine::Rng& rng);
    int left() const { return static_cast<int>(left_.size()); }

private:
    int count_ = 0;
    std::vector<int> left_;
};

} // namespace thief_guard
