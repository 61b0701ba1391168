/*
 * Builds the sliding puzzle's scene: sounds, camera, board frame, preview, move counter, and the
 * win effects and panel, which start switched off. No tiles are made here; the board is an empty
 * object whose handle goes to the controller. As in the other templates, `parts` is filled first
 * and moved into the controller at the end.
 */
#include "games/board/sliding-puzzle/register.h"

#include "games/board/sliding-puzzle/sliding_puzzle_config.h"
#include "games/board/sliding-puzzle/st_controller.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <string>

namespace {

using games::Child;

// ---- types
constexpr const char* kTemplateName = "SlidingPuzzle";
// The glow sits behind the tiles (2, numbers 3), the burst over them.
enum Order { kFrame = 0, kGlow = 1, kBurst = 6, kPanel = 10, kButton = 11, kLabel = 12 };

// ---- set-up
games::SoundTable Sounds(const SlidingPuzzleConfig& c) {
    // Only these three sound names are let into the table, whatever rows the config holds.
    games::SoundTable table("SlidingPuzzle");
    table.LimitTo({"Move", "None", "Win"});
    for (const games::SoundRow& row : c.sounds)
        table.Add(row);
    return table;
}

// Puts the text on a child object of its own, so it is placed relative to `parent` and goes on and
// off with it.
engine::WorldText* Label(engine::World& world, engine::Object& parent, const std::string& text,
                         glm::vec2 at, float size, int order) {
    engine::Object* o = Child(world, parent, "Text", at);
    auto* t = o->AddComponent<engine::WorldText>();
    t->text = text;
    t->bold = true;
    t->fontSize = size;
    t->sortingOrder = order;
    return t;
}

// Fills `parts.buttons` as well as returning the panel, so it must run before `parts` is moved
// away.
engine::Object* BuildPanel(engine::World& world, engine::Object& root, const SlidingPuzzleConfig& c,
                           ST_Controller::Parts& parts) {
    engine::Object* panel = Child(world, root, "ST_CompledPanel", c.boardCenter);
    games::Sprite(world, *panel, "Window", {0, 0}, c.panelSize, engine::Sprite2D::RoundedRect(0.5f),
                  c.panelColour, kPanel);
    Label(world, *panel, c.solvedText, {0.0f, c.panelSize.y * 0.25f}, 9.0f, kLabel);
    // A third of the panel's width separates the button centres: a panel 9 wide puts them at -3, 0
    // and 3.
    const float spread = c.panelSize.x / 3.0f;
    for (int b = 0; b < 3; ++b) {
        engine::Object* button =
            Child(world, *panel, c.buttonTexts[static_cast<size_t>(b)] + "Button",
                  {(static_cast<float>(b) - 1.0f) * spread, -c.panelSize.y * 0.18f});
        games::Draw(*button, engine::Sprite2D::RoundedRect(c.buttonSize.y * 0.4f), c.buttonSize,
                    c.buttonColour, kButton);
        Label(world, *button, c.buttonTexts[static_cast<size_t>(b)], {0, 0}, 5.0f, kLabel);
        // The slot is the button's place from left to right, the same index as its text in the
        // config.
        parts.buttons[static_cast<size_t>(b)] = button->handle();
    }
    // The window, title and buttons are all children, so this one switch hides the panel until the
    // controller shows it.
    panel->SetActive(false);
    return panel;
}

} // namespace

void BuildSlidingPuzzle(engine::World& world, engine::Object& root, const SlidingPuzzleConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.background);

    ST_Controller::Parts parts;
    parts.camera = camera->handleAs<engine::Camera>();
    // The frame is 0.5 longer than the board, so a border of 0.25 shows on each side.
    games::Sprite(world, root, "BoardFrame", c.boardCenter, glm::vec2(c.boardSide + 0.5f),
                  engine::Sprite2D::RoundedRect(0.4f), c.frameColour, kFrame);
    parts.board = Child(world, root, "PuzzleDisplay", c.boardCenter)->handle();

    engine::Object* preview = Child(world, root, "Preview", c.previewCenter);
    games::Sprite(world, *preview, "PreviewFrame", {0, 0}, glm::vec2(c.previewSide + 0.3f),
                  engine::Sprite2D::RoundedRect(0.2f), c.frameColour, kFrame);
    parts.preview = preview->handle();
    // The counter reads zero from the first frame, before any move is made.
    parts.countText = Label(world, root, c.counterLabel + " 0", c.counterAt, 7.0f, kLabel)
                          ->handleAs<engine::WorldText>();

    // Holds both win effects under one object, so a single handle turns on glow and burst
    // together.
    engine::Object* final = Child(world, root, "Final", c.boardCenter);
    // At 1.4 over the board's side the glow reaches 0.7 past it, and 0.45 past the frame, so a rim
    // stays visible around the tiles that cover its middle.
    games::Sprite(world, *final, "Glow", {0, 0}, glm::vec2(c.boardSide + 1.4f),
                  games::SoftRoundedRect(0.6f, 18.0f), glm::vec4(1.0f, 0.9f, 0.5f, 0.5f), kGlow);
    games::BurstLook burst;
    burst.count = 60;
    // Tied to the board's side, so the burst keeps its proportion on a larger or smaller board,
    // while speeds and particle sizes are fixed.
    burst.radius = c.boardSide * 0.3f;
    burst.speed = {3.0f, 7.0f};
    burst.size = {0.15f, 0.4f};
    burst.lifetime = {0.6f, 1.2f};
    burst.colour = glm::vec4(1.0f, 0.9f, 0.5f, 1.0f);
    burst.shrink = true;
    burst.order = kBurst;
    games::AddBurst(*Child(world, *final, "Burst"), burst);
    // Switched off only after the glow and burst are in place, and kept off until the puzzle is
    // solved.
    final->SetActive(false);
    parts.final = final->handle();
    parts.panel = BuildPanel(world, root, c, parts)->handle();

    engine::Object* game = Child(world, root, "ST_Controller");
    game->AddComponent<ST_Controller>(c, std::move(parts));
}

// Loading happens in the callback, so each build of the template reads its config afresh.
void RegisterSlidingPuzzle(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildSlidingPuzzle(w, root, SlidingPuzzleConfig::Load());
    });
}
