/*
 * Builds the whole bumper car board as objects under one root. The config is loaded at each
 * template build; when RefuseBoard reports a refusal the work stops there, otherwise sound,
 * camera, road, barrier spawners, cars and controller follow in that order. Water, crate, cars and
 * barriers carry tags, and barriers also a layer for the bot's rays. The blue car holds two
 * drivers, the finger's component and a bot, and the controller receives handles to both.
 */
#include "games/arcade/bumper-cars/register.h"

#include "games/arcade/bumper-cars/bumper_cars.h"
#include "games/arcade/bumper-cars/bumper_cars_config.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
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

constexpr const char* kTemplateName = "BumperCars";
constexpr int kSeeLayer = 8; // what the bot's rays look for: the barriers

// Cars lie above barriers, and roof and bumper use kCar + 1 so that the body cannot cover them.
enum Order { kWater = -100, kRoad = -90, kLine = -80, kBarrier = -10, kCar = 10 };

games::SoundTable Sounds(const BumperCarsConfig& c) {
    games::SoundTable table("BumperCars");
    table.Add("CrashCar", c.crashClip);
    table.Add("Barrier", c.barrierClip);
    table.Add("Water", c.waterClip);
    return table;
}

void BuildRoad(engine::World& world, engine::Object& root, const BumperCarsConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    const float w = c.roadHalfWidth;
    Sprite(world, root, "Water", {0, 0}, 2.0f * half + 2.0f, engine::Sprite2D::Rect(),
           c.waterColour, kWater);
    Sprite(world, root, "Road", {0, 0}, {2 * w, 2 * half.y + 2}, engine::Sprite2D::Rect(),
           c.roadColour, kRoad);
    for (int s : {-1, 1}) {
        // The water box starts at the road's edge and ends 4 units outside the view. With half.x
        // 5.4 and w 3 the depth is 6.4 and the centre 6.2, so it spans x 3 to 9.4.
        const float depth = half.x - w + 4.0f;
        engine::Object* water =
            Child(world, root, s < 0 ? "WaterLeft" : "WaterRight", {s * (w + depth / 2), 0.0f});
        water->setTag(bumper_cars::kWaterTag);
        auto* box = water->AddComponent<engine::BoxCollider2D>();
        // The extra 40 carries the water 20 units past the top and bottom of the view, so a car
        // beside the road but off screen still meets it.
        box->setSize({depth, 2 * half.y + 40});
        // A trigger reports the touch without holding the car back at the water's edge.
        box->setIsTrigger(true);
    }
    for (int i = 0; i < 8; ++i) {
        // Eight dashes stand 5 units apart, from y -20 up to y 15, each with its own moving
        // component.
        engine::Object* line = Child(world, root, "Line" + std::to_string(i),
                                     {0.0f, -20.0f + 5.0f * static_cast<float>(i)});
        line->AddComponent<TrafficJLinePath>()->moveSpeed = c.lineSpeed;
        Sprite(world, *line, "Dash", {0, 0}, {0.18f, 2.2f}, engine::Sprite2D::Rect(),
               glm::vec4(1, 1, 1, 0.6f), kLine);
    }
    // A size of zero or less on either axis leaves the crate out.
    if (c.boxSize.x > 0.0f && c.boxSize.y > 0.0f) {
        engine::Object* box = Child(world, root, "Box", c.boxAt);
        box->setTag(bumper_cars::kBoxTag);
        auto* col = box->AddComponent<engine::BoxCollider2D>();
        col->setSize(c.boxSize);
        col->setIsTrigger(true);
        Sprite(world, *box, "Crate", {0, 0}, c.boxSize, engine::Sprite2D::RoundedRect(0.1f),
               glm::vec4(0.6f, 0.42f, 0.22f, 1.0f), kBarrier);
    }
}

engine::Object* BuildCar(engine::World& world, engine::Object& root, bool red,
                         const BumperCarsConfig& c) {
    engine::Object* o =
        Child(world, root, red ? "CarRed" : "CarBlue", {0.0f, red ? -c.carY : c.carY});
    o->setTag(bumper_cars::kBumpTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The road is seen from above, so gravity is off; with rotation frozen, a bump moves a car
    // without turning it.
    rb->setGravityScale(0.0f);
    rb->setFreezeRotation(true);
    rb->setLinearDrag(c.carDrag);
    rb->setMass(c.carMass);
    o->AddComponent<engine::BoxCollider2D>()->setSize(c.carSize);
    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    const glm::vec2 s = c.carSize;
    Sprite(world, *o, "Body", {0, 0}, s, engine::Sprite2D::RoundedRect(0.3f), colour, kCar);
    Sprite(world, *o, "Roof", {0.0f, -0.1f * s.y}, s * glm::vec2(0.7f, 0.4f),
           engine::Sprite2D::RoundedRect(0.15f), Shade(colour, 1.35f), kCar + 1);
    Sprite(world, *o, "Bumper", {0.0f, 0.45f * s.y}, {s.x * 0.9f, 0.12f}, engine::Sprite2D::Rect(),
           glm::vec4(0.9f, 0.9f, 0.9f, 1.0f), kCar + 1);
    auto* car = o->AddComponent<TrafficJCar>();
    car->isRedPlayer = red;
    car->moveSpeed = c.moveSpeed;
    car->ForceImpact = c.forceImpact;
    car->scaleTime = c.scaleTime;
    car->minSize = c.minSize;
    return o;
}

} // namespace

void BuildBumperCars(engine::World& world, engine::Object& root, const BumperCarsConfig& c) {
    if (RefuseBoard(root, "BumperCars", c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.waterColour);
    BuildRoad(world, root, c);

    for (float x : c.spawners) {
        engine::Object* so = Child(world, root, "TJSpawnBarrier", {x, c.posYSpawn});
        auto* spawner = so->AddComponent<TJSpawnBarrier>();
        spawner->x = x;
        spawner->posYSpawn = c.posYSpawn;
        spawner->SpawnTimeMin = c.spawnTimeMin;
        spawner->SpawnTimeMax = c.spawnTimeMax;
        spawner->TimeDesTroy = c.timeDestroy;
        spawner->templates = static_cast<int>(c.barriers.size());
        // The config is captured by value because the loaded one is gone once the template has
        // been built, while spawners call this later. The world is held by reference and must
        // outlive the spawner.
        spawner->make = [&world, c](engine::Object& parent, int index, glm::vec2 at) {
            // The index is not checked here: it must stay in 0..templates - 1, and templates is
            // the number of widths in the list.
            const float width = c.barriers[static_cast<std::size_t>(index)];
            engine::Object* o = Child(world, parent, "Barrier", {0.0f, 0.0f});
            // The spawn point is a world position, so it is set after parenting, and the body gets
            // the same point below.
            o->transform().setPosition({at, 0.0f});
            o->setTag(bumper_cars::kBarrierTag);
            o->setLayer(kSeeLayer);
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            // A kinematic body keeps its downward velocity, so cars that hit a barrier cannot slow
            // it or push it aside.
            rb->setBodyType(engine::RigidbodyType2D::Kinematic);
            rb->setPosition(at);
            rb->setVelocity({0.0f, -c.barrierSpeed});
            o->AddComponent<engine::BoxCollider2D>()->setSize({width, 0.5f});
            Sprite(world, *o, "Block", {0, 0}, {width, 0.5f}, engine::Sprite2D::RoundedRect(0.1f),
                   c.barrierColour, kBarrier);
            return o;
        };
    }

    engine::Object* red = BuildCar(world, root, true, c);
    engine::Object* blue = BuildCar(world, root, false, c);
    // The bot shares the blue car with the finger's car component.
    auto* bot = blue->AddComponent<TrafficJamBot>();
    // Built from the same constant as the barriers' layer; changing only one of the two would
    // blind the bot.
    bot->Layer = engine::Layers::Mask(kSeeLayer);
    // The bot starts switched off, so a fresh board has only the finger's component enabled on
    // blue.
    bot->setEnabled(false);

    auto* controller = Child(world, root, "TJController")->AddComponent<TJController>();
    controller->redCar = red->GetComponent<TrafficJCar>()->handleAs<TrafficJCar>();
    controller->Player2Input = blue->GetComponent<TrafficJCar>()->handleAs<TrafficJCar>();
    controller->ComInput = bot->handleAs<TrafficJamBot>();
}

void RegisterBumperCars(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildBumperCars(w, root, BumperCarsConfig::Load());
    });
}
