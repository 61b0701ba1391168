#pragma once
// The arithmetic of the chameleon and dragonfly match, kept apart from the scene:
// licks per turn, points, the decision at a turn's end, lick zones and the
// tongue's curve.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace chameleon {

inline constexpr int kMaxLicks = 5;
inline constexpr int kResetPoints = 5;
inline constexpr int kZones = 3;
// Degrees in one radian.
inline constexpr float kDegPerRad = 57.29578f;

// Licks of a hunter with `points`: as many as its points, at most 5, at least 1.
int LickCount(int points);
// A point change (`score` -1 a miss, 0 a catch) kept inside 0..maxPoint.
int AddPoints(int points, int score, int maxPoint);
// What both players get after a turn with no catch left both at 0: 5, but never
// above the match's maximum, or the first catch report would clamp a point away.
int ResetPoints(int maxPoint);

enum class Decision { Undecided, RedWins, RedLoses };
// Only a turn with a catch decides; red is tested first, so both at 0 is red's loss.
Decision Decide(bool caught, int red, int blue);
// A turn without a catch that left both at 0 restarts both.
bool NeedsReset(bool caught, int red, int blue);

// A lick zone: its authored number when that is 0..2, else its name's last
// character when that is a digit 0..2, else `fallback`.
int ZoneOf(int authored, std::string_view name, int fallback);

// Angle in degrees of the lick from `from` toward `to`, measured from straight up.
float LickAngle(glm::vec2 from, glm::vec2 to);
// A zone's bend with its x turned to the side the tongue points to.
glm::vec3 Bend(glm::vec3 area, float lickAngle);
// The cubic Bezier point at t, in x and y (z 0).
glm::vec3 Bezier(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
// Eye rotation in degrees for a look along `direction`.
float EyeAngle(glm::vec2 direction);

} // namespace chameleon
