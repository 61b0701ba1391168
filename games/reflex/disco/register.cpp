/*
 * Builds the whole disco scene from one DiscoConfig and registers it, with the two note templates,
 * in the world. Building the game template reloads the shared config and then lays out sound,
 * camera, floor, controller, clocks, sides and spawners. The controller is made early because the
 * clocks and blue's lanes are handed to it as they appear. Objects find each other through handles
 * set here, while the spawners know the notes by template name only. The side sign mirrors one
 * layout onto both halves.
 */
#include "games/reflex/disco/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/disco/disco.h"
#include "games/reflex/disco/disco_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <memory>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "Disco";
// These names are used twice, to register the note templates and to fill each spawner's Pools, so
// both places must go on using the same constants.
constexpr const char* kRedNote = "DiscoNoteRed";
constexpr const char* kBlueNote = "DiscoNoteBlue";
// Draw order, higher in front. Some parts sit one step beside a named value: a note's glow at
// kNote - 1, a zone's rim at kZone + 1, a dancer's head at kDancer + 1. Leave those steps free
// when adding a layer.
enum Order {
    kFloor = -100,
    kTile = -95,
    kLane = -90,
    kZone = -80,
    kDancer = -40,
    kNote = 0,
    kNoteShine = 1,
    kFruit = 20,
    kEffect = 25,
    kClock = 30
};

// The shape is a function, not a sprite, so the static table of fruits makes no sprite by itself;
// one is made when a wall is built.
struct Fruit {
    glm::vec2 size;
    engine::Sprite2D (*shape)();
    glm::vec4 colour;
};

// ---- set-up ------------------------------------------------------------------

void Templates(engine::World& world, std::shared_ptr<const DiscoConfig> look) {
    // Each template keeps its own share of the config and reads it when a note is built, not when
    // it is registered. Numbers loaded later therefore still reach the notes.
    for (bool red : {true, false})
        world.RegisterTemplate(red ? kRedNote : kBlueNote, [look, red](engine::World& w,
                                                                       engine::Object& o) {
            const DiscoConfig& c = *look;
            o.setName(red ? "RedNote" : "BlueNote");
            o.setTag("Pool");
            auto* rb = o.AddComponent<engine::Rigidbody2D>();
            // Without gravity or drag a note keeps the speed it is given all along its lane.
            rb->setGravityScale(0.0f);
            rb->setLinearDrag(0.0f);
            auto* circle = o.AddComponent<engine::CircleCollider2D>();
            circle->setRadius(c.noteRadius);
            // A trigger reports overlaps without pushing, so notes pass through each other and
            // reach the limit, which counts on a trigger event.
            circle->setIsTrigger(true);
            const glm::vec4 colour = red ? c.red : c.blue;
            // The glow is wider than the note: at radius 0.42 it spans about 1.34 against the
            // body's 0.84. It is only a picture, and the collider keeps the radius itself.
            Sprite(w, o, "Glow", {0, 0}, glm::vec2(3.2f * c.noteRadius), games::SoftCircle(0.5f),
                   games::Alpha(games::Lighten(colour, 0.3f), 0.5f), kNote - 1);
            games::Draw(
                o, games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.45f), colour),
                glm::vec2(2.0f * c.noteRadius), glm::vec4(1.0f), kNote);
            Sprite(w, o, "Shine", {-0.3f * c.noteRadius, 0.3f * c.noteRadius},
                   glm::vec2(0.6f * c.noteRadius), engine::Sprite2D::Circle(),
                   {1.0f, 1.0f, 1.0f, 0.7f}, kNoteShine);
            auto* note = o.AddComponent<DiscoPool>();
            note->isRedPlayer = red;
            note->speedPool = c.noteSpeed;
        });
}

// The one look shared by the catch effect and the fruit splats, which differ in colour and count
// alone. The system belongs to the object passed in, so callers keep a handle to it.
engine::ParticleSystem* Burst(engine::Object& o, glm::vec4 colour, int count) {
    games::BurstLook burst;
    burst.count = count;
    burst.colour = colour;
    burst.size = {0.1f, 0.26f};
    burst.radius = 0.5f;
    burst.shrink = true;
    burst.order = kEffect;
    return games::AddBurst(o, burst);
}

// The fruit a miss throws over a side: walls that each hold every fruit look.
DiscoPunish* FruitWalls(engine::World& world, engine::Object& root, bool top) {
    static const Fruit kFruits[] = {
        {{1.3f, 1.3f}, &engine::Sprite2D::Circle, {0.9f, 0.2f, 0.15f, 0.92f}},  // tomato
        {{1.9f, 0.7f}, &engine::Sprite2D::Circle, {1.0f, 0.88f, 0.25f, 0.92f}}, // banana
        {{1.5f, 1.5f},
         [] { return engine::Sprite2D::RegularPolygon(7); },
         {0.35f, 0.75f, 0.3f, 0.92f}},                                          // lettuce
        {{1.0f, 1.5f}, &engine::Sprite2D::Circle, {0.55f, 0.2f, 0.55f, 0.92f}}, // aubergine
    };
    const float s = games::SideSign(top);
    engine::Object* o = Child(world, root, top ? "PunishBlue" : "PunishRed");
    auto* punish = o->AddComponent<DiscoPunish>();
    const glm::vec2 places[] = {{-1.6f, 2.6f}, {1.5f, 3.6f}, {0.2f, 1.6f}};
    for (glm::vec2 p : places) {
        // Only the height is mirrored: the first wall stands at (-1.6, 2.6) on blue's side and at
        // (-1.6, -2.6) on red's.
        engine::Object* wall = Child(world, *o, "Wall", {p.x, s * p.y});
        int i = 0;
        // All the fruits lie on the same spot of the wall, as looks to choose from rather than a
        // pile.
        for (const Fruit& f : kFruits)
            Sprite(world, *wall, "Fruit" + std::to_string(i++), {0, 0}, f.size, f.shape(), f.colour,
                   kFruit);
        wall->SetActive(false);
        punish->Walls.push_back(wall->handle());
    }
    // The splat hangs beside the walls, not under one, so hiding a wall does not switch it off.
    punish->particle = Burst(*Child(world, *o, "Splat"), {1.0f, 0.6f, 0.3f, 1.0f}, 20)
                           ->handleAs<engine::ParticleSystem>();
    return punish;
}

// Two nested objects: the outer one holds the place and the facing, the inner one the figure and
// its DiscoDancer. Movement of the figure is thus relative to its seat. The inner object is
// returned, as the lanes need the one that carries the component.
engine::Object* Dancer(engine::World& world, engine::Object& root, const DiscoConfig& c, bool top) {
    const glm::vec4 colour = top ? c.blue : c.red;
    // Both signs flip together, which puts red's dancer at (3.35, -6.9) and blue's at (-3.35,
    // 6.9), the same corner as each player sees it from his own end.
    engine::Object* side = Child(world, root, top ? "DancerBlue" : "DancerRed",
                                 {-3.35f * games::SideSign(top), games::SideSign(top) * 6.9f});
    games::FacePlayer(*side, top);
    engine::Object* body = Child(world, *side, "Dancer");
    Sprite(world, *body, "Body", {0.0f, -0.1f}, {0.6f, 0.9f}, engine::Sprite2D::RoundedRect(0.25f),
           colour, kDancer);
    Sprite(world, *body, "Head", {0.0f, 0.55f}, glm::vec2(0.48f), engine::Sprite2D::Circle(),
           {1.0f, 0.85f, 0.7f, 1.0f}, kDancer + 1);
    for (float a : {-1.0f, 1.0f})
        Sprite(world, *body, "Arm", {a * 0.42f, 0.15f}, {0.16f, 0.6f},
               engine::Sprite2D::RoundedRect(0.07f), games::Lighten(colour, 0.3f), kDancer);
    body->AddComponent<DiscoDancer>();
    return body;
}

// One lane: its strip, zone marks and limit; the lane's press area is its column
// of the player's half.
template <class Lane>
Lane* MakeLane(engine::World& world, engine::Object& root, const DiscoConfig& c, bool top, float x,
               const std::string& name, DiscoPunish* punish, engine::Object* dancer,
               engine::ParticleSystem* fx, engine::Camera* camera) {
    const float s = games::SideSign(top);
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    engine::Object* o = Child(world, root, name, {x, s * c.zoneY});
    auto* lane = o->AddComponent<Lane>();
    lane->isRedPlayer = !top;
    lane->discoPunish = punish->template handleAs<DiscoPunish>();
    lane->dancer = dancer->handle();
    lane->particle = fx->template handleAs<engine::ParticleSystem>();
    lane->camera = camera->template handleAs<engine::Camera>();
    lane->zoneCentre = {x, s * c.zoneY};
    lane->zoneSize = {c.laneWidth, c.zoneHeight};
    // The press area is a full quarter of the field, wider than the drawn strip. Blue's lane at x
    // = -1.45 takes x from -half.x to 0 and y from 0 to half.y. Left and right go by world x for
    // both players, although blue looks from the other end.
    lane->pressMin = {x < 0.0f ? -half.x : 0.0f, top ? 0.0f : -half.y};
    lane->pressMax = {x < 0.0f ? 0.0f : half.x, top ? half.y : 0.0f};
    return lane;
}

void LaneLook(engine::World& world, engine::Object& root, const DiscoConfig& c, bool top, float x) {
    const float s = games::SideSign(top);
    const glm::vec4 colour = top ? c.blue : c.red;
    // The strip runs from the middle line to half a unit past the limit: 6.4 + 0.5 = 6.9 long, so
    // its centre lies 3.45 out.
    const float length = c.limitY + 0.5f;
    Sprite(world, root, "Strip", {x, s * length * 0.5f}, {c.laneWidth, length},
           engine::Sprite2D::RoundedRect(0.2f), c.lane, kLane);
    Sprite(world, root, "Zone", {x, s * c.zoneY}, {c.laneWidth, c.zoneHeight},
           engine::Sprite2D::RoundedRect(0.25f), games::Alpha(colour, 0.35f), kZone);
    Sprite(world, root, "ZoneRim", {x, s * c.zoneY}, {c.laneWidth, c.zoneHeight},
           engine::Sprite2D::Ring(0.06f), games::Lighten(colour, 0.3f), kZone + 1);
}

} // namespace

void BuildDisco(engine::World& world, engine::Object& root, const DiscoConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("Disco", {{"CollisionPool3", c.catchClip}}).ShellSounds());
    engine::Physics2D::Of(world);
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.floor);
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    // A disco floor of soft tiles.
    for (int row = -4; row < 4; ++row)
        for (int col = -2; col < 2; ++col)
            if ((row + col) % 2 == 0)
                Sprite(world, root, "Tile", {2.25f * (col + 0.5f), 2.0f * (row + 0.5f)},
                       {2.2f, 1.95f}, engine::Sprite2D::RoundedRect(0.2f),
                       games::Lighten(c.floor, 0.08f), kTile);
    // Made after the tiles yet drawn behind them, because the order value decides. The extra 0.4
    // lets the floor reach 0.2 past each edge of the field.
    Sprite(world, root, "Floor", {0, 0}, 2.0f * half + 0.4f, engine::Sprite2D::Rect(), c.floor,
           kFloor);

    auto* game = Child(world, root, "DiscoController")->AddComponent<Brimo::DiscoController>();
    // Both the full time and the running time are set, so the clock begins at the authored length
    // and not at the class default.
    game->MaxTimeOut = c.clockSeconds;
    game->timeOut = c.clockSeconds;
    // Red comes first, so TimeText holds red's clock at 0 and blue's at 1.
    for (bool top : {false, true}) {
        engine::Object* at = Child(world, root, top ? "ClockBlue" : "ClockRed",
                                   {games::SideSign(top) * -3.5f, games::SideSign(top) * 2.3f});
        games::FacePlayer(*at, top);
        auto* text = at->AddComponent<engine::WorldText>();
        text->fontSize = 3.6f;
        text->bold = true;
        text->sortingOrder = kClock;
        text->color = games::Lighten(top ? c.blue : c.red, 0.4f);
        game->TimeText.push_back(text->handleAs<engine::WorldText>());
    }

    // One burst serves every lane of both players, the bot's included.
    engine::Object* fxObj = Child(world, root, "CatchEffect");
    engine::ParticleSystem* fx = Burst(*fxObj, {1.0f, 0.95f, 0.6f, 1.0f}, 18);
    // Fruit walls and dancer are made once per side and shared by its lanes, so a miss in either
    // lane reaches the same ones.
    for (bool top : {false, true}) {
        DiscoPunish* punish = FruitWalls(world, root, top);
        engine::Object* dancer = Dancer(world, root, c, top);
        const float s = games::SideSign(top);
        for (float x : {-c.laneX, c.laneX}) {
            LaneLook(world, root, c, top, x);
            const std::string side = std::string(top ? "Blue" : "Red") + (x < 0 ? "Left" : "Right");
            DiscoPlayer* lane = MakeLane<DiscoPlayer>(world, root, c, top, x, "Lane" + side, punish,
                                                      dancer, fx, camera);
            engine::Object* limitObj = Child(world, root, "Limit" + side, {x, s * c.limitY});
            auto* box = limitObj->AddComponent<engine::BoxCollider2D>();
            // The box is 0.2 high around the limit line. With the defaults a note of radius 0.42
            // first touches it with its centre at 6.3 - 0.42 = 5.88, already beyond the zone's end
            // at 5.65.
            box->setSize({c.laneWidth, 0.2f});
            box->setIsTrigger(true);
            limitObj->AddComponent<DiscoLimit>()->discoPlayer = lane->handleAs<DiscoPlayer>();
            if (!top)
                continue;
            // Each blue column gets a person's lane and a bot lane over the same zone. The bot's
            // starts switched off so that the two do not play at once, and the controller holds
            // handles to both.
            DiscoBot* bot = MakeLane<DiscoBot>(world, root, c, top, x, "Bot" + side, punish, dancer,
                                               fx, camera);
            bot->object().SetActive(false);
            (x < 0 ? game->bluePlayerLeft : game->bluePlayerRight) = lane->handleAs<DiscoPlayer>();
            (x < 0 ? game->aIPlayerLeft : game->aIPlayerRight) = bot->handleAs<DiscoBot>();
        }
    }
    // One spawner stands on the middle line of each column and knows both note templates, so it
    // can feed red's lane and blue's. At speed 4.5 a note needs about 1.4 s to reach a limit 6.4
    // away; a noteSeconds shorter than that trip would remove notes before they count as missed.
    for (float x : {-c.laneX, c.laneX}) {
        auto* spawn = Child(world, root, "DiscoSpawn", {x, 0.0f})->AddComponent<DiscoSpawn>();
        spawn->Pools = {kRedNote, kBlueNote};
        spawn->SpawnTimeMin = c.spawnEvery.x;
        spawn->SpawnTimeMax = c.spawnEvery.y;
        spawn->TimeDesTroy = c.noteSeconds;
    }
}

void RegisterDisco(engine::World& world) {
    // One config object is shared by all three templates. A build overwrites its contents and
    // keeps the object, as the note templates hold this same pointer and would otherwise stay with
    // old numbers.
    auto look = std::make_shared<DiscoConfig>();
    Templates(world, look);
    world.RegisterTemplate(kTemplateName, [look](engine::World& w, engine::Object& root) {
        *look = DiscoConfig::Load();
        BuildDisco(w, root, *look);
    });
}
