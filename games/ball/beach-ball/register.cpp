/*
 * Builds a whole beach ball match from a config: camera, field, ball, tap areas, cannons and the
 * manager that keeps the score. RegisterBeachBall stores a template that loads the record and
 * calls BuildBeachBall, which stops at once on a refused config. The field is laid out around the
 * centre, with red at the bottom as P1 and blue at the top as P2. Handles set here join the parts:
 * a cannon to its bullet, muzzle and glow, a tap component to its side's button, the manager to
 * the goal effects. The manager finds the cannons itself by searching the tree.
 */
#include "games/ball/beach-ball/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/ball/beach-ball/beach_ball.h"
#include "games/ball/beach-ball/beach_ball_bot_control.h"
#include "games/ball/beach-ball/beach_ball_bullet.h"
#include "games/ball/beach-ball/beach_ball_character.h"
#include "games/ball/beach-ball/beach_ball_config.h"
#include "games/ball/beach-ball/beach_ball_game_manager.h"
#include "games/board/shared/board_refusal.h"

#include "shell/audio_in_game.h"
#include "shell/framework/player_control.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::Sprite;

// ---- types ------------------------------------------------------------------------

constexpr const char* kTemplateName = "BeachBall";

// Draw order, back to front.
enum Order {
    kBackground = -100,
    kSand = -90,
    kGoal = -85,
    kLine = -80,
    kGuide = -70,
    kWall = -20,
    kShadow = 0,
    // Below the cannon's parts, so a bullet at the cannon's centre is hidden by the plate.
    kBullet = 5,
    kCannonGlow = 8,
    kCannon = 10,
    kBarrel = 12,
    kHub = 14,
    kBall = 20,
    kBallStripe = 21,
    kBallShine = 22,
    kEffect = 40,
};

// ---- field ------------------------------------------------------------------------

engine::Object* Block(engine::World& world, engine::Object& parent, std::string name, glm::vec2 at,
                      glm::vec2 size, float bounciness) {
    // Makes only the collider. A caller that wants the block seen draws it as well, as the side
    // walls do; the end blocks stay invisible.
    engine::Object* o = Child(world, parent, std::move(name), at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setSharedMaterial({0.0f, bounciness});
    return o;
}

void BuildField(engine::World& world, engine::Object& root, const BeachBallConfig& c) {
    engine::Object* field = Child(world, root, "Field");
    const glm::vec2 view = games::FieldSize(c.cameraSize);
    const glm::vec2 h = c.fieldHalf;
    const float t = c.wallThickness;
    Sprite(
        world, *field, "Sea", {0, 0}, view + 1.0f,
        games::Radial(engine::Sprite2D::Rect(), games::Lighten(c.background, 0.2f), c.background),
        glm::vec4(1.0f), kBackground);
    Sprite(world, *field, "Sand", {0, 0}, {2.0f * h.x, view.y + 1.0f},
           games::Radial(engine::Sprite2D::Rect(), c.sand, c.sandEdge), glm::vec4(1.0f), kSand);
    // Each end is the goal of the side that stands there, in its colour.
    const float depth = c.cameraSize - h.y + 0.5f;
    // With the defaults depth is 9.6 - 7.2 + 0.5 = 2.9, so a goal area runs from 7.2 to 10.1. The
    // end block is centred at 10.45 and 0.7 high, so its inner face is also at 10.1 and the two
    // meet without a gap.
    for (bool top : {false, true}) {
        const float s = games::SideSign(top);
        const glm::vec4 side = top ? c.blue : c.red;
        Sprite(world, *field, top ? "GoalAreaBlue" : "GoalAreaRed", {0.0f, s * (h.y + depth / 2)},
               {2.0f * h.x, depth}, engine::Sprite2D::Rect(), games::Alpha(side, 0.4f), kGoal);
        Sprite(world, *field, top ? "GoalLineBlue" : "GoalLineRed", {0.0f, s * h.y},
               {2.0f * h.x, 0.12f}, engine::Sprite2D::Rect(), games::Alpha(side, 0.9f), kLine);
        engine::Object* goal = Block(world, *field, top ? "GoalBlue" : "GoalRed",
                                     {0.0f, s * (h.y + depth / 2)}, {2.0f * h.x, depth}, 0.0f);
        // A trigger reports the ball without stopping it, so the ball rolls on over the line until
        // the end block turns it back. As a solid box it would act as a wall on the goal line.
        goal->GetComponent<engine::BoxCollider2D>()->setIsTrigger(true);
        // Beyond the screen, so a ball never leaves the field.
        Block(world, *field, top ? "EndBlue" : "EndRed", {0.0f, s * (c.cameraSize + 0.5f + t)},
              {2.0f * h.x + 2 * t, 2 * t}, c.ballBounciness);
    }
    Sprite(world, *field, "MiddleLine", {0, 0}, {2.0f * h.x, 0.08f}, engine::Sprite2D::Rect(),
           games::Alpha(c.wall, 0.55f), kLine);
    // The ring is 0.6 wider than the ball, which leaves 0.3 clear all round a ball resting at the
    // centre.
    Sprite(world, *field, "MiddleRing", {0, 0}, glm::vec2(2.0f * c.ballRadius + 0.6f),
           engine::Sprite2D::Ring(0.04f), games::Alpha(c.wall, 0.55f), kLine);
    // Walls reach 1 unit past the view at both ends: 10.6 by default, beyond the end blocks' inner
    // face at 10.1. The end blocks in turn span the walls' full thickness, so the corners are
    // closed.
    const float wallH = 2.0f * c.cameraSize + 2.0f;
    for (int s : {-1, 1}) {
        // Shifted out by half the thickness, so the inner face lies exactly on fieldHalf.x: a
        // centre at 5.175 with 0.35 of thickness gives 5.0.
        engine::Object* wall = Block(world, *field, s < 0 ? "WallLeft" : "WallRight",
                                     {s * (h.x + t / 2), 0.0f}, {t, wallH}, c.ballBounciness);
        // Of the blocks only the side walls carry this tag; the goal areas and the end blocks go
        // without it.
        wall->setTag(BeachBallBullet::kWallTag);
        games::Draw(*wall, engine::Sprite2D::Rect(), {t, wallH}, c.wall, kWall);
    }
}

// ---- ball -------------------------------------------------------------------------

// A wedge of the ball from angle a to b (radians), in the sprite's 0..1 box.
engine::Sprite2D Wedge(float a, float b) {
    // The fan starts at the box's centre and then follows the rim. Ten steps need eleven rim
    // points, so the loop includes both ends; a sixth of a circle gets a corner every 6 degrees.
    std::vector<glm::vec2> pts{{0.5f, 0.5f}};
    const int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const float u = a + (b - a) * static_cast<float>(i) / steps;
        pts.push_back({0.5f + 0.5f * std::cos(u), 0.5f + 0.5f * std::sin(u)});
    }
    return engine::Sprite2D::Polygon(std::move(pts));
}

void BuildBall(engine::World& world, engine::Object& root, const BeachBallConfig& c) {
    // A child of the root and not of the ball, so the mark stays put while the ball rolls.
    engine::Object* spawn = Child(world, root, "BallSpawn");
    engine::Object* o = Child(world, root, BeachBall::kObjectName);
    o->setTag(BeachBall::kTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The field is seen from above, so gravity is off and the ball slows through its drag and its
    // collisions.
    rb->setGravityScale(0.0f);
    rb->setMass(c.ballMass);
    rb->setLinearDrag(c.ballDrag);
    rb->setAngularDrag(1.0f);
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.ballRadius);
    circle->setSharedMaterial({0.1f, c.ballBounciness});
    const glm::vec2 d{2.0f * c.ballRadius};
    // This and the other pictures hang on the ball object, so the celebration's shrinking of its
    // scale takes them all along.
    Sprite(world, *o, "Shadow", {0.2f, -0.25f}, d * 1.08f, games::SoftCircle(0.3f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    games::Draw(*o, engine::Sprite2D::Circle(), d, glm::vec4(1.0f), kBall);
    constexpr float kTau = 6.2831853f;
    // i takes 0, 2 and 4, which gives wedges from 0 to 60, 120 to 180 and 240 to 300 degrees in
    // stripe colours 0, 1 and 2. The white disc drawn above shows through in the gaps between
    // them.
    for (int i = 0; i < 6; i += 2)
        Sprite(world, *o, "Stripe", {0, 0}, d,
               Wedge(kTau * static_cast<float>(i) / 6, kTau * static_cast<float>(i + 1) / 6),
               c.ballStripes[static_cast<std::size_t>(i / 2)], kBallStripe);
    Sprite(world, *o, "Cap", {0, 0}, d * 0.22f, engine::Sprite2D::Circle(), glm::vec4(1.0f),
           kBallShine);
    Sprite(world, *o, "Shine", {-0.3f * c.ballRadius, 0.35f * c.ballRadius}, d * 0.35f,
           games::SoftCircle(0.4f), {1.0f, 1.0f, 1.0f, 0.55f}, kBallShine);
    o->AddComponent<BeachBall>()->spawnPos = spawn->handle();
}

// ---- effects ----------------------------------------------------------------------

BeachBallBullet::Effect HitEffect(glm::vec4 colour) {
    // The colour is captured by value because the effect is called during play, long after the
    // config it came from is gone. A reference here would dangle.
    return [colour](engine::World& world, glm::vec2 at) {
        engine::Object* o = world.CreateObject("HitEffect");
        o->transform().setPosition({at.x, at.y, 0.0f});
        engine::ParticleSystem* fx = games::AddBurst(*o, {.duration = 0.2f,
                                                          .lifetime = {0.2f, 0.4f},
                                                          .speed = {1.5f, 3.5f},
                                                          .size = {0.08f, 0.2f},
                                                          .colour = colour,
                                                          .count = 10,
                                                          .radius = 0.15f,
                                                          .shrink = true,
                                                          .order = kEffect});
        fx->Play();
        return o;
    };
}

// Adds the burst and returns it without playing it. The manager keeps the handle and Celebrate
// plays it at a goal, so one object per side serves the whole match, unlike HitEffect, which
// creates an object for each hit.
engine::ParticleSystem* GoalEffect(engine::World& world, engine::Object& root, bool top,
                                   const BeachBallConfig& c) {
    // A goal scored in the top half is red's: red's confetti rises there.
    engine::Object* o = Child(world, root, top ? "P1WinEffect" : "P2WinEffect",
                              {0.0f, games::SideSign(top) * (c.fieldHalf.y - 0.8f)});
    return games::AddBurst(*o, {.duration = 0.3f,
                                .lifetime = {0.5f, 0.9f},
                                .speed = {3.0f, 7.0f},
                                .size = {0.12f, 0.3f},
                                .colour = top ? c.red : c.blue,
                                .count = 40,
                                .radius = 1.2f,
                                .shrink = true,
                                .order = kEffect});
}

// ---- cannons ----------------------------------------------------------------------

BeachBallCharacter* BuildCannon(engine::World& world, engine::Object& root,
                                const BeachBallCannonSpot& spot, int index,
                                const BeachBallConfig& c) {
    const bool top = !spot.red;
    const std::string name =
        std::string(top ? "CannonBlue" : "CannonRed") + std::to_string(index + 1);
    engine::Object* o = Child(world, root, name, spot.at);
    // Turns the whole cannon towards the rival's end, so everything below is laid out once in
    // local space, with up as forward, for both sides.
    games::FacePlayer(*o, top);
    const float r = c.cannonRadius;

    // The window's edges, so a player sees when a tap will fire.
    for (int s : {-1, 1}) {
        // The edges hang on the cannon and not on the turning part, so they stand still while the
        // barrel sweeps past. With angle 0 and fireAngle 35 they lie at -35 and 35 degrees. A
        // guide is centred 0.9 beyond the plate's rim and 1.4 long, so it begins 0.2 outside the
        // rim.
        engine::Object* edge = Child(world, *o, "WindowEdge", {0, 0}, spot.angle + s * c.fireAngle);
        Sprite(world, *edge, "Guide", {0.0f, r + 0.9f}, {0.06f, 1.4f},
               engine::Sprite2D::RoundedRect(0.03f), {1.0f, 1.0f, 1.0f, 0.45f}, kGuide);
    }
    // Drawn under the plate but wider, 3.2 radii against 2, so it shows as a halo round the
    // cannon.
    engine::Object* glow = Child(world, *o, "BaseColor");
    Sprite(world, *glow, "Glow", {0, 0}, glm::vec2(3.2f * r), games::SoftCircle(0.45f),
           {1.0f, 0.97f, 0.7f, 0.85f}, kCannonGlow);
    // Hidden from the start; the character gets the object as baseColor and shows it when a shot
    // is possible.
    glow->SetActive(false);
    Sprite(world, *o, "Shadow", {0.12f, -0.15f}, glm::vec2(2.3f * r), games::SoftCircle(0.3f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    // The plate is white and its object goes into partsToChangeColor, while the barrel and the hub
    // keep the fixed colours given here.
    engine::Object* base = Child(world, *o, "Base");
    Sprite(world, *base, "Plate", {0, 0}, glm::vec2(2.0f * r), engine::Sprite2D::Circle(),
           glm::vec4(1.0f), kCannon);

    // Only this object turns, as RotateElement, and it takes the barrel, hub and muzzle with it.
    // It starts at the spot's angle, the middle of the two window edges.
    engine::Object* turn = Child(world, *o, "Rotate", {0, 0}, spot.angle);
    Sprite(world, *turn, "Barrel", {0.0f, 0.5f * c.barrelLength}, {0.7f * r, c.barrelLength + 0.2f},
           engine::Sprite2D::RoundedRect(0.12f), {0.2f, 0.22f, 0.26f, 1.0f}, kBarrel);
    Sprite(world, *turn, "Hub", {0, 0}, glm::vec2(1.1f * r), engine::Sprite2D::Circle(),
           {0.95f, 0.95f, 0.95f, 1.0f}, kHub);
    // Under the turning part, so its up axis is the barrel's direction at the moment of a shot,
    // which is the way the bullet flies. It sits at the barrel's length, 0.95 from the pivot by
    // default.
    engine::Object* muzzle = Child(world, *turn, "Muzzle", {0.0f, c.barrelLength});

    // Each cannon has this one bullet, used again for every shot. It hangs on the cannon and not
    // on the turning part, or the sweep would swing a bullet in flight round with the barrel.
    engine::Object* shot = Child(world, *o, "Bullet");
    // The manager's Awake makes this layer ignore itself, so bullets pass through one another. A
    // bullet left on another layer would collide with the rest.
    shot->setLayer(BeachBallBullet::kLayer);
    auto* rb = shot->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setMass(c.bulletMass);
    rb->setFreezeRotation(true);
    // A bullet is small and fast: at speed 15 and, say, 50 physics steps a second it moves 0.3 a
    // step, more than its own radius and close to the wall's 0.35. Discrete checks could let it
    // skip through a contact.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* col = shot->AddComponent<engine::CircleCollider2D>();
    col->setRadius(c.bulletRadius);
    col->setSharedMaterial({0.0f, 0.0f});
    games::Draw(*shot, engine::Sprite2D::Circle(), glm::vec2(2.0f * c.bulletRadius),
                {0.15f, 0.15f, 0.17f, 1.0f}, kBullet);
    auto* bullet = shot->AddComponent<BeachBallBullet>();
    bullet->speed = c.bulletSpeed;
    // Hits are told apart by colour: the wall's own for a wall, the middle stripe's for the ball.
    bullet->hitEffectWall = HitEffect(c.wall);
    bullet->hitEffectBall = HitEffect(c.ballStripes[1]);

    auto* ch = o->AddComponent<BeachBallCharacter>();
    ch->playerID = top ? GamePlayer::P2 : GamePlayer::P1;
    ch->partsToChangeColor = {base->handle()};
    ch->bullet = bullet->handleAs<BeachBallBullet>();
    ch->bulletSpawn = muzzle->handle();
    // With the defaults the window is 70 degrees wide and the barrel turns 140 degrees a second,
    // so it is open for half a second in each turn of about 2.6 seconds. Raising rotateSpeed alone
    // shortens that chance.
    ch->fireAngle = c.fireAngle;
    ch->rotateSpeed = c.rotateSpeed;
    ch->RotateElement = turn->handle();
    ch->baseColor = glow->handle();
    return ch;
}

// A tap anywhere on a player's half fires that side's cannons.
engine::ui::Button* TapArea(engine::Object& canvas, bool top) {
    engine::ui::Button* b =
        engine::ui::MakeButton(canvas, top ? "TapBlue" : "TapRed", "", {100.0f, 100.0f},
                               glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    // The anchors cover half the canvas and the size delta is zero, so the area follows every
    // screen size. This replaces the 100 by 100 passed to MakeButton; a delta left over would push
    // the area across the middle line.
    auto& rect = engine::ui::RectOf(b->object());
    rect.anchorMin = top ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.0f, 0.0f);
    rect.anchorMax = top ? glm::vec2(1.0f, 1.0f) : glm::vec2(1.0f, 0.5f);
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    // The button is fully transparent and has to stay so; without a transition a press doesn't
    // tint half the screen.
    b->transition = engine::ui::Selectable::Transition::None;
    return b;
}

games::SoundTable Sounds(const BeachBallConfig& c) {
    return games::SoundTable("BeachBall", {{BeachBallBullet::kThrowSound, c.throwClip},
                                           {BeachBallBullet::kCollisionSound, c.collisionClip},
                                           {BeachBall::kWinSound, c.winClip}});
}

} // namespace

void BuildBeachBall(engine::World& world, engine::Object& root, const BeachBallConfig& c) {
    // Comes before anything else is built, as the rest relies on a cannon list that has been
    // accepted.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    BuildField(world, root, c);
    BuildBall(world, root, c);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "BeachBallCanvas", 0, &root);
    engine::ui::Button* redTap = TapArea(canvas->object(), false);
    engine::ui::Button* blueTap = TapArea(canvas->object(), true);

    // Counted per side, so the default list gives CannonRed1, CannonRed2, CannonBlue1 and
    // CannonBlue2, whatever order the record lists the sides in.
    int reds = 0, blues = 0;
    for (const BeachBallCannonSpot& spot : c.cannons) {
        BeachBallCharacter* ch = BuildCannon(world, root, spot, spot.red ? reds++ : blues++, c);
        // The cannons of one side share a button, so a single tap asks each of them for a shot and
        // those whose window is open fire.
        auto* tap = ch->object().AddComponent<PlayerControlTap>();
        tap->buttonInput = (spot.red ? redTap : blueTap)->handleAs<engine::ui::Button>();
        // Only blue can be played by the bot, so red cannons get no bot control. The ranges keep
        // the order Easy, Normal, Hard that ReadBotRange fills.
        if (!spot.red)
            ch->object().AddComponent<BeachBallBotControl>()->randomAngleRange = c.botAngleRange;
    }

    // The manager is a sibling of the cannons, not their parent, which is why its Awake climbs to
    // the topmost object before it searches for them.
    engine::Object* managerObj = Child(world, root, "BeachBallGameManager");
    auto* manager = managerObj->AddComponent<BeachBallGameManager>();
    // Blue's goals go on a revive and red keeps its own.
    manager->game = BasicGameManager::Game::KingYard;
    manager->winCondition = WinCondition::SelfGainScore;
    // A loaded config has scoreToWin above startScore, so the match doesn't open at its winning
    // score. A config made by hand has to keep to that too.
    manager->startScore = c.startScore;
    manager->scoreToWinOrLose = c.scoreToWin;
    manager->p1WinEffect = GoalEffect(world, root, true, c)->handleAs<engine::ParticleSystem>();
    manager->p2WinEffect = GoalEffect(world, root, false, c)->handleAs<engine::ParticleSystem>();
}

void RegisterBeachBall(engine::World& world) {
    // The record is loaded when the template is built and not when it is registered. The config is
    // a temporary that ends with this call, so what is built must copy the values it needs later.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildBeachBall(w, root, BeachBallConfig::Load());
    });
}
