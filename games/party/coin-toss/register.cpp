/*
 * Assembles the coin toss under one root object: sounds, table, coin, canvas and the components
 * that play it. RegisterCoinToss stores a template that loads the config and calls BuildCoinToss.
 * That builds the coin first, then the labels, and finally links controller, panel and manager
 * through handles. From then on a tap reaches the controller, the coin reports its face, and the
 * panel shows the counts.
 */
#include "games/party/coin-toss/register.h"

#include "games/common/decider_tool.h"
#include "games/common/sound_table.h"
#include "games/common/table3d.h"
#include "games/common/tints.h"
#include "games/party/coin-toss/coin_in_game_panel.h"
#include "games/party/coin-toss/coin_manager.h"
#include "games/party/coin-toss/coin_roulette_controller.h"
#include "games/party/coin-toss/coin_toss_config.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics2d/layers.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/make.h"

#include <memory>

namespace {

// ---- types
constexpr const char* kTemplateName = "CoinToss";
const glm::vec4 kIconColour{0.30f, 0.33f, 0.52f, 1.0f};

// Shortens the wiring below. The pointer is dereferenced, so it must not be null; the template
// keyword is needed because handleAs depends on T.
template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

// Adds a flat disc 0.01 thick as a child of the coin, centred at local height y. It gets a mesh
// and a colour but no collider, so the coin's physical shape stays the single cylinder.
void Disc(engine::World& world, engine::Object& coin, const char* name, float radius, float y,
          glm::vec4 colour) {
    engine::Object* o = world.CreateObject(name, &coin);
    o->transform().setLocalPosition({0, y, 0});
    o->AddComponent<engine::MeshFilter>()->mesh =
        std::make_shared<const engine::gfx::Mesh>(engine::gfx::Mesh::Cylinder(radius, 0.01f, 32));
    o->AddComponent<engine::MeshRenderer>()->material.color = colour;
}

// ---- set-up
Coin_Manager* BuildCoin(engine::World& world, engine::Object& root, const CoinTossConfig& c,
                        float feltY) {
    const float half = c.coinThickness / 2;
    engine::Object* coin = world.CreateObject("Coin", &root);
    // The cylinder is centred on its origin, so lifting it by half its thickness rests it on the
    // felt. With the default 0.12 it starts 0.06 above feltY.
    coin->transform().setLocalPosition({0, feltY + half, 0});
    coin->AddComponent<engine::MeshFilter>()->mesh = std::make_shared<const engine::gfx::Mesh>(
        engine::gfx::Mesh::Cylinder(c.coinRadius, c.coinThickness, 32));
    coin->AddComponent<engine::MeshRenderer>()->material.color =
        games::Shade(c.faceColours[0], 0.75f);
    // Face 0 looks up along +y, face 1 down; each is a disc just off the coin.
    Disc(world, *coin, "Face0", c.coinRadius * 0.9f, half + 0.006f, c.faceColours[0]);
    // The marks sit higher than the face discs so that their surfaces don't flicker through each
    // other. At half = 0.06 the face spans 0.061 to 0.071 and the mark's top is at 0.077.
    Disc(world, *coin, "Face0Mark", c.coinRadius * 0.45f, half + 0.012f,
         games::Shade(c.faceColours[0], 0.8f));
    Disc(world, *coin, "Face1", c.coinRadius * 0.9f, -half - 0.006f, c.faceColours[1]);
    Disc(world, *coin, "Face1Mark", c.coinRadius * 0.45f, -half - 0.012f,
         games::Shade(c.faceColours[1], 0.8f));

    auto* rb = coin->AddComponent<engine::Rigidbody>();
    rb->setMass(c.coinMass);
    // At the default speed of 8 the coin travels its own thickness of 0.12 in 0.015 s, so contacts
    // tested only at discrete steps could miss the felt.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* shape = coin->AddComponent<engine::CylinderCollider>();
    shape->setRadius(c.coinRadius);
    shape->setHeight(c.coinThickness);
    // Axis 1 is y, the axis along which the mesh's two faces look; another axis would turn the
    // collider away from the visible coin.
    shape->setDirection(1);
    engine::PhysicMaterial m;
    m.bounciness = 0.25f;
    shape->setSharedMaterial(m);
    auto* sound = coin->AddComponent<engine::AudioSource>();
    sound->setClip(engine::LoadClip("coin"));

    auto* manager = coin->AddComponent<Coin_Manager>();
    manager->rb = H(rb);
    manager->coinSound = H(sound);
    // FaceUp compares the heights of these two children. As built, Marker1 is higher and face 0 is
    // read; after a half turn Marker2 is higher and face 1 is read. Swapping them would swap the
    // counts.
    engine::Object* m1 = world.CreateObject("Marker1", coin);
    m1->transform().setLocalPosition({0, half, 0});
    engine::Object* m2 = world.CreateObject("Marker2", coin);
    m2->transform().setLocalPosition({0, -half, 0});
    manager->marker1 = m1->handle();
    manager->marker2 = m2->handle();
    return manager;
}

games::SoundTable Sounds() {
    // The key must match the name ThrowCoin plays. The landing sound doesn't pass through this
    // table: it is the clip on the coin's own AudioSource.
    return games::SoundTable("CoinToss", {{"CoinFlip", "swoosh"}});
}

} // namespace

void BuildCoinToss(engine::World& world, engine::Object& root, const CoinTossConfig& c) {
    root.AddComponent<QuovSoundManagement>(Sounds().QuovSounds());
    games::TableLook look;
    look.felt = c.felt;
    look.background = c.background;
    games::BuildTable3D(world, root, look);
    Coin_Manager* manager = BuildCoin(world, root, c, look.feltY);

    auto* canvas = engine::ui::MakeCanvas(world, "CoinTossCanvas", 10, &root);
    games::ToolLabel(*canvas, "Title", "COIN TOSS", {0, 820}, 72);
    games::ToolLabel(*canvas, "Hint", "Tap the table to toss", {0, -640}, 44, {0.8f, 0.83f, 1, 1});
    games::ToolLabel(*canvas, "Face0Name", c.faceNames[0], {-250, -720}, 48, c.faceColours[0]);
    games::ToolLabel(*canvas, "Face1Name", c.faceNames[1], {250, -720}, 48, c.faceColours[1]);
    // The counts share their x with the face names above them, so face 0 reads down the left
    // column and face 1 down the right.
    auto* t0 = games::ToolLabel(*canvas, "txt_PointFace0", "0", {-250, -810}, 90);
    auto* t1 = games::ToolLabel(*canvas, "txt_PointFace1", "0", {250, -810}, 90);
    auto* help =
        games::ToolButton(*canvas, "btn_Tutorial", "?", {-430, 850}, {130, 130}, kIconColour, 64);
    const games::ToolTutorial tutorial = games::MakeToolTutorial(
        *canvas, "TutorialPanel", "COIN TOSS",
        "Tap the table to toss the coin.\nWhen it lies still, the face\non top is counted.");

    auto* controller = root.AddComponent<Coin_RouletteController>();
    auto* panel = canvas->object().AddComponent<Coin_InGamePanel>();
    panel->btn_Tutorial = H(help);
    panel->txt_PointFace0 = H(t0);
    panel->txt_PointFace1 = H(t1);
    panel->controller = H(controller);
    // The controller's Start subscribes through coinManager and writes the first counts through
    // inGamePanel, skipping either one when it is empty, so both handles must be set before Start
    // runs.
    controller->coinManager = H(manager);
    // The same body the manager watches: the throw and the rest test must act on one coin.
    controller->coin = manager->rb;
    controller->coinSpawnPoint = c.spawnPoint;
    controller->coinTargetPoint = c.targetPoint;
    controller->coinSpeed = c.coinSpeed;
    controller->maxSpin = c.maxSpin;
    controller->throwTimeout = c.throwTimeout;
    // OverlapSphere is given a layer mask, so the layer is converted here and not passed as an
    // index.
    controller->groundLayer = engine::Layers::Mask(games::kGroundLayer);
    controller->inGamePanel = H(panel);
    controller->tutorialPanel = tutorial.root->handle();
}

void RegisterCoinToss(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The record is loaded inside the lambda, at each build and not once at registration.
        BuildCoinToss(w, root, CoinTossConfig::Load());
    });
}
