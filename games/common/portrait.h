#pragma once
// The portrait screen every game shares: 1080 x 1920 logical pixels, origin at the
// bottom left, player 1 (red) holding the bottom half and player 2 (blue) the top
// half, facing each other across the middle.
#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace games {

inline constexpr glm::vec2 kScreen{1080.0f, 1920.0f};
inline constexpr float kScreenAspect = kScreen.x / kScreen.y;
// The turn about z that makes a part face the top player.
inline constexpr float kTopTurn = 180.0f;

// Half the field an orthographic camera of `cameraSize` shows on `screen`, in world
// units: (cameraSize * aspect, cameraSize).
glm::vec2 FieldHalf(float cameraSize, glm::vec2 screen = kScreen);
glm::vec2 FieldSize(float cameraSize, glm::vec2 screen = kScreen);
// World units per logical pixel at that camera size.
float UnitsPerPixel(float cameraSize, glm::vec2 screen = kScreen);

// A player's half of the screen in logical pixels (bottom: player 1, top: player 2).
struct ScreenHalf {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};
ScreenHalf HalfOfScreen(bool top, glm::vec2 screen = kScreen);
// Whether a screen point is the top player's; the line between the halves is his.
bool InTopHalf(glm::vec2 point, glm::vec2 screen = kScreen);
// +1 for the top player, -1 for the bottom one: the side of the field his things stand on.
float SideSign(bool top);

// Turns a top player's part (its art, labels, buttons) to face him; a bottom
// player's part is left as it is.
void FacePlayer(engine::Object& part, bool top);

} // namespace games
