#pragma once
// The three hand signs both rock-paper-scissors duels play: their order (each sign
// beats the one before it, round the three), the duel of two picks, the hand
// pictures drawn from soft shapes and the hand animations they play by name.
#include <glm/vec4.hpp>

#include <array>
#include <memory>

namespace engine {
class World;
class Object;
struct AnimatorController;
} // namespace engine

namespace games {

// ---- the rule ------------------------------------------------------------------

inline constexpr int kScissors = 0;
inline constexpr int kRock = 1;
inline constexpr int kPaper = 2;
inline constexpr int kSignCount = 3;

// The sign that beats `sign` and the one that loses to it.
constexpr int SignBeating(int sign) {
    return (sign + 1) % kSignCount;
}
constexpr int SignLosingTo(int sign) {
    return (sign + 2) % kSignCount;
}

// Who takes a turn: 1 for the first pick, 2 for the second, 0 for a draw. A pick
// outside 0..2 is no pick: it loses to any pick and draws with another no pick.
enum class TurnWinner { None = 0, First = 1, Second = 2 };
TurnWinner SignDuel(int first, int second);

// ---- the pictures ----------------------------------------------------------------

// The hand's pictures, children of `hand`, drawn pointing up (its +y): scissors,
// rock and paper at their sign's index, then the empty hand. All start hidden.
inline constexpr int kNoSignPicture = 3;
using HandPictures = std::array<engine::Object*, 4>;
HandPictures BuildHandPictures(engine::World& world, engine::Object& hand, glm::vec4 skin,
                               glm::vec4 sleeve, int order);

// ---- the animations -------------------------------------------------------------

// States "Empty" (at rest), "RPS_Rotation" (the shake of the count, looping),
// "RPS_HandScale" (the shrug of an empty hand), "RPS_BigHandScale" (the winner
// grows), "RPS_Idle" (a slow sway after a draw) and, for buttons, "RPS_Click" and
// "RPS_Button" (a short pop).
std::shared_ptr<const engine::AnimatorController> HandAnimations();

} // namespace games
