/*
 * Places joysticks for either player and keeps a monkey target in step with one. SideStick and
 * SideStickCentre must be given the same inset, or the mark would start beside the stick.
 * StickMark asks `pull` for a direction in each late update and turns it into a world drag as long
 * as the stick's radius.
 */
#include "games/common/side_stick.h"

#include "games/common/portrait.h"
#include "games/common/tints.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/render/camera.h"
#include "engine/ui/make.h"

#include <glm/geometric.hpp>

namespace games {

// With an inset of 200 the top stick is at (200, 1720) and the bottom one at (880, 200).
glm::vec2 SideStickCentre(bool top, float inset) {
    return top ? glm::vec2(inset, kScreen.y - inset) : glm::vec2(kScreen.x - inset, inset);
}

engine::ui::Joystick* EndStick(engine::Object& canvas, const std::string& name, bool top,
                               float diameter, float bandPixels) {
    engine::ui::Joystick* stick = engine::ui::MakeJoystick(canvas, name, diameter);
    if (!stick)
        return nullptr;
    auto& rect = engine::ui::RectOf(stick->object());
    rect.anchorMin = rect.anchorMax = top ? glm::vec2(0.5f, 1.0f) : glm::vec2(0.5f, 0.0f);
    // Anchored at the middle of the player's edge and moved half the band inwards: a band of 300
    // puts the centre 150 pixels from the edge.
    rect.anchoredPosition = {0.0f, (top ? -1 : 1) * bandPixels / 2};
    return stick;
}

engine::ui::Joystick* SideStick(engine::Object& canvas, const std::string& name, bool top,
                                float diameter, float inset, glm::vec4 team) {
    engine::ui::Joystick* stick = engine::ui::MakeJoystick(canvas, name, diameter);
    if (!stick)
        return nullptr;
    auto& rect = engine::ui::RectOf(stick->object());
    rect.anchorMin = rect.anchorMax = top ? glm::vec2(0, 1) : glm::vec2(1, 0);
    rect.anchoredPosition = top ? glm::vec2(inset, -inset) : glm::vec2(-inset, inset);
    if (auto* bg = stick->GetComponent<engine::ui::Image>())
        bg->color = Alpha(Shade(team, 0.6f), 0.35f);
    if (engine::ui::RectTransform* knob = stick->handle.get())
        if (auto* image = knob->GetComponent<engine::ui::Image>())
            image->color = Alpha(Lighten(team, 0.2f), 0.92f);
    return stick;
}

void StickMark::LateUpdate() {
    engine::MonkeyTarget* mark = GetComponent<engine::MonkeyTarget>();
    const engine::Camera* cam = engine::Camera::Main(world());
    if (!mark || !cam)
        return;
    const std::optional<glm::vec2> way = pull ? pull() : std::nullopt;
    // A pull of zero length counts as no pull, which also keeps the division by `length` below
    // from dividing by zero.
    const float length = way ? glm::length(*way) : 0.0f;
    const bool open = length > 0.0f;
    if (mark->enabled() != open)
        mark->setEnabled(open);
    if (!open)
        return;
    const glm::vec3 centre = cam->ScreenToWorldPoint({stickCentre, depth});
    const glm::vec2 unit = *way / length;
    if (depth > 0.0f) {
        // The pull is a screen direction; its world drag lies on the same depth.
        const glm::vec3 end = cam->ScreenToWorldPoint({stickCentre + unit * stickRadius, depth});
        transform().setPosition(centre);
        mark->drag = end - centre;
        mark->spread = 0.25f * glm::length(mark->drag);
        return;
    }
    // The reach is measured along screen x only; an orthographic camera has the same scale in
    // every direction, so it serves for any pull.
    const glm::vec3 rim = cam->ScreenToWorldPoint({stickCentre + glm::vec2(stickRadius, 0), 0.0f});
    const float reach = glm::distance(rim, centre);
    // The converted centre has the camera's own depth, so z is set to 0 to put the mark on the
    // field.
    transform().setPosition({centre.x, centre.y, 0.0f});
    mark->drag = glm::vec3(unit * reach, 0.0f);
    mark->spread = 0.25f * reach;
}

} // namespace games
