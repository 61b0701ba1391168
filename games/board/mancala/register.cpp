/*
 * Builds the whole mancala scene from one config record: board art, two sides with six pits and a
 * store each, the balls, the turn panel, and the components that run the game. RegisterMancala
 * ties this to a template name, and BuildMancala does the work unless the record is refused. Order
 * matters, because the balls are placed at the positions of finished pits, and the board receives
 * handles to pieces that must already exist. Everything after that runs in the components, so the
 * code here only creates objects and wires them together.
 */
#include "games/board/mancala/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/board/mancala/mancala_board.h"
#include "games/board/mancala/mancala_config.h"
#include "games/board/mancala/mancala_game_manager.h"
#include "games/board/mancala/mancala_pits.h"
#include "games/board/shared/board_refusal.h"
#include "games/board/shared/handle_of.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <string>
#include <vector>

namespace {

using games::Child;
using games::H;
using games::Sprite;
using namespace Games::_82_MANCALA::Script;

// ---- types
constexpr const char* kTemplateName = "Mancala";
// Sorting orders from back to front. A pit is drawn over its rim so only a thin ring of the rim
// shows, balls lie over both, and the panel covers everything, effects included.
enum Order {
    kBoard = -20,
    kRim = -12,
    kPit = -10,
    kCluster = -9,
    kLabel = -5,
    kBall = 0,
    kEffect = 10,
    kPanel = 40,
    kPanelText = 41,
};

games::SoundTable Sounds(const MancalaConfig& c) {
    return games::SoundTable("Mancala", {{"ChooseHole", c.clipChooseHole},
                                         {"BallCameHole", c.clipBallCameHole},
                                         {"BallCameBigHole", c.clipBallCameBigHole},
                                         {"FreeMove", c.clipFreeMove},
                                         {"CaptureBall", c.clipCaptureBall}});
}

// Adds a burst of 16 shrinking particles as a child of the given piece. Its order puts it above
// the balls, which would otherwise hide it.
engine::ParticleSystem* Effect(engine::World& world, engine::Object& parent, glm::vec4 colour) {
    engine::Object* o = Child(world, parent, "Effect");
    games::BurstLook look;
    look.colour = colour;
    look.count = 16;
    look.radius = 0.3f;
    look.shrink = true;
    look.order = kEffect;
    return games::AddBurst(*o, look);
}

// ---- set-up
MancalaHole* BuildPit(engine::World& world, engine::Object& side, const MancalaConfig& c, bool blue,
                      int slot, int index) {
    // The index sets the place and the slot only the name. Subtracting 2.5 centres six pits on the
    // side: index 0 lies 2.5 spacings to the left and index 5 the same distance to the right, so
    // facing pits with equal indices share an x.
    const float x = (static_cast<float>(index) - 2.5f) * c.pitSpacing;
    engine::Object* o = Child(world, side, "Hole" + std::to_string(slot), {x, 0.0f});
    auto* hole = o->AddComponent<MancalaHole>();
    hole->index = index;
    hole->mancalaColorHole = blue ? MancalaColorHole::Blue : MancalaColorHole::Red;
    auto* trigger = o->AddComponent<engine::CircleCollider2D>();
    // The trigger reaches 0.12 past the drawn pit, a little beyond the rim, which adds 0.08 all
    // round. Being a trigger, it reports balls without pushing them.
    trigger->setRadius(c.pitRadius + 0.12f);
    trigger->setIsTrigger(true);
    const glm::vec4 rimColour = games::Mix(c.rim, blue ? c.blue : c.red, 0.35f);
    auto* rim = Sprite(world, *o, "Border", {0, 0}, glm::vec2(2.0f * c.pitRadius + 0.16f),
                       engine::Sprite2D::Circle(), rimColour, kRim);
    hole->border = H(rim);
    hole->rimColour = rimColour;
    Sprite(world, *o, "Pit", {0, 0}, glm::vec2(2.0f * c.pitRadius),
           games::Radial(engine::Sprite2D::Circle(), games::Shade(c.pit, 0.6f), c.pit),
           glm::vec4(1.0f), kPit);
    // These two children carry the names the header gives for innerPos and targetPos. The handles
    // are not set here, so keep the names in step with the header.
    Child(world, *o, "InnerPos");
    Child(world, *o, "TargetPos");
    // Blue's row is the upper one, so its counts go above the pits and red's go below. Both end up
    // on the outer edge, clear of the opposite row.
    engine::Object* label =
        Child(world, *o, "Count", {0.0f, (blue ? 1.0f : -1.0f) * (c.pitRadius + 0.42f)});
    games::FacePlayer(*label, blue);
    auto* text = label->AddComponent<engine::WorldText>();
    text->fontSize = 5.0f;
    text->bold = true;
    text->color = games::Lighten(blue ? c.blue : c.red, 0.35f);
    text->sortingOrder = kLabel;
    Effect(world, *o, games::Lighten(blue ? c.blue : c.red, 0.3f));
    return hole;
}

MancalaBigHole* BuildStore(engine::World& world, engine::Object& side, const MancalaConfig& c,
                           bool blue) {
    engine::Object* o = Child(world, side, "BigHole", {(blue ? -1.0f : 1.0f) * c.storeX, 0.0f});
    // Child places the store relative to its side, whose origin is rowY above or below the middle.
    // Setting the world position brings it back to y 0, so both stores sit centred between the
    // rows, blue's on the left and red's on the right.
    o->transform().setPosition({(blue ? -1.0f : 1.0f) * c.storeX, 0.0f, 0.0f});
    auto* store = o->AddComponent<MancalaBigHole>();
    store->mancalaColorHole = blue ? MancalaColorHole::Blue : MancalaColorHole::Red;
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(c.storeSize);
    box->setIsTrigger(true);
    const glm::vec4 rimColour = games::Mix(c.rim, blue ? c.blue : c.red, 0.5f);
    auto* rim = Sprite(world, *o, "Border", {0, 0}, c.storeSize + glm::vec2(0.16f),
                       engine::Sprite2D::RoundedRect(c.storeSize.x * 0.5f), rimColour, kRim);
    store->border = H(rim);
    store->rimColour = rimColour;
    Sprite(world, *o, "Store", {0, 0}, c.storeSize,
           games::Radial(engine::Sprite2D::RoundedRect(c.storeSize.x * 0.45f),
                         games::Shade(c.pit, 0.6f), c.pit),
           glm::vec4(1.0f), kPit);
    int i = 0;
    // The config decides how many clusters there are, one for each offset. Each area has a radius
    // of half the store's width, so one on the centre line spans the store from wall to wall.
    for (glm::vec2 at : c.clusterOffsets) {
        engine::Object* k = Child(world, *o, "ContainBall" + std::to_string(i++), at);
        auto* cluster = k->AddComponent<ContainBall>();
        auto* area = k->AddComponent<engine::CircleCollider2D>();
        area->setRadius(c.storeSize.x * 0.5f);
        area->setIsTrigger(true);
        store->containBall.push_back(H(cluster));
    }
    store->_freeMoveEffect = H(Effect(world, *o, c.holeChangeColor));
    return store;
}

MancalaPlayer* BuildSide(engine::World& world, engine::Object& root, const MancalaConfig& c,
                         bool blue) {
    engine::Object* side = Child(world, root, blue ? "PlayerBlue" : "PlayerRed",
                                 {0.0f, (blue ? 1.0f : -1.0f) * c.rowY});
    auto* player = side->AddComponent<MancalaPlayer>();
    player->mancalaColorHole = blue ? MancalaColorHole::Blue : MancalaColorHole::Red;
    player->force = c.force;
    player->damping = c.damping;
    // The list gives the column of each slot, and its order becomes the order of player->holes,
    // which is the sowing order. It needs at least kPitsPerSide entries, because they are read
    // without a range check.
    const std::vector<int>& indices = blue ? c.blueIndices : c.redIndices;
    for (int slot = 0; slot < MancalaConfig::kPitsPerSide; ++slot)
        player->holes.push_back(
            BuildPit(world, *side, c, blue, slot, indices[static_cast<std::size_t>(slot)]));
    MancalaBigHole* store = BuildStore(world, *side, c, blue);
    player->bigHole = H(store);
    return player;
}

// The 48 balls, four to a pit in the ring's pit order, placed in a small square.
engine::Object* BuildBalls(engine::World& world, engine::Object& root, const MancalaConfig& c,
                           const std::vector<MancalaHole*>& pits) {
    engine::Object* container = Child(world, root, "Balls");
    const glm::vec2 spots[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    int n = 0;
    for (MancalaHole* pit : pits) {
        // The balls hang under one shared container instead of under their pits, so their places
        // come from the pits' world positions.
        const glm::vec2 centre(pit->transform().position());
        for (int b = 0; b < c.ballsPerPit; ++b, ++n) {
            // The remainder picks a corner and the whole-number quotient a ring. Balls 0 to 3 sit
            // 1.05 radii out on each axis, which leaves neighbours 2.1 radii apart and just clear
            // of each other; ball 5 takes corner 1 at 1.6 times that, or 1.68 radii.
            const glm::vec2 spot = spots[b % 4] * (c.ballRadius * 1.05f) * (1.0f + 0.6f * (b / 4));
            engine::Object* o = Child(world, *container, "Ball" + std::to_string(n), centre + spot);
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            // The board is seen from above, so gravity would drag the balls down the screen. Drag
            // is what slows them instead.
            rb->setGravityScale(0.0f);
            rb->setLinearDrag(c.ballDrag);
            rb->setFreezeRotation(true);
            auto* circle = o->AddComponent<engine::CircleCollider2D>();
            circle->setRadius(c.ballRadius);
            circle->setSharedMaterial({0.2f, 0.2f});
            // n runs on across the pits, so the colours do not restart at each one. With five
            // colours and four balls per pit, the second pit starts on the fifth colour. The list
            // must not be empty, as its size is the divisor.
            const glm::vec4 colour =
                c.ballColours[static_cast<std::size_t>(n) % c.ballColours.size()];
            games::Draw(*o,
                        games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.45f),
                                      games::Shade(colour, 0.7f)),
                        glm::vec2(2.0f * c.ballRadius), glm::vec4(1.0f), kBall);
            o->AddComponent<MancalaBall>();
        }
    }
    return container;
}

void BuildPanel(engine::World& world, engine::Object& root, const MancalaConfig& c,
                MancalaBoard& board) {
    engine::Object* panel = Child(world, root, "ChangeTurnPanel");
    // The panel is as wide as the camera's view and one and a half stores high.
    const glm::vec2 size{games::FieldSize(c.cameraSize).x, 2.0f * c.storeSize.y * 0.75f};
    auto* back = games::Draw(*panel, engine::Sprite2D::RoundedRect(0.4f), size,
                             glm::vec4(0.02f, 0.02f, 0.05f, 0.0f), kPanel);
    auto* text = panel->AddComponent<engine::WorldText>();
    text->fontSize = 9.0f;
    text->bold = true;
    // Text and backing both start at zero alpha and the panel starts inactive, so nothing shows
    // until the board brings it up through the handles stored below.
    text->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    text->sortingOrder = kPanelText;
    panel->SetActive(false);
    board.changeTurnPanel = panel->handle();
    board.changeTurnBack = H(back);
    board.changeTurnText = H(text);
}

} // namespace

void BuildMancala(engine::World& world, engine::Object& root, const MancalaConfig& c) {
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    // Called for its effect alone, before any collider or body is added.
    engine::Physics2D::Of(world);
    root.AddComponent<QuovSoundManagement>(Sounds(c).QuovSounds());
    engine::Camera* camera =
        games::AddMainCamera(world, root, c.cameraSize, c.background, "Main Camera");

    // The store centres are 2 * storeX apart and half a store sticks out at each end; 0.35 is the
    // margin for both ends together. With storeX 4 and a store 1 wide, the wood is 9.35 wide.
    const float width = 2.0f * c.storeX + c.storeSize.x + 0.35f;
    Sprite(world, root, "BoardShadow", {0.18f, -0.25f}, {width + 0.4f, 2.0f * c.rowY + 2.6f},
           games::Filled(games::SoftRoundedRect(0.8f, 0.4f), glm::vec4(0, 0, 0, 0.45f)),
           glm::vec4(1.0f), kBoard - 1);
    Sprite(world, root, "BoardWood", {0, 0}, {width, 2.0f * c.rowY + 2.3f},
           games::Linear(engine::Sprite2D::RoundedRect(0.7f), games::Shade(c.board, 0.85f),
                         games::Lighten(c.board, 0.12f), 90.0f),
           glm::vec4(1.0f), kBoard);

    MancalaPlayer* red = BuildSide(world, root, c, false);
    MancalaPlayer* blue = BuildSide(world, root, c, true);
    // A copy, so red's own list stays at six pits when blue's are appended. At four balls per pit,
    // balls 0 to 23 start on red's side and 24 to 47 on blue's.
    std::vector<MancalaHole*> pits = red->holes;
    pits.insert(pits.end(), blue->holes.begin(), blue->holes.end());
    engine::Object* balls = BuildBalls(world, root, c, pits);

    engine::Object* boardObject = Child(world, root, "MancalaBoard");
    auto* board = boardObject->AddComponent<MancalaBoard>();
    board->playerRed = H(red);
    board->playerBlue = H(blue);
    board->ballContainer = balls->handle();
    board->playerColors = {c.turnRed, c.turnBlue};
    board->mainCamera = H(camera);
    // Half a spacing to each side of a pit's centre makes the ranges of neighbouring pits meet
    // with no gap and no overlap.
    board->tapHalf = {c.pitSpacing / 2.0f, c.rowY + 0.2f};
    // The same figure BuildBalls used. A level can show at most as many balls in a pit as were
    // placed there.
    board->maxNumBall = c.ballsPerPit;
    board->holeChangeColor = c.holeChangeColor;
    board->bigHoleChangeColorRed = c.bigHoleChangeColorRed;
    board->bigHoleChangeColorBlue = c.bigHoleChangeColorBlue;
    BuildPanel(world, root, c, *board);

    auto* manager = boardObject->AddComponent<MancalaGameManager>();
    manager->_mancalaBoard = H(board);
    manager->mancalaDataConfig = c.levels;
}

void RegisterMancala(engine::World& world) {
    // The config is loaded each time the template is built, not at registration. It is a temporary
    // that ends with the call, so no component may keep a reference or pointer into it.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildMancala(w, root, MancalaConfig::Load());
    });
}
