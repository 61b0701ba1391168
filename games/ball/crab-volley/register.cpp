/*
 * Builds the whole scene from the config and registers it as a template. The order matters: the
 * ball comes before the bot that follows it, and the crabs before the inputs and the manager that
 * hold handles to their components. Both drivers of the top crab are always built, and the manager
 * picks one when it starts. Sizes derive from a few config values, so the drawing and the
 * colliders change together.
 */
#include "games/ball/crab-volley/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/field_bodies.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/ball/crab-volley/ball_crabby.h"
#include "games/ball/crab-volley/crab_volley_config.h"
#include "games/ball/crab-volley/crabby_com.h"
#include "games/ball/crab-volley/crabby_court.h"
#include "games/ball/crab-volley/crabby_input.h"
#include "games/ball/crab-volley/crabby_player.h"
#include "games/ball/crab-volley/crabby_volley_manager.h"

#include "shell/audio_in_game.h"

#include "engine/anim/anim_clip.h"
#include "engine/anim/animation.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"

#include <memory>
#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "CrabVolley";
// Higher values draw on top. The ball and its stripe lie above the crab's parts, up to the pupils
// at kFace + 1 = 3, so the ball passes over a crab. The shadows at -10 fall on the sand and the
// net but under the legs.
enum Order {
    kSand = -100,
    kSandMark = -90,
    kNet = -80,
    kShadow = -10,
    kLeg = 0,
    kBody = 1,
    kFace = 2,
    kBall = 10,
    kStripe = 11,
    kSpark = 12,
};

// ---- set-up ------------------------------------------------------------------

void BuildCourt(engine::World& world, engine::Object& root, const CrabVolleyConfig& c) {
    const glm::vec2 h = c.courtHalf;
    const float t = c.wallThickness;
    Sprite(world, root, "Sand", {0, 0}, 2.0f * h,
           games::Radial(engine::Sprite2D::RoundedRect(0.6f), c.sand, c.sandEdge), glm::vec4(1.0f),
           kSand);
    // Each floor is tinted for the side that loses a point on it.
    for (bool top : {false, true}) {
        const glm::vec4 side = top ? c.blue : c.red;
        // The mark lies 0.25 inside the court's end: with a half height of 8.3 its centre is 8.05
        // from the middle, and at a half width of 4.7 it is 9 long.
        Sprite(world, root, top ? "FloorMarkBlue" : "FloorMarkRed",
               {0.0f, games::SideSign(top) * (h.y - 0.25f)}, {2.0f * h.x - 0.4f, 0.18f},
               engine::Sprite2D::RoundedRect(0.09f), games::Alpha(side, 0.8f), kSandMark);
    }
    // An odd count puts a dash in the middle. At a half width of 4.7 the step is about 0.85, the
    // first dash is centred near x = -4.27 and the sixth at 0. The net is only drawn here and gets
    // no collider, so it does not stop the ball.
    const int dashes = 11;
    const float step = 2.0f * h.x / dashes;
    for (int i = 0; i < dashes; ++i)
        Sprite(world, root, "Net", {-h.x + step * (i + 0.5f), 0.0f}, {step * 0.6f, 0.14f},
               engine::Sprite2D::RoundedRect(0.07f), c.net, kNet);

    // Half the thickness is added to the centre so that the inner face sits exactly on the court's
    // edge: 4.7 + 0.3 = 5.0 for a wall 0.6 thick. The height reaches one thickness past both ends,
    // 17.8 in all, which closes the corners with the floors.
    for (int side : {-1, 1})
        games::SolidBox(world, root, side < 0 ? "WallLeft" : "WallRight",
                        {side * (h.x + t / 2), 0.0f}, {t, 2.0f * (h.y + t)}, c.wallBounciness)
            ->AddComponent<BouncySurface>()
            ->bouncySurface = c.bouncySurface;
    // Floors span the walls' thickness too, 10.6 by default, so the corners have no gap.
    const glm::vec2 floor{2.0f * (h.x + t), t};
    games::SolidBox(world, root, "ScoreCrabbyRed", {0.0f, -(h.y + t / 2)}, floor, 1.0f)
        ->AddComponent<ScoreCrabbyRed>();
    games::SolidBox(world, root, "ScoreCrabbyBlue", {0.0f, h.y + t / 2}, floor, 1.0f)
        ->AddComponent<ScoreCrabbyBlue>();
}

BallCrabby* BuildBall(engine::World& world, engine::Object& root, const CrabVolleyConfig& c) {
    engine::Object* o = Child(world, root, BallCrabby::kObjectName, {0.0f, 0.0f});
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The court is seen from above, so nothing pulls the ball to a floor; drag alone slows it
    // between hits.
    rb->setGravityScale(0.0f);
    rb->setMass(c.ballMass);
    rb->setLinearDrag(c.ballDrag);
    rb->setFreezeRotation(true);
    // Sweeps the ball along its path, so a fast one does not jump through a thin wall between two
    // physics steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.ballRadius);
    circle->setSharedMaterial({0.0f, 1.0f});
    // One diameter sizes all the ball's sprites: a radius of 0.55 gives 1.1, the same as the
    // collider.
    const glm::vec2 d{2.0f * c.ballRadius};
    Sprite(world, *o, "Shadow", {0.18f, -0.22f}, d * 1.05f, games::SoftCircle(0.35f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    games::Draw(*o, games::Radial(engine::Sprite2D::Circle(), c.ball, games::Shade(c.ball, 0.85f)),
                d, glm::vec4(1.0f), kBall);
    Sprite(world, *o, "Stripe", {0, 0}, d * 0.62f, engine::Sprite2D::Ring(0.22f), c.ballStripe,
           kStripe);
    engine::Object* fx = Child(world, *o, "Explode");
    games::BurstLook look;
    look.count = 12;
    look.colour = games::Lighten(c.sand, 0.3f);
    look.size = {0.1f, 0.24f};
    look.radius = c.ballRadius;
    look.shrink = true;
    look.order = kSpark;
    auto* ball = o->AddComponent<BallCrabby>();
    ball->ballSpeed = c.ballSpeed;
    ball->stallSpeed = c.stallSpeed;
    ball->stallSeconds = c.stallSeconds;
    ball->explodeEffect = games::AddBurst(*fx, look)->handleAs<engine::ParticleSystem>();
    return ball;
}

// A crab faces the net: eyes and claws towards the middle line.
engine::Object* BuildCrab(engine::World& world, engine::Object& root, bool top,
                          const CrabVolleyConfig& c) {
    const glm::vec4 colour = top ? c.blue : c.red;
    engine::Object* o =
        Child(world, root, top ? "CrabbyBlue" : "CrabbyRed", top ? c.blueStart : c.redStart);
    // Set with or without a bot, since who drives the crab is not known until the manager starts.
    if (top)
        o->setTag("Computer");
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The crab moves only where it is sent and the ball cannot shove it. As its collider is a
    // trigger, the ball does not bounce off but overlaps it, and CrabbyPlayer's trigger callbacks
    // supply the push.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    rb->setGravityScale(0.0f);
    auto* trigger = o->AddComponent<engine::CircleCollider2D>();
    trigger->setRadius(c.crabRadius);
    trigger->setIsTrigger(true);

    // The clips animate this child by its name, so renaming it would leave the crab still. The
    // drawn parts hang below it and follow the waddle, while the collider stays on the parent.
    engine::Object* body = Child(world, *o, "Body");
    games::FacePlayer(*body, top);
    // Every part is a multiple of the radius, so the drawing scales with the trigger. The shell is
    // 1.6 radii wide against the trigger's 2, so the push starts a little before the ball reaches
    // the shell.
    const float r = c.crabRadius;
    // The shadow falls the same way for both crabs, so it is not turned with the body.
    Sprite(world, *o, "Shadow", {0.15f, -0.25f}, {2.1f * r, 1.5f * r}, games::SoftCircle(0.3f),
           {0.0f, 0.0f, 0.0f, 0.28f}, kShadow);
    for (int side : {-1, 1}) {
        // The three legs of a side sit at -0.3, -0.02 and 0.26 radii. Their inner ends reach under
        // the shell, which draws above them and hides the joint.
        for (int leg = 0; leg < 3; ++leg)
            Sprite(world, *body, "Leg", {side * 0.95f * r, (-0.3f + 0.28f * leg) * r},
                   {0.55f * r, 0.13f * r}, engine::Sprite2D::RoundedRect(0.06f),
                   games::Shade(colour, 0.7f), kLeg);
        Sprite(world, *body, side < 0 ? "ClawL" : "ClawR", {side * 0.72f * r, 0.62f * r},
               glm::vec2(0.55f * r),
               games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.2f), colour),
               glm::vec4(1.0f), kBody);
        Sprite(world, *body, "Eye", {side * 0.28f * r, 0.42f * r}, glm::vec2(0.3f * r),
               engine::Sprite2D::Circle(), glm::vec4(1.0f), kFace);
        // The pupil sits 0.05 radii ahead of the eye's centre, which makes the crab look towards
        // the net.
        Sprite(world, *body, "Pupil", {side * 0.28f * r, 0.47f * r}, glm::vec2(0.14f * r),
               engine::Sprite2D::Circle(), {0.08f, 0.08f, 0.1f, 1.0f}, kFace + 1);
    }
    Sprite(world, *body, "Shell", {0, 0}, {1.6f * r, 1.15f * r},
           games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.15f),
                         games::Shade(colour, 0.8f)),
           glm::vec4(1.0f), kBody);
    // The animation and the body are added before CrabbyPlayer, whose Awake looks both up on the
    // same object.
    o->AddComponent<engine::Animation>(crab_volley::CrabClips(), crab_volley::kIdleClip);
    auto* player = o->AddComponent<CrabbyPlayer>();
    player->duration = c.duration;
    player->speedBall = c.speedBall;
    return o;
}

games::SoundTable Sounds(const CrabVolleyConfig& c) {
    // The keys are the very constants the game passes to Play, so a sound cannot lose its clip
    // through a changed name; the clips come from the config.
    return games::SoundTable("CrabVolley", {{BallCrabby::kHitSound, c.hitClip},
                                            {ScoreCrabbyRed::kSound, c.loseRedClip},
                                            {ScoreCrabbyBlue::kSound, c.loseBlueClip}});
}

} // namespace

void BuildCrabVolley(engine::World& world, engine::Object& root, const CrabVolleyConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.sea);
    BuildCourt(world, root, c);
    BallCrabby* ball = BuildBall(world, root, c);

    engine::Object* red = BuildCrab(world, root, false, c);
    engine::Object* blue = BuildCrab(world, root, true, c);
    auto* bot = blue->AddComponent<CrabbyCom>();
    // This fills the table only. The bot's current speed keeps its default of 0.5 until the
    // manager calls SetDifficulty, which picks a rate from here.
    bot->levelSpeeds = c.botSpeeds;
    bot->Ball = ball->GetComponent<engine::Rigidbody2D>()->handleAs<engine::Rigidbody2D>();
    // Off until the manager's Start finds that there is one player, so that the bot and a second
    // player do not both drive the crab.
    bot->setEnabled(false);

    auto* redInput = Child(world, root, "InputRed")->AddComponent<CrabbyInput>();
    redInput->player = red->GetComponent<CrabbyPlayer>()->handleAs<CrabbyPlayer>();
    // The inputs live on objects of their own, so the manager can switch the top one off without
    // switching off the crab.
    auto* blueInput = Child(world, root, "InputBlue")->AddComponent<CrabbyBlueInput>();
    blueInput->player = blue->GetComponent<CrabbyPlayer>()->handleAs<CrabbyPlayer>();

    auto* manager = Child(world, root, "CrabbyVolleyManager")->AddComponent<CrabbyVolleyManager>();
    // The manager gets both ways of driving the top crab; the red one needs no handle, as its
    // input stays on in both modes.
    manager->crabbyCom = bot->handleAs<CrabbyCom>();
    manager->inputCom = blueInput->handleAs<CrabbyBlueInput>();
    manager->crabbyPlayer = blue->GetComponent<CrabbyPlayer>()->handleAs<CrabbyPlayer>();
}

void RegisterCrabVolley(engine::World& world) {
    // The config is loaded when the template is built, not when it is registered, so every build
    // reads the record anew.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildCrabVolley(w, root, CrabVolleyConfig::Load());
    });
}
