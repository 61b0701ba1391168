/*
 * Registers a template that builds a whole thief and guard match under one root object. Sounds and
 * camera come first, then the yard, the two players with their sticks, the item manager, the timer
 * text and the controller. Parts are joined by handles, so the order matters: the sticks need the
 * camera, and the controller comes last because it refers to both players, the blue stick and the
 * text. Sizes, positions and most colours come from the config, while play itself is left to the
 * attached components.
 */
#include "games/arcade/thief-and-guard/register.h"

#include "games/arcade/paint-the-floor/floating_joystick.h"
#include "games/arcade/thief-and-guard/thief_guard_config.h"
#include "games/arcade/thief-and-guard/thief_guard_game.h"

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
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <string>

namespace {

using games::Child;
using games::Shade;
using games::Sprite;

constexpr const char* kTemplateName = "ThiefAndGuard";

// The gaps leave room for small offsets: a player's parts use 8 to 12, which stays above the items
// at 0 and 1 and below the text at 20.
enum Order { kFloor = -100, kLight = -50, kItem = 0, kPlayer = 10, kText = 20, kStick = 40 };

// A wall is only a collider and has no sprite, so it cannot be seen.
void Wall(engine::World& world, engine::Object& parent, glm::vec2 at, glm::vec2 size) {
    engine::Object* o = Child(world, parent, "Wall", at);
    o->AddComponent<engine::BoxCollider2D>()->setSize(size);
}

void BuildYard(engine::World& world, engine::Object& root, const ThiefGuardConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    engine::Object* yard = Child(world, root, "Yard");
    // The floor reaches one unit past the field on each side, under the walls.
    Sprite(world, *yard, "Floor", {0, 0}, {2 * half.x + 2, 2 * half.y + 2},
           engine::Sprite2D::Rect(), c.floorColour, kFloor);
    // Each wall is one unit thick and centred half a unit outside the field, so its inner face
    // lies on the edge: with a half-width of 5 it spans -6 to -5. The two extra units of length
    // close the corners.
    Wall(world, *yard, {-half.x - 0.5f, 0}, {1.0f, 2 * half.y + 2});
    Wall(world, *yard, {half.x + 0.5f, 0}, {1.0f, 2 * half.y + 2});
    Wall(world, *yard, {0, -half.y - 0.5f}, {2 * half.x + 2, 1.0f});
    Wall(world, *yard, {0, half.y + 0.5f}, {2 * half.x + 2, 1.0f});
    for (std::size_t i = 0; i < c.lights.size(); ++i) {
        engine::Object* l = Child(world, *yard, "Light" + std::to_string(i), c.lights[i]);
        auto* col = l->AddComponent<engine::CircleCollider2D>();
        col->setRadius(c.lightRadius);
        // As a trigger the light reports overlaps without stopping anyone who walks into it.
        col->setIsTrigger(true);
        l->AddComponent<GATLigtick>();
        // The glow's diameter is twice the collider's radius, so what is drawn matches the area
        // that reacts.
        Sprite(world, *l, "Glow", {0, 0}, glm::vec2(2 * c.lightRadius), engine::Sprite2D::Circle(),
               c.lightColour, kLight);
    }
}

engine::Object* Character(engine::World& world, engine::Object& player, const char* name,
                          glm::vec4 colour, float r, bool thief) {
    engine::Object* m = Child(world, player, name);
    Sprite(world, *m, "Body", {0, 0}, glm::vec2(2 * r), engine::Sprite2D::Circle(), colour,
           kPlayer);
    // A nose shows where the model faces; the thief carries a sack, the guard a cap.
    Sprite(world, *m, "Nose", {0, r * 0.8f}, glm::vec2(r * 0.5f), engine::Sprite2D::Circle(),
           Shade(colour, 1.6f), kPlayer + 1);
    // The sack hangs at the back, opposite the nose, while the cap sits in the middle. Both are
    // drawn above body and nose.
    Sprite(world, *m, thief ? "Sack" : "Cap", {0, thief ? -r * 0.9f : 0.0f},
           glm::vec2(r * (thief ? 0.9f : 1.1f)), engine::Sprite2D::Circle(),
           thief ? glm::vec4(0.6f, 0.45f, 0.25f, 1) : Shade(colour, 0.5f), kPlayer + 2);
    return m;
}

GATPlayer* BuildPlayer(engine::World& world, engine::Object& root, const ThiefGuardConfig& c,
                       bool red) {
    const glm::vec2 at = red ? c.redStart : c.blueStart;
    engine::Object* o = Child(world, root, red ? "RedPlayer" : "BluePlayer", at);
    o->setTag(GATPlayer::kTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The yard is seen from above, so gravity must not pull players towards the bottom of the
    // screen.
    rb->setGravityScale(0.0f);
    // Collisions would otherwise spin the body, and the figures drawn on it.
    rb->setFreezeRotation(true);
    o->AddComponent<engine::CircleCollider2D>()->setRadius(c.playerRadius);
    const glm::vec4 side =
        red ? glm::vec4(0.9f, 0.25f, 0.25f, 1) : glm::vec4(0.25f, 0.45f, 0.95f, 1);
    // A ring 2.5 radii wide under a body 2 radii wide leaves a rim of a quarter radius. It shows
    // the side's colour, which does not depend on the role.
    Sprite(world, *o, "Ring", {0, 0}, glm::vec2(2.5f * c.playerRadius), engine::Sprite2D::Circle(),
           side, kPlayer - 1);
    auto* p = o->AddComponent<GATPlayer>();
    p->isPlayerRed = red;
    // Comparing the two flags gives exactly one thief: if red starts as thief, red yields true and
    // blue false; if not, the results swap.
    p->isThief = red == c.redStartsThief;
    p->initPos = at;
    // Blue starts turned half a circle from red.
    p->initRotate = red ? 0.0f : 180.0f;
    // Each player carries both figures, whichever role it starts with.
    p->thieftCharacter =
        Character(world, *o, "Thief", c.thiefColour, c.playerRadius, true)->handle();
    p->guardCharacter =
        Character(world, *o, "Guard", c.guardColour, c.playerRadius, false)->handle();
    engine::Object* scare = Child(world, *o, "Scare");
    Sprite(world, *scare, "Mark", {0, 0}, glm::vec2(3.0f * c.playerRadius),
           engine::Sprite2D::Circle(), glm::vec4(1, 1, 0.6f, 0.4f), kPlayer - 2);
    // The mark starts hidden; the player keeps a handle to it so that it can be shown later.
    scare->SetActive(false);
    p->scareEffect = scare->handle();
    p->points = c.waypoints;
    return p;
}

engine::Object* MakeItem(engine::Object& parent, bool dollar, const ThiefGuardConfig& c) {
    // The world is taken from the parent, so the item manager's callback needs to pass only the
    // parent and the kind of item.
    engine::World& world = parent.world();
    engine::Object* o = Child(world, parent, dollar ? "Dollar" : "Coin");
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->setRadius(c.itemRadius);
    // Items are triggers too, so touching one does not block a player's path.
    col->setIsTrigger(true);
    auto* item = o->AddComponent<GATItem>();
    item->isDolar = dollar;
    const float d = 2 * c.itemRadius;
    if (dollar)
        Sprite(world, *o, "Note", {0, 0}, {d * 1.6f, d}, engine::Sprite2D::Rect(), c.dollarColour,
               kItem);
    else
        Sprite(world, *o, "Face", {0, 0}, {d, d}, engine::Sprite2D::Circle(), c.coinColour, kItem);
    Sprite(world, *o, "Mark", {0, 0}, {d * 0.2f, d * 0.6f}, engine::Sprite2D::Rect(),
           Shade(dollar ? c.dollarColour : c.coinColour, 0.6f), kItem + 1);
    return o;
}

} // namespace

void BuildThiefAndGuard(engine::World& world, engine::Object& root, const ThiefGuardConfig& c) {
    games::SoundTable sounds("ThiefAndGuard");
    sounds.Add("scare", "swoosh");
    sounds.Add("claim", "click");
    sounds.Add("catch", "hit_soft");
    // The rows are added above because the finished table is handed over here.
    root.AddComponent<Brimo::AudioInGame>(sounds.ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.floorColour);
    BuildYard(world, root, c);

    GATPlayer* red = BuildPlayer(world, root, c, true);
    GATPlayer* blue = BuildPlayer(world, root, c, false);
    engine::Object* blueStick = nullptr;
    // Both players get the same kind of stick; blue's is the top one, and its object is remembered
    // for the controller.
    for (GATPlayer* p : {red, blue}) {
        const bool top = p == blue;
        FloatingJoystick* stick = AddFloatingJoystick(
            world, root, top ? "BlueJoyStick" : "RedJoyStick", top, *camera, 150.0f,
            engine::Sprite2D::Circle(), glm::vec4(1, 1, 1, 0.6f), kStick, kStick + 1);
        p->floatJoyStick = stick->handleAs<FloatingJoystick>();
        if (top)
            blueStick = &stick->object();
    }

    engine::Object* items = Child(world, root, "GATItemManager");
    auto* manager = items->AddComponent<GATItemManager>();
    manager->listSpawn = c.spawns;
    manager->spawnDelay = c.spawnDelay;
    // The config is captured by value because the manager keeps this callback after the function
    // has returned, when the caller's config may no longer exist.
    manager->make = [c](engine::Object& parent, bool dollar) {
        return MakeItem(parent, dollar, c);
    };

    // Turned by 90 degrees, so the time reads sideways for both ends instead of upside down for
    // one.
    engine::Object* timer = Child(world, root, "GATTimer", {0.0f, 0.0f}, 90.0f);
    auto* text = timer->AddComponent<engine::WorldText>();
    text->fontSize = 5.0f;
    text->characterSize = 1.0f;
    text->bold = true;
    text->color = glm::vec4(1, 1, 1, 0.8f);
    text->sortingOrder = kText;

    engine::Object* o = Child(world, root, "GATGameController");
    auto* controller = o->AddComponent<Brimo::GATGameController>();
    controller->redPlayer = red->handleAs<GATPlayer>();
    controller->bluePlayer = blue->handleAs<GATPlayer>();
    controller->blueJoyStick = blueStick ? blueStick->handle() : engine::Handle<engine::Object>{};
    controller->countDownText = text->handleAs<engine::WorldText>();
}

void RegisterThiefAndGuard(engine::World& world) {
    // The config is loaded inside the callback, so this happens at each build of the template and
    // not once at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildThiefAndGuard(w, root, ThiefGuardConfig::Load());
    });
}
