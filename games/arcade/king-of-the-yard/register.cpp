/*
 * Builds the playable yard under a given root each time the registered template is made. A refused
 * config stops the build at once; otherwise the scenery, pickups and mower come first, then the
 * two runners, then the sticks, bot and finger marks that need those runners, and last the game
 * manager. The parts find each other through handles passed along here: the crown on the ground
 * goes to the bot and to both marks, and each stick's object goes to whatever must know about it.
 */
#include "games/arcade/king-of-the-yard/register.h"

#include "games/common/bob_clips.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/field_bodies.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/side_stick.h"
#include "games/common/soft_shapes.h"
#include "games/common/tints.h"

#include "games/arcade/king-of-the-yard/king_yard_bot_control.h"
#include "games/arcade/king-of-the-yard/king_yard_character.h"
#include "games/arcade/king-of-the-yard/king_yard_config.h"
#include "games/arcade/king-of-the-yard/king_yard_lawn_mower.h"
#include "games/arcade/king-of-the-yard/king_yard_pickups.h"
#include "games/board/shared/board_refusal.h"

#include "shell/framework/basic_game_manager.h"
#include "shell/framework/player_control.h"
#include "shell/sound_manager.h"

#include "engine/anim/anim_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/make.h"

#include <glm/geometric.hpp>
#include <optional>
#include <string>

namespace {

using games::Child;
using games::Radial;
using games::Shade;
using games::SoftCircle;
using games::Sprite;

constexpr const char* kTemplateName = "KingOfTheYard";

// Draw order, back to front.
enum Order {
    // The gaps leave room for parts drawn one step above their layer: the wet patch at kMud + 1 is
    // -69, still well under the fences at -20.
    kBackground = -100,
    kGrass = -90,
    kStripe = -85,
    kMud = -70,
    kFence = -20,
    kShadow = 0,
    kPickup = 5,
    kMower = 8,
    kRunner = 10,
    kRunnerTop = 12,
    kEffect = 40,
};

// ---- set-up -----------------------------------------------------------------------

// Running bobs the body; standing keeps it still.
std::shared_ptr<const engine::AnimClipSet> RunnerClips() {
    // Built at the first call and then shared, so both runners play from the same clip set.
    static const std::shared_ptr<const engine::AnimClipSet> clips =
        games::BobClips(king_yard::kRunClip, king_yard::kIdleClip, 0.28f, {1.1f, 0.92f});
    return clips;
}

engine::ParticleSystem* Burst(engine::World& world, engine::Object& parent, const char* name,
                              glm::vec4 colour, int count) {
    // The limit is twice the count, so a burst replayed while the last one is still fading has
    // room: the crown's 24 particles get a limit of 48.
    return games::AddBurst(*Child(world, parent, name), {.duration = 0.3f,
                                                         .lifetime = {0.25f, 0.45f},
                                                         .speed = {1.5f, 3.5f},
                                                         .size = {0.08f, 0.2f},
                                                         .colour = colour,
                                                         .count = count,
                                                         .maxParticles = 2 * count,
                                                         .radius = 0.3f,
                                                         .shrink = true,
                                                         .order = kEffect});
}

// The pointer is used without a check, so it must not be null.
engine::Handle<engine::ParticleSystem> FxHandle(engine::ParticleSystem* p) {
    return p->handleAs<engine::ParticleSystem>();
}

// A small gold crown: a band with three points.
void CrownArt(engine::World& world, engine::Object& parent, float size, glm::vec4 colour,
              int order) {
    // Every measure is a share of size, so one drawing serves both the crown on the ground and the
    // worn one. At size 0.7 the band is 0.7 wide and the points stand at x -0.252, 0 and 0.252.
    Sprite(world, parent, "Band", {0, -0.18f * size}, {size, 0.35f * size},
           engine::Sprite2D::RoundedRect(0.06f * size), colour, order);
    for (int i = -1; i <= 1; ++i)
        Sprite(world, parent, "Point", {i * 0.36f * size, 0.12f * size},
               {0.34f * size, 0.5f * size}, engine::Sprite2D::RegularPolygon(3),
               Shade(colour, 1.1f), order);
}

void BuildYard(engine::World& world, engine::Object& root, const KingYardConfig& c) {
    engine::Object* yard = Child(world, root, "Yard");
    // The background is one unit larger than the view in each direction, which leaves half a unit
    // to spare at every edge.
    const glm::vec2 view = games::FieldSize(c.cameraSize);
    Sprite(world, *yard, "Background", {0, 0}, view + 1.0f,
           Radial(engine::Sprite2D::Rect(), Shade(c.backgroundColour, 1.6f), c.backgroundColour),
           glm::vec4(1.0f), kBackground);
    // The players' ends, faintly in their colours.
    const float band = c.cameraSize - c.yardHalf.y;
    // Each end fills the strip between the lawn and the edge of the view. With a camera size of
    // 9.6 and a half lawn of 5.8 the strip is 3.8 high and centred at 7.7 above or below the
    // middle, so it runs from 5.8 to 9.6.
    for (bool red : {true, false})
        Sprite(world, *yard, red ? "EndRed" : "EndBlue",
               {0.0f, (red ? -1 : 1) * (c.cameraSize - band / 2)}, {view.x + 1, band},
               engine::Sprite2D::Rect(),
               glm::vec4(glm::vec3(red ? c.redColour : c.blueColour), 0.18f), kGrass);
    const glm::vec2 lawn = 2.0f * c.yardHalf;
    Sprite(world, *yard, "Lawn", {0, 0}, lawn, engine::Sprite2D::RoundedRect(0.3f), c.grassColour,
           kGrass);
    // The lawn is cut into ten bands and every second one is painted, from the bottom up. A lawn
    // 11.6 high gives bands of 1.16, the first centred at -5.22; the topmost band stays plain.
    const int stripes = 10;
    const float w = lawn.y / stripes;
    for (int i = 0; i < stripes; i += 2)
        Sprite(world, *yard, "Stripe", {0.0f, -c.yardHalf.y + w * (i + 0.5f)}, {lawn.x, w},
               engine::Sprite2D::Rect(), c.stripeColour, kStripe);

    // The fences stand outside the lawn with their inner faces on its edge: at half height 5.8 the
    // top one is centred at 5.95 and covers 5.8 to 6.1. The top and bottom pieces are longer by
    // two thicknesses to close the corners.
    const float t = 0.3f;
    const glm::vec2 h = c.yardHalf;
    const std::pair<glm::vec2, glm::vec2> fences[] = {{{0, h.y + t / 2}, {lawn.x + 2 * t, t}},
                                                      {{0, -h.y - t / 2}, {lawn.x + 2 * t, t}},
                                                      {{-h.x - t / 2, 0}, {t, lawn.y}},
                                                      {{h.x + t / 2, 0}, {t, lawn.y}}};
    for (const auto& [at, size] : fences) {
        // The solid box and its picture take the same size, so runners stop where the fence is
        // seen.
        engine::Object* f = games::SolidBox(world, *yard, "Fence", at, size, 0.2f);
        Sprite(world, *f, "Art", {0, 0}, size, engine::Sprite2D::RoundedRect(0.1f), c.fenceColour,
               kFence);
    }
}

engine::Object* Trigger(engine::World& world, engine::Object& parent, const std::string& name,
                        glm::vec2 at, float radius) {
    engine::Object* o = Child(world, parent, name, at);
    // A kinematic body is not moved by gravity or contacts, so a pickup stays put until code moves
    // it, as a drink does when it is taken.
    o->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->setRadius(radius);
    col->setIsTrigger(true);
    return o;
}

engine::Object* BuildCrown(engine::World& world, engine::Object& root, const KingYardConfig& c) {
    engine::Object* o = Trigger(world, root, "KingYardCrown", c.crownAt, 0.45f);
    Sprite(world, *o, "Glow", {0, 0}, glm::vec2(1.6f), SoftCircle(12),
           games::Alpha(c.crownColour, 0.45f), kPickup);
    CrownArt(world, *Child(world, *o, "Art"), 0.7f, c.crownColour, kPickup + 1);
    // The burst is made as a child of the crown; the crown's own handler detaches it before hiding
    // the object.
    o->AddComponent<KingYardCrown>()->effectStar =
        FxHandle(Burst(world, *o, "EffectStar", c.crownColour, 24));
    return o;
}

void BuildDrinks(engine::World& world, engine::Object& root, const KingYardConfig& c) {
    engine::Object* spots = Child(world, root, "DrinkSpots");
    std::vector<engine::Handle<engine::Object>> spawn;
    // The spots become plain objects because a drink reads its places from object handles. All
    // drinks share this one list.
    for (const glm::vec2& at : c.drinkSpawns)
        spawn.push_back(Child(world, *spots, "Spot", at)->handle());
    for (int i = 0; i < c.drinkCount; ++i) {
        // Every drink is put on the first spot, and its Start then moves it to a different one.
        // Taking front() needs a list that is not empty, which the config check ensures, since a
        // refused list never gets this far.
        engine::Object* o = Trigger(world, root, "KingYardEnergy", c.drinkSpawns.front(), 0.35f);
        Sprite(world, *o, "Shadow", {0.05f, -0.08f}, glm::vec2(0.75f), SoftCircle(10),
               glm::vec4(0, 0, 0, 0.35f), kShadow);
        Sprite(world, *o, "Can", {0, 0}, {0.36f, 0.6f}, engine::Sprite2D::RoundedRect(0.1f),
               c.drinkColour, kPickup);
        Sprite(world, *o, "Bolt", {0, 0}, {0.2f, 0.26f}, engine::Sprite2D::RegularPolygon(3),
               glm::vec4(1.0f, 0.95f, 0.3f, 1.0f), kPickup + 1);
        o->AddComponent<KingYardEnergy>()->spawnPositions = spawn;
    }
}

void BuildMud(engine::World& world, engine::Object& root, const KingYardConfig& c) {
    // An empty list is fine and gives a yard without mud. The puddle is drawn 2.2 radii wide over
    // a trigger 2 radii wide, so its soft rim reaches a little past the part that slows.
    for (const glm::vec2& at : c.mudPatches) {
        engine::Object* o = Child(world, root, "KingYardMud", at);
        auto* col = o->AddComponent<engine::CircleCollider2D>();
        col->setRadius(c.mudRadius);
        col->setIsTrigger(true);
        Sprite(world, *o, "Puddle", {0, 0}, glm::vec2(2.2f * c.mudRadius), SoftCircle(16),
               c.mudColour, kMud);
        Sprite(world, *o, "Wet", {0.15f, 0.1f}, glm::vec2(1.1f * c.mudRadius), SoftCircle(10),
               Shade(c.mudColour, 0.8f), kMud + 1);
        o->AddComponent<KingYardMud>();
    }
}

void BuildMower(engine::World& world, engine::Object& root, const KingYardConfig& c) {
    // The limits hang under the root and not under the mower, because as its children they would
    // travel and turn with it.
    engine::Object* limits = Child(world, root, "MowerLimits");
    engine::Object* tl = Child(world, *limits, "TopLeftLimit", c.mowerTopLeft);
    engine::Object* br = Child(world, *limits, "BottomRightLimit", c.mowerBottomRight);
    // Starting midway between the limits puts the mower inside its area, so its first step is
    // tested from a valid place.
    const glm::vec2 mid = (c.mowerTopLeft + c.mowerBottomRight) * 0.5f;
    engine::Object* o = Child(world, root, "KingYardLawnMower", mid);
    const glm::vec2 s = c.mowerSize;
    Sprite(world, *o, "Shadow", {0.06f, -0.1f}, s * 1.3f, games::SoftRoundedRect(0.3f, 12),
           glm::vec4(0, 0, 0, 0.4f), kShadow);
    Sprite(world, *o, "Deck", {0, 0}, s, engine::Sprite2D::RoundedRect(0.18f), c.mowerColour,
           kMower);
    Sprite(world, *o, "Blades", {0, -0.05f}, glm::vec2(0.75f * s.x), engine::Sprite2D::Ring(0.12f),
           glm::vec4(0.85f, 0.85f, 0.9f, 1), kMower + 1);
    // The handle trails behind; the mower drives along its down direction.
    Sprite(world, *o, "Handle", {0, 0.62f * s.y}, {0.6f * s.x, 0.1f}, engine::Sprite2D::Rect(),
           glm::vec4(0.15f, 0.15f, 0.17f, 1), kMower);
    // The blades sit at the mower's own centre and follow it as a child, so runners are pushed
    // away from the middle of the deck. The trigger has the deck's exact size, without the shadow
    // or the handle.
    engine::Object* blades = Child(world, *o, "DamageCollider");
    blades->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = blades->AddComponent<engine::BoxCollider2D>();
    box->setSize(s);
    box->setIsTrigger(true);
    auto* mower = o->AddComponent<KingYardLawnMower>();
    mower->topLeftLimit = tl->handle();
    mower->bottomRightLimit = br->handle();
    mower->speed = c.mowerSpeed;
    mower->damageCollider = box->handleAs<engine::Collider2D>();
}

KingYardCharacter* BuildRunner(engine::World& world, engine::Object& root, const KingYardConfig& c,
                               bool red) {
    const float r = c.runnerRadius;
    // The runners start 1.2 units inside their own ends: with a half lawn of 5.8, red at y -4.6
    // and blue at y 4.6.
    engine::Object* o = Child(world, root, red ? "RunnerRed" : "RunnerBlue",
                              {0.0f, (red ? -1 : 1) * (c.yardHalf.y - 1.2f)});
    o->setTag("Player");
    games::FacePlayer(*o, !red);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The yard is seen from above, so gravity must not pull a runner down the screen. Drag lets a
    // push die away, and the frozen rotation keeps collisions from spinning the body.
    rb->setGravityScale(0.0f);
    rb->setLinearDrag(c.runnerDrag);
    rb->setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    o->AddComponent<engine::CircleCollider2D>()->setRadius(r);

    Sprite(world, *o, "Shadow", {0.06f, -0.1f}, glm::vec2(2.6f * r), SoftCircle(14),
           glm::vec4(0, 0, 0, 0.4f), kShadow);
    // The shadow and the worn crown are siblings of this object, so an animation that scales the
    // body leaves them alone.
    engine::Object* body = Child(world, *o, "Body");
    // Arms left and right, the shirt (tinted in the player's colour), the head.
    for (int s : {-1, 1})
        Sprite(world, *body, "Arm", {s * 0.85f * r, 0.15f * r}, glm::vec2(0.55f * r),
               engine::Sprite2D::Circle(), glm::vec4(0.96f, 0.8f, 0.66f, 1), kRunner);
    // Only this object goes into partsToChangeColor. The cloth is white so that a tint shows its
    // own colour, while skin and nose keep theirs.
    engine::Object* shirt = Child(world, *body, "Shirt");
    Sprite(world, *shirt, "Cloth", {0, 0}, {1.7f * r, 1.3f * r},
           engine::Sprite2D::RoundedRect(0.5f * r), glm::vec4(1.0f), kRunner);
    Sprite(world, *body, "Head", {0, 0.05f * r}, glm::vec2(0.95f * r), engine::Sprite2D::Circle(),
           glm::vec4(0.96f, 0.8f, 0.66f, 1), kRunnerTop);
    Sprite(world, *body, "Nose", {0, 0.5f * r}, glm::vec2(0.28f * r), engine::Sprite2D::Circle(),
           glm::vec4(0.88f, 0.66f, 0.52f, 1), kRunnerTop);
    // Both runners own a crown from the start; which one shows follows hasCrown. At a radius of
    // 0.45 its size is 0.4725, smaller than the 0.7 on the ground, and its order of 13 puts it
    // over the head at 12.
    engine::Object* crown = Child(world, *o, "Crown", {0, 0.05f * r});
    CrownArt(world, *crown, 0.75f * r * 1.4f, c.crownColour, kRunnerTop + 1);

    auto* ch = o->AddComponent<KingYardCharacter>();
    ch->playerID = red ? GamePlayer::P1 : GamePlayer::P2;
    ch->speed = c.runnerSpeed;
    ch->currentSpeed = c.runnerSpeed;
    ch->turnSpeed = c.runnerTurnSpeed;
    ch->pushForce = c.pushForce;
    ch->speedUpRatio = c.speedUpRatio;
    ch->mudSpeedRatio = c.mudSpeedRatio;
    ch->partsToChangeColor = {shirt->handle()};
    ch->crown = crown->handle();
    ch->anim = o->AddComponent<engine::Animation>(RunnerClips(), king_yard::kIdleClip)
                   ->handleAs<engine::Animation>();
    auto* run = o->AddComponent<engine::AudioSource>();
    run->setClip(c.runClip);
    // The running sound loops until it is stopped and stays silent until code plays it. The mute
    // is taken from the sound setting once, at build time.
    run->setLoop(true);
    run->setPlayOnAwake(false);
    run->setMute(!Brimo::SoundManager::sfxAlive);
    ch->runningAudio = run->handleAs<engine::AudioSource>();
    ch->mudEffects = {FxHandle(Burst(world, *o, "MudEffect", c.mudColour, 10))};
    ch->stunEffect = FxHandle(Burst(world, *o, "StunEffect", glm::vec4(1, 1, 0.6f, 1), 14));
    ch->speedUpEffect = FxHandle(Burst(world, *o, "SpeedUpEffect", c.drinkColour, 16));
    return ch;
}

// Turns the strip beyond the lawn from world units into screen pixels. The view is twice
// cameraSize high, so 3.8 / 19.2 gives about 198 pixels for every 1000 of screen height.
float BandPixels(const KingYardConfig& c) {
    return (c.cameraSize - c.yardHalf.y) / (2 * c.cameraSize) * games::kScreen.y;
}

engine::Handle<engine::Object> Stick(engine::Object& canvas, KingYardCharacter& runner, bool red,
                                     const KingYardConfig& c) {
    const float band = BandPixels(c);
    engine::ui::Joystick* stick =
        games::EndStick(canvas, red ? "JoystickRed" : "JoystickBlue", !red, 300.0f, band);
    // The control is added before the stick is checked, so a runner has one even if no stick could
    // be made; the caller then gets an empty handle.
    auto* control = runner.object().AddComponent<PlayerControlJoystick>();
    if (!stick)
        return {};
    control->joystick = stick->handleAs<engine::ui::Joystick>();
    return stick->object().handle();
}

} // namespace

void BuildKingOfTheYard(engine::World& world, engine::Object& root, const KingYardConfig& c) {
    // Nothing has been built at this point, so a refused game leaves no half-made yard, and the
    // code below can count on two distinct drink spots.
    if (RefuseBoard(root, "KingOfTheYard", c.refusal))
        return;
    games::AddMainCamera(world, root, c.cameraSize, c.backgroundColour);
    BuildYard(world, root, c);
    BuildMud(world, root, c);
    engine::Object* crown = BuildCrown(world, root, c);
    BuildDrinks(world, root, c);
    BuildMower(world, root, c);

    KingYardCharacter* red = BuildRunner(world, root, c, true);
    KingYardCharacter* blue = BuildRunner(world, root, c, false);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "KingYardCanvas", 0, &root);
    engine::Handle<engine::Object> redStick = Stick(canvas->object(), *red, true, c);
    engine::Handle<engine::Object> blueStick = Stick(canvas->object(), *blue, false, c);
    // Blue carries this bot besides its joystick control, whereas red has the joystick alone. The
    // bot also gets blue's stick object, and it needs both the crown on the ground and the rival
    // to work out its goal.
    auto* bot = blue->object().AddComponent<KingYardBotControl>();
    bot->humanStick = blueStick;
    bot->changeDirectionInterval = c.changeDirectionInterval;
    bot->aimChance = c.botAim;
    bot->crownPickup = crown->handle();
    bot->rival = red->handleAs<KingYardCharacter>();

    // Random fingers seldom steer a runner to the crown or its wearer, and the match
    // has no clock: headless fingers are shown each held stick pulled toward the
    // runner's goal.
    const float band = BandPixels(c);
    for (KingYardCharacter* runner : {red, blue}) {
        const bool top = runner == blue;
        engine::Object* mark = Child(world, root, top ? "BlueStickMark" : "RedStickMark");
        mark->AddComponent<engine::MonkeyTarget>()->setEnabled(false);
        auto* aim = mark->AddComponent<games::StickMark>();
        // Stick centres are in screen pixels counted from the bottom: red's lies half a strip
        // above the lower edge, blue's half a strip below the upper one. The radius is half of the
        // 300 given to EndStick.
        aim->stickCentre = {games::kScreen.x / 2, top ? games::kScreen.y - band / 2 : band / 2};
        aim->stickRadius = 150.0f;
        // The function is called long after this build returns, so it holds copies of handles
        // rather than pointers or references to locals, and looks them up afresh at each call.
        aim->pull = [self = runner->handleAs<KingYardCharacter>(),
                     rival = (top ? red : blue)->handleAs<KingYardCharacter>(),
                     stick = top ? blueStick : redStick,
                     crown = crown->handle()]() -> std::optional<glm::vec2> {
            const KingYardCharacter* me = self.get();
            const engine::Object* s = stick.get();
            // There is no pull when the runner or its stick is gone, or while the stick is hidden
            // and a finger could not hold it.
            if (!me || !s || !s->activeInHierarchy())
                return std::nullopt;
            const glm::vec2 way = KingYardGoal(*me, crown.get(), rival.get());
            // A zero vector has no direction to pull in, so it is reported as no goal at all.
            return glm::length(way) > 0.0f ? std::optional<glm::vec2>(way) : std::nullopt;
        };
    }

    engine::Object* managerObj = Child(world, root, "GameManager");
    auto* manager = managerObj->AddComponent<BasicGameManager>();
    manager->game = BasicGameManager::Game::KingYard;
    // A runner earns a point for each whole second it wears the crown, so the default scores of 0
    // and 30 ask for thirty seconds of wearing in total, not in one stretch.
    manager->winCondition = WinCondition::SelfGainScore;
    manager->startScore = c.startScore;
    manager->scoreToWinOrLose = c.scoreToWinOrLose;
    manager->TitlePopupRevivalBotMode = c.revivalText;
}

void RegisterKingOfTheYard(engine::World& world) {
    // The record is loaded inside the callback, so each new game reads it again and registration
    // itself needs no record.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildKingOfTheYard(w, root, KingYardConfig::Load());
    });
}
