/*
 * Lays the game out on one canvas as plain images and two invisible buttons, then adds the
 * controller to the root and gives it handles to the pieces. The diamond, the glass and both hands
 * are placed around one centre 15 px above the canvas's, so moving one of them alone changes who
 * can reach what. Tags, guard times and bot times are copied from the config once the controller
 * exists.
 */
#include "games/reflex/grab-the-diamond/register.h"

#include "games/common/camera_kit.h"
#include "games/common/canvas_image.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/grab-the-diamond/grab_diamond_config.h"
#include "games/reflex/grab-the-diamond/light_finger_controller.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/ui/make.h"

namespace {

constexpr const char* kTemplateName = "GrabTheDiamond";
using Brimo::LightFingerController;

constexpr auto Piece = games::CanvasImage;

// A beam turns about its outer end.
engine::ui::RectTransform* Beam(engine::Object& parent, const char* name, glm::vec2 at,
                                float degrees) {
    engine::ui::Image* beam = Piece(parent, name, engine::ui::Sprite::RoundedRect(8.0f),
                                    glm::vec4(1.0f, 0.15f, 0.2f, 0.8f), {900.0f, 16.0f}, at);
    auto& rect = engine::ui::RectOf(beam->object());
    // The pivot is the middle of the left edge, so `at` places the outer end and the turn swings
    // the rest across the case: the top beam, from (350, 450) at -125 degrees, ends near (-166,
    // -287).
    rect.pivot = {0.0f, 0.5f};
    beam->object().transform().setLocalEulerAngles({0, 0, degrees});
    return &rect;
}

engine::ui::RectTransform* Hand(engine::Object& parent, bool top, glm::vec4 colour,
                                const std::string& tag) {
    // Each hand rests 760 px from the diamond's centre at y 15, so the top one is at 775 and the
    // bottom one at -745. Its tip is then 760 - 250 = 510 px short of that centre, and the full
    // reach of 7 units at 100 px carries it 190 px past.
    const float y = 15.0f + (top ? 1.0f : -1.0f) * 760.0f;
    engine::ui::Image* hand =
        Piece(parent, top ? "ManoTop" : "ManoBottom", engine::ui::Sprite::RoundedRect(70.0f),
              colour, {180.0f, 2.0f * LightFingerController::kHandHalf}, {0.0f, y});
    // The controller tells the hands apart by tag, so this must equal the tag copied into it at
    // the end of the build.
    hand->object().setTag(tag);
    return &engine::ui::RectOf(hand->object());
}

// An invisible button over a player's half, with the round button it shows.
engine::ui::Button* Half(engine::Object& canvas, bool top, glm::vec4 colour) {
    engine::ui::Button* press = engine::ui::MakeButton(canvas, top ? "buttonTop" : "buttonBottom",
                                                       "", {1080.0f, 960.0f}, glm::vec4(0.0f));
    auto& rect = engine::ui::RectOf(press->object());
    rect.anchorMin = {0.0f, top ? 0.5f : 0.0f};
    rect.anchorMax = {1.0f, top ? 1.0f : 0.5f};
    // With no size beyond its anchors the button fills exactly its half of the canvas, whatever
    // size it was made with.
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    // The half turn puts the knob at (-330, 330) on the screen, on the top player's right, with
    // its label upright for him.
    if (top)
        press->object().transform().setLocalEulerAngles({0, 0, 180});
    engine::ui::Image* knob =
        Piece(press->object(), "Knob", engine::ui::Sprite::Circle(), games::Shade(colour, 0.8f),
              {220.0f, 220.0f}, {330.0f, -330.0f});
    engine::ui::Text* label = engine::ui::MakeText(knob->object(), "Text", "GRAB", 52.0f);
    label->raycastTarget = false;
    return press;
}

} // namespace

void BuildGrabTheDiamond(engine::World& world, engine::Object& root, const GrabDiamondConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(games::SoundTable("GrabTheDiamond", {}).ShellSounds());
    games::AddMainCamera(world, root, 5.0f, c.background);
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "GrabTheDiamondCanvas", 0, &root);
    engine::Object& top = canvas->object();

    engine::ui::Image* table = Piece(top, "tecaTable", engine::ui::Sprite::RoundedRect(40.0f),
                                     c.table, {760.0f, 560.0f}, {0.0f, 0.0f});
    // A child of the table, so it goes along when the table shakes. The table lies at the origin,
    // so y 15 here matches the glass.
    engine::ui::Image* gem = Piece(
        table->object(), "Diamond", engine::ui::Sprite::RegularPolygon(4),
        glm::vec4(0.55f, 0.95f, 1.0f, 1.0f),
        {2.0f * LightFingerController::kDiamondHalf, 2.0f * LightFingerController::kDiamondHalf},
        {0.0f, 15.0f});
    gem->object().setTag("Diamond");
    engine::ui::Image* glass =
        Piece(top, "teca", engine::ui::Sprite::RoundedRect(20.0f),
              glm::vec4(0.75f, 0.9f, 1.0f, 0.35f), {280.0f, 280.0f}, {0.0f, 15.0f});
    engine::ui::RectTransform* beamTop = Beam(top, "raggTop", {350.0f, 450.0f}, -125.0f);
    engine::ui::RectTransform* beamBot = Beam(top, "raggBot", {-450.0f, 200.0f}, -25.0f);
    engine::ui::RectTransform* red = Hand(top, false, c.red, c.redHandTag);
    engine::ui::RectTransform* blue = Hand(top, true, c.blue, c.blueHandTag);
    engine::ui::Button* pressRed = Half(top, false, c.red);
    engine::ui::Button* pressBlue = Half(top, true, c.blue);
    engine::ui::Image* white = engine::ui::MakeImage(top, "whiteBGImg", {}, {1, 1, 1, 0.02f});
    // The sheet covers both halves and is made after them, so as a raycast target it could take
    // their presses.
    white->raycastTarget = false;
    engine::ui::RectOf(white->object()).Stretch();

    auto* game = root.AddComponent<LightFingerController>();
    game->teca = engine::ui::RectOf(glass->object()).handleAs<engine::ui::RectTransform>();
    game->tecaTable = engine::ui::RectOf(table->object()).handleAs<engine::ui::RectTransform>();
    game->diamond = engine::ui::RectOf(gem->object()).handleAs<engine::ui::RectTransform>();
    game->raggTop = beamTop->handleAs<engine::ui::RectTransform>();
    game->raggBot = beamBot->handleAs<engine::ui::RectTransform>();
    game->mano = red->handleAs<engine::ui::RectTransform>();
    game->manoBlu = blue->handleAs<engine::ui::RectTransform>();
    game->buttonBottom = pressRed->handleAs<engine::ui::Button>();
    game->buttonTop = pressBlue->handleAs<engine::ui::Button>();
    game->whiteBGImg = white->handleAs<engine::ui::Image>();
    game->redHandTag = c.redHandTag;
    game->blueHandTag = c.blueHandTag;
    game->guardMin = c.guardMin;
    game->guardMax = c.guardMax;
    // botSeconds is ordered easy, normal, hard. Each value is the middle of a spread: with the
    // struct's own defaults, hard reacts 0.025 to 0.125 s after the opening.
    game->lightFingerCom.diffEasy = c.botSeconds[0];
    game->lightFingerCom.diffNormal = c.botSeconds[1];
    game->lightFingerCom.diffHard = c.botSeconds[2];
    game->lightFingerCom.diffDelta = c.botSpread;
}

void RegisterGrabTheDiamond(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded inside the builder, when the template is built and not when it is
        // registered.
        BuildGrabTheDiamond(w, root, GrabDiamondConfig::Load());
    });
}
