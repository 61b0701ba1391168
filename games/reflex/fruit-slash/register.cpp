/*
 * Builds the fruit slash scene in code and registers it as a world template. BuildFruitSlash lays
 * down sounds, camera and table, then the items under their FDFruitManager, the two swordsmen and
 * the press areas, and last the FDManager. The order matters because later parts take handles to
 * earlier ones: the swordsmen point to the item manager, and the FDManager to that manager and
 * both swordsmen. No rules of play run here; the builders only create objects and fill in
 * components.
 */
#include "games/reflex/fruit-slash/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/fruit-slash/fruit_slash.h"
#include "games/reflex/fruit-slash/fruit_slash_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;

constexpr const char* kTemplateName = "FruitDuelSlash";
// Draw order from back to front. The spark of a bomb takes kLeaf + 1, which is 2 and still under
// the bodies at 5 and the blades at 6.
enum Order { kTable = -100, kShadow = -10, kItem = 0, kLeaf = 1, kBody = 5, kBlade = 6, kFx = 20 };

engine::ParticleSystem* Burst(engine::Object& o, glm::vec4 colour, int count) {
    games::BurstLook look;
    look.count = count;
    look.colour = colour;
    look.size = {0.12f, 0.3f};
    look.radius = 0.4f;
    look.shrink = true;
    look.order = kFx;
    engine::ParticleSystem* p = games::AddBurst(o, look);
    // A burst has to wait for its moment; left on, it would go off as soon as the item appears.
    p->main.playOnAwake = false;
    return p;
}

FDFruit* Item(engine::World& world, engine::Object& parent, int index, const FruitSlashItem& it,
              const FruitSlashConfig& c) {
    engine::Object* o = Child(world, parent, "Item" + std::to_string(index));
    auto* fruit = o->AddComponent<FDFruit>();
    fruit->fruitType = it.bomb ? FDFruit::FruitType::Bomb : FDFruit::FruitType::Fruit;
    Sprite(world, *o, "Shadow", {0.1f, -0.25f}, {2.3f, 1.0f}, games::SoftCircle(0.35f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    // The picture is a child of its own so that moving or turning it leaves the shadow and the
    // effects in place. Fuse, spark and leaf hang under it and follow it.
    engine::Object* pic = Child(world, *o, "Picture");
    games::Draw(*pic,
                games::Radial(engine::Sprite2D::Circle(), games::Lighten(it.colour, 0.35f),
                              games::Shade(it.colour, 0.75f)),
                glm::vec2(it.bomb ? 1.7f : 1.9f), glm::vec4(1.0f), kItem);
    if (it.bomb) {
        Sprite(world, *pic, "Fuse", {0.45f, 0.85f}, {0.18f, 0.55f}, engine::Sprite2D::Rect(),
               {0.6f, 0.5f, 0.35f, 1.0f}, kLeaf);
        Sprite(world, *pic, "Spark", {0.52f, 1.15f}, glm::vec2(0.3f), engine::Sprite2D::Circle(),
               {1.0f, 0.8f, 0.2f, 1.0f}, kLeaf + 1);
    } else {
        Sprite(world, *pic, "Leaf", {0.25f, 0.95f}, {0.55f, 0.3f}, engine::Sprite2D::Circle(),
               {0.25f, 0.6f, 0.2f, 1.0f}, kLeaf);
    }
    fruit->picture = pic->handle();
    // Each of the three bursts sits on its own object: the splash takes a lighter tone of the
    // item, the two failure bursts the colours of the sides.
    engine::Object* fx = Child(world, *o, "Effects");
    fruit->fruitSplash =
        Burst(*fx, games::Lighten(it.colour, 0.2f), 16)->handleAs<engine::ParticleSystem>();
    fruit->redFailEffect =
        Burst(*Child(world, *o, "RedFail"), c.red, 12)->handleAs<engine::ParticleSystem>();
    fruit->blueFailEffect =
        Burst(*Child(world, *o, "BlueFail"), c.blue, 12)->handleAs<engine::ParticleSystem>();
    return fruit;
}

FDPlayer* Swordsman(engine::World& world, engine::Object& root, bool top,
                    const FruitSlashConfig& c) {
    const glm::vec4 colour = top ? c.blue : c.red;
    // The top swordsman is the same build turned by kTopTurn, so the offsets below are in his own
    // frame and serve both sides.
    engine::Object* o = Child(world, root, top ? "PlayerBlue" : "PlayerRed",
                              {0.0f, games::SideSign(top) * 4.2f}, top ? games::kTopTurn : 0.0f);
    auto* player = o->AddComponent<FDPlayer>();
    player->red = !top;
    auto* body = Sprite(world, *o, "Body", {0, 0}, {2.4f, 2.4f},
                        games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.25f),
                                      games::Shade(colour, 0.75f)),
                        glm::vec4(1.0f), kBody);
    // The steel is 3.2 long and centred 1.6 above this pivot, so its lower end lies on the pivot
    // (1.6 - 3.2 / 2 = 0). Turning the pivot, which is what `blade` holds, swings the sword round
    // its hilt and not round its middle.
    engine::Object* pivot = Child(world, *o, "Blade", {0.0f, 0.6f});
    auto* blade = Sprite(world, *pivot, "Steel", {0.0f, 1.6f}, {0.28f, 3.2f},
                         engine::Sprite2D::RoundedRect(0.14f), glm::vec4(1.0f), kBlade);
    player->blade = pivot->handle();
    player->bladeSprite = blade->handleAs<engine::SpriteRenderer>();
    player->body = body->handleAs<engine::SpriteRenderer>();
    player->bladeColour = {0.85f, 0.88f, 0.92f, 1.0f};
    player->color = c.flash;
    player->reachAt = c.reachAt;
    player->leaveAt = c.leaveAt;
    player->successSeconds = c.successSeconds;
    player->failSeconds = c.failSeconds;
    return player;
}

} // namespace

void BuildFruitSlash(engine::World& world, engine::Object& root, const FruitSlashConfig& c) {
    // The sound keys are the FDManager constants, so the table and the game cannot drift apart in
    // spelling.
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("FruitDuelSlash", {{Brimo::FDManager::kSlash, c.slashClip},
                                             {Brimo::FDManager::kSuccess, c.successClip},
                                             {Brimo::FDManager::kFail, c.failClip}})
            .ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    Sprite(world, root, "Table", {0, 0}, {8.0f, 5.0f}, engine::Sprite2D::RoundedRect(0.8f), c.table,
           kTable);

    engine::Object* itemsObj = Child(world, root, "Items");
    auto* items = itemsObj->AddComponent<FDFruitManager>();
    items->delayTime = c.delayTime;
    // FromRecord and the defaults both supply at least two items with a fruit among them; this
    // loop takes the list as it comes, in the same order.
    for (std::size_t i = 0; i < c.items.size(); ++i)
        items->fruits.push_back(
            Item(world, *itemsObj, static_cast<int>(i), c.items[i], c)->handleAs<FDFruit>());

    FDPlayer* red = Swordsman(world, root, false, c);
    FDPlayer* blue = Swordsman(world, root, true, c);
    for (FDPlayer* p : {red, blue})
        p->items = items->handleAs<FDFruitManager>();

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "FruitSlashCanvas", 0, &root);
    for (FDPlayer* p : {red, blue})
        games::HalfPressArea(canvas->object(), !p->red, p->red ? "PressRed" : "PressBlue",
                             [h = p->handleAs<FDPlayer>()] {
                                 // The press holds a handle and not a pointer, so one that arrives
                                 // after the swordsman is gone does nothing.
                                 if (FDPlayer* who = h.get())
                                     who->Touch();
                             });

    auto* game = Child(world, root, "FDManager")->AddComponent<Brimo::FDManager>();
    game->fruitManager = items->handleAs<FDFruitManager>();
    game->playerRed = red->handleAs<FDPlayer>();
    game->playerBlue = blue->handleAs<FDPlayer>();
}

void RegisterFruitSlash(engine::World& world) {
    // The record is loaded inside the builder and not at registration, so each build of the
    // template reads its values anew.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildFruitSlash(w, root, FruitSlashConfig::Load());
    });
}
