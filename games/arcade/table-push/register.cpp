/*
 * Builds the whole table push scene under one root and registers that build as a template.
 * Creating the template loads the config and runs BuildTablePush, which stops at a refusal and
 * otherwise makes the camera, floor, gameplay, interface and controller in that order. Presses
 * travel from the two hold buttons through their onDown and onUp events into TTBGameplay. Gameplay
 * and controller hold handles to each other, so the second link is made once both exist.
 */
#include "games/arcade/table-push/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"

#include "games/arcade/table-push/table_push_config.h"
#include "games/arcade/table-push/table_push_set.h"
#include "games/arcade/table-push/ttb_controller.h"
#include "games/arcade/table-push/ttb_game_init.h"
#include "games/arcade/table-push/ttb_gameplay.h"
#include "games/arcade/table-push/ttb_hold_button.h"
#include "games/board/shared/board_refusal.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTemplateName = "TablePush";
// Over the world, under the shell's in-game bar, notices and popups.
constexpr int kCanvasOrder = 35;

// ---- the room -----------------------------------------------------------------------

using games::Child;
using games::Sprite;

// The floor seen from above: boards, each side's end zone in its colour and the
// line the table's edge must not cross (the table's centre 2.5 past the middle).
void BuildFloor(engine::World& world, engine::Object& root, const TablePushConfig& c, glm::vec4 red,
                glm::vec4 blue) {
    // Laid out as the screen shows it: turned with the camera.
    engine::Object* floor = Child(world, root, "Floor");
    floor->transform().setLocalEulerAngles({0.0f, 0.0f, table_push::kViewTurn});
    // The extra half unit on each side carries the floor past the field's edge.
    const glm::vec2 half = games::FieldHalf(c.cameraSize) + 0.5f;
    const float halfH = half.y, halfW = half.x;
    // The sorting orders rise from -100 to -80, so the boards cover this base, the zones cover the
    // boards and the lines cover the zones.
    Sprite(world, *floor, "Boards", {0.0f, 0.0f}, 2.0f * half, engine::Sprite2D::Rect(),
           c.floorColor, -100);
    const int boards = 9;
    for (int i = 0; i < boards; ++i) {
        // Centres of nine equal strips: with halfW = 4.5 each is 1 wide and they run from x = -4
        // to x = 4. The 0.04 taken off the width below lets the base show through as a seam.
        const float x = -halfW + (2 * halfW) * (static_cast<float>(i) + 0.5f) / boards;
        // Odd boards are a little lighter than the floor colour and even ones a little darker,
        // which tells neighbours apart.
        const float k = i % 2 ? 1.08f : 0.94f;
        Sprite(world, *floor, "Board" + std::to_string(i), {x, 0.0f},
               {2 * halfW / boards - 0.04f, 2 * halfH}, engine::Sprite2D::Rect(),
               {glm::vec3(c.floorColor) * k, 1.0f}, -99);
    }
    const float line = TTBGameplay::kThreshold + c.tableHalfSize.x;
    for (bool isRed : {true, false}) {
        const float side = isRed ? -1.0f : 1.0f; // red at the bottom of the screen
        const glm::vec4 col = isRed ? red : blue;
        // The zone fills the floor from the line to its end: with halfH = 7 and line = 4 it is 3
        // deep and centred at 5.5. The line must stay below halfH, or the depth is not positive.
        const float zone = halfH - line;
        // The two alpha values swap ends between the sides, so the zones mirror each other across
        // the middle. The colour is in the gradient, hence the white tint on the sprite.
        const engine::Sprite2D fade =
            games::Linear(engine::Sprite2D::Rect(), {glm::vec3(col), isRed ? 0.42f : 0.05f},
                          {glm::vec3(col), isRed ? 0.05f : 0.42f});
        Sprite(world, *floor, isRed ? "ZoneRed" : "ZoneBlue", {0.0f, side * (line + zone / 2)},
               {2 * halfW, zone}, fade, glm::vec4(1.0f), -90);
        Sprite(world, *floor, isRed ? "LineRed" : "LineBlue", {0.0f, side * line},
               {2 * halfW, 0.12f}, engine::Sprite2D::Rect(), col, -80);
    }
    Sprite(world, *floor, "Middle", {0.0f, 0.0f}, {2 * halfW, 0.05f}, engine::Sprite2D::Rect(),
           {1.0f, 1.0f, 1.0f, 0.18f}, -80);
}

// ---- the interface ------------------------------------------------------------------

engine::ui::Text* Label(engine::Object& parent, std::string name, std::string text, float size,
                        glm::vec2 at, bool turned) {
    engine::ui::Text* t = engine::ui::MakeText(parent, std::move(name), std::move(text), size);
    t->bold = true;
    // The box height follows the font size: a size of 84 gets 134.4.
    t->rectTransform().SetSize({1000.0f, size * 1.6f});
    t->rectTransform().anchoredPosition = at;
    games::FacePlayer(t->object(), turned);
    return t;
}

// A wide hold button along a player's edge of the screen; blue's is turned to him.
TTBHoldButton* HoldButton(engine::Object& parent, std::string name, bool red, glm::vec4 color) {
    // Only the red, green and blue of the player's colour are used; the panel sets its own alpha.
    engine::ui::Image* img =
        engine::ui::MakePanel(parent, std::move(name), {glm::vec3(color), 0.88f}, 70.0f);
    engine::ui::RectTransform& rt = img->rectTransform();
    rt.SetAnchors(red ? engine::ui::AnchorPreset::Bottom : engine::ui::AnchorPreset::Top);
    rt.SetSize({900.0f, 250.0f});
    // The offset changes sign with the edge, so both buttons move inwards from it.
    rt.anchoredPosition = {0.0f, red ? 150.0f : -150.0f};
    // The whole button is turned here, so its labels pass false; turning them too would undo it
    // for blue.
    games::FacePlayer(img->object(), !red);
    Label(img->object(), "Text", "HOLD", 84.0f, {0.0f, 22.0f}, false);
    engine::ui::Text* hint =
        Label(img->object(), "Hint", "let go to shove", 40.0f, {0.0f, -62.0f}, false);
    hint->color = {1.0f, 1.0f, 1.0f, 0.8f};
    return img->object().AddComponent<TTBHoldButton>();
}

// The banner after a point, in the scorer's colour, readable from both ends.
engine::Object* Banner(engine::Object& parent, std::string name, const std::string& text,
                       glm::vec4 color) {
    engine::ui::Image* img =
        engine::ui::MakePanel(parent, std::move(name), {glm::vec3(color), 0.92f}, 0.0f);
    engine::ui::RectTransform& rt = img->rectTransform();
    // The width follows the parent under this preset, so only the height is set.
    rt.SetAnchors(engine::ui::AnchorPreset::StretchMiddle);
    rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, 420.0f);
    // The banner takes no touches, so they can reach what lies beneath it.
    img->raycastTarget = false;
    // The same text is placed twice, 90 to either side of the centre, with the second copy turned
    // for the player opposite.
    Label(img->object(), "TextP1", text, 96.0f, {0.0f, -90.0f}, false);
    Label(img->object(), "TextP2", text, 96.0f, {0.0f, 90.0f}, true);
    img->object().SetActive(false);
    return &img->object();
}

// Each sound plays the library clip of its own name.
games::SoundTable Sounds(const TablePushConfig& c) {
    // A copy, because the brace and point sounds are appended to it; either one left empty is
    // skipped.
    std::vector<std::string> names = c.kickSounds;
    for (const std::string& n : {c.braceSound, c.pointSound})
        if (!n.empty())
            names.push_back(n);
    games::SoundTable table("TablePush");
    // The volume is chosen by name, so a kick sound sharing the brace sound's name is also played
    // at 0.5.
    for (const std::string& n : names)
        table.Add(n, n, n == c.braceSound ? 0.5f : 0.8f);
    return table;
}

} // namespace

void BuildTablePush(engine::World& world, engine::Object& root, const TablePushConfig& c) {
    // A refused config returns before anything else is built, so the code below can rely on usable
    // values.
    if (RefuseBoard(root, "TablePush", c.refusal))
        return;
    const glm::vec4 red = Brimo::MatchLink::PlayerColor(true);
    const glm::vec4 blue = Brimo::MatchLink::PlayerColor(false);
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());

    // The rest pose the game camera is put back to before the win.
    engine::Object* rest = Child(world, root, "DefaultCam");
    rest->transform().setLocalPosition({0.0f, 0.0f, -games::kCameraDistance});
    engine::Object* cam =
        &games::AddMainCamera(world, root, c.cameraSize, c.floorColor, "GameCam")->object();
    // Both poses get the same turn, so putting the camera back to the rest pose does not roll the
    // view.
    for (engine::Object* o : {rest, cam})
        o->transform().setLocalEulerAngles({0.0f, 0.0f, table_push::kViewTurn});

    BuildFloor(world, root, c, red, blue);

    engine::Object* gameplayObj = Child(world, root, "Gameplay");
    auto* gameplay = gameplayObj->AddComponent<TTBGameplay>();
    // The template is stored on the gameplay and the first set is made from that stored copy, so
    // it must be assigned before Instantiate.
    gameplay->setTemplate = table_push::MakeSetTemplate(c, red, blue);
    gameplay->pointSound = c.pointSound;
    engine::Object* set = world.Instantiate(gameplay->setTemplate, gameplayObj, true);
    // If no set is made, or it lacks a TTBGameInit, GameInit stays empty and the build goes on.
    if (auto* init = set ? set->GetComponent<TTBGameInit>() : nullptr)
        gameplay->GameInit = init->handleAs<TTBGameInit>();

    engine::ui::Canvas* canvas =
        engine::ui::MakeCanvas(world, "TablePushCanvas", kCanvasOrder, &root);
    // The buttons hang under this rect and the banners directly under the canvas, so hiding UI
    // leaves the banners able to show.
    engine::ui::RectTransform* ui = engine::ui::MakeRect(*canvas, "UI");
    ui->Stretch();
    TTBHoldButton* redButton = HoldButton(ui->object(), "RedButton", true, red);
    // Blue's button has a parent of its own, which lets the controller switch blue's input without
    // touching red's.
    engine::ui::RectTransform* blueInputs = engine::ui::MakeRect(ui->object(), "BlueInputs");
    blueInputs->Stretch();
    TTBHoldButton* blueButton = HoldButton(blueInputs->object(), "BlueButton", false, blue);
    // Both the press and the release are wired for each side, since letting go is what shoves.
    redButton->onDown.Add(gameplay, &TTBGameplay::RedPlayerDown);
    redButton->onUp.Add(gameplay, &TTBGameplay::RedPlayerUp);
    blueButton->onDown.Add(gameplay, &TTBGameplay::BluePlayerDown);
    blueButton->onUp.Add(gameplay, &TTBGameplay::BluePlayerUp);

    // Named after the side that lost the point; each announces the scorer.
    engine::Object* winBlue = Banner(canvas->object(), "WinBlue", "RED SCORES!", red);
    engine::Object* winRed = Banner(canvas->object(), "WinRed", "BLUE SCORES!", blue);

    // Made last, because it takes handles to the gameplay, banners, interface and camera poses
    // built above.
    engine::Object* controllerObj = Child(world, root, "TTBController");
    auto* controller = controllerObj->AddComponent<TTBController>();
    controller->winScore = c.winScore;
    controller->UseRevivalBotMode = c.useRevivalBotMode;
    controller->Gameplay = gameplay->handleAs<TTBGameplay>();
    controller->WinBlue = winBlue->handle();
    controller->WinRed = winRed->handle();
    controller->UI = ui->object().handle();
    controller->BlueInputs = {blueInputs->object().handle()};
    controller->GameCam = cam->handle();
    controller->DefaultCam = rest->handle();
    // Closes the loop: the gameplay was created before the controller and could not be given this
    // handle earlier.
    gameplay->Controller = controller->handleAs<TTBController>();
}

void RegisterTablePush(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded inside the callback, so each build reads it anew rather than once
        // at registration.
        BuildTablePush(w, root, TablePushConfig::Load());
    });
}
