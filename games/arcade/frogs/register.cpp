/*
 * Assembles the frogs scene from a config: sounds and camera, pond, the two frogs with their tap
 * areas, the bot, the insect spawner and last the controller. Tags, a layer and handles set here
 * are what the game code relies on to find pads, frogs and insects at run time. The controller
 * comes last because it takes handles to the frogs and the bot. The spawner and the popups get
 * their builders as callbacks, which keeps shapes and colours out of the game code.
 */
#include "games/arcade/frogs/register.h"

#include "games/arcade/frogs/frogs_config.h"
#include "games/arcade/frogs/frogs_game.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/make.h"

#include <cmath>
#include <string>

namespace {

using games::Child;
using games::Shade;
using games::Sprite;

constexpr const char* kTemplateName = "Frogs";
// Pads are put on this layer and the frogs' rays are masked to it, so a ray can't stop at a frog
// or an insect.
constexpr int kPadLayer = 8;

// Drawing order from back to front; popups go 5 above the insects.
enum Order { kWater = -100, kPadShadow = -60, kPad = -50, kFrog = 0, kEyes = 1, kInsect = 10 };

// A round pad with a notch, so its turning shows.
engine::Sprite2D PadShape() {
    // The centre comes first and the rim follows, so the outline closes through the middle and
    // cuts a wedge. The arc covers 5.66 of 6.28 radians from 1.9 on, leaving a notch of about
    // 0.62, or 36 degrees, at the top.
    std::vector<glm::vec2> pts{{0.5f, 0.5f}};
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        const float a = 1.9f + 5.66f * static_cast<float>(i) / n;
        pts.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return engine::Sprite2D::Polygon(pts);
}

std::vector<engine::Handle<MeshLayer>> BuildPond(engine::World& world, engine::Object& root,
                                                 const FrogsConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    engine::Object* pond = Child(world, root, "Pond");
    // The water is 2 units larger than the field in both directions, so it reaches 1 unit past
    // each edge.
    Sprite(world, *pond, "Water", {0, 0}, {2 * half.x + 2, 2 * half.y + 2},
           engine::Sprite2D::Rect(), c.waterColour, kWater);
    std::vector<engine::Handle<MeshLayer>> pads;
    for (std::size_t i = 0; i < c.pads.size(); ++i) {
        const float d = 2 * c.padRadius;
        // A sibling of the pad, not its child. MeshLayer turns both about their own centres, so
        // the shadow's offset keeps pointing the same way; as a child it would circle with the
        // pad.
        engine::Object* shadow = Child(world, *pond, "PadShadow" + std::to_string(i),
                                       c.pads[i] + glm::vec2(0.12f, -0.16f));
        Sprite(world, *shadow, "Shape", {0, 0}, {d, d}, PadShape(), glm::vec4(0, 0, 0, 0.25f),
               kPadShadow);
        engine::Object* pad = Child(world, *pond, "Pad" + std::to_string(i), c.pads[i]);
        // The tag triggers the leaving sound in OnTriggerExit2D and the layer lets PadAhead find
        // the pad.
        pad->setTag(MeshLayer::kTag);
        pad->setLayer(kPadLayer);
        auto* col = pad->AddComponent<engine::CircleCollider2D>();
        col->setRadius(c.padRadius);
        // A trigger, so frogs can sit on the pad and cross it without being pushed.
        col->setIsTrigger(true);
        Sprite(world, *pad, "Leaf", {0, 0}, {d, d}, PadShape(), c.padColour, kPad);
        Sprite(world, *pad, "Vein", {0.0f, 0.0f}, {0.06f, d * 0.8f}, engine::Sprite2D::Rect(),
               Shade(c.padColour, 0.75f), kPad);
        auto* m = pad->AddComponent<MeshLayer>();
        m->shadow = shadow->handle();
        pads.push_back(m->handleAs<MeshLayer>());
    }
    return pads;
}

RanaFrogs* BuildFrog(engine::World& world, engine::Object& root, const FrogsConfig& c, bool top,
                     engine::Object& canvas) {
    // The top frog is turned by 180 degrees, so the two face each other. Both indices were checked
    // against the pad list when the config was read.
    const int start = top ? c.blueStart : c.redStart;
    engine::Object* o = Child(world, root, top ? "FrogBlue" : "FrogRed",
                              c.pads[static_cast<std::size_t>(start)], top ? 180.0f : 0.0f);
    o->setTag(RanaFrogs::kTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The frog is placed by script and turned by its pad, so gravity and physical rotation are
    // kept out of it. The body still carries the velocity of a knock.
    rb->setGravityScale(0.0f);
    rb->setFreezeRotation(true);
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->setRadius(c.frogRadius);
    col->setIsTrigger(true);
    const glm::vec4 skin = top ? c.blueFrog : c.redFrog;
    const float r = c.frogRadius;
    for (int s : {-1, 1}) {
        // The parts are sized and placed in multiples of the radius, so the drawing scales with
        // frogRadius.
        Sprite(world, *o, s < 0 ? "LegLeft" : "LegRight", {s * r * 0.9f, -r * 0.5f},
               {r * 0.8f, r * 1.3f}, engine::Sprite2D::Circle(), Shade(skin, 0.75f), kFrog);
        Sprite(world, *o, s < 0 ? "EyeLeft" : "EyeRight", {s * r * 0.45f, r * 0.7f},
               {r * 0.55f, r * 0.55f}, engine::Sprite2D::Circle(), glm::vec4(1.0f), kEyes);
        Sprite(world, *o, s < 0 ? "PupilLeft" : "PupilRight", {s * r * 0.45f, r * 0.8f},
               {r * 0.25f, r * 0.25f}, engine::Sprite2D::Circle(), glm::vec4(0, 0, 0, 1), kEyes);
    }
    Sprite(world, *o, "Body", {0, 0}, {2 * r, 2.2f * r}, engine::Sprite2D::Circle(), skin, kFrog);
    // Sink finds this burst through GetComponentInChildren and plays it as the frog goes under.
    engine::Object* splash = Child(world, *o, "Splash");
    games::AddBurst(*splash, {.duration = 0.4f,
                              .speed = {2.0f, 4.0f},
                              .size = {0.12f, 0.26f},
                              .colour = glm::vec4(0.85f, 0.95f, 1.0f, 0.9f),
                              .count = 24,
                              .radius = 0.3f,
                              .shrink = true,
                              .order = kInsect});
    // Placed past the rim of the pad under the frog: 1.15 + 0.15 = 1.30 from the centre with the
    // default radius. Any closer than the radius and the ray would start inside that pad.
    engine::Object* nose = Child(world, *o, "StartRayTrans", {0.0f, c.padRadius + 0.15f});
    auto* frog = o->AddComponent<RanaFrogs>();
    frog->isTopPlayer = top;
    frog->layerMask = engine::Layers::Mask(kPadLayer);
    frog->StartRayTrans = nose->handle();
    // The tap callback holds a handle, so a tap after the frog is gone does nothing.
    engine::Handle<RanaFrogs> h = frog->handleAs<RanaFrogs>();
    engine::Object* control = games::HalfPressArea(canvas, top, top ? "TapBlue" : "TapRed", [h] {
        if (RanaFrogs* f = h.get())
            f->FrogsInput();
    });
    // Kept so that Sink can switch the area off while the frog is in the water.
    if (control)
        frog->Control = control->handle();
    return frog;
}

engine::Object* MakeInsect(engine::World& world, engine::Object& parent, frogs::Insect kind,
                           const FrogsConfig& c) {
    const bool fly = kind == frogs::Insect::Fly;
    engine::Object* o = Child(world, parent, fly ? "Mosca" : "Libellula");
    // The tag is what a frog reads to tell a fly from a dragonfly when it settles the award, so it
    // has to match the kind drawn here.
    o->setTag(fly ? LibeMosa::kFlyTag : LibeMosa::kDragonflyTag);
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->setRadius(c.insectRadius);
    col->setIsTrigger(true);
    o->AddComponent<LibeMosa>();
    // Scales the drawing alone; the collider keeps insectRadius, so a fly is as easy to catch as a
    // dragonfly.
    const float s = fly ? 0.6f : 1.0f;
    Sprite(world, *o, "Body", {0, 0}, {0.28f * s, 0.9f * s}, engine::Sprite2D::RoundedRect(0.1f),
           fly ? glm::vec4(0.15f, 0.15f, 0.15f, 1) : glm::vec4(0.2f, 0.75f, 0.85f, 1), kInsect);
    for (int side : {-1, 1})
        Sprite(world, *o, side < 0 ? "WingLeft" : "WingRight", {side * 0.3f * s, 0.1f * s},
               {0.5f * s, 0.3f * s}, engine::Sprite2D::Circle(), glm::vec4(1, 1, 1, 0.7f), kInsect);
    return o;
}

engine::Object* MakePopup(engine::World& world, glm::vec2 at, int award, bool p1,
                          const FrogsConfig& c) {
    // Created directly in the world rather than under the root. The controller destroys it once
    // its flight ends.
    engine::Object* o = world.CreateObject("Point");
    o->transform().setPosition({at, 0.0f});
    auto* text = o->AddComponent<engine::WorldText>();
    text->text = "+" + std::to_string(award);
    text->fontSize = 1.0f;
    text->characterSize = 1.0f;
    text->bold = true;
    text->color = p1 ? c.redColour : c.blueColour;
    text->sortingOrder = kInsect + 5;
    // Turned round so that the player at the top can read it.
    if (!p1)
        o->transform().setLocalEulerAngles({0, 0, 180});
    return o;
}

} // namespace

void BuildFrogs(engine::World& world, engine::Object& root, const FrogsConfig& c) {
    games::SoundTable sounds("Frogs");
    // The names on the left are the ones the game code passes to Sound and must match them.
    sounds.Add("Rana", "hit_soft");
    sounds.Add("Libellula", "swoosh");
    sounds.Add("Water", "splash");
    root.AddComponent<Brimo::AudioInGame>(sounds.ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.waterColour);

    std::vector<engine::Handle<MeshLayer>> pads = BuildPond(world, root, c);
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "FrogsCanvas", 0, &root);
    RanaFrogs* red = BuildFrog(world, root, c, false, canvas->object());
    RanaFrogs* blue = BuildFrog(world, root, c, true, canvas->object());
    // Both frogs get the full pad list, from which ReturnToStart picks a place for whoever sits on
    // the start.
    red->meshLayers = blue->meshLayers = pads;
    auto* com = blue->object().AddComponent<FrogsCom>();
    com->frog = blue->handleAs<RanaFrogs>();
    // Off until the controller's Start knows the mode; it is switched on only for a match against
    // the bot.
    com->setEnabled(false);

    engine::Object* spawnerObj = Child(world, root, "LibellulaRandom");
    auto* spawner = spawnerObj->AddComponent<LibellulaRandom>();
    spawner->targetLibellula = c.insects;
    spawner->spawnTarget = c.spawnTargets;
    spawner->cooldown = c.cooldown;
    // The config is captured by value, since the callback runs long after the reference passed in
    // here may have ended. The popup builder below does the same.
    spawner->make = [c](engine::World& w, engine::Object& p, frogs::Insect k) {
        return MakeInsect(w, p, k, c);
    };

    engine::Object* o = Child(world, root, "FrogsController");
    auto* controller = o->AddComponent<Brimo::FrogsController>();
    controller->FrogsRed = red->handleAs<RanaFrogs>();
    controller->FrogsBlue = blue->handleAs<RanaFrogs>();
    controller->frogsCom = com->handleAs<FrogsCom>();
    // Popups fly to the left edge at mid-height, 0.6 inside the field, whichever side scored.
    controller->PointEndPos = {-games::FieldHalf(c.cameraSize).x + 0.6f, 0.0f};
    controller->Point = [c](engine::World& w, glm::vec2 at, int award, bool p1) {
        return MakePopup(w, at, award, p1, c);
    };
}

void RegisterFrogs(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The record is loaded when the template is built, not when it is registered, so each
        // build reads it anew.
        BuildFrogs(w, root, FrogsConfig::Load());
    });
}
