/*
 * Converts between camera size, screen pixels and the two players' halves, so that layouts agree
 * on where each side lies.
 */
#include "games/common/portrait.h"

#include "engine/core/object.h"

namespace games {

glm::vec2 FieldHalf(float cameraSize, glm::vec2 screen) {
    // The camera size is half the height: size 5 on 1080 x 1920 gives 5 * 0.5625 = 2.8125 across
    // and 5 up.
    return {cameraSize * (screen.x / screen.y), cameraSize};
}

glm::vec2 FieldSize(float cameraSize, glm::vec2 screen) {
    return 2.0f * FieldHalf(cameraSize, screen);
}

float UnitsPerPixel(float cameraSize, glm::vec2 screen) {
    // At size 5 this is 10 / 1920, about 0.0052 units.
    return 2.0f * cameraSize / screen.y;
}

ScreenHalf HalfOfScreen(bool top, glm::vec2 screen) {
    return top ? ScreenHalf{{0.0f, screen.y * 0.5f}, {screen.x, screen.y}}
               : ScreenHalf{{0.0f, 0.0f}, {screen.x, screen.y * 0.5f}};
}

bool InTopHalf(glm::vec2 point, glm::vec2 screen) {
    return point.y >= screen.y * 0.5f;
}

float SideSign(bool top) {
    return top ? 1.0f : -1.0f;
}

void FacePlayer(engine::Object& part, bool top) {
    if (top)
        part.transform().setLocalEulerAngles({0.0f, 0.0f, kTopTurn});
}

} // namespace games
