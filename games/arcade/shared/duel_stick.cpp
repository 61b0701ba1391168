/*
 * The stick sits in a group of its own, so one object can show or hide it, and an event trigger on
 * the stick passes touches to the caller.
 */
#include "games/arcade/shared/duel_stick.h"

#include "games/common/side_stick.h"

#include "shell/framework/match_link.h"

#include "engine/ui/make.h"
#include "engine/ui/pointer_events.h"

namespace arcade {

glm::vec4 TeamColour(bool red) {
    const glm::vec4 c = Brimo::MatchLink::PlayerColor(red);
    // Pure white stands for "no tint set", so a player colour of exactly white also gets the
    // fallback.
    if (c != glm::vec4(1.0f))
        return c;
    return red ? glm::vec4(0.90f, 0.22f, 0.27f, 1.0f) : glm::vec4(0.13f, 0.46f, 0.91f, 1.0f);
}

DuelStick MakeDuelStick(engine::Object& canvas, const std::string& name, bool red, float diameter,
                        float inset, std::function<void()> down, std::function<void()> up) {
    engine::ui::RectTransform* group = engine::ui::MakeRect(canvas, name);
    group->Stretch();
    DuelStick out;
    out.group = &group->object();
    out.stick = games::SideStick(group->object(), std::string("Stick") + (red ? "Red" : "Blue"),
                                 !red, diameter, inset, TeamColour(red));
    // The group is still returned, so callers test `stick` before using it.
    if (!out.stick)
        return out;
    auto* trigger = out.stick->object().AddComponent<engine::ui::EventTrigger>();
    // The callbacks are stored as copies and called unchecked: both must be non-empty, and what
    // they capture must outlive the trigger.
    trigger->onPointerDown.Add([down](const engine::ui::PointerEventData&) { down(); });
    trigger->onPointerUp.Add([up](const engine::ui::PointerEventData&) { up(); });
    return out;
}

} // namespace arcade
