/*
 * Builds the whole knife target field under a root object: camera, floor, two targets, the moving
 * ball, the match controller and two knives. Red sits at negative y and blue at positive y
 * throughout. The camera shake and the controller are made before the knives, which keep handles
 * to them, and the controller gets its own handles to the knives at the end. The blue knife
 * carries two hands, touch and bot, and STController picks one of them when the match starts.
 */
#include "games/arcade/knife-target/register.h"

#include "games/arcade/knife-target/knife_target_config.h"
#include "games/arcade/knife-target/st_bot.h"
#include "games/arcade/knife-target/st_controller.h"
#include "games/arcade/knife-target/st_knife.h"
#include "games/arcade/knife-target/st_target.h"
#include "games/arcade/shared/pin_ball_camera.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace {

using games::Child;
using games::Shade;
using games::Sprite;

// The record and the sound table use the same name, but as literals of their own, so a rename here
// does not carry over to them.
constexpr const char* kTemplateName = "KnifeTarget";

// Draw order from back to front: the field, the targets, the ball, then the knives over the rest.
enum Order {
    kFloor = -100,
    kHalfTint = -90,
    kTarget = -50,
    kTargetRing = -49,
    kBallShadow = -20,
    kBall = -10,
    kKnife = 10,
};

// ---- field -------------------------------------------------------------------

void BuildField(engine::World& world, engine::Object& root, const KnifeTargetConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    engine::Object* field = Child(world, root, "Field");
    // Reaches half a unit past `half` on each side, which leaves a margin when the camera is
    // shaken.
    Sprite(world, *field, "Floor", {0, 0}, 2.0f * half + 1.0f, engine::Sprite2D::Rect(),
           c.floorColour, kFloor);
    // Centred half-way down the lower half, so it covers y from -half.y to 0, the same side on
    // which STKnife lets red take its knife.
    Sprite(world, *field, "RedHalf", {0.0f, -half.y / 2}, {2 * half.x + 1, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.redColour), 0.12f), kHalfTint);
    Sprite(world, *field, "BlueHalf", {0.0f, half.y / 2}, {2 * half.x + 1, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.blueColour), 0.12f), kHalfTint);
    Sprite(world, *field, "CentreLine", {0, 0}, {2 * half.x, 0.06f}, engine::Sprite2D::Rect(),
           glm::vec4(1, 1, 1, 0.3f), kHalfTint);
    // The ball's track.
    Sprite(world, *field, "Track", {0, 0}, {2 * (c.ballTravel + c.ballRadius), 2 * c.ballRadius},
           engine::Sprite2D::RoundedRect(c.ballRadius), glm::vec4(0, 0, 0, 0.25f), kHalfTint);
}

// One player's target: a trigger box with the drawn board as a child. With the default targetY,
// red's side of -1 puts it at y = -7.9 and blue's side of 1 at y = 7.9.
void BuildTarget(engine::World& world, engine::Object& root, bool red, const KnifeTargetConfig& c) {
    const float side = red ? -1.0f : 1.0f;
    engine::Object* o = Child(world, root, red ? "TargetRed" : "TargetBlue", {0, side * c.targetY});
    // STKnife and STBot recognise a target by this tag; STKnife also needs the STTarget component
    // before it counts the hit.
    o->setTag(kKnifeTargetTag);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(c.targetSize);
    // A trigger reports the contact without pushing the knife back, so the knife's own code
    // decides what follows.
    box->setIsTrigger(true);
    auto* target = o->AddComponent<STTarget>();
    // STKnife::HitTarget compares this with its own colour, so a wrong value would give points for
    // hitting one's own target.
    target->isTargetRed = red;
    o->AddComponent<STBersaglio>()->Player = red ? GamePlayer::P1 : GamePlayer::P2;

    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    engine::Object* art = Child(world, *o, "Board");
    Sprite(world, *art, "Wood", {0, 0}, c.targetSize, engine::Sprite2D::RoundedRect(0.3f),
           c.woodColour, kTarget);
    // The default 7.8 by 1.0 board gets a ring of 6.708 by 0.62, so a wooden rim stays visible
    // around the colour.
    const glm::vec2 inner = c.targetSize * glm::vec2(0.86f, 0.62f);
    Sprite(world, *art, "Ring", {0, 0}, inner, engine::Sprite2D::RoundedRect(0.22f), colour,
           kTargetRing);
    Sprite(world, *art, "Centre", {0, 0}, {c.targetSize.y * 0.5f, c.targetSize.y * 0.5f},
           engine::Sprite2D::Circle(), glm::vec4(1, 1, 1, 0.9f), kTargetRing);
    target->Anim = art->handle();
}

// The ball that breaks knives on the centre line. The track drawn in BuildField is 2 * (ballTravel
// + ballRadius) long, 8.1 units by default, which is the room a ball of this radius takes up at
// both ends of its travel.
void BuildBall(engine::World& world, engine::Object& root, const KnifeTargetConfig& c) {
    engine::Object* o = Child(world, root, "Ball");
    o->setTag(kKnifeBallTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so neither gravity nor a contact moves it.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.ballRadius);
    circle->setIsTrigger(true);
    auto* ball = o->AddComponent<STBall>();
    ball->travel = c.ballTravel;
    ball->speed = c.ballSpeed;
    const float d = 2 * c.ballRadius;
    Sprite(world, *o, "Shadow", {0.08f, -0.1f}, glm::vec2(d * 1.2f), games::SoftCircle(10),
           glm::vec4(0, 0, 0, 0.35f), kBallShadow);
    Sprite(world, *o, "Body", {0, 0}, glm::vec2(d),
           games::Radial(engine::Sprite2D::Circle(), Shade(c.ballColour, 1.15f),
                         Shade(c.ballColour, 0.75f)),
           glm::vec4(1.0f), kBall);
}

// ---- knives ------------------------------------------------------------------

struct KnifeParts {
    // The pieces of a knife that its hands need: `drawn` is stretched during a drag, while `whole`
    // and `broken` are swapped after a hit on the ball.
    engine::Object* object;
    engine::Object* drawn;
    engine::Object* whole;
    engine::Object* broken;
};

// A knife pointing towards the rival: handle at the pivot, blade beyond it.
KnifeParts BuildKnife(engine::World& world, engine::Object& root, bool red,
                      const KnifeTargetConfig& c) {
    const float side = red ? -1.0f : 1.0f;
    engine::Object* o = Child(world, root, red ? "KnifeRed" : "KnifeBlue", {0, side * c.knifeY});
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Velocity is set once per throw, so without gravity the knife keeps to a straight line.
    rb->setGravityScale(0.0f);
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    // Shorter than the drawing: a knife of 0.42 by 1.9 gets a box of 0.42 by 1.52, so the outer
    // ends of blade and handle can overlap something before a contact counts.
    box->setSize(c.knifeSize * glm::vec2(1.0f, 0.8f));
    box->setIsTrigger(true);

    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    const float len = c.knifeSize.y, w = c.knifeSize.x;
    const float toward = -side; // along y towards the rival
    engine::Object* drawn = Child(world, *o, "Drawn");
    // With a length of 1.9, red's handle covers y from -0.95 to -0.19 and its blade from -0.114 to
    // 0.95. The guard, from -0.202 to -0.102, bridges the gap between them.
    Sprite(world, *drawn, "Handle", {0.0f, -toward * len * 0.3f}, {w * 0.8f, len * 0.4f},
           engine::Sprite2D::RoundedRect(0.1f), colour, kKnife);
    Sprite(world, *drawn, "Guard", {0.0f, -toward * len * 0.08f}, {w * 1.5f, 0.1f},
           engine::Sprite2D::RoundedRect(0.04f), Shade(colour, 0.7f), kKnife);
    engine::Object* whole = Child(world, *drawn, "LamaIntera", {0.0f, toward * len * 0.22f});
    Sprite(world, *whole, "Blade", {0, 0}, {w, len * 0.56f},
           engine::Sprite2D::Polygon({{0, 0}, {1, 0}, {1, 0.7f}, {0.5f, 1}, {0, 0.7f}}),
           c.bladeColour, kKnife);
    // The polygon has its tip at the top, so blue's blade is turned to point down at red. Turning
    // the child leaves the knife object itself unturned, which matches the angle of 0 that
    // STBot::Resetknife puts back.
    if (!red)
        whole->transform().setLocalEulerAngles({0, 0, 180});
    engine::Object* broken = Child(world, *drawn, "LamaRotta", {0.0f, toward * len * 0.12f});
    Sprite(world, *broken, "Stub", {0, 0}, {w, len * 0.3f},
           engine::Sprite2D::Polygon({{0, 0}, {1, 0}, {0.8f, 1}, {0.55f, 0.6f}, {0.3f, 1}}),
           Shade(c.bladeColour, 0.8f), kKnife);
    if (!red)
        broken->transform().setLocalEulerAngles({0, 0, 180});
    // Hidden until ShowBrokenBlade swaps it with the whole blade.
    broken->SetActive(false);
    return {o, drawn, whole, broken};
}

// STKnife plays these sounds by name, so the three names must match its Play calls exactly.
games::SoundTable Sounds(const KnifeTargetConfig& c) {
    games::SoundTable table("KnifeTarget");
    table.Add("Throw", c.throwClip);
    table.Add("Knife", c.knifeClip);
    table.Add("Target", c.targetClip);
    return table;
}

} // namespace

void BuildKnifeTarget(engine::World& world, engine::Object& root, const KnifeTargetConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.floorColour);
    // One shake component on the camera object serves both knives and the bot.
    auto* shake = camera->object().AddComponent<PinBallCamera>();

    BuildField(world, root, c);
    BuildTarget(world, root, true, c);
    BuildTarget(world, root, false, c);
    BuildBall(world, root, c);

    // Made before the knives so that they can be given a handle to it.
    engine::Object* controllerObj = Child(world, root, "STController");
    auto* controller = controllerObj->AddComponent<Brimo::STController>();

    STKnife* knives[2] = {};
    // Index 0 is red and index 1 is blue; the two assignments after the loop rely on that order.
    for (int i = 0; i < 2; ++i) {
        const bool red = i == 0;
        const KnifeParts parts = BuildKnife(world, root, red, c);
        auto* knife = parts.object->AddComponent<STKnife>();
        knife->isRedPlayer = red;
        knife->Speed = c.knifeSpeed;
        knife->defaultScaleY = c.defaultScaleY;
        knife->brokenTime = c.brokenTime;
        knife->drawn = parts.drawn->handle();
        knife->LamaIntera = parts.whole->handle();
        knife->LamaRotta = parts.broken->handle();
        knife->camAnim = shake->handleAs<PinBallCamera>();
        knife->controller = controller->handleAs<Brimo::STController>();
        // Comes after the handles are set, as SetUp reads the start scale through `drawn`. The
        // start position is taken from where the object stands now.
        knife->SetUp();
        knives[i] = knife;
        if (red)
            continue;
        // The bot's hand sits on the blue knife beside its touch control.
        auto* bot = parts.object->AddComponent<STBot>();
        // The bot drives the same body and drawn parts as the touch control, which is why
        // STController enables one and disables the other.
        bot->Speed = c.botSpeed;
        bot->botTimes = c.botTimes;
        bot->brokenTime = c.botBrokenTime;
        bot->drawn = parts.drawn->handle();
        bot->LamaIntera = parts.whole->handle();
        bot->LamaRotta = parts.broken->handle();
        bot->camAnim = knife->camAnim;
        bot->SetUp();
        // Off until STController::SetComEnviroment turns it on; a match between two players leaves
        // it off.
        bot->setEnabled(false);
        controller->ComInput = bot->handleAs<STBot>();
    }
    controller->Player1Input = knives[0]->handleAs<STKnife>();
    controller->Player2Input = knives[1]->handleAs<STKnife>();
}

// The record is read when the template builds, not at registration, so a later build picks up the
// record as it is then.
void RegisterKnifeTarget(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildKnifeTarget(w, root, KnifeTargetConfig::Load());
    });
}
