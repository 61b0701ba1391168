/*
 * Assembles the whole fishing scene in code: sounds, camera, pond, two mirrored anglers, a spawner
 * and the controller. Each angler's net, touch zone, line and hook are built as children and then
 * linked to its player component through handles. Fish and medusas are not created here; the
 * spawner receives functions that build one on demand. The controller comes last because it needs
 * the two finished players.
 */
#include "games/arcade/unfair-fishing/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/arcade/unfair-fishing/unfair_fishing_angler.h"
#include "games/arcade/unfair-fishing/unfair_fishing_config.h"
#include "games/arcade/unfair-fishing/unfair_fishing_controller.h"
#include "games/arcade/unfair-fishing/unfair_fishing_pond.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/collider.h"
#include "engine/random/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace {

using games::Child;
using games::Shade;
using games::SoftCircle;
using games::Sprite;

constexpr const char* kTemplateName = "UnfairFishing";
// "BollaPiccola": the touch zones (3D) and the fish (2D) the bot's ray looks for.
constexpr int kBollaPiccola = 8;

// Sorting orders from back to front. The builders also use values next to these, such as kNet + 2
// or kMedusa - 1, so keep gaps when adding an entry.
enum Order {
    kWater = -100,
    kRipple = -95,
    kHalfTint = -90,
    kNet = -60,
    kFishShadow = -30,
    kFish = -20,
    kMedusa = -15,
    kLine = 0,
    kHook = 5,
    kRod = 6,
};

// Adds no rigidbody, as walls and nets stay where they are placed; they only report overlaps and
// do not block.
void StaticTrigger(engine::Object& o, glm::vec2 size) {
    auto* box = o.AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
}

// Body and collider may sit on different objects: a fish has its collider on a child, while medusa
// and hook pass the same object twice. Kinematic means that forces and gravity do not move it.
void KinematicTrigger(engine::Object& body, engine::Object& colliderObj, float radius) {
    auto* rb = body.AddComponent<engine::Rigidbody2D>();
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* c = colliderObj.AddComponent<engine::CircleCollider2D>();
    c->setRadius(radius);
    c->setIsTrigger(true);
}

void BuildPond(engine::World& world, engine::Object& root, const UnfairFishingConfig& c) {
    // Half the visible field, so the pond's edges lie at plus and minus these values.
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    engine::Object* pond = Child(world, root, "Pond", {0, 0});
    Sprite(world, *pond, "Water", {0, 0}, {2 * half.x + 1, 2 * half.y + 1},
           engine::Sprite2D::Rect(), c.waterColour, kWater);
    // Soft ripples so the water does not read as a flat panel.
    for (int i = 0; i < 7; ++i) {
        // Four columns 1.6 apart, with odd ripples moved half a unit right. Ripple 5 lands in
        // column 1 at -half.x + 3.1, at height 3.
        const float x = -half.x + 1.0f + 1.6f * static_cast<float>(i % 4) + (i % 2 ? 0.5f : 0.0f);
        const float y = -4.5f + 1.5f * static_cast<float>(i);
        Sprite(world, *pond, "Ripple" + std::to_string(i), {x, y}, {2.4f, 0.9f}, SoftCircle(10),
               glm::vec4(glm::vec3(c.waterDeepColour), 0.8f), kRipple);
    }
    // Centred a quarter of the field below the middle and half the field high, so it covers
    // exactly the lower half; the blue tint mirrors it above.
    Sprite(world, *pond, "RedHalf", {0.0f, -half.y / 2}, {2 * half.x + 1, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.redColour), 0.06f), kHalfTint);
    Sprite(world, *pond, "BlueHalf", {0.0f, half.y / 2}, {2 * half.x + 1, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.blueColour), 0.06f), kHalfTint);
    Sprite(world, *pond, "CentreLine", {0, 0}, {2 * half.x, 0.05f}, engine::Sprite2D::Rect(),
           glm::vec4(1, 1, 1, 0.25f), kHalfTint);
    // Walls beyond the release points take whatever swims out of the pond.
    const float t = 2.0f;
    for (int s : {-1, 1}) {
        // Moving the centre out by half the thickness puts the inner face exactly at wallX.
        engine::Object* w =
            Child(world, *pond, s < 0 ? "WallLeft" : "WallRight", {s * (c.wallX + t / 2), 0.0f});
        w->setTag(UnfairFishingSpawner::kWallTag);
        StaticTrigger(*w, {t, 2 * half.y + 8});
    }
    for (int s : {-1, 1}) {
        // The inner face lies 2.5 beyond the visible edge and the side walls reach 4 beyond it, so
        // they overlap by 1.5. With the extra 2 * t of width the corners are closed as well.
        engine::Object* w = Child(world, *pond, s < 0 ? "WallBottom" : "WallTop",
                                  {0.0f, s * (half.y + 2.5f + t / 2)});
        w->setTag(UnfairFishingSpawner::kWallTag);
        StaticTrigger(*w, {2 * c.wallX + 2 * t, t});
    }
}

// Builds one fish whose head points along its local up axis: eyes at 0.8 r, tail at -1.35 r. All
// parts scale with fishRadius, so the drawing and the trigger grow together.
engine::Object* BuildFish(engine::World& world, engine::Object& parent,
                          const UnfairFishingConfig& c) {
    engine::Object* o = world.CreateObject("Fish", &parent);
    // Picks a random colour for each fish; fishColours needs at least one entry, because the
    // result is used directly as an index.
    const glm::vec4 colour = c.fishColours[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(c.fishColours.size())))];
    const float r = c.fishRadius;
    Sprite(world, *o, "Shadow", {0.08f, -0.1f}, {1.6f * r, 3.2f * r}, SoftCircle(10),
           glm::vec4(0, 0, 0, 0.25f), kFishShadow);
    Sprite(world, *o, "Tail", {0.0f, -1.35f * r}, {1.5f * r, 1.1f * r},
           engine::Sprite2D::RegularPolygon(3, 3.14159f), Shade(colour, 0.8f), kFish);
    Sprite(world, *o, "Body", {0, 0}, {1.5f * r, 2.8f * r},
           games::Radial(engine::Sprite2D::Circle(), Shade(colour, 1.15f), Shade(colour, 0.8f)),
           glm::vec4(1.0f), kFish);
    for (int s : {-1, 1})
        Sprite(world, *o, s < 0 ? "EyeL" : "EyeR", {s * 0.35f * r, 0.8f * r}, glm::vec2(0.28f * r),
               engine::Sprite2D::Circle(), glm::vec4(0.1f, 0.1f, 0.15f, 1), kFish);
    engine::Object* child = Child(world, *o, "FishChild", {0, 0});
    // The layer goes on the child because that is where the collider sits, and the bot's fishLayer
    // is set to the same number.
    child->setLayer(kBollaPiccola);
    // The moving body belongs to the fish itself and the trigger to the child, so the child
    // travels along. The circle is 2 r across, a little wider than the drawn body of 1.5 r but
    // shorter than its 2.8 r.
    KinematicTrigger(*o, *child, r);
    child->AddComponent<UnfairFishing_FishChild>();
    auto* fish = o->AddComponent<UnfairFishing_Fish>();
    fish->speedMove = c.fishSpeed;
    fish->timeRefresh = c.fishRefresh;
    return o;
}

engine::Object* BuildMedusa(engine::World& world, engine::Object& parent,
                            const UnfairFishingConfig& c) {
    engine::Object* o = world.CreateObject("Medusa", &parent);
    const float r = c.medusaRadius;
    // The body swims along its up axis: the dome leads, the tentacles trail.
    Sprite(world, *o, "Dome", {0.0f, 0.2f * r}, {2.0f * r, 1.7f * r},
           games::Radial(engine::Sprite2D::Circle(), Shade(c.medusaColour, 1.2f),
                         Shade(c.medusaColour, 0.85f)),
           glm::vec4(1.0f), kMedusa + 1);
    // The trigger has the radius r around the object's origin; the tentacles hang below it and are
    // only drawn.
    KinematicTrigger(*o, *o, r);
    auto* m = o->AddComponent<UnfairFishing_Medusa>();
    m->speedMove = c.medusaSpeed;
    m->timeMove = c.medusaStroke;
    engine::Object* tentacles = Child(world, *o, "Tentacoli", {0, 0});
    m->Tentacoli = tentacles->handle();
    for (int i = 0; i < 3; ++i) {
        // Spreads the three tentacles to -0.55 r, 0 and 0.55 r.
        const float x = (static_cast<float>(i) - 1.0f) * 0.55f * r;
        engine::Object* tent = Child(world, *tentacles, "Tentacolo" + std::to_string(i), {0, 0});
        auto* tc = tent->AddComponent<UnfairFishing_MedusaTentacolo>();
        // The two handles of a tentacle lean to opposite sides, and the middle tentacle leans the
        // other way from its neighbours, so they do not look like copies.
        const float sway = i % 2 ? 0.35f : -0.35f;
        // Four points run down from just below the centre to -2.9 r. They are children of the
        // tentacle and so move with the medusa.
        tc->PosizioneIniziale = Child(world, *tent, "PosizioneIniziale", {x, -0.2f * r})->handle();
        tc->ManigliaIniziale =
            Child(world, *tent, "ManigliaIniziale", {x + sway, -1.2f * r})->handle();
        tc->ManigliaFinale = Child(world, *tent, "ManigliaFinale", {x - sway, -2.0f * r})->handle();
        tc->PosizioneFinale = Child(world, *tent, "PosizioneFinale", {x, -2.9f * r})->handle();
        for (int k = 0; k < 2; ++k) {
            engine::Object* l = Child(world, *tent, k ? "Fill" : "Outline", {0, 0});
            auto* lr = l->AddComponent<engine::LineRenderer>();
            lr->startWidth = k ? 0.09f : 0.15f;
            lr->endWidth = k ? 0.03f : 0.07f;
            lr->startColor = lr->endColor =
                k ? c.medusaColour : glm::vec4(glm::vec3(Shade(c.medusaColour, 0.6f)), 0.9f);
            lr->sortingOrder = kMedusa - 1 + k;
            (k ? tc->lineRenderer : tc->lineRendererOutline) = lr->handleAs<engine::LineRenderer>();
        }
    }
    o->AddComponent<UnfairFishingMedusaSwim>()->every = c.medusaStrokeEvery;
    return o;
}

// Builds one angler at either end from the same code. Red sits at the bottom and blue at the top;
// multiplying each height by s mirrors the layout, so config heights are given as positive
// distances from the middle.
UnfairFishingPlayer* BuildAngler(engine::World& world, engine::Object& root, bool red,
                                 const UnfairFishingConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    const float s = red ? -1.0f : 1.0f;
    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    engine::Object* o = Child(world, root, red ? "RedPlayer" : "BluePlayer", {0, 0});
    auto* player = o->AddComponent<UnfairFishingPlayer>();
    player->gamePlayer = red ? GamePlayer::P1 : GamePlayer::P2;

    // Net across the own end of the pond.
    engine::Object* net = Child(world, *o, red ? "ReteRed" : "ReteBlue", {0.0f, s * c.netY});
    net->setTag(UnfairFishing_Rete::kTag);
    // The trigger spans from wall to wall, while the drawn mesh only covers the visible width plus
    // a margin.
    StaticTrigger(*net, {2 * c.wallX, c.netHeight});
    Sprite(world, *net, "Mesh", {0, 0}, {2 * half.x + 1, c.netHeight}, engine::Sprite2D::Rect(),
           glm::vec4(glm::vec3(Shade(colour, 0.7f)), 0.55f), kNet);
    // Fourteen strips 0.75 apart, starting 0.4 inside the left edge and ending at -half.x + 10.15.
    // The count is fixed, so a much wider field would leave the right end bare.
    for (int i = 0; i < 14; ++i)
        Sprite(world, *net, "Knot" + std::to_string(i),
               {-half.x + 0.4f + 0.75f * static_cast<float>(i), 0.0f}, {0.05f, c.netHeight},
               engine::Sprite2D::Rect(), glm::vec4(1, 1, 1, 0.35f), kNet + 1);
    // The minus sign puts the rim on the side facing the middle: for red, with s = -1, it is the
    // net's upper edge.
    Sprite(world, *net, "Rim", {0.0f, -s * c.netHeight / 2}, {2 * half.x + 1, 0.12f},
           engine::Sprite2D::Rect(), colour, kNet + 2);
    player->Rete = net->AddComponent<UnfairFishing_Rete>()->handleAs<UnfairFishing_Rete>();
    player->HeadRete = Child(world, *o, "HeadRete", {0.0f, s * c.headReteY})->handle();

    // Touch zone: the own half.
    engine::Object* zone =
        Child(world, *o, red ? "TriggerRed" : "TriggerBlue", {0.0f, s * half.y / 2});
    zone->setLayer(kBollaPiccola);
    // A 3D box, unlike the 2D triggers elsewhere in the pond. Centred at half.y / 2 and half.y
    // high, it ends at the centre line, so the two zones meet without overlapping.
    zone->AddComponent<engine::BoxCollider>()->setSize({2 * half.x, half.y, 1.0f});
    auto* touch = zone->AddComponent<UnfairFishingTriggerTouchable>();
    touch->speedMoveAmo = c.speedMoveAmo;
    touch->distance = c.swipeDistance;
    touch->timeSwipe = c.timeSwipe;
    player->triggerTouchable = touch->handleAs<UnfairFishingTriggerTouchable>();

    // Rod tip and line.
    const glm::vec3 rod{0.0f, s * c.rodY, 0.0f};
    Sprite(world, *o, "Rod", {0.0f, s * (c.rodY + 0.5f)}, {0.22f, 1.2f},
           engine::Sprite2D::RoundedRect(0.08f), Shade(colour, 0.8f), kRod);
    Sprite(world, *o, "RodTip", {rod.x, rod.y}, {0.34f, 0.34f}, engine::Sprite2D::Circle(), colour,
           kRod);
    engine::Object* line = Child(world, *o, red ? "FiloRed" : "FiloBlue", {0, 0});
    auto* lr = line->AddComponent<engine::LineRenderer>();
    lr->startWidth = lr->endWidth = 0.05f;
    lr->startColor = lr->endColor = c.lineColour;
    lr->sortingOrder = kLine;
    // All points start at the rod tip, so the line has no length at first. linePoints must be at
    // least 1, since the first and last points are written below.
    std::vector<glm::vec3> points(static_cast<size_t>(c.linePoints), rod);
    const glm::vec3 home{0.0f, s * c.homeY, 0.0f};
    points.back() = rod;
    points.front() = rod;
    lr->SetPositions(points);
    auto* filo = line->AddComponent<UnfairFishingFilo>();
    filo->curveMultiplier = c.curveMultiplier;
    player->Filo = filo->handleAs<UnfairFishingFilo>();

    // The hook: a float in the angler's colour.
    engine::Object* hook = Child(world, *o, red ? "AmoRed" : "AmoBlue", {home.x, home.y});
    hook->setTag(UnfairFishingAmo::kTag);
    KinematicTrigger(*hook, *hook, c.hookRadius);
    Sprite(world, *hook, "Float", {0, 0}, glm::vec2(2 * c.hookRadius),
           games::Radial(engine::Sprite2D::Circle(), Shade(colour, 1.25f), Shade(colour, 0.8f)),
           glm::vec4(1.0f), kHook);
    Sprite(world, *hook, "Cap", {0, 0}, glm::vec2(0.9f * c.hookRadius), engine::Sprite2D::Circle(),
           glm::vec4(1, 1, 1, 0.95f), kHook + 1);
    auto* amo = hook->AddComponent<UnfairFishingAmo>();
    amo->speedThrowAmo = c.speedThrowAmo;
    amo->rangeLimitX = c.rangeLimitX;
    amo->timeForShaking = c.timeForShaking;
    player->Amo = amo->handleAs<UnfairFishingAmo>();
    // Linked only now because the line is built before the hook.
    filo->unfairFishingAmo = player->Amo;

    // Only blue can be played by the bot. It is attached switched off, so building the scene alone
    // does not hand blue over to it.
    if (!red) {
        auto* bot = o->AddComponent<UnfairFishingBot>();
        bot->fishLayer = kBollaPiccola;
        // Placed at the hook's home position but as a child of the angler, so it stays there when
        // the hook moves.
        bot->BotRaycastPoint = Child(world, *o, "BotRaycastPoint", {home.x, home.y})->handle();
        bot->setEnabled(false);
    }
    return player;
}

// Pairs fixed sound names with the clips from the config. Entries without a third value keep the
// table's default for it.
games::SoundTable Sounds(const UnfairFishingConfig& c) {
    games::SoundTable table("UnfairFishing");
    table.Add({"Throw", c.throwClip});
    table.Add({"StartCatch", c.splashClip});
    table.Add({"Shake", c.shakeClip});
    table.Add({"Pull", c.pullClip, 0.4f});
    table.Add({"CatchFish", c.catchClip});
    table.Add({"MedusaMove", c.medusaClip, 0.5f});
    return table;
}

} // namespace

void BuildUnfairFishing(engine::World& world, engine::Object& root, const UnfairFishingConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.waterColour);
    BuildPond(world, root, c);
    UnfairFishingPlayer* red = BuildAngler(world, root, true, c);
    UnfairFishingPlayer* blue = BuildAngler(world, root, false, c);

    engine::Object* spawnerObj = Child(world, root, "Spawner", {0, 0});
    auto* spawner = spawnerObj->AddComponent<UnfairFishingSpawner>();
    // The two release points lie at the same height, mirrored to the left and right of the middle.
    spawner->LeftPosSpawn =
        Child(world, *spawnerObj, "LeftPosSpawn", {-c.spawnX, c.spawnY})->handle();
    spawner->RightPosSpawn =
        Child(world, *spawnerObj, "RightPosSpawn", {c.spawnX, c.spawnY})->handle();
    spawner->timeSpawn = c.timeSpawn;
    spawner->timeSpawnMin = c.timeSpawnMin;
    spawner->medusaLifetime = c.medusaLifetime;
    // Copies the config, because the one passed in may be a temporary, as in
    // RegisterUnfairFishing, and fish are made long after this function returns. The world is held
    // by reference and must outlive the spawner.
    spawner->fishTemplate = [&world, c](engine::Object& parent) {
        return BuildFish(world, parent, c);
    };
    spawner->medusaTemplate = [&world, c](engine::Object& parent) {
        return BuildMedusa(world, parent, c);
    };

    engine::Object* controllerObj = Child(world, root, "UnfairFishingGameController", {0, 0});
    auto* controller = controllerObj->AddComponent<UnfairFishingGameController>();
    // Handles instead of raw pointers, so the controller can notice when a player is gone.
    controller->RedPlayer = red->handleAs<UnfairFishingPlayer>();
    controller->BluePlayer = blue->handleAs<UnfairFishingPlayer>();
}

void RegisterUnfairFishing(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded each time the template is built, not at registration, so each new
        // game reads the record afresh.
        BuildUnfairFishing(w, root, UnfairFishingConfig::Load());
    });
}
