/*
 * Assembles a playable billiards table under one root object: the drawn cloth and frame, the rail
 * and pocket colliders, the racked balls, the cue ball and the bot. BuildBilliards drives the rest
 * in order, table first, then rack, then cue ball, and joins them at the end by handles, since the
 * controller, the bot and the balls refer to one another and must all exist first. Positions,
 * sizes and colours come from one BilliardsConfig, which no builder changes. RegisterBilliards
 * offers the whole build as a world template.
 */
#include "games/ball/billiards/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/ball/billiards/bida_balls.h"
#include "games/ball/billiards/bida_com.h"
#include "games/ball/billiards/bida_controller.h"
#include "games/board/shared/board_refusal.h"
#include "games/board/shared/handle_of.h"

#include "shell/audio_in_game.h"
#include "shell/framework/change_turn_camera.h"

#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

#include <string>
#include <vector>

namespace {

using games::Child;
using games::H;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "Billiards";
// Draw orders, back to front. The table's layers are nested rectangles, so the larger must stay
// below the smaller: frame, then cushion strip, then cloth. The table's shadow goes under them all
// at kFrame - 1, which is -41.
enum Order {
    kFrame = -40,
    kCushion = -36,
    kCloth = -34,
    kMarks = -32,
    kPocket = -30,
    kShadow = -10,
    kBall = 0,
    kBallMark = 1,
    kRing = 2,
    kLines = 5,
};

engine::Sprite2D Disc(glm::vec4 colour) {
    return games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.3f),
                         games::Shade(colour, 0.72f));
}

// Whatever is neither red nor blue gets the eight's colour, so a new kind of ball would pass for
// an eight until it has a case here.
glm::vec4 ColourOf(const BilliardsConfig& c, Ball kind) {
    return kind == Ball::RedBall ? c.red : kind == Ball::BlueBall ? c.blue : c.eight;
}

// ---- set-up ------------------------------------------------------------------

void BuildTable(engine::World& world, engine::Object& root, const BilliardsConfig& c) {
    const glm::vec2 half = c.clothHalf;
    // Cushion and frame together: 0.7 + 0.8 = 1.5 by default. Around a cloth of half size 7.2 by
    // 15 that makes the frame 17.4 by 33.
    const float rim = c.cushion + c.frame;
    Sprite(world, root, "TableShadow", {0.5f, -0.6f}, 2.0f * (half + rim) + 1.2f,
           games::Filled(games::SoftRoundedRect(1.5f, 0.4f), glm::vec4(0, 0, 0, 0.5f)),
           glm::vec4(1.0f), kFrame - 1);
    Sprite(world, root, "Frame", {0, 0}, 2.0f * (half + rim), engine::Sprite2D::RoundedRect(1.0f),
           c.rail, kFrame);
    Sprite(world, root, "CushionStrip", {0, 0}, 2.0f * (half + c.cushion),
           engine::Sprite2D::RoundedRect(0.3f), games::Shade(c.cloth, 0.7f), kCushion);
    Sprite(world, root, "Cloth", {0, 0}, 2.0f * half,
           games::Radial(engine::Sprite2D::Rect(), games::Lighten(c.cloth, 0.12f),
                         games::Shade(c.cloth, 0.85f)),
           glm::vec4(1.0f), kCloth);
    Sprite(world, root, "HeadString", {0.0f, c.cueStart.y}, {2.0f * half.x, 0.1f},
           engine::Sprite2D::Rect(), games::Alpha(glm::vec4(1.0f), 0.18f), kMarks);
    Sprite(world, root, "Spot", c.cueStart, glm::vec2(0.35f), engine::Sprite2D::Circle(),
           games::Alpha(glm::vec4(1.0f), 0.35f), kMarks);

    // Cushions named "Block", and the aim ray's targets on "Ignore Raycast" along
    // the same edges, corners included, so every aim ends on the table's edge.
    struct Rail {
        glm::vec2 at, size;
    };
    const glm::vec2 outer = half + rim;
    // Each box is centred half a rim beyond the cloth, so its inner face lies on the cloth's edge:
    // the top one sits at 15 + 0.75 = 15.75 and reaches from 15 to 16.5. All four run the full
    // outer length and overlap in the corners, leaving no gap there.
    const Rail rails[] = {{{0.0f, half.y + rim / 2}, {2 * outer.x, rim}},
                          {{0.0f, -half.y - rim / 2}, {2 * outer.x, rim}},
                          {{half.x + rim / 2, 0.0f}, {rim, 2 * outer.y}},
                          {{-half.x - rim / 2, 0.0f}, {rim, 2 * outer.y}}};
    int i = 0;
    for (const Rail& rail : rails) {
        engine::Object* block = Child(world, root, BidaBall::kCushionName, rail.at);
        auto* box = block->AddComponent<engine::BoxCollider2D>();
        box->setSize(rail.size);
        box->setSharedMaterial({c.friction, c.cushionBounce});
        engine::Object* aim = Child(world, root, "AimTarget" + std::to_string(i++), rail.at);
        aim->setLayer(engine::Layers::IgnoreRaycast);
        auto* target = aim->AddComponent<engine::BoxCollider2D>();
        target->setSize(rail.size);
        // As a trigger the aim target can share the block's place without pushing the balls; the
        // solid block does the bouncing.
        target->setIsTrigger(true);
    }

    // Pocket centres lie on the cloth's edge, where the solid rails begin, so a ball's centre
    // cannot reach them. The trigger works by overlap instead: a default ball touching the rail at
    // a side pocket is 0.64 from its centre, well inside 0.85 + 0.64 = 1.49.
    const glm::vec2 pockets[] = {{-half.x, -half.y}, {half.x, -half.y}, {-half.x, 0.0f},
                                 {half.x, 0.0f},     {-half.x, half.y}, {half.x, half.y}};
    for (glm::vec2 at : pockets) {
        engine::Object* hole = Child(world, root, BidaBall::kPocketName, at);
        Sprite(world, *hole, "Mouth", {0, 0}, glm::vec2(2.0f * c.pocketRadius),
               games::Radial(engine::Sprite2D::Circle(), glm::vec4(0.01f, 0.01f, 0.01f, 1.0f),
                             glm::vec4(0.12f, 0.09f, 0.06f, 1.0f)),
               glm::vec4(1.0f), kPocket);
        auto* trigger = hole->AddComponent<engine::CircleCollider2D>();
        trigger->setRadius(c.pocketCatch);
        trigger->setIsTrigger(true);
    }
}

// Every ball stands at the scale it comes back to, with the collider and sprite
// sized so the drawn ball is `ballRadius` across the middle.
engine::Object* MakeBall(engine::World& world, engine::Object& parent, const BilliardsConfig& c,
                         std::string name, glm::vec2 at, glm::vec4 colour, float mass) {
    const float scale = PlayerBallBida::kReturnScale;
    engine::Object* o = Child(world, parent, std::move(name), at);
    o->transform().setLocalScale(glm::vec3(scale));
    o->setTag(BidaBall::kBallTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The table is seen from above, so gravity in its plane would drag the balls down the screen.
    rb->setGravityScale(0.0f);
    rb->setMass(mass);
    rb->setLinearDrag(c.ballDrag);
    rb->setAngularDrag(c.ballDrag);
    // Continuous detection keeps a hard-hit ball from passing through a rail between two physics
    // steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    // The local scale multiplies this back: at a scale of 0.5, for instance, 0.64 / 0.5 = 1.28
    // becomes 0.64 again. Sprites hung on the ball are divided the same way.
    circle->setRadius(c.ballRadius / scale);
    circle->setSharedMaterial({c.friction, c.ballBounce});
    games::Draw(*o, Disc(colour), glm::vec2(2.0f * c.ballRadius / scale), glm::vec4(1.0f), kBall);
    return o;
}

// The shadow hangs on the root and is tied to the ball by a handle; as a child of the ball it
// would turn with the ball's spin.
void AddShadow(engine::World& world, engine::Object& root, const BilliardsConfig& c,
               engine::Object& ball) {
    engine::Object* s = Child(world, root, "BallShadow");
    games::Draw(*s, games::Filled(games::SoftCircle(0.35f), glm::vec4(0, 0, 0, 0.45f)),
                glm::vec2(2.2f * c.ballRadius / PlayerBallBida::kReturnScale), glm::vec4(1.0f),
                kShadow);
    s->AddComponent<BallShadow>()->ballTrans = ball.handle();
}

// The balls are returned because their controller link is still unset here; BuildBilliards fills
// it in. The config's rack order carries through to the names, Ball0 upwards, and to the returned
// list.
std::vector<OtherBallBida*> BuildRack(engine::World& world, engine::Object& rack,
                                      engine::Object& root, const BilliardsConfig& c) {
    std::vector<OtherBallBida*> balls;
    // One ball radius in the ball's unscaled space. The eight's light spot, 0.9 of it, comes out
    // 0.9 * 0.64 = 0.576 across on a ball 1.28 wide.
    const float s = c.ballRadius / PlayerBallBida::kReturnScale;
    int n = 0;
    for (const RackBall& b : c.rack) {
        engine::Object* o = MakeBall(world, rack, c, "Ball" + std::to_string(n++), b.at,
                                     ColourOf(c, b.kind), c.ballMass);
        if (b.kind == Ball::EightBall)
            Sprite(world, *o, "Eight", {0, 0}, glm::vec2(0.9f * s), engine::Sprite2D::Circle(),
                   glm::vec4(0.95f, 0.95f, 0.92f, 1.0f), kBallMark);
        else
            Sprite(world, *o, "Stripe", {0, 0}, glm::vec2(1.2f * s), engine::Sprite2D::Ring(0.14f),
                   games::Lighten(ColourOf(c, b.kind), 0.45f), kBallMark);
        auto* ball = o->AddComponent<OtherBallBida>();
        ball->Ball = b.kind;
        ball->rb = H(o->GetComponent<engine::Rigidbody2D>());
        AddShadow(world, root, c, *o);
        balls.push_back(ball);
    }
    return balls;
}

PlayerBallBida* BuildCueBall(engine::World& world, engine::Object& root, const BilliardsConfig& c,
                             engine::Camera& camera) {
    engine::Object* o = MakeBall(world, root, c, "PlayerBall", c.cueStart, c.cue, c.cueMass);
    const float s = c.ballRadius / PlayerBallBida::kReturnScale;
    engine::Object* ring = Child(world, *o, "Circle");
    games::Draw(*ring, engine::Sprite2D::Ring(0.12f), glm::vec2(3.0f * s),
                games::Alpha(glm::vec4(1.0f), 0.8f), kRing);
    auto* cue = o->AddComponent<PlayerBallBida>();
    cue->rb = H(o->GetComponent<engine::Rigidbody2D>());
    cue->Mode7Camera = H(&camera);
    cue->Speed = c.speed;
    cue->selectRadius = c.selectRadius;
    cue->restSize = c.cameraSize;
    cue->Circle = ring->handle();
    cue->DefaultTransform = c.cueStart;
    cue->lr = H(
        games::AimLine(world, root, "DragLine", glm::vec4(1.0f, 1.0f, 1.0f, 0.85f), 0.28f, kLines));
    cue->DirectLine = H(games::AimLine(world, root, "DirectLine",
                                       glm::vec4(1.0f, 0.95f, 0.7f, 0.8f), 0.16f, kLines));
    auto* mark = o->AddComponent<engine::MonkeyTarget>();
    mark->anyRegion = true;
    mark->setEnabled(false);
    AddShadow(world, root, c, *o);
    return cue;
}

} // namespace

void BuildBilliards(engine::World& world, engine::Object& root, const BilliardsConfig& c) {
    // This has to come first: a refused config may hold an empty or unplayable rack, and nothing
    // below checks for that.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable(
            "Billiards",
            {{"BallClack1", c.clipCushion}, {"BallClack2", c.clipBall}, {"InHole", c.clipInHole}})
            .ShellSounds());
    engine::Physics2D::Of(world);
    // Red breaks, so the table opens in red's colour.
    engine::Camera* camera =
        games::AddTurnCamera(world, root, c.cameraSize, c.turnRed, c.turnRed, c.turnBlue);
    BuildTable(world, root, c);

    // The controller starts first: it turns the bot off before the bot could start.
    engine::Object* rules = Child(world, root, "BidaController");
    auto* controller = rules->AddComponent<Brimo::BidaController>();
    engine::Object* rack = Child(world, root, "Balls");
    auto* bot = rack->AddComponent<BidaCom>();
    std::vector<OtherBallBida*> balls = BuildRack(world, *rack, root, c);
    PlayerBallBida* cue = BuildCueBall(world, root, c, *camera);

    const auto link = H(controller);
    for (OtherBallBida* b : balls)
        b->controller = link;
    cue->controller = link;
    controller->BidaCom = H(bot);
    controller->playerBall = H(cue);
    controller->turnCamera = H(camera->object().GetComponent<ChangeTurnCamera>());
    controller->rack = rack->handle();
    bot->PlayerBallBida = H(cue);
    bot->controller = link;
    // Reads the pockets back by name from the root's direct children, so BuildTable must have run.
    // One pass fills both lists, giving the bot and the cue ball the same pockets in the same
    // order; the bot holds handles, the cue ball plain positions that would not follow a moved
    // pocket.
    for (engine::Object* child : root.children())
        if (child->name() == BidaBall::kPocketName) {
            bot->Holes.push_back(child->handle());
            cue->pockets.push_back(glm::vec2(child->transform().position()));
        }
    cue->ballRadius = c.ballRadius;
}

// The config is loaded inside the lambda, so the record is read when the template is built, not at
// registration.
void RegisterBilliards(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildBilliards(w, root, BilliardsConfig::Load());
    });
}
