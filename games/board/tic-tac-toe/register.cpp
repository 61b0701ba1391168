/*
 * Registers the "TicTacToe" template and builds the whole game under one root: turn camera, panel
 * and grid, nine touch cells, win line, and the object that carries the match components. Board
 * parts are laid out in cell units under the Board object, whose scale turns them into world
 * units. The X and O are not drawn here but packed as templates, which the match system
 * instantiates once per placement. Board, input, camera and piece parts are gathered first,
 * because the system takes them in its constructor; the bot gets the touch cells right after it is
 * added.
 */
#include "games/board/tic-tac-toe/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"

#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"
#include "games/board/tic-tac-toe/tic_tac_toe_com.h"
#include "games/board/tic-tac-toe/tic_tac_toe_config.h"
#include "games/board/tic-tac-toe/tic_tac_toe_controller.h"
#include "games/board/tic-tac-toe/tic_tac_toe_input.h"
#include "games/board/tic-tac-toe/tic_tac_toe_system.h"
#include "games/board/tic-tac-toe/tic_tac_toe_winline.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::Draw;

constexpr const char* kTemplateName = "TicTacToe";

// Shadows: a soft dark copy under a part, down and to the right, in cells.
constexpr glm::vec2 kShadowOffset{0.025f, -0.035f};
constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.03f, 0.38f};
constexpr float kShadowFeather = 7.0f; // raster pixels
constexpr float kShadowGrow = 1.05f;

// Draw orders: panel, grid, pieces, win line; each shadow one below its part.
constexpr int kPanelOrder = 0;
constexpr int kGridOrder = 2;
constexpr int kPieceOrder = 4;
constexpr int kWinLineOrder = 6;

engine::Sprite2D Soft(engine::Sprite2D sprite) {
    return games::Soft(std::move(sprite), kShadowFeather);
}

// A part with its shadow, both children of `parent` at `at` turned by `angle`.
engine::Object* Part(engine::World& world, engine::Object& parent, const std::string& name,
                     glm::vec2 at, float angle, const engine::Sprite2D& sprite, glm::vec2 size,
                     glm::vec4 color, int order) {
    // The shadow is a sibling of the part, not its child, so the offset stays in the parent's
    // axes. Both bars of the X, turned by 45 and -45 degrees, therefore throw their shadow down
    // and to the right.
    engine::Object* shadow = Child(world, parent, name + " Shadow", at + kShadowOffset, angle);
    // The shadow fades with its part: its alpha is 0.38 times the part's, so a half-transparent
    // part gets 0.19.
    Draw(*shadow, Soft(sprite), size * kShadowGrow, kShadowColor * glm::vec4(1, 1, 1, color.a),
         order - 1);
    engine::Object* part = Child(world, parent, name, at, angle);
    Draw(*part, sprite, size, color, order);
    return part;
}

// A bar with round ends: size is (length, thickness).
engine::Sprite2D Capsule(glm::vec2 size) {
    // A corner radius of half the thickness rounds the ends fully: a bar 0.2 thick gets a radius
    // of 0.1.
    return engine::Sprite2D::RoundedRect(size.y * 0.5f);
}

// The pop-in a piece plays when it lands: from nothing past full size and back.
std::shared_ptr<const engine::AnimatorController> ZoomOut(const TicTacToeConfig& c) {
    engine::AnimClip clip;
    clip.name = TicTacToeSystem::kZoomOutState;
    engine::AnimTrack track;
    track.property = "localScale";
    track.curve.AddKey(0.0f, {0.0f, 0.0f, 1.0f, 0.0f});
    // With the defaults the piece reaches 1.18 at 0.18 s and settles on 1 at 0.3 s. The z scale
    // stays 1 in every key.
    track.curve.AddKey(c.zoomOutTime * 0.6f, {c.zoomOutOvershoot, c.zoomOutOvershoot, 1.0f, 0.0f});
    track.curve.AddKey(c.zoomOutTime, {1.0f, 1.0f, 1.0f, 0.0f});
    clip.tracks.push_back(std::move(track));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->clips.Add(std::move(clip));
    engine::AnimState state;
    // State and clip share kZoomOutState, the name the match system passes to Animator::Play when
    // it spawns a piece. Change it only through that constant.
    state.name = TicTacToeSystem::kZoomOutState;
    state.clip = TicTacToeSystem::kZoomOutState;
    controller->states.push_back(state);
    controller->defaultState = state.name;
    return controller;
}

engine::Template PieceX(const TicTacToeConfig& c,
                        std::shared_ptr<const engine::AnimatorController> anim) {
    // The config is captured by value: this runs at each placement, long after the config passed
    // to BuildTicTacToe may be gone. The animator sits on the piece's root, so its scale carries
    // bars and shadows together.
    return {"PoolX", [c, anim](engine::World& world, engine::Object& root) {
                root.AddComponent<engine::Animator>(anim);
                // Both shadows draw at order 3 and both bars at order 4, so neither bar is
                // darkened by the other's shadow.
                for (float angle : {45.0f, -45.0f})
                    Part(world, root, "Bar", {0, 0}, angle, Capsule(c.xStroke), c.xStroke, c.xColor,
                         kPieceOrder);
            }};
}

engine::Template PieceO(const TicTacToeConfig& c,
                        std::shared_ptr<const engine::AnimatorController> anim) {
    // Same scheme as the X, with a single ring; the angle is 0 because a ring looks the same at
    // any turn.
    return {"PoolO", [c, anim](engine::World& world, engine::Object& root) {
                root.AddComponent<engine::Animator>(anim);
                Part(world, root, "Ring", {0, 0}, 0.0f, engine::Sprite2D::Ring(c.oThickness),
                     glm::vec2(c.oDiameter), c.oColor, kPieceOrder);
            }};
}

games::SoundTable Sounds(const TicTacToeConfig& c) {
    games::SoundTable table("TicTacToe");
    // The match system plays "Bolla1" for X and "Bolla2" for O by these row names, so a table
    // without them leaves those placements without their sound.
    for (const auto& row : c.sounds)
        table.Add({row.name, row.clip, row.volume, row.pitch});
    return table;
}

void BuildGrid(engine::World& world, engine::Object& board, const TicTacToeConfig& c) {
    // Cell centres run from 0 to 2 on both axes, so (1, 1) is the middle of the board. The panel
    // reaches a little past the grid: 2.92 + 0.18 = 3.10 cells by default.
    engine::Object* panel = Child(world, board, "Panel", {1, 1});
    Draw(*panel, engine::Sprite2D::RoundedRect(0.22f), glm::vec2(c.gridLength + 0.18f),
         c.panelColor, kPanelOrder);
    const glm::vec2 bar{c.gridLength, c.gridThickness};
    // The lines run halfway between cell centres, at 0.5 and 1.5. "GridX" fixes x and is turned by
    // 90 degrees to stand upright; "GridY" fixes y and lies flat.
    for (float at : {0.5f, 1.5f}) {
        Part(world, board, "GridX", {at, 1}, 90.0f, Capsule(bar), bar, c.gridColor, kGridOrder);
        Part(world, board, "GridY", {1, at}, 0.0f, Capsule(bar), bar, c.gridColor, kGridOrder);
    }
}

} // namespace

void BuildTicTacToe(engine::World& world, engine::Object& root, const TicTacToeConfig& c) {
    engine::Physics2D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());

    engine::Camera* camera =
        games::AddTurnCamera(world, root, c.cameraSize, c.background, c.turnRed, c.turnBlue);

    // Cells sit at local (x, y) under the board, one cell apart; the centre cell
    // lands on boardCenter.
    engine::Object* board = Child(world, root, "Board", c.boardCenter - glm::vec2(c.cellSize));
    // One local unit now equals one cell. With the defaults the board sits at (-2.8, -2.8), so
    // cell (1, 1) lands on (0, 0) and cell (2, 0) on (2.8, -2.8).
    board->transform().setLocalScale({c.cellSize, c.cellSize, 1.0f});
    BuildGrid(world, *board, c);

    // The touch cells get a parent of their own, so the match system can switch all nine with one
    // SetActive.
    engine::Object* inputs = Child(world, *board, "InputSystem", {0, 0});
    std::vector<engine::Handle<TicTacToeInput>> cells;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // The local position doubles as the cell's address: a tap sends it as the placement,
            // and the bot compares it with its move. Moving a cell or its parent's layout changes
            // which square it marks.
            engine::Object* cell =
                Child(world, *inputs, "Cell " + std::to_string(x) + std::to_string(y),
                      {static_cast<float>(x), static_cast<float>(y)});
            // One unit square fills the cell exactly, so neighbouring colliders meet without a
            // gap.
            cell->AddComponent<engine::BoxCollider2D>()->setSize({1.0f, 1.0f});
            cells.push_back(cell->AddComponent<TicTacToeInput>()->handleAs<TicTacToeInput>());
        }
    }

    engine::Object* line = Child(world, *board, "WinLine", {1, 1});
    // Only x is scaled, so the line grows in length and keeps its thickness. At the default start
    // of 0 it has no length and does not show.
    line->transform().setLocalScale({c.winLineStartScale, 1.0f, 1.0f});
    const glm::vec2 lineSize{c.winLineUnit, c.winLineThickness};
    // A soft dark halo rather than an offset shadow: as a child it grows and turns
    // with the line, and an offset would stretch with it.
    engine::Object* lineShadow = Child(world, *line, "WinLine Shadow", {0, 0});
    Draw(*lineShadow, Soft(Capsule(lineSize)), lineSize * kShadowGrow, kShadowColor,
         kWinLineOrder - 1);
    Draw(*line, Capsule(lineSize), lineSize, c.winLineColor, kWinLineOrder);
    line->AddComponent<TicTacToeWinline>();

    // Both piece templates share this one controller.
    auto zoom = ZoomOut(c);
    // Handles, not pointers, go to the system, which checks the board and input handles before
    // each use.
    TicTacToeSystem::Parts parts;
    parts.board = board->handle();
    parts.inputSystem = inputs->handle();
    parts.camera = camera->handleAs<engine::Camera>();
    parts.poolX = PieceX(c, zoom);
    parts.poolO = PieceO(c, zoom);

    // The system first, so its start handler is in before the adapter raises the count.
    engine::Object* game = Child(world, root, "TicTacToeSystem", {0, 0});
    game->AddComponent<TicTacToeSystem>(std::move(parts));
    game->AddComponent<QuovTicTacToeBrain>();
    game->AddComponent<TicTacToeCom>()->ticTacToeInputs = std::move(cells);
    game->AddComponent<Brimo::TicTacToeController>();
}

void RegisterTicTacToe(engine::World& world) {
    // The config is loaded inside the builder, so each game created from the template reads the
    // record anew.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildTicTacToe(w, root, TicTacToeConfig::Load());
    });
}
