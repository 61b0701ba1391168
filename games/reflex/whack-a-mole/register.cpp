/*
 * Builds the whack-a-mole scene from its config and registers that builder as a template.
 * BuildWhackAMole lays down sound, camera and lawn, then makes one mole and one touch box per
 * hole, and finally the bot and the game controller. The parts are joined by handles: the system
 * and the bot share the list of moles, the touch component on the field holds the boxes and the
 * camera, and the controller holds the system. This wiring fixes the order, since each object must
 * exist before another can refer to it.
 */
#include "games/reflex/whack-a-mole/register.h"

#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/whack-a-mole/whack_a_mole.h"
#include "games/reflex/whack-a-mole/whack_a_mole_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "WhackAMole";
// Gaps between the values leave room for more layers; the mound needs the highest one to cover the
// foot of the body.
enum Order { kLawn = -100, kStripe = -95, kHole = -50, kBody = 0, kFace = 1, kMound = 5 };

// ---- set-up ------------------------------------------------------------------

// A mole: its body rises from the hole's rim (the body's origin), so the pop
// scales it up from there; the mound in front hides its foot.
WAMBucaTalpa* Mole(engine::World& world, engine::Object& field, int index, glm::vec2 at,
                   const WhackAMoleConfig& c) {
    // All parts scale with this one size, so a mole keeps its proportions when the config changes
    // it.
    const float w = c.moleSize;
    engine::Object* o = Child(world, field, "BucaTalpa" + std::to_string(index), at);
    // Hole and mound hang on the mole's object rather than on the body, so they stay visible while
    // the body is inactive.
    Sprite(world, *o, "Hole", {0.0f, 0.0f}, {w * 1.35f, w * 0.55f}, engine::Sprite2D::Circle(),
           c.hole, kHole);
    engine::Object* body = Child(world, *o, "Body");
    // Centred at 0.6 w and 1.3 w high, the body reaches from -0.05 w to 1.25 w; the mound ends at
    // 0.02 w and so covers its lower edge.
    Sprite(world, *body, "Buca", {0.0f, w * 0.6f}, {w, w * 1.3f},
           engine::Sprite2D::RoundedRect(0.5f), c.fur, kBody);
    Sprite(world, *body, "Belly", {0.0f, w * 0.35f}, {w * 0.6f, w * 0.6f},
           engine::Sprite2D::Circle(), games::Lighten(c.fur, 0.35f), kFace);
    // Kept in a variable, unlike the other sprites, because the mole needs a handle to it below.
    engine::SpriteRenderer* bandana =
        Sprite(world, *body, "Bandana", {0.0f, w * 1.05f}, {w * 1.02f, w * 0.22f},
               engine::Sprite2D::RoundedRect(0.3f), glm::vec4(1.0f), kFace);
    for (float side : {-1.0f, 1.0f})
        Sprite(world, *body, "Eye", {side * w * 0.2f, w * 0.85f}, {w * 0.14f, w * 0.14f},
               engine::Sprite2D::Circle(), {0.08f, 0.05f, 0.04f, 1.0f}, kFace);
    Sprite(world, *body, "Nose", {0.0f, w * 0.72f}, {w * 0.2f, w * 0.14f},
           engine::Sprite2D::Circle(), {0.95f, 0.55f, 0.6f, 1.0f}, kFace);
    Sprite(world, *o, "Mound", {0.0f, -w * 0.18f}, {w * 1.55f, w * 0.4f},
           engine::Sprite2D::RoundedRect(0.5f), games::Shade(c.grass, 0.7f), kMound);
    // The mole starts down, with just its hole and mound showing.
    body->SetActive(false);

    auto* mole = o->AddComponent<WAMBucaTalpa>();
    mole->ID = index;
    mole->Body = body->handle();
    mole->BandanaSprite = bandana->handleAs<engine::SpriteRenderer>();
    mole->scoreAfter = c.scoreAfter;
    mole->popSpeed = c.popSpeed;
    return mole;
}

void BuildLawn(engine::World& world, engine::Object& root, const WhackAMoleConfig& c) {
    const glm::vec2 size = games::FieldSize(c.cameraSize);
    Sprite(world, root, "Lawn", {0.0f, 0.0f}, size, engine::Sprite2D::Rect(), c.grass, kLawn);
    constexpr int kStripes = 8;
    // Steps of two darken every other band. On a field 16 high the bands are 2 high, and the first
    // dark centres lie at -7 and -3.
    for (int i = 0; i < kStripes; i += 2)
        Sprite(world, root, "Stripe",
               {0.0f, -size.y / 2 + (static_cast<float>(i) + 0.5f) * size.y / kStripes},
               {size.x, size.y / kStripes}, engine::Sprite2D::Rect(), games::Shade(c.grass, 0.93f),
               kStripe);
}

} // namespace

void BuildWhackAMole(engine::World& world, engine::Object& root, const WhackAMoleConfig& c) {
    // Leaves before anything is added, so a refused config does not produce half a game.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    // The left-hand names are the sounds' keys and the clips come from the config, so a clip can
    // change without touching the code that plays it.
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("WhackAMole",
                          {
                              {"quick transitions (1)", c.showClip},
                              {"Puck_01", c.hitClip},
                              {"Puck_04", c.missClip},
                          })
            .ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.background);
    BuildLawn(world, root, c);

    engine::Object* systemObj = Child(world, root, "WAMSystem");
    auto* system = systemObj->AddComponent<Brimo::WAMSystem>();
    system->colorP1 = c.red;
    system->colorP2 = c.blue;
    engine::Object* field = Child(world, root, "Field");
    auto* touchable = field->AddComponent<WAMTriggerTouchable>();
    touchable->Camera = camera->handleAs<engine::Camera>();
    // The loop index becomes the mole's ID and its place in both lists, so ID, mole list and box
    // list agree as long as all are filled here in step.
    for (std::size_t i = 0; i < c.holes.size(); ++i) {
        WAMBucaTalpa* mole = Mole(world, *field, static_cast<int>(i), c.holes[i], c);
        system->WAMBucaTalpaArray.push_back(mole->handleAs<WAMBucaTalpa>());
        // The box sits at the height of the body's centre but is not a child of the body, so
        // neither the pop's scaling nor hiding the body affects it.
        engine::Object* boxObj =
            Child(world, mole->object(), "WAMTouch", {0.0f, c.moleSize * 0.6f});
        auto* box = boxObj->AddComponent<WAMTouch>();
        box->Mole = mole->handleAs<WAMBucaTalpa>();
        // The box stores half extents, so a touchBox of 2 by 3 becomes 1 by 1.5 around its centre.
        box->halfSize = c.touchBox * 0.5f;
        touchable->Boxes.push_back(box->handleAs<WAMTouch>());
    }

    engine::Object* botObj = Child(world, root, "WAMBot");
    auto* bot = botObj->AddComponent<WAMBot>();
    // Assigned after the loop, when the list holds a mole for every hole.
    bot->WAMBucaTalpaArray = system->WAMBucaTalpaArray;
    system->WAMBot = bot->handleAs<WAMBot>();
    // The bot is off at first; the system holds its handle.
    botObj->SetActive(false);

    auto* controller =
        Child(world, root, "WAMGameController")->AddComponent<Brimo::WAMGameController>();
    controller->System = system->handleAs<Brimo::WAMSystem>();
}

void RegisterWhackAMole(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded when the template is built, not when it is registered.
        BuildWhackAMole(w, root, WhackAMoleConfig::Load());
    });
}
