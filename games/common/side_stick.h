#pragma once
// A player's on-screen stick at his right hand (bottom right for red, top left for
// blue, clear of the score panel), tinted in his colour; and the mark that shows
// headless random fingers how a player would pull it.
#include "engine/core/component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Object;
namespace ui {
class Joystick;
}
} // namespace engine

namespace games {

engine::ui::Joystick* SideStick(engine::Object& canvas, const std::string& name, bool top,
                                float diameter, float inset, glm::vec4 team);
// A stick centred across the screen in the middle of a player's end band, the
// strip of `bandPixels` at his edge that the field leaves clear.
engine::ui::Joystick* EndStick(engine::Object& canvas, const std::string& name, bool top,
                               float diameter, float bandPixels);
// The centre of the side stick on the 1080 x 1920 screen.
glm::vec2 SideStickCentre(bool top, float inset);

// Random pulls seldom steer a piece to the ball, and a game without a clock would
// wait for ever: this moves an engine::MonkeyTarget (on the same object) to the
// stick's centre, pulled the way `pull` answers (a world direction), and turns it
// off while `pull` has none.
class StickMark : public engine::Component {
public:
    glm::vec2 stickCentre{0.0f}; // screen point
    float stickRadius = 150.0f;  // pixels
    // 0: a flat field at z = 0 under an orthographic camera; otherwise the mark sits
    // this far in front of a perspective camera, on the ray through the stick.
    float depth = 0.0f;
    std::function<std::optional<glm::vec2>()> pull;

protected:
    void LateUpdate() override;
};

} // namespace games
