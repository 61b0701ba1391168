/*
 * Builds the whole game scene in code and registers it as a world template. When the template
 * runs, the config is loaded and BuildFrozenBeaks makes sound, camera, rink, penguins, joysticks,
 * button and controller under one root. The order matters where parts are wired together:
 * joysticks need the camera and the penguins, and the controller takes handles to what was built
 * before it. Fish and wall-hit effects are not built up front; the controller receives two
 * functions that make them on demand.
 */
#include "games/arcade/frozen-beaks/register.h"

#include "games/arcade/frozen-beaks/frozen_beaks_bot.h"
#include "games/arcade/frozen-beaks/frozen_beaks_config.h"
#include "games/arcade/frozen-beaks/frozen_beaks_controller.h"
#include "games/arcade/frozen-beaks/frozen_beaks_effect.h"
#include "games/arcade/frozen-beaks/frozen_beaks_fish.h"
#include "games/arcade/frozen-beaks/frozen_beaks_penguin.h"
#include "games/arcade/paint-the-floor/floating_joystick.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/continue_button.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"

#include <string>

namespace {

using games::Child;
using games::Shade;
using games::SoftCircle;
using games::Sprite;

constexpr const char* kTemplateName = "FrozenBeaks";

// Drawing orders from the ice at the bottom to the stick's knob on top. A penguin (10) covers a
// fish (-10), and both cover a hole (-80).
enum Order {
    kIce = -100,
    kMarks = -95,
    kHole = -80,
    kHoleRim = -79,
    kWall = -70,
    kShadow = -20,
    kFish = -10,
    kTrail = 0,
    kPenguin = 10,
    kPenguinFront = 11,
    kEffect = 20,
    kStickRing = 30,
    kStickKnob = 31,
};

const glm::vec4 kBlack{0.12f, 0.13f, 0.17f, 1.0f};
const glm::vec4 kWhite{0.97f, 0.98f, 1.0f, 1.0f};
const glm::vec4 kBeak{1.0f, 0.66f, 0.12f, 1.0f};

// ---- rink ----------------------------------------------------------------------

void BuildRink(engine::World& world, engine::Object& root, const FrozenBeaksConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    engine::Object* rink = Child(world, root, "Rink", {0, 0});
    // One unit larger than the visible field, so the ice reaches half a unit past each edge of the
    // view.
    Sprite(world, *rink, "Ice", {0, 0}, 2.0f * half + 1.0f, engine::Sprite2D::Rect(), c.iceColour,
           kIce);
    // Centred at -half.y / 2 with a height of half.y, the tint covers y from -half.y to 0. The
    // lower half is red's, matching the side of -1 in BuildPenguin.
    Sprite(world, *rink, "RedHalf", {0.0f, -half.y / 2}, {2 * half.x + 1, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.redColour), 0.06f), kMarks);
    Sprite(world, *rink, "BlueHalf", {0.0f, half.y / 2}, {2 * half.x + 1, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.blueColour), 0.06f), kMarks);
    Sprite(world, *rink, "CentreLine", {0, 0}, {2 * c.wallInner.x, 0.12f}, engine::Sprite2D::Rect(),
           glm::vec4(glm::vec3(c.wallColour), 0.6f), kMarks);
    Sprite(world, *rink, "CentreCircle", {0, 0}, glm::vec2(5.0f), engine::Sprite2D::Ring(0.04f),
           glm::vec4(glm::vec3(c.wallColour), 0.6f), kMarks);

    const float t = c.wallThickness;
    const glm::vec2 in = c.wallInner;
    struct Wall {
        const char* name;
        glm::vec2 pos, size;
    };
    // wallInner gives the inner faces, so each centre moves outward by half the thickness: with
    // in.x at 8 and t at 1, the left wall is centred at -8.5 and spans -9 to -8. The extra 2 * t
    // in length makes the walls overlap at the corners and leaves no gap there.
    const Wall walls[] = {
        {"WallLeft", {-in.x - t / 2, 0}, {t, 2 * in.y + 2 * t}},
        {"WallRight", {in.x + t / 2, 0}, {t, 2 * in.y + 2 * t}},
        {"WallTop", {0, in.y + t / 2}, {2 * in.x + 2 * t, t}},
        {"WallBottom", {0, -in.y - t / 2}, {2 * in.x + 2 * t, t}},
    };
    for (const Wall& w : walls) {
        engine::Object* o = Child(world, *rink, w.name, w.pos);
        o->setTag(FrozenBeaksPinguino::kWallTag);
        // The penguin's layerMaskHitWall is 1 << kWallLayer by default. On another layer a wall
        // would be missed by the ray in CheckLimitPos, and slides would not rebound from it.
        o->setLayer(FrozenBeaksPinguino::kWallLayer);
        o->AddComponent<engine::BoxCollider2D>()->setSize(w.size);
        Sprite(world, *o, "Snow", {0, 0}, w.size, engine::Sprite2D::Rect(), c.wallColour, kWall);
    }
    for (size_t i = 0; i < c.holes.size(); ++i) {
        // A hole is packed as x and y for its centre and z for its radius.
        const glm::vec3 h = c.holes[i];
        engine::Object* o = Child(world, *rink, "Hole" + std::to_string(i), {h.x, h.y});
        // OnTriggerEnter2D recognises a hole by this tag, and the collider has to be a trigger for
        // that callback to run.
        o->setTag(FrozenBeaksPinguino::kHoleTag);
        auto* trigger = o->AddComponent<engine::CircleCollider2D>();
        trigger->setRadius(h.z * 0.6f); // the penguin falls once well over the edge
        trigger->setIsTrigger(true);
        Sprite(world, *o, "Water", {0, 0}, glm::vec2(2 * h.z),
               games::Radial(engine::Sprite2D::Circle(), c.holeColour, Shade(c.holeColour, 1.8f)),
               glm::vec4(1.0f), kHole);
        Sprite(world, *o, "Rim", {0, 0}, glm::vec2(2 * h.z + 0.3f), engine::Sprite2D::Ring(0.08f),
               kWhite, kHoleRim);
    }
}

// ---- penguins ------------------------------------------------------------------

FrozenBeaksPinguino* BuildPenguin(engine::World& world, engine::Object& root, bool red,
                                  const FrozenBeaksConfig& c) {
    // Red starts at negative y and blue at positive y; the same sign places each one's edge marker
    // below.
    const float side = red ? -1.0f : 1.0f;
    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    engine::Object* o =
        Child(world, root, red ? "RedPinguino" : "BluePinguino", {0.0f, side * c.startY});
    o->setTag(FrozenBeaksPinguino::kPlayerTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Movement is written straight to the transform, so gravity has to be off or it would drag the
    // penguin down the screen. Frozen rotation leaves the facing to SetFacing; without it a bump
    // could spin the body.
    rb->setGravityScale(0.0f);
    rb->setFreezeRotation(true);
    rb->setLinearDrag(20.0f); // a bump between penguins is a nudge, not a shove
    o->AddComponent<engine::CircleCollider2D>()->setRadius(c.penguinRadius);

    // The art faces the penguin's way: up for red, down for blue at a z angle of 0.
    engine::Object* art = Child(world, *o, "Art", {0, 0}, red ? 0.0f : 180.0f);
    const float r = c.penguinRadius;
    engine::Object* trail = Child(world, *art, "Trail", {0.0f, -2.2f * r});
    Sprite(world, *trail, "Streak", {0, 0}, {1.4f * r, 3.0f * r}, SoftCircle(10),
           glm::vec4(1, 1, 1, 0.7f), kTrail);
    // Hidden until PlayAnimation switches it on for the Flying state.
    trail->SetActive(false);
    Sprite(world, *art, "Shadow", {0.12f, -0.12f}, {2.6f * r, 3.0f * r}, SoftCircle(10),
           glm::vec4(0, 0, 0, 0.22f), kShadow);
    Sprite(world, *art, "Body", {0, 0}, {2.3f * r, 2.7f * r}, engine::Sprite2D::Circle(), kBlack,
           kPenguin);
    Sprite(world, *art, "Belly", {0.0f, 0.15f * r}, {1.5f * r, 1.9f * r},
           engine::Sprite2D::Circle(), kWhite, kPenguinFront);
    Sprite(world, *art, "Scarf", {0.0f, -0.55f * r}, {2.3f * r, 0.5f * r},
           engine::Sprite2D::RoundedRect(0.1f), colour, kPenguinFront);
    for (int s : {-1, 1})
        Sprite(world, *art, s < 0 ? "FlipperLeft" : "FlipperRight", {s * 1.15f * r, -0.1f * r},
               {0.5f * r, 1.4f * r}, engine::Sprite2D::Circle(), Shade(kBlack, 1.4f), kPenguin);
    // TryEat sends an eaten fish to this object's position, so it sits at the front of the body,
    // 1.45 radii from the centre.
    engine::Object* mouth = Child(world, *art, "Mouth", {0.0f, 1.45f * r});
    Sprite(world, *mouth, "Beak", {0, 0}, {0.7f * r, 0.6f * r}, engine::Sprite2D::RegularPolygon(3),
           kBeak, kPenguinFront);

    auto* bot = o->AddComponent<FrozenBeaksBot>();
    // Off for both colours at first; SetUp later enables blue's bot when the match is not between
    // two players, and leaves red's alone.
    bot->setEnabled(false);
    // The object already stands at its start position here, which is what the penguin's Awake
    // records as startingPosition.
    auto* p = o->AddComponent<FrozenBeaksPinguino>();
    p->gamePlayer = red ? GamePlayer::P1 : GamePlayer::P2;
    p->frozenBeaksBot = bot->handleAs<FrozenBeaksBot>();
    p->Trail = trail->handle();
    p->Mouth = mouth->handle();
    p->speedFlying = c.speedFlying;
    p->speedMoving = c.speedMoving;
    p->rotationSpeed = c.rotationSpeed;
    p->timeFalling = c.timeFalling;
    // The radius comes off both axes, so the body's edge stops at the wall's face: an inner
    // half-size of (8.4, 15.3) and a radius of 0.6 give (7.8, 14.7). The penguin's limits keep
    // their RinkLimits defaults and have to stay inside this, or slides would be clamped before
    // they rebound.
    p->keepInside = c.wallInner - c.penguinRadius;
    // An empty marker; EnumFalling reads its position to place a fallen penguin before the walk
    // back.
    engine::Object* edge = Child(world, root, red ? "RedEdge" : "BlueEdge", {0.0f, side * c.edgeY});
    p->BeforeMovingStartingTrans = edge->handle();
    return p;
}

// ---- fish ----------------------------------------------------------------------

FrozenBeaksPoolPesci* BuildFish(engine::World& world, engine::Object& parent,
                                const FrozenBeaksConfig& c) {
    engine::Object* o = Child(world, parent, "Pesce", {0, 0});
    engine::Object* shadow = Child(world, *o, "Shadow", {0, 0});
    Sprite(world, *shadow, "Dark", {0, 0}, {1.1f, 0.6f}, SoftCircle(10), glm::vec4(0, 0, 0, 0.25f),
           kShadow);
    engine::Object* body = Child(world, *o, "Body", {0, 0});
    Sprite(world, *body, "Fish", {0, 0}, {1.0f, 0.5f},
           games::Radial(engine::Sprite2D::Circle(), Shade(c.fishColour, 1.2f),
                         Shade(c.fishColour, 0.8f)),
           glm::vec4(1.0f), kFish);
    Sprite(world, *body, "Tail", {-0.55f, 0.0f}, {0.4f, 0.45f},
           engine::Sprite2D::RegularPolygon(3, 90.0f), Shade(c.fishColour, 0.8f), kFish);
    Sprite(world, *body, "Eye", {0.28f, 0.07f}, glm::vec2(0.1f), engine::Sprite2D::Circle(), kBlack,
           kFish);
    // The tag and the trigger sit on this child while the fish component is on the parent, which
    // is why TryEat searches upward from the collider it touched.
    engine::Object* catchZone = Child(world, *o, "Catch", {0, 0});
    catchZone->setTag(FrozenBeaksPinguino::kFishTag);
    catchZone->setLayer(FrozenBeaksBot::kFishLayer);
    auto* trigger = catchZone->AddComponent<engine::CircleCollider2D>();
    trigger->setRadius(c.fishRadius);
    trigger->setIsTrigger(true);
    auto* fish = o->AddComponent<FrozenBeaksPoolPesci>();
    // The shadow is a sibling of the body, so moving one does not carry the other along.
    fish->ShadowTransform = shadow->handle();
    return fish;
}

void BuildEffectHit(engine::World& world, engine::Object& parent, glm::vec3 at,
                    const FrozenBeaksConfig& c) {
    // Only x and y of the hit position are used; the z is dropped.
    engine::Object* o = Child(world, parent, "EffectHit", {at.x, at.y});
    Sprite(world, *o, "Ring", {0, 0}, glm::vec2(1.2f), engine::Sprite2D::Ring(0.1f),
           glm::vec4(glm::vec3(c.wallColour) * 0.8f, 0.9f), kEffect);
    o->AddComponent<FrozenBeaksEffectHit>();
}

games::SoundTable Sounds(const FrozenBeaksConfig& c) {
    games::SoundTable table("FrozenBeaks");
    // The penguin code plays the first three by exactly these strings, so a rename has to be made
    // in both places.
    table.LimitTo({"PenguinMoving", "PenguinFalling", "PenguinHitWall", "FishEaten", "FishInit",
                   "FallFromCenter"});
    for (const games::SoundRow& row : c.sounds)
        table.Add(row);
    return table;
}

engine::ParticleSystem* Burst(engine::World& world, engine::Object& root, std::string name,
                              glm::vec4 colour) {
    engine::Object* o = Child(world, root, std::move(name), {0, 0});
    return games::AddBurst(*o, {.duration = 0.4f,
                                .lifetime = {0.3f, 0.5f},
                                .speed = {2.0f, 4.0f},
                                .size = {0.15f, 0.3f},
                                .colour = colour,
                                .maxParticles = 60,
                                .radius = 0.3f,
                                .shrink = true,
                                .order = kEffect});
}

} // namespace

// c is a reference used during the build; whatever must outlive this call takes its own copy of
// the config.
void BuildFrozenBeaks(engine::World& world, engine::Object& root, const FrozenBeaksConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.iceColour);
    BuildRink(world, root, c);

    FrozenBeaksPinguino* red = BuildPenguin(world, root, true, c);
    FrozenBeaksPinguino* blue = BuildPenguin(world, root, false, c);
    // Blue gets a joystick even when a bot will play it, because the mode is not known here;
    // ShowJoystick hides it in SetUp when it is not needed.
    for (FrozenBeaksPinguino* p : {red, blue}) {
        const bool top = p == blue;
        const glm::vec4 tint(glm::vec3(top ? c.blueColour : c.redColour), 0.8f);
        p->floatingJoystick =
            AddFloatingJoystick(world, root, top ? "BlueJoystick" : "RedJoystick", top, *camera,
                                c.joystickRadius, engine::Sprite2D::Circle(), tint, kStickRing,
                                kStickKnob)
                ->handleAs<FloatingJoystick>();
    }

    engine::ui::Button* button =
        games::ContinueButton(world, root, "FrozenBeaksCanvas", "btnContinue");

    engine::Object* holder = Child(world, root, "FrozenBeaksGameController", {0, 0});
    auto* controller = holder->AddComponent<FrozenBeaksGameController>();
    // Handles are passed instead of raw pointers, so the controller does not own these objects.
    controller->RedPinguino = red->handleAs<FrozenBeaksPinguino>();
    controller->BluePinguino = blue->handleAs<FrozenBeaksPinguino>();
    controller->btnContinue = button->handleAs<engine::ui::Button>();
    controller->EffectSpawn =
        Burst(world, root, "EffectSpawn", kWhite)->handleAs<engine::ParticleSystem>();
    controller->EffectFalling = Burst(world, root, "EffectFalling", Shade(c.holeColour, 2.5f))
                                    ->handleAs<engine::ParticleSystem>();
    // Both functions capture the config by value. The controller calls them after this builder has
    // returned, when a captured reference could point to a config that no longer exists.
    controller->makeFish = [c](engine::Object& parent) {
        return BuildFish(parent.world(), parent, c);
    };
    controller->makeEffectHit = [c](engine::Object& parent, glm::vec3 at) {
        BuildEffectHit(parent.world(), parent, at, c);
    };
}

void RegisterFrozenBeaks(engine::World& world) {
    // The config is loaded inside the function, so each build of the template calls Load afresh
    // and registration alone reads nothing.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildFrozenBeaks(w, root, FrozenBeaksConfig::Load());
    });
}
