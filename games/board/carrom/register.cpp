/*
 * Builds the whole carrom scene under one root object: camera, board with walls and pockets,
 * pucks, two players, a bot and the controller that ties them together. BuildCarrom runs the steps
 * in order, because later ones need the pointers that earlier ones return; these are turned into
 * handles when stored in components. The red and blue sides come from the same code, mirrored by
 * the sign of y. Sizes, masses and colours come mostly from the config, so drawing and colliders
 * are derived from the same numbers.
 */
#include "games/board/carrom/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/soft_shapes.h"
#include "games/common/tints.h"

#include "games/board/carrom/carrom_config.h"
#include "games/board/carrom/carrom_controller.h"
#include "games/board/carrom/carrom_monkey_mark.h"
#include "games/board/carrom/carrom_pucks.h"
#include "games/board/shared/board_refusal.h"
#include "games/board/shared/handle_of.h"

#include "shell/framework/change_turn_camera.h"

#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::H;
using games::Sprite;

// ---- types
constexpr const char* kTemplateName = "Carrom";
// Pockets carry this tag. Pucks and both strikers share the other one, so a tag alone does not
// tell a striker from a puck; puckType does.
constexpr const char* kPocketTag = "Pool";
constexpr const char* kBallTag = "Ball";
constexpr int kQueenRingPucks = 6;
constexpr int kOuterRingPucks = 12;
// Draw orders from back to front. The gaps matter: the shadow uses kFrame - 1, the knob kSlider +
// 1 and the puck's mark kPuck + 1, which is 1 and so still below a striker at 2.
enum Order {
    kFrame = -30,
    kSurface = -28,
    kMarks = -26,
    kPocket = -24,
    kSlider = -10,
    kRing = -2,
    kPuck = 0,
    kStriker = 2,
    kLines = 5,
    kEffect = 10,
};

// The colour is baked into the sprite as a gradient from a lighter to a darker shade, so the
// callers draw it with plain white.
engine::Sprite2D Disc(glm::vec4 colour) {
    return games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.35f),
                         games::Shade(colour, 0.75f));
}

// ---- set-up
void BuildBoard(engine::World& world, engine::Object& root, const CarromConfig& c) {
    // Full side length with the frame on both sides: a boardHalf of 8 and a frame of 1 give 18.
    const float outer = 2.0f * (c.boardHalf + c.frame);
    Sprite(world, root, "BoardShadow", {0.5f, -0.75f}, glm::vec2(outer + 1.0f),
           games::Filled(games::SoftRoundedRect(1.5f, 0.4f), glm::vec4(0, 0, 0, 0.5f)),
           glm::vec4(1.0f), kFrame - 1);
    Sprite(world, root, "Frame", {0, 0}, glm::vec2(outer), engine::Sprite2D::RoundedRect(0.9f),
           c.frameColour, kFrame);
    // Drawn over the frame and smaller by one frame width on each side, so only that rim of the
    // frame stays visible.
    Sprite(world, root, "Surface", {0, 0}, glm::vec2(2.0f * c.boardHalf),
           games::Radial(engine::Sprite2D::Rect(), games::Lighten(c.surface, 0.1f),
                         games::Shade(c.surface, 0.88f)),
           glm::vec4(1.0f), kSurface);
    Sprite(world, root, "CentreRing", {0, 0}, glm::vec2(6.5f), engine::Sprite2D::Ring(0.05f),
           c.lines, kMarks);
    // Each side gets two thin lines, one striker radius above and below the baseline. The length
    // adds a radius at both ends, so a striker centred at x = range still fits: range 5 and radius
    // 0.8 give 11.6, ending at 5.8.
    for (float side : {-1.0f, 1.0f}) {
        const float y = side * c.baselineY;
        const float length = 2.0f * c.range + 2.0f * c.strikerRadius;
        for (float off : {-c.strikerRadius, c.strikerRadius})
            Sprite(world, root, "BaseLine", {0.0f, y + off}, {length, 0.12f},
                   engine::Sprite2D::Rect(), c.lines, kMarks);
    }

    // Walls, and the aim ray's targets on "Ignore Raycast" along the same edges.
    const float wallHalf = c.frame / 2.0f;
    // Wall centres lie half a frame outside the surface, which puts the inner faces exactly at
    // boardHalf. With boardHalf 8 and frame 1 the centre is 8.5 and the wall reaches from 8 to 9.
    const float edge = c.boardHalf + wallHalf;
    struct Wall {
        glm::vec2 at, size;
    };
    // Walls run the full outer length, so neighbours overlap in the corners and leave no gap for a
    // disc.
    const float span = 2.0f * (c.boardHalf + c.frame);
    const Wall walls[] = {{{0, edge}, {span, c.frame}},
                          {{0, -edge}, {span, c.frame}},
                          {{edge, 0}, {c.frame, span}},
                          {{-edge, 0}, {c.frame, span}}};
    int i = 0;
    for (const Wall& w : walls) {
        engine::Object* wall = Child(world, root, "Wall" + std::to_string(i), w.at);
        auto* box = wall->AddComponent<engine::BoxCollider2D>();
        box->setSize(w.size);
        box->setSharedMaterial({0.1f, c.bounciness});
        // The counter moves on here and not at the wall above, so a wall and its aim target share
        // a number.
        engine::Object* aim = Child(world, root, "AimTarget" + std::to_string(i++), w.at);
        aim->setLayer(engine::Layers::IgnoreRaycast);
        auto* target = aim->AddComponent<engine::BoxCollider2D>();
        target->setSize(w.size);
        // As a trigger it gives no contact response, so it can cover the same area as the wall
        // without a second bounce.
        target->setIsTrigger(true);
    }

    // The centre sits 0.8 of a radius inside both edges, so the hole cuts slightly into the frame.
    // With boardHalf 8 and pocketRadius 1 it is at 7.2 and the hole reaches 8.2.
    const float corner = c.boardHalf - c.pocketRadius * 0.8f;
    int p = 0;
    for (glm::vec2 at : {glm::vec2(-corner, -corner), glm::vec2(corner, -corner),
                         glm::vec2(-corner, corner), glm::vec2(corner, corner)}) {
        engine::Object* o = Child(world, root, "Pocket" + std::to_string(p++), at);
        o->setTag(kPocketTag);
        Sprite(world, *o, "Hole", {0, 0}, glm::vec2(2.0f * c.pocketRadius),
               games::Radial(engine::Sprite2D::Circle(), glm::vec4(0.02f, 0.02f, 0.02f, 1.0f),
                             glm::vec4(0.16f, 0.10f, 0.06f, 1.0f)),
               glm::vec4(1.0f), kPocket);
        auto* trigger = o->AddComponent<engine::CircleCollider2D>();
        // The catching radius is separate from the drawn one, so how easily a pocket takes a puck
        // can be tuned without changing its look.
        trigger->setRadius(c.pocketCatch);
        trigger->setIsTrigger(true);
        auto* pocket = o->AddComponent<CarrormPocket>();
        games::BurstLook look;
        look.count = 18;
        look.radius = c.pocketRadius * 0.5f;
        look.shrink = true;
        look.order = kEffect;
        pocket->effect = H(games::AddBurst(*Child(world, *o, "Effect"), look));
        pocket->redMaterial = c.red;
        pocket->blueMaterial = c.blue;
        pocket->queenMaterial = c.queen;
    }
}

// Gives a disc its body. Gravity is off because the board is seen from above and y is just a board
// direction; drag is what brings a sliding disc to rest. The body is returned so that a caller can
// add constraints, as the striker does.
engine::Rigidbody2D* Body(engine::Object& o, float mass, float drag) {
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setMass(mass);
    rb->setLinearDrag(drag);
    rb->setAngularDrag(drag);
    // With discrete steps a fast disc could jump past a thin wall or another disc between two
    // positions.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    return rb;
}

// Makes one puck with body, collider, drawing and component. The number n only serves the object's
// name; a type other than Red or Blue gets the queen's colour.
CarromPuck* MakePuck(engine::World& world, engine::Object& parent, const CarromConfig& c,
                     PuckType type, glm::vec2 at, int n) {
    engine::Object* o = Child(world, parent, "Puck" + std::to_string(n), at);
    o->setTag(kBallTag);
    Body(*o, c.puckMass, c.puckDrag);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.puckRadius);
    circle->setSharedMaterial({0.1f, c.bounciness});
    const glm::vec4 colour = type == PuckType::Red    ? c.red
                             : type == PuckType::Blue ? c.blue
                                                      : c.queen;
    // The drawn width is twice the collider radius, so discs appear to touch when they really
    // collide.
    games::Draw(*o, Disc(colour), glm::vec2(2.0f * c.puckRadius), glm::vec4(1.0f), kPuck);
    Sprite(world, *o, "Mark", {0, 0}, glm::vec2(1.1f * c.puckRadius), engine::Sprite2D::Ring(0.12f),
           games::Shade(colour, 0.6f), kPuck + 1);
    auto* puck = o->AddComponent<CarromPuck>();
    puck->puckType = type;
    puck->collisionClip = c.clipCollision;
    puck->inHoleClip = c.clipInHole;
    return puck;
}

// The queen in the middle, six around it and twelve outside, colours alternating.
std::vector<CarromPuck*> BuildPucks(engine::World& world, engine::Object& root,
                                    const CarromConfig& c, CarromPuck*& queen) {
    engine::Object* parent = Child(world, root, "Pucks");
    std::vector<CarromPuck*> pucks;
    // The queen goes out twice, through the reference and as the first list entry, because the
    // controller wants her both alone and among all pucks.
    queen = MakePuck(world, *parent, c, PuckType::Queen, {0, 0}, 0);
    pucks.push_back(queen);
    // Distance between centres: one diameter plus a little air, so no puck starts inside another.
    // Six pucks on a circle of this radius are exactly one gap apart; twelve on double the radius
    // are about 1.035 gaps apart. Changing the counts breaks this fit.
    const float gap = 2.0f * c.puckRadius + 0.06f;
    int n = 1;
    for (auto [count, radius] :
         {std::pair{kQueenRingPucks, gap}, std::pair{kOuterRingPucks, 2 * gap}})
        for (int k = 0; k < count; ++k) {
            // An equal share of the full circle in radians, turned by 30 degrees. The inner ring
            // steps by 60 degrees (30, 90, 150 and so on), the outer one by 30.
            const float a =
                6.2831853f * static_cast<float>(k) / static_cast<float>(count) + 0.5236f;
            // Both counts are even, so the colours still alternate where a ring closes, and each
            // side gets 3 + 6 = 9 pucks. With the queen that makes 19.
            const PuckType type = k % 2 == 0 ? PuckType::Red : PuckType::Blue;
            pucks.push_back(MakePuck(world, *parent, c, type,
                                     radius * glm::vec2(std::cos(a), std::sin(a)), n++));
        }
    return pucks;
}

// Builds one side, blue at positive y and red at negative y. The striker comes first, then the
// slider whose input steers it, and last the player object that holds handles to both.
CarromPlayer* BuildPlayer(engine::World& world, engine::Object& root, const CarromConfig& c,
                          bool blue, engine::Camera& camera) {
    const float side = blue ? 1.0f : -1.0f;
    const glm::vec4 colour = blue ? c.blue : c.red;
    const engine::Handle<engine::Camera> cam = H(&camera);

    engine::Object* s =
        Child(world, root, blue ? "StrikerBlue" : "StrikerRed", {0.0f, side * c.baselineY});
    s->setTag(kBallTag);
    auto* rb = Body(*s, c.strikerMass, c.strikerDrag);
    // While this constraint holds, the striker can move along its baseline but cannot be pushed
    // off it.
    rb->setConstraints(engine::RigidbodyConstraints2D::FreezePositionY);
    auto* circle = s->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.strikerRadius);
    circle->setSharedMaterial({0.1f, c.bounciness});
    games::Draw(*s, Disc(games::Mix(colour, glm::vec4(1.0f), 0.35f)),
                glm::vec2(2.0f * c.strikerRadius), glm::vec4(1.0f), kStriker);
    engine::Object* ringObject = Child(world, *s, "CarromColor");
    // Wider than the striker (2.6 radii against 2), so the ring shows around the disc although it
    // is drawn below it.
    auto* ringSprite =
        games::Draw(*ringObject, engine::Sprite2D::Ring(0.18f), glm::vec2(2.6f * c.strikerRadius),
                    games::Alpha(colour, 0.9f), kRing);
    auto* ring = ringObject->AddComponent<CarromColor>();
    ring->ring = H(ringSprite);
    ring->isRed = !blue;
    // Starts at the colour the ring is drawn with, so the gradient's first value causes no visible
    // jump.
    ring->color =
        engine::Gradient::Linear(games::Alpha(colour, 0.9f), glm::vec4(1.0f, 0.85f, 0.2f, 1.0f));
    auto* striker = s->AddComponent<CarromStriker>();
    s->AddComponent<engine::MonkeyTarget>()->setEnabled(false);
    auto* mark = s->AddComponent<CarromMonkeyMark>();
    mark->striker = H(striker);
    // The sizes are handed over one by one, because the config is only borrowed for the build and
    // may be a temporary.
    mark->puckRadius = c.puckRadius;
    mark->strikerRadius = c.strikerRadius;
    mark->boardHalf = c.boardHalf;
    striker->puckType = blue ? PuckType::StrikerBlue : PuckType::StrikerRed;
    striker->collisionClip = c.clipCollision;
    striker->inHoleClip = c.clipInHole;
    striker->cameraMain = cam;
    striker->speed = c.speed;
    striker->touchRadius = c.touchRadius;
    striker->straightReach = c.straightReach;
    striker->carromColor = H(ring);
    // Both lines are made under the root and not under the striker, so they are not tied to its
    // movement.
    striker->forceLineRenderer =
        H(games::AimLine(world, root, "ForceLine", glm::vec4(1.0f), 0.3f, kLines));
    striker->directLineRenderer =
        H(games::AimLine(world, root, "DirectLine", games::Lighten(colour, 0.4f), 0.2f, kLines));

    engine::Object* sl =
        Child(world, root, blue ? "SliderBlue" : "SliderRed", {0.0f, side * c.sliderY});
    Sprite(world, *sl, "Track", {0, 0}, {2.0f * c.range + 2.5f, 0.85f},
           engine::Sprite2D::RoundedRect(0.42f), games::Alpha(games::Shade(colour, 0.5f), 0.9f),
           kSlider);
    engine::Object* knobObject = Child(world, *sl, "Knob");
    games::Draw(*knobObject, Disc(colour), glm::vec2(2.2f), glm::vec4(1.0f), kSlider + 1);
    // The knob reuses the puck component with type None. It gets no body, collider or tag here, so
    // it takes no part in the collisions on the board.
    auto* knob = knobObject->AddComponent<CarromPuck>();
    knob->puckType = PuckType::None;
    auto* input = sl->AddComponent<CarromPlayerInput>();
    input->cameraMain = cam;
    input->range = c.range;
    // Larger than the drawn track, to be easier to grab: with range 5 the track reaches 6.25 to
    // each side and the touch area 7.5.
    input->touchHalf = {c.range + 2.5f, 2.2f};
    input->carromPuckInput = H(knob);
    input->Striker = H(striker);

    engine::Object* p = Child(world, root, blue ? "CarromBluePlayer" : "CarromRedPlayer");
    auto* player = p->AddComponent<CarromPlayer>();
    player->playerInput = H(input);
    player->carromStriker = H(striker);
    return player;
}

} // namespace

void BuildCarrom(engine::World& world, engine::Object& root, const CarromConfig& c) {
    // Checked before any object is made, so a refusal leaves nothing half built.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    engine::Physics2D::Of(world);
    engine::Camera* camera =
        games::AddMainCamera(world, root, c.cameraSize, c.background, "Main Camera");
    auto* turn = camera->object().AddComponent<ChangeTurnCamera>();
    // Red is the start of the gradient and blue its end.
    turn->Colors = engine::Gradient::Linear(c.turnRed, c.turnBlue);
    turn->mainCamera = H(camera);

    BuildBoard(world, root, c);
    // Filled by BuildPucks through the reference, so that call has to come before the controller
    // is wired.
    CarromPuck* queen = nullptr;
    std::vector<CarromPuck*> pucks = BuildPucks(world, root, c, queen);
    CarromPlayer* red = BuildPlayer(world, root, c, false, *camera);
    CarromPlayer* blue = BuildPlayer(world, root, c, true, *camera);

    engine::Object* botObject = Child(world, root, "CarrormBot");
    auto* bot = botObject->AddComponent<CarrormBot>();
    // The bot gets the blue player's own striker, so it plays the blue side and can only be wired
    // after that player exists.
    bot->carromStriker = blue->carromStriker;
    bot->force = c.botForce;

    engine::Object* o = Child(world, root, "CarromController");
    auto* controller = o->AddComponent<CarromController>();
    controller->changeTurnCamera = H(turn);
    controller->queenPuck = H(queen);
    for (CarromPuck* puck : pucks)
        controller->carromPucks.push_back(H(puck));
    controller->carromRedPlayer = H(red);
    controller->carromBluePlayer = H(blue);
    controller->carrormBot = H(bot);
    controller->UseRevivalBotMode = c.useRevivalBotMode;
}

// Only stores the builder. The config is loaded inside the lambda, so each build asks for it anew,
// and the lambda captures nothing that could go out of scope.
void RegisterCarrom(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildCarrom(w, root, CarromConfig::Load());
    });
}
