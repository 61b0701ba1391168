/*
 * Builds the spinning bottle scene from a config: camera, table with seat marks, bottle, then the
 * canvas and its controller. The bottle's sprites are children of one object that also holds the
 * physics body, so a torque on that body turns the whole picture. The spin component and the
 * controller reach the objects they work on through handles set here, which is why those objects
 * are made first. Registering stores a builder under the template name, and the config is loaded
 * each time that builder runs.
 */
#include "games/party/spinning-bottle/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/decider_tool.h"
#include "games/common/tints.h"
#include "games/party/spinning-bottle/sb_spin_bottle.h"
#include "games/party/spinning-bottle/sb_spin_bottle_controller.h"
#include "games/party/spinning-bottle/spinning_bottle_config.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// ---- types
constexpr const char* kTemplateName = "SpinningBottle";
constexpr float kCameraSize = 9.6f;
// Draw orders from back to front. The gaps leave room for the table's shadow at -11 and its rim at
// -9, both still behind the seats at -5.
enum Order { kTable = -10, kSeat = -5, kShadow = 0, kGlass = 1, kShine = 2, kCap = 3 };
const glm::vec4 kIconColour{0.30f, 0.33f, 0.52f, 1.0f};

using engine::Sprite2D;
using games::Sprite;

// Makes a typed handle from a component just created; c is dereferenced, so it must not be null.
template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

// ---- set-up
void BuildTable(engine::World& world, engine::Object& root, const SpinningBottleConfig& c) {
    // Sprite sizes are full widths, so a radius of 4.3 gives a table 8.6 across and a shadow of
    // 9.2.
    const float r = c.tableRadius;
    Sprite(world, root, "TableShadow", {0.1f, -0.25f}, glm::vec2(2 * r + 0.6f), Sprite2D::Circle(),
           {0, 0, 0, 0.35f}, kTable - 1);
    Sprite(world, root, "Table", {0, 0}, glm::vec2(2 * r), Sprite2D::Circle(), c.table, kTable);
    Sprite(world, root, "TableRim", {0, 0}, glm::vec2(2 * r), Sprite2D::Ring(0.25f),
           games::Shade(c.table, 0.7f), kTable + 1);
    for (int i = 0; i < c.seats; ++i) {
        // Seat 0 sits at the top and the rest follow clockwise, since x takes the sine and y the
        // cosine: with eight seats, seat 2 has a = pi/2 and lies straight to the right. With no
        // seats the loop doesn't run, so the division by c.seats is never reached.
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(c.seats);
        Sprite(world, root, "Seat" + std::to_string(i),
               {(r + 0.55f) * std::sin(a), (r + 0.55f) * std::cos(a)}, glm::vec2(0.45f),
               Sprite2D::Circle(), {1, 1, 1, 0.55f}, kSeat);
    }
}

SB_SpinBottle* BuildBottle(engine::World& world, engine::Object& root,
                           const SpinningBottleConfig& c) {
    // The parts are placed around the object's origin, which is the pivot, with neck and cap along
    // +y. At zero rotation the bottle therefore points at seat 0.
    engine::Object* bottle = world.CreateObject("Bottle", &root);
    const glm::vec4 dark = games::Shade(c.glass, 0.65f);
    Sprite(world, *bottle, "Shadow", {0.12f, -0.18f}, {1.05f, 2.3f}, Sprite2D::RoundedRect(0.45f),
           {0, 0, 0, 0.35f}, kShadow);
    Sprite(world, *bottle, "Body", {0, -0.45f}, {1.0f, 2.2f}, Sprite2D::RoundedRect(0.45f), c.glass,
           kGlass);
    Sprite(world, *bottle, "Shoulder", {0, 0.7f}, {0.7f, 0.5f}, Sprite2D::RoundedRect(0.3f),
           c.glass, kGlass);
    Sprite(world, *bottle, "Neck", {0, 1.2f}, {0.36f, 1.1f}, Sprite2D::RoundedRect(0.15f), dark,
           kGlass);
    Sprite(world, *bottle, "Cap", {0, 1.78f}, {0.44f, 0.22f}, Sprite2D::RoundedRect(0.08f),
           {0.95f, 0.80f, 0.30f, 1}, kCap);
    Sprite(world, *bottle, "Shine", {-0.25f, -0.4f}, {0.16f, 1.6f}, Sprite2D::RoundedRect(0.08f),
           {1, 1, 1, 0.35f}, kShine);

    auto* body = bottle->AddComponent<engine::Rigidbody2D>();
    // Without gravity and with its position frozen, the body can only turn in place.
    body->setGravityScale(0.0f);
    body->setConstraints(engine::RigidbodyConstraints2D::FreezePosition);
    body->setMass(c.mass);
    body->setAngularDrag(c.angularDrag);
    bottle->AddComponent<engine::BoxCollider2D>()->setSize(c.bodySize);
    auto* sound = bottle->AddComponent<engine::AudioSource>();
    sound->setClip(engine::LoadClip("spin_tick"));

    auto* spin = bottle->AddComponent<SB_SpinBottle>();
    // SpinBottle does nothing without rb, and a missing audioSource only leaves the spin silent.
    spin->rb = H(body);
    spin->audioSource = H(sound);
    return spin;
}

} // namespace

void BuildSpinningBottle(engine::World& world, engine::Object& root,
                         const SpinningBottleConfig& c) {
    games::AddMainCamera(world, root, kCameraSize, c.background);
    BuildTable(world, root, c);
    BuildBottle(world, root, c);

    auto* canvas = engine::ui::MakeCanvas(world, "SpinningBottleCanvas", 10, &root);
    games::ToolLabel(*canvas, "Title", "SPIN THE BOTTLE", {0, 700}, 76);
    games::ToolLabel(*canvas, "Hint", "Tap to spin", {0, -720}, 48, {0.8f, 0.83f, 1, 1});
    auto* back =
        games::ToolButton(*canvas, "BackButton", "<", {-430, 850}, {130, 130}, kIconColour, 64);
    auto* help =
        games::ToolButton(*canvas, "TutorialButton", "?", {430, 850}, {130, 130}, kIconColour, 64);
    games::MarkLeaving(back);
    const games::ToolTutorial tutorial =
        games::MakeToolTutorial(*canvas, "TutorialPanel", "SPIN THE BOTTLE",
                                "Put the phone in the middle.\nTap to spin the bottle.\nIt "
                                "points at the one it picks.");

    // Added last because its handles come from the buttons and panel above. Its Start hooks up the
    // clicks through them, and a handle left empty is skipped there.
    auto* controller = root.AddComponent<SB_SpinBottleController>();
    controller->tutorialPanel = tutorial.root->handle();
    controller->tutorialButton = H(help);
    controller->backButton = H(back);
}

void RegisterSpinningBottle(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildSpinningBottle(w, root, SpinningBottleConfig::Load());
    });
}
