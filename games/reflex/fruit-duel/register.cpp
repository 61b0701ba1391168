/*
 * Builds the duel's scene from a config: sounds, camera, table, items, sabres, the two cut halves
 * and last the controller, which is given handles to the parts made before it. The registered
 * template loads the config and passes it to BuildFruitDuelSabre, which can also be called
 * directly with another config. The helpers only create objects and copy numbers into their
 * components; the play itself runs in those components.
 */
#include "games/reflex/fruit-duel/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/common/touch_points.h"

#include "games/reflex/fruit-duel/fruit_duel.h"
#include "games/reflex/fruit-duel/fruit_duel_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;

constexpr const char* kTemplateName = "FruitDuelSabre";
// Used with both signs: red's hilt is at y -4.4 and blue's at +4.4.
constexpr float kSaberY = 4.4f; // the hilts sit at the players' edges
constexpr float kBladeLength = 3.9f;
// Draw order, low to high. An item's details use up to kItem + 2 and a sabre's parts up to kSaber
// + 2, so a sabre is drawn over the whole item and the shadow stays under it.
enum Order { kTable = -20, kShadow = -5, kItem = 0, kSaber = 10 };

// ---- set-up ------------------------------------------------------------------

FruitItem* Item(engine::World& world, engine::Object& holder, int index, const FruitItemLook& l) {
    engine::Object* obj = Child(world, holder, "Item" + std::to_string(index));
    auto* item = obj->AddComponent<FruitItem>();
    item->isFruit = l.fruit;
    // The shadow is a sibling of the picture, not its child, so moving or turning the picture
    // leaves the shadow where it is.
    engine::Object* shadow = Child(world, *obj, "Shadow", {0.1f, -0.12f});
    games::Draw(*shadow, engine::Sprite2D::Circle(), glm::vec2(1.3f), {0.0f, 0.0f, 0.0f, 0.35f},
                kShadow);
    engine::Object* pic = Child(world, *obj, "Picture");
    // The gradient already carries the item's colour, so the sprite's own tint stays white.
    games::Draw(*pic,
                games::Radial(engine::Sprite2D::Circle(), games::Lighten(l.colour, 0.35f),
                              games::Shade(l.colour, 0.75f)),
                glm::vec2(1.3f), glm::vec4(1.0f), kItem);
    // The leaf or the fuse, spark and skull are children of the picture, so they move and turn
    // with it.
    if (l.fruit) {
        Sprite(world, *pic, "Leaf", {0.18f, 0.62f}, {0.34f, 0.2f}, engine::Sprite2D::Circle(),
               {0.3f, 0.7f, 0.25f, 1.0f}, kItem + 1);
    } else {
        Sprite(world, *pic, "Fuse", {0.0f, 0.72f}, {0.12f, 0.3f}, engine::Sprite2D::Rect(),
               {0.6f, 0.5f, 0.4f, 1.0f}, kItem + 1);
        Sprite(world, *pic, "Spark", {0.0f, 0.9f}, glm::vec2(0.2f),
               engine::Sprite2D::RegularPolygon(6), {1.0f, 0.7f, 0.15f, 1.0f}, kItem + 2);
        Sprite(world, *pic, "Skull", {0.0f, 0.0f}, glm::vec2(0.4f), engine::Sprite2D::Circle(),
               {0.85f, 0.85f, 0.85f, 1.0f}, kItem + 1);
    }
    item->topSprite = pic->handle();
    item->topShadow = shadow->handle();
    // Taken while the picture is still at rest, as the place to return to after a flight.
    item->originalPos = pic->transform().localPosition();
    // Items start hidden; one appears only when the item cycle shows it.
    obj->SetActive(false);
    return item;
}

// Builds one sabre with its hilt at the player's edge. All parts hang from one object, so turning
// that object swings the whole sabre about the hilt.
FruitSaberController* Saber(engine::World& world, engine::Object& root, bool red,
                            const FruitDuelConfig& c) {
    const glm::vec4 colour = red ? c.red : c.blue;
    engine::Object* obj =
        Child(world, root, red ? "RedSaber" : "BlueSaber", {0.0f, red ? -kSaberY : kSaberY});
    // The blade is centred at 0.45 + 1.95 = 2.4 and so spans 0.45 to 4.35 from the pivot. Pointing
    // straight in from 4.4, its tip stops 0.05 short of the table's middle, where the items lie.
    auto* blade =
        Sprite(world, *obj, "Blade", {0.0f, 0.45f + kBladeLength / 2}, {0.2f, kBladeLength},
               engine::Sprite2D::RoundedRect(0.1f), glm::vec4(1.0f), kSaber);
    Sprite(world, *obj, "Edge", {0.0f, 0.45f + kBladeLength / 2}, {0.08f, kBladeLength - 0.2f},
           engine::Sprite2D::RoundedRect(0.04f), games::Lighten(colour, 0.5f), kSaber + 1);
    Sprite(world, *obj, "Guard", {0.0f, 0.45f}, {0.7f, 0.16f}, engine::Sprite2D::RoundedRect(0.06f),
           games::Shade(colour, 0.7f), kSaber + 2);
    Sprite(world, *obj, "Hilt", {0.0f, 0.1f}, {0.26f, 0.6f}, engine::Sprite2D::RoundedRect(0.08f),
           colour, kSaber + 2);
    auto* saber = obj->AddComponent<FruitSaberController>();
    saber->isPlayerRed = red;
    saber->blade = blade->object().handle();
    saber->sweepSeconds = c.sweepSeconds;
    saber->swingSeconds = c.swingSeconds;
    saber->stunSeconds = c.stunSeconds;
    // Blue is turned by half a circle to face red. With the default rest angle of 70, red rests at
    // 70 degrees and blue at 250.
    obj->transform().setLocalEulerAngles({0.0f, 0.0f, (red ? 0.0f : 180.0f) + saber->restDegrees});
    return saber;
}

// A player's half of the screen is his cut button.
engine::ui::Button* Half(engine::Object& canvas, bool top, glm::vec4 colour) {
    engine::ui::Button* press = games::HalfPress(canvas, top ? "ButtonTop" : "ButtonBottom", top);
    engine::ui::Text* label =
        engine::ui::MakeText(press->object(), "Hint", "TAP TO CUT", 44.0f, colour);
    auto& at = engine::ui::RectOf(label->object());
    at.anchorMin = at.anchorMax = {0.5f, 0.0f};
    at.anchoredPosition = {0.0f, 260.0f};
    // The hint must not take the touch, or a tap on the words would miss the button under them.
    label->raycastTarget = false;
    return press;
}

} // namespace

void BuildFruitDuelSabre(engine::World& world, engine::Object& root, const FruitDuelConfig& c) {
    // The controller plays sounds by its own fixed names; this table ties those names to the clips
    // chosen in the config.
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable(kTemplateName, {{Brimo::FruitDuelController::kCutSound, c.cutClip},
                                          {Brimo::FruitDuelController::kFailSound, c.failClip}})
            .ShellSounds());
    games::AddMainCamera(world, root, 5.0f, c.background);
    Sprite(world, root, "Table", {0.0f, 0.0f}, glm::vec2(3.4f),
           games::Radial(engine::Sprite2D::Circle(), {0.62f, 0.45f, 0.3f, 1.0f},
                         {0.42f, 0.28f, 0.18f, 1.0f}),
           glm::vec4(1.0f), kTable);

    engine::Object* holder = Child(world, root, "Items");
    auto* list = holder->AddComponent<ItemController>();
    list->itemSeconds = c.itemSeconds;
    // Config order becomes list order, and the index names the child: the default four items are
    // Item0 to Item2 for the fruits and Item3 for the bomb.
    for (std::size_t i = 0; i < c.items.size(); ++i)
        list->listItems.push_back(
            Item(world, *holder, static_cast<int>(i), c.items[i])->handleAs<FruitItem>());

    FruitSaberController* red = Saber(world, root, true, c);
    FruitSaberController* blue = Saber(world, root, false, c);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "FruitDuelCanvas", 0, &root);
    // Red plays from the bottom, where its sabre stands, so the bottom hint has red's tint and the
    // top one blue's.
    engine::ui::Button* bottom = Half(canvas->object(), false, games::Lighten(c.red, 0.3f));
    engine::ui::Button* top = Half(canvas->object(), true, games::Lighten(c.blue, 0.3f));

    auto* game =
        Child(world, root, "FruitDuelController")->AddComponent<Brimo::FruitDuelController>();
    // The controller keeps a copy, because the config passed in by the template is a temporary
    // that is gone after the build.
    game->config = c;
    game->buttonTop = top->handleAs<engine::ui::Button>();
    game->buttonBottom = bottom->handleAs<engine::ui::Button>();
    game->redController = red->handleAs<FruitSaberController>();
    game->blueController = blue->handleAs<FruitSaberController>();
    game->items = list->handleAs<ItemController>();
}

void RegisterFruitDuelSabre(engine::World& world) {
    // The config is loaded when the template is built, not when it is registered.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildFruitDuelSabre(w, root, FruitDuelConfig::Load());
    });
}
