/*
 * Builds the whole piranha rush scene in code and registers it as a world template. The config is
 * loaded for each build, and a refused one stops the work before anything is made. Otherwise the
 * river comes first, then the controller, the two fish, the bot, the spawners and the sticks, with
 * handles tying them together. That order matters, because later steps look up or copy from
 * earlier ones. Barriers are not built up front: each spawner holds a function that makes one when
 * its timer fires.
 */
#include "games/arcade/piranha-rush/register.h"

#include "games/arcade/piranha-rush/piranha_config.h"
#include "games/arcade/piranha-rush/piranha_rush.h"
#include "games/arcade/shared/duel_stick.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/field_bodies.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/tints.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types
constexpr const char* kTemplateName = "PiranhaRush";
constexpr int kBarrierLayer = 8;    // what the bot's probes see
constexpr float kUpstream = -90.0f; // a fish's up axis along +x, against the current
enum Order { kWater = -100, kRipple = -90, kBank = -80, kBarrier = 0, kFish = 10 };

// ---- set-up
void BuildRiver(engine::World& world, engine::Object& root, const PiranhaConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    Sprite(world, root, "Water", {0, 0}, 2.0f * half + 2.0f,
           games::Linear(engine::Sprite2D::Rect(), c.deepColour, c.waterColour, 0.0f),
           glm::vec4(1.0f), kWater);
    // Fixed ripples, drawn from a fixed seed so every match looks the same.
    engine::Rng rng(141);
    for (int i = 0; i < 26; ++i) {
        // Braced lists evaluate left to right, so x is drawn before y and the width after both. An
        // extra draw anywhere in the loop would shift all the ripples that follow.
        const glm::vec2 at{rng.Range(-half.x, half.x), rng.Range(-half.y, half.y)};
        Sprite(world, root, "Ripple" + std::to_string(i), at, {rng.Range(1.0f, 2.6f), 0.12f},
               engine::Sprite2D::RoundedRect(0.06f), games::Alpha(glm::vec4(1.0f), 0.18f), kRipple);
    }
    const float bank = 0.6f;
    for (int s : {-1, 1}) {
        Sprite(world, root, s < 0 ? "BankBottom" : "BankTop", {0, s * (half.y - bank / 2)},
               {2 * half.x + 2, bank}, engine::Sprite2D::Rect(), c.bankColour, kBank);
        // The wall's inner face lines up with the bank's: with half.y at 16 the bank spans 15.4 to
        // 16 and the wall 15.4 to 16.4. The extra 30 of width carries it 15 units past either side
        // of the view.
        games::SolidBox(world, root, s < 0 ? "WallBottom" : "WallTop",
                        {0, s * (half.y - bank + 0.5f)}, {2 * half.x + 30, 1.0f}, 0.0f);
    }
    // The left edge: a body of its own, so the drifting barriers (moved, not pushed)
    // meet it too. Nothing pushes it: it holds only a trigger.
    const float width = 4.0f;
    // Placed by its centre so that its right side lies on edgeX: at -7.4 with width 4 it spans
    // -11.4 to -7.4. BuildPiranhaRush finds it again by this name.
    engine::Object* edge = Child(world, root, "PiranhaLeft", {c.edgeX - width / 2, 0.0f});
    auto* rb = edge->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setFreezeRotation(true);
    auto* box = edge->AddComponent<engine::BoxCollider2D>();
    box->setSize({width, 2 * half.y});
    box->setIsTrigger(true);
    // Offsets are local to the edge: 1.85 plus half of 0.3 is 2.0, so the foam ends exactly at the
    // trigger's inner side.
    Sprite(world, *edge, "Foam", {width / 2 - 0.15f, 0.0f}, {0.3f, 2 * half.y},
           engine::Sprite2D::Rect(), games::Alpha(glm::vec4(1.0f), 0.35f), kBank);
}

engine::Object* BuildBarrier(engine::World& world, engine::Object& parent,
                             const PiranhaBarrierLook& look, glm::vec2 at, const PiranhaConfig& c) {
    engine::Object* o = Child(world, parent, look.hazard ? "Corallo" : "Tronco");
    // The point comes from the spawner's own position(), so it is applied through setPosition once
    // the barrier has been parented to that spawner.
    o->transform().setPosition({at, 0.0f});
    // The tag alone decides the effect: the hazard tag costs a fish health on contact, and the
    // drift tag lets the left edge switch the barrier off.
    o->setTag(look.hazard ? piranha::kHazardTag : piranha::kDriftTag);
    // Hazards and logs share this layer, so the bot's rays treat both as obstacles.
    o->setLayer(kBarrierLayer);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Kinematic bodies are not pushed by contacts, so a fish cannot shove a barrier off course and
    // Corallo alone sets its motion.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    // A round barrier takes its radius from size.x alone, 1.6 giving 0.8, while the sprites below
    // use both sides. Round templates need equal sides for look and collider to match.
    if (look.round)
        o->AddComponent<engine::CircleCollider2D>()->setRadius(look.size.x / 2);
    else
        o->AddComponent<engine::BoxCollider2D>()->setSize(look.size);
    o->AddComponent<Corallo>()->moveSpeed = c.barrierSpeed;
    const glm::vec4 colour = look.hazard ? c.hazardColour : c.logColour;
    if (look.round) {
        Sprite(world, *o, "Look", {0, 0}, look.size, engine::Sprite2D::RegularPolygon(9), colour,
               kBarrier);
        Sprite(world, *o, "Spot", {0.15f * look.size.x, 0.1f * look.size.y}, 0.35f * look.size,
               engine::Sprite2D::Circle(), games::Lighten(colour, 0.35f), kBarrier + 1);
    } else {
        Sprite(world, *o, "Look", {0, 0}, look.size,
               engine::Sprite2D::RoundedRect(0.3f * look.size.y), colour, kBarrier);
        Sprite(world, *o, "Grain", {0, 0}, {0.8f * look.size.x, 0.12f * look.size.y},
               engine::Sprite2D::Rect(), games::Shade(colour, 0.7f), kBarrier + 1);
    }
    return o;
}

PiranhaRushPlayer* BuildFish(engine::World& world, engine::Object& root, bool red,
                             const PiranhaConfig& c) {
    engine::Object* o = Child(world, root, red ? piranha::kRedFish : piranha::kBlueFish,
                              red ? c.redStart : c.blueStart, kUpstream);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    // Contacts must not spin the fish: its angle is set by script, from the stick or the bot's
    // probes.
    rb->setFreezeRotation(true);
    rb->setMass(c.fishMass);
    rb->setLinearDrag(c.fishDrag);
    o->AddComponent<engine::CircleCollider2D>()->setRadius(c.fishRadius);
    const glm::vec4 team = arcade::TeamColour(red);
    const float r = c.fishRadius;
    // Parts are laid out with the head along local +y and scale with the radius. The tail sits at
    // -1.1r and the eyes at 0.75r, so the kUpstream turn points the face toward +x.
    Sprite(world, *o, "Tail", {0, -1.1f * r}, {1.3f * r, 0.9f * r},
           engine::Sprite2D::Polygon({{0.5f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}),
           games::Shade(team, 0.75f), kFish);
    Sprite(world, *o, "Body", {0, 0.1f * r}, {1.5f * r, 2.3f * r}, engine::Sprite2D::Circle(), team,
           kFish + 1);
    Sprite(world, *o, "Belly", {0, 0.3f * r}, {0.8f * r, 1.3f * r}, engine::Sprite2D::Circle(),
           games::Lighten(team, 0.45f), kFish + 2);
    for (int s : {-1, 1}) {
        Sprite(world, *o, "Eye", {s * 0.4f * r, 0.75f * r}, glm::vec2(0.36f * r),
               engine::Sprite2D::Circle(), glm::vec4(1.0f), kFish + 3);
        Sprite(world, *o, "Pupil", {s * 0.4f * r, 0.82f * r}, glm::vec2(0.18f * r),
               engine::Sprite2D::Circle(), glm::vec4(0.05f, 0.05f, 0.08f, 1.0f), kFish + 4);
    }
    auto* fish = o->AddComponent<PiranhaRushPlayer>();
    fish->isRedPlayer = red;
    fish->moveSpeed = c.moveSpeed;
    fish->speed = c.speed;
    fish->rotateSpeed = c.rotateSpeed;
    fish->rigi = rb->handleAs<engine::Rigidbody2D>();
    return fish;
}

} // namespace

void BuildPiranhaRush(engine::World& world, engine::Object& root, const PiranhaConfig& c) {
    // Must come before the spawners are made, since they need at least one template to draw from.
    if (RefuseBoard(root, "PiranhaRush", c.refusal))
        return;
    games::AddMainCamera(world, root, c.cameraSize, c.deepColour);
    BuildRiver(world, root, c);

    auto* controller =
        Child(world, root, "PiranhaRushController")->AddComponent<Brimo::PiranhaRushController>();
    const engine::Handle<Brimo::PiranhaRushController> link =
        controller->handleAs<Brimo::PiranhaRushController>();
    if (engine::Object* edge = root.Find("PiranhaLeft"))
        edge->AddComponent<PiranhaLeft>()->controller = link;

    PiranhaRushPlayer* red = BuildFish(world, root, true, c);
    PiranhaRushPlayer* blue = BuildFish(world, root, false, c);
    red->controller = blue->controller = link;
    // Bot and player component share the blue fish and its body. The bot starts disabled so that
    // the two do not both drive it before SetUp has chosen.
    auto* bot = blue->object().AddComponent<PiranhaRushBot>();
    bot->Layer = engine::Layers::Mask(kBarrierLayer);
    // Copied from the player component, so BuildFish has to set rigi first.
    bot->rigi = blue->rigi;
    bot->setEnabled(false);
    engine::Object* probes = Child(world, root, "RayCastPos", c.rayCastPos);
    bot->rayCastPos = probes->handle();

    for (std::size_t i = 0; i < c.spawners.size(); ++i) {
        engine::Object* so =
            Child(world, root, "SpawnCorallo" + std::to_string(i), {c.spawnX, c.spawners[i]});
        auto* spawner = so->AddComponent<SpawnCorallo>();
        spawner->posYSpawn = c.spawners[i];
        spawner->SpawnTimeMin = c.spawnTimeMin;
        spawner->SpawnTimeMax = c.spawnTimeMax;
        spawner->TimeDesTroy = c.timeDestroy;
        spawner->templates = static_cast<int>(c.barriers.size());
        // The config is captured by value because the caller's copy is a temporary that is gone
        // once the build returns, while spawning goes on. The world is held by reference and must
        // outlive the spawner.
        spawner->make = [&world, c](engine::Object& parent, int index, glm::vec2 at) {
            return BuildBarrier(world, parent, c.barriers[static_cast<std::size_t>(index)], at, c);
        };
    }

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "PiranhaCanvas", 0, &root);
    engine::ui::RectTransform* sticks = engine::ui::MakeRect(canvas->object(), "CanvasJoystick");
    sticks->Stretch();
    for (PiranhaRushPlayer* fish : {red, blue}) {
        const bool isRed = fish == red;
        const arcade::DuelStick s = arcade::MakeDuelStick(
            sticks->object(), isRed ? "Player1Input" : "Player2Input", isRed, c.stickDiameter,
            c.stickInset, [] {}, [] {});
        if (s.stick)
            fish->joystick = s.stick->handleAs<engine::ui::Joystick>();
        // Only blue's group is kept, since SetUp hides that stick alone when the bot plays.
        if (!isRed && s.group)
            controller->blueStick = s.group->handle();
    }
    // The controller tests these handles before use, so one left unset raises no error: its stick
    // canvas, bot or fish is simply passed over.
    controller->CanvasJoystick = sticks->object().handle();
    controller->PiranhaRushBot = bot->handleAs<PiranhaRushBot>();
    controller->PiranhaRushPlayer2 = blue->handleAs<PiranhaRushPlayer>();
    controller->redFish = red->handleAs<PiranhaRushPlayer>();
}

void RegisterPiranhaRush(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildPiranhaRush(w, root, PiranhaConfig::Load());
    });
}
