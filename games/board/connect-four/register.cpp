/*
 * Builds the whole game in code: camera, board, touch lanes, win line, held piece and the
 * components that run the match. RegisterConnectFour stores a builder under the template name, and
 * BuildConnectFour does the work when it runs. Parts are made before whatever points at them, so
 * handles can be passed on as they are created, and the match system comes after the lanes and the
 * held piece it controls.
 */
#include "games/board/connect-four/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/board/connect-four/connect_four_computer.h"
#include "games/board/connect-four/connect_four_config.h"
#include "games/board/connect-four/connect_four_controller.h"
#include "games/board/connect-four/connect_four_disc.h"
#include "games/board/connect-four/connect_four_held_disc.h"
#include "games/board/connect-four/connect_four_input.h"
#include "games/board/connect-four/connect_four_system.h"
#include "games/board/connect-four/connect_four_winner_line.h"
#include "games/board/connect-four/quov_4_in_row_brain.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <string>
#include <vector>

namespace {

using games::Child;
using games::Draw;

// ---- types
constexpr const char* kTemplateName = "ConnectFour";
// Draw order from back to front. PieceLook uses the order it is given and one step either side, so
// a piece at 4 takes 3 to 5, just under the burst at 6, and the held piece at 10 takes 9 to 11,
// above the win line. Keep those neighbours free when changing a value.
enum Order {
    kShadow = -1,
    kFrame = 0,
    kHole = 1,
    kHighlight = 2,
    kPiece = 4,
    kShine = 5,
    kBurst = 6,
    kWinLine = 8,
    kHeld = 10
};

constexpr float kCell = Connect4System::kCell;
// The slots' centres span x -2.6..3.9 and y -3.9..3.9; the lanes reach the entry.
constexpr glm::vec2 kBoardCentre{0.65f, 0.0f};
// Six slots run along x and seven lanes along y, plus a margin of 0.25 on each side: 8.3 by 9.6.
constexpr glm::vec2 kBoardSize{6 * kCell + 0.5f, 7 * kCell + 0.5f};
// With the size below, a lane spans x -4.7 to 5.1, so a touch at the entry, x -4.0, still hits it.
// One cell of height makes neighbouring lanes meet without a gap.
constexpr glm::vec2 kLaneCentre{0.2f, 0.0f};
constexpr glm::vec2 kLaneSize{9.8f, kCell};

// ---- set-up
// A round piece with a soft shadow and a shine, drawn on `o` and its children.
void PieceLook(engine::World& world, engine::Object& o, const ConnectFourConfig& c,
               glm::vec4 colour, int order) {
    const glm::vec2 size(c.pieceDiameter);
    games::Sprite(world, o, "Shadow", {0.05f, -0.07f}, size * 1.06f, games::SoftCircle(8.0f),
                  {0.0f, 0.0f, 0.05f, 0.45f}, order + kShadow);
    // The colour is baked into the gradient, lighter in the middle and darker at the rim, so the
    // sprite's own tint stays white.
    Draw(o,
         games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.18f),
                       games::Shade(colour, 0.72f)),
         size, glm::vec4(1.0f), order);
    games::Sprite(world, o, "Ring", {0, 0}, size * 0.72f, engine::Sprite2D::Ring(0.07f),
                  games::Alpha(games::Shade(colour, 0.6f), 0.7f), order + 1);
}

engine::Template PieceTemplate(const ConnectFourConfig& c, bool red) {
    // The config is captured by value: the builder runs at each drop, long after the reference
    // passed to BuildConnectFour may have gone.
    return {red ? "RedPiece" : "BluePiece", [c, red](engine::World& world, engine::Object& root) {
                PieceLook(world, root, c, red ? c.redPiece : c.bluePiece, kPiece);
                engine::Object* sparks = Child(world, root, "Landing");
                games::BurstLook look;
                look.count = c.landingBurst;
                look.colour = games::Lighten(red ? c.redPiece : c.bluePiece, 0.35f);
                look.radius = c.pieceDiameter * 0.45f;
                look.size = {0.08f, 0.2f};
                look.shrink = true;
                look.order = kBurst;
                auto* burst = games::AddBurst(*sparks, look);
                // Sits on the template's root, because PlacePiece looks for it on the very object
                // it instantiates.
                auto* piece = root.AddComponent<Connect4Piece>();
                piece->landingParticles = burst->handleAs<engine::ParticleSystem>();
            }};
}

games::SoundTable Sounds(const ConnectFourConfig& c) {
    games::SoundTable table("ConnectFour");
    table.Add("Touch", c.touchClip, 0.7f);
    // Clips 0 to 2 are stored under the names Puck1 to Puck3.
    for (int i = 0; i < 3; ++i)
        table.Add("Puck" + std::to_string(i + 1), c.puckClips[i]);
    return table;
}

void BuildFrame(engine::World& world, engine::Object& board, const ConnectFourConfig& c) {
    games::Sprite(world, board, "Frame Shadow", kBoardCentre + glm::vec2(0.08f, -0.12f),
                  kBoardSize + 0.3f, games::SoftRoundedRect(0.5f, 12.0f), {0.0f, 0.0f, 0.04f, 0.5f},
                  kFrame + kShadow);
    games::Sprite(world, board, "Frame", kBoardCentre, kBoardSize,
                  games::Linear(engine::Sprite2D::RoundedRect(0.42f),
                                games::Lighten(c.boardColor, 0.12f),
                                games::Shade(c.boardColor, 0.8f)),
                  glm::vec4(1.0f), kFrame);
    // Holes take their centres from RestingPlace, as the dropped pieces do, so a change to the
    // spacing moves both together.
    for (int x = 0; x < Connect4System::kLanes; ++x)
        for (int y = 0; y < Connect4System::kSlots; ++y)
            games::Sprite(world, board, "Hole " + std::to_string(x) + std::to_string(y),
                          Connect4System::RestingPlace(x, y), glm::vec2(c.holeDiameter),
                          engine::Sprite2D::Circle(), c.holeColor, kHole);
}

std::vector<engine::Handle<Connect4Input>> BuildLanes(engine::World& world, engine::Object& inputs,
                                                      const ConnectFourConfig& c) {
    std::vector<engine::Handle<Connect4Input>> lanes;
    // Lane 0 sits at y -3.9 and lane 6 at 3.9, matching RestingPlace. The handles are returned in
    // lane order.
    for (int x = 0; x < Connect4System::kLanes; ++x) {
        engine::Object* lane = Child(world, inputs, "Lane " + std::to_string(x),
                                     {kLaneCentre.x, (static_cast<float>(x) - 3.0f) * kCell});
        lane->AddComponent<engine::BoxCollider2D>()->setSize(kLaneSize);
        auto* light =
            games::Sprite(world, *lane, "HighLight", {0, 0}, {kLaneSize.x - 0.2f, kCell - 0.12f},
                          engine::Sprite2D::RoundedRect(0.5f), c.laneHighlight, kHighlight);
        auto* input = lane->AddComponent<Connect4Input>(x);
        input->HighLight = light->object().handle();
        // The light is handed over after the component exists, so OnEnable may have run without
        // one; it is switched off here directly.
        light->object().SetActive(false);
        lanes.push_back(input->handleAs<Connect4Input>());
    }
    return lanes;
}

} // namespace

void BuildConnectFour(engine::World& world, engine::Object& root, const ConnectFourConfig& c) {
    engine::Physics2D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());

    engine::Camera* camera =
        games::AddTurnCamera(world, root, c.cameraSize, c.background, c.turnRed, c.turnBlue);

    engine::Object* board = Child(world, root, "Board");
    BuildFrame(world, *board, c);
    // The lanes get a parent of their own, so SetActiveInput can switch all seven without hiding
    // the board.
    engine::Object* inputs = Child(world, *board, "TouchInputs");
    std::vector<engine::Handle<Connect4Input>> lanes = BuildLanes(world, *inputs, c);

    engine::Object* line = Child(world, *board, "WinnerLine");
    // The y scale starts at its final 0.2, because the growth step adds to x alone.
    line->transform().setLocalScale({c.winLineStartScale, Connect4WinnerLine::kGrownScale.y, 1.0f});
    // A child of the line, so it stretches with it: a height of 2.2 under a y scale of 0.2 shows
    // as 0.44, a soft rim around the 0.2 line.
    games::Sprite(world, *line, "Glow", {0, 0}, {1.0f, 2.2f}, games::SoftRoundedRect(0.3f, 10.0f),
                  games::Alpha(c.winLineColor, 0.45f), kWinLine - 1);
    Draw(*line, engine::Sprite2D::Rect(), {1.0f, 1.0f}, c.winLineColor, kWinLine);
    line->AddComponent<Connect4WinnerLine>();

    // The held piece waits at the entry, in front of the lanes.
    engine::Object* held = Child(world, root, "FloatPiece", {Connect4System::kEntryX, 0.0f});
    auto* floatPiece = held->AddComponent<Connect4FloatPiece>();
    engine::Object* red = Child(world, *held, "Red");
    PieceLook(world, *red, c, c.redPiece, kHeld);
    engine::Object* blue = Child(world, *held, "Blue");
    PieceLook(world, *blue, c, c.bluePiece, kHeld);
    // Index 0 is red and 1 is blue, one less than the turn values 1 and 2 used by the match.
    floatPiece->players[0] = red->handle();
    floatPiece->players[1] = blue->handle();
    floatPiece->MainCamera = camera->handleAs<engine::Camera>();
    floatPiece->lanes = lanes;

    Connect4System::Parts parts;
    parts.floatPiece = held->handle();
    parts.touchInputs = inputs->handle();
    parts.camera = camera->handleAs<engine::Camera>();
    parts.redPiece = PieceTemplate(c, true);
    parts.bluePiece = PieceTemplate(c, false);

    // The system first, so its count handler is in before the adapter raises the count;
    // the pieces go under the board, the system's parent.
    engine::Object* game = Child(world, *board, "Connect4System");
    // The lanes and the held piece must be complete by now, since the system's Awake connects each
    // lane to its drop event and switches both off.
    game->AddComponent<Connect4System>(std::move(parts));
    game->AddComponent<Quov4InRowBrain>();
    game->AddComponent<Connect4Computer>();
    game->AddComponent<Brimo::Connect4Controller>();
}

void RegisterConnectFour(engine::World& world) {
    // The config is loaded inside the builder, so it is read for each game built and not once at
    // registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildConnectFour(w, root, ConnectFourConfig::Load());
    });
}
