/*
 * Builds the finger battle scene under one root object. The registered template loads the record
 * and hands it to the builder, which makes the camera, the canvas, the bars, the press halves and
 * the ready panel before it adds the controller. The controller comes last and is wired by
 * handles, so the pieces it drives must exist by then.
 */
#include "games/reflex/finger-battle/register.h"

#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/common/touch_points.h"

#include "games/reflex/finger-battle/finger_battle_config.h"
#include "games/reflex/finger-battle/finger_battle_controller.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/ui/make.h"

#include <string>

namespace {

constexpr const char* kTemplateName = "FingerBattle";

// ---- set-up ------------------------------------------------------------------

// A bar grows from its own edge of the screen towards the other player's; a
// vertical scale of 1 fills the whole screen.
engine::ui::RectTransform* Bar(engine::Object& canvas, bool top, glm::vec4 colour) {
    engine::ui::Image* bar = engine::ui::MakeImage(
        canvas, top ? "Blue" : "Red",
        engine::ui::Sprite::Gradient(colour, games::Shade(colour, 0.7f), top ? 270.0f : 90.0f));
    // The bars share the screen with the halves that take the presses, so they must not catch
    // pointers themselves.
    bar->raycastTarget = false;
    auto& rect = engine::ui::RectOf(bar->object());
    rect.anchorMin = {0.0f, top ? 1.0f : 0.0f};
    rect.anchorMax = {1.0f, top ? 1.0f : 0.0f};
    // The pivot sits on the same edge as the anchors, so a change of vertical scale moves only the
    // inner end of the bar.
    rect.pivot = {0.5f, top ? 1.0f : 0.0f};
    // Width 0 on top of anchors that span the canvas gives its full width; the height is the bar's
    // length at scale 1.
    rect.sizeDelta = {0.0f, 1920.0f};
    // Both bars start at half, 960 units each, and meet in the middle. With a step of 0.05 a press
    // makes 0.55 against 0.45, so the two scales still add up to 1.
    bar->object().transform().setLocalScale({1.0f, 0.5f, 1.0f});
    return &rect;
}

engine::ui::Button* Ready(engine::Object& panel, bool top, glm::vec4 colour) {
    engine::ui::Button* ready = engine::ui::MakeButton(panel, top ? "btn_Blue" : "btn_Red", "READY",
                                                       {520.0f, 160.0f}, colour);
    auto& rect = engine::ui::RectOf(ready->object());
    rect.anchorMin = rect.anchorMax = {0.5f, top ? 0.75f : 0.25f};
    if (top)
        ready->object().transform().setLocalEulerAngles({0, 0, 180});
    return ready;
}

} // namespace

void BuildFingerBattle(engine::World& world, engine::Object& root, const FingerBattleConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("FingerBattle",
                          {{Brimo::FingerBattleController::kPressSound, c.pressClip}})
            .ShellSounds());
    games::AddMainCamera(world, root, 5.0f, c.background);
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "FingerBattleCanvas", 0, &root);
    engine::ui::RectTransform* red = Bar(canvas->object(), false, c.red);
    engine::ui::RectTransform* blue = Bar(canvas->object(), true, c.blue);
    engine::ui::Button* pressRed = games::HalfPress(canvas->object(), "PressRed", false);
    engine::ui::Button* pressBlue = games::HalfPress(canvas->object(), "PressBlue", true);
    engine::ui::RectTransform* panel = engine::ui::MakeRect(canvas->object(), "StartPanel");
    panel->Stretch();
    engine::ui::Button* readyRed = Ready(panel->object(), false, games::Shade(c.red, 0.8f));
    engine::ui::Button* readyBlue = Ready(panel->object(), true, games::Shade(c.blue, 0.8f));

    auto* game = root.AddComponent<Brimo::FingerBattleController>();
    game->Percent = c.percent;
    game->botSeconds = c.botSeconds;
    game->Red = red->handleAs<engine::ui::RectTransform>();
    game->Blue = blue->handleAs<engine::ui::RectTransform>();
    // Read back after Bar has set the scales, so the defaults are the starting half, 0.5, and not
    // the 1.0 of the controller's own initial value.
    game->defaultScaleRed = red->transform().localScale();
    game->defaultScaleBlue = blue->transform().localScale();
    game->pressRed = pressRed->handleAs<engine::ui::Button>();
    game->pressBlue = pressBlue->handleAs<engine::ui::Button>();
    game->btn_Red = readyRed->handleAs<engine::ui::Button>();
    game->btn_Blue = readyBlue->handleAs<engine::ui::Button>();
    game->StartPanel = panel->object().handle();
}

void RegisterFingerBattle(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildFingerBattle(w, root, FingerBattleConfig::Load());
    });
}
