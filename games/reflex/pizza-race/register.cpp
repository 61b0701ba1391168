/*
 * Builds one match's scene and wires it to a PMPizzaController: camera, sounds, two mirrored
 * halves, a root for pieces in flight and two hidden banners. BuildSide runs once per player. It
 * lays everything out as red sees it, as children of a side object turned for blue, and also hands
 * the controller the same places as world points. Pictures and points therefore come from the same
 * constants, and the vectors it fills are matched by index: slot with placed piece and order
 * picture, menu point with catalogue entry.
 */
#include "games/reflex/pizza-race/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/pizza-race/pizza_race.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/make.h"

#include <string>

namespace {

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "PizzaRace";
constexpr float kCameraSize = 5.0f;
constexpr glm::vec2 kPizza{0.0f, -2.5f};
// The slots have to fit inside this. A corner slot lies 0.75 across and 0.4125 up from the centre,
// about 0.86 away, and its ring adds 0.31, so it ends near 1.17, within the dough's 1.3.
constexpr float kPizzaRadius = 1.3f;
// The order card is 0.95 high, so it spans y -1.175 to -0.225: between the dough's top at -1.2 and
// the midline at 0. Moving either the card or the pizza uses up that narrow gap.
constexpr glm::vec2 kOrder{0.0f, -0.7f};
constexpr glm::vec2 kBell{2.2f, -2.5f};
constexpr float kMenuY = -4.35f;
constexpr glm::vec4 kEdge{0.35f, 0.3f, 0.28f, 0.9f}; // an outline, so a white piece shows
// The gaps leave room for parts drawn at an offset from a name: kPicture + 1 is -18 and kBellPart
// + 2 is -8, so neither reaches another named value or 0.
enum Order {
    kFloor = -50,
    kHalf = -45,
    kDough = -30,
    kSauce = -29,
    kSlot = -28,
    kCard = -20,
    kPicture = -19,
    kBellPart = -10
};

// Slot i of a grid of three a row, from the far row on, left to right.
glm::vec2 GridAt(int i, glm::vec2 centre, float step) {
    // Row 0 lies above the centre and the next row below it. Slot 4 with step 0.75 gives row 1,
    // column 1: no shift across and 0.4125 down, which on the pizza is (0, -2.9125).
    const int row = i / 3;
    const int col = i % 3;
    return centre +
           glm::vec2(step * static_cast<float>(col - 1), step * 0.55f * (row == 0 ? 1.0f : -1.0f));
}

// ---- set-up ------------------------------------------------------------------

void BuildSide(engine::World& world, engine::Object& root, Brimo::PMPizzaController& game,
               const PizzaRaceConfig& c, bool red) {
    const glm::vec4 colour = red ? c.red : c.blue;
    // Half a turn about the origin negates both coordinates, so multiplying a local point by this
    // gives its world point: slot 0 at (-0.75, -2.0875) becomes (0.75, 2.0875) for blue. It holds
    // only while the side object itself sits at the origin.
    const float flip = red ? 1.0f : -1.0f; // blue's half is red's turned half a turn
    const glm::vec2 field = games::FieldHalf(kCameraSize);
    engine::Object* side = games::Child(world, root, red ? "RedPizza" : "BluePizza");
    games::FacePlayer(*side, !red);
    // Centred half a field down and one field high, the tint runs from the midline to this
    // player's edge and leaves the other half alone.
    games::Sprite(world, *side, "Half", {0.0f, -field.y * 0.5f}, {field.x * 2.0f, field.y},
                  engine::Sprite2D::Rect(), games::Alpha(colour, 0.14f), kHalf);
    games::Sprite(world, *side, "Dough", kPizza, glm::vec2(kPizzaRadius * 2.0f),
                  engine::Sprite2D::Circle(), c.dough, kDough);
    games::Sprite(world, *side, "Sauce", kPizza, glm::vec2(kPizzaRadius * 1.75f),
                  engine::Sprite2D::Circle(), c.sauce, kSauce);
    Brimo::PMPizzaController::Pizza& p = game.pizzas[red ? 0 : 1];
    p.red = red;
    p.root = side->handle();
    for (int i = 0; i < c.slots; ++i) {
        const glm::vec2 at = GridAt(i, kPizza, 0.75f);
        engine::Object* slot =
            games::Child(world, *side, "PizzaPosition" + std::to_string(i + 1), at);
        slot->setTag("PizzaPosition");
        games::Sprite(world, *slot, "Ring", {0.0f, 0.0f}, glm::vec2(0.62f),
                      engine::Sprite2D::Ring(0.06f), glm::vec4(1.0f, 1.0f, 1.0f, 0.7f), kSlot);
        // Children take the local point, while the controller gets the flipped one. Both vectors
        // grow together, so one slot index is valid in either, and each slot starts empty.
        p.slots.push_back(at * flip);
        p.placed.emplace_back();
    }
    // The order, laid out as the slots are.
    games::Sprite(world, *side, "OrderCard", kOrder, {2.4f, 0.95f},
                  engine::Sprite2D::RoundedRect(0.15f), glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), kCard);
    for (int i = 0; i < c.slots; ++i) {
        auto* pic =
            games::Sprite(world, *side, "Order" + std::to_string(i + 1), GridAt(i, kOrder, 0.62f),
                          glm::vec2(0.36f), engine::Sprite2D::Circle(), glm::vec4(1.0f), kPicture);
        games::Sprite(world, pic->object(), "Edge", {0.0f, 0.0f}, glm::vec2(0.4f),
                      engine::Sprite2D::Ring(0.05f), kEdge, kPicture + 1);
        // Pushed in slot order, so picture i shows the ingredient wanted on slot i; GridAt places
        // both, which keeps the card's layout the same as the pizza's.
        game.orderPictures[red ? 0 : 1].push_back(pic->object().handle());
    }
    // The bell.
    engine::Object* bell = games::Child(world, *side, "Bell", kBell);
    games::Sprite(world, *bell, "Shadow", {0.0f, -0.08f}, glm::vec2(1.0f),
                  engine::Sprite2D::Circle(), glm::vec4(0.0f, 0.0f, 0.0f, 0.25f), kBellPart);
    games::Sprite(world, *bell, "Dome", {0.0f, 0.0f}, glm::vec2(0.9f), engine::Sprite2D::Circle(),
                  glm::vec4(0.95f, 0.78f, 0.2f, 1.0f), kBellPart + 1);
    games::Sprite(world, *bell, "Button", {0.0f, 0.0f}, glm::vec2(0.3f), engine::Sprite2D::Circle(),
                  colour, kBellPart + 2);
    bell->AddComponent<engine::MonkeyTarget>();
    p.bell = kBell * flip;
    p.bellObject = bell->handle();
    // The menu: one source of every catalogue entry along the player's edge.
    const int n = static_cast<int>(c.catalogue.size());
    for (int i = 0; i < n; ++i) {
        // A single entry is centred, which also avoids dividing by n - 1 = 0. Otherwise the
        // entries share a width of 4.5: six of them stand 0.9 apart, just clear of each other's
        // 0.84 plates, while a seventh would make the plates overlap.
        const float x =
            n == 1 ? 0.0f : -2.25f + 4.5f * static_cast<float>(i) / static_cast<float>(n - 1);
        engine::Object* source =
            games::Child(world, *side, "PMInitObject" + std::to_string(i + 1), {x, kMenuY});
        games::Sprite(world, *source, "Plate", {0.0f, 0.0f}, glm::vec2(0.84f),
                      engine::Sprite2D::Circle(), glm::vec4(1.0f, 1.0f, 1.0f, 0.8f), kCard);
        games::Sprite(world, *source, "Piece", {0.0f, 0.0f}, glm::vec2(0.5f),
                      engine::Sprite2D::Circle(), c.catalogue[static_cast<std::size_t>(i)].colour,
                      kPicture);
        games::Sprite(world, *source, "Edge", {0.0f, 0.0f}, glm::vec2(0.54f),
                      engine::Sprite2D::Ring(0.05f), kEdge, kPicture + 1);
        // Random fingers drag from a source toward the pizza now and then.
        auto* mark = source->AddComponent<engine::MonkeyTarget>();
        // The drag is a world offset, so it is flipped too. Red's first source at x -2.25 gets
        // (2.25, 1.85), and blue's gets the negative of that.
        mark->drag = glm::vec3((kPizza - glm::vec2(x, kMenuY)) * flip, 0.0f);
        mark->spread = 0.9f;
        // Pushed in catalogue order, so menu[i] is the source of catalogue entry i.
        p.menu.push_back(glm::vec2(x, kMenuY) * flip);
    }
}

} // namespace

void BuildPizzaRace(engine::World& world, engine::Object& root, const PizzaRaceConfig& c) {
    using Game = Brimo::PMPizzaController;
    // Clips are tied to names by position in kSounds, so reordering that array without this list
    // would put clips under the wrong names.
    games::SoundTable sounds("PizzaRace", {{Game::kSounds[0], c.creationClip},
                                           {Game::kSounds[1], c.destructionClip},
                                           {Game::kSounds[2], c.rightClip},
                                           {Game::kSounds[3], c.bellClip},
                                           {Game::kSounds[4], c.winningClip},
                                           {Game::kSounds[5], c.drawClip}});
    root.AddComponent<QuovSoundManagement>(sounds.QuovSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, kCameraSize, c.background);
    auto* game = root.AddComponent<Game>();
    // The controller keeps its own copy, because c may be a temporary, as it is when the template
    // is built.
    game->config = c;
    game->camera = camera->handleAs<engine::Camera>();
    BuildSide(world, root, *game, c, true);
    BuildSide(world, root, *game, c, false);
    game->pieceRoot = games::Child(world, root, "ParentObject")->handle();

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "PizzaRaceCanvas", 0, &root);
    for (bool top : {false, true}) {
        engine::ui::Text* t = engine::ui::MakeText(canvas->object(), top ? "BeginBlue" : "BeginRed",
                                                   "Ready?", 120.0f);
        auto& rect = engine::ui::RectOf(t->object());
        // The anchors 0.34 and 0.66 lie equally far from the middle, so each banner falls in its
        // own player's half; blue's is also turned by 180 degrees to read upright from his side.
        rect.anchorMin = rect.anchorMax = {0.5f, top ? 0.66f : 0.34f};
        rect.sizeDelta = {700.0f, 180.0f};
        t->raycastTarget = false;
        if (top)
            t->object().transform().setLocalEulerAngles({0, 0, 180});
        t->object().SetActive(false);
        game->banners[top ? 1 : 0] = t->object().handle();
    }
}

void RegisterPizzaRace(engine::World& world) {
    // The record is loaded inside the callback, so each build of the template reads the
    // configuration afresh rather than reusing one from registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildPizzaRace(w, root, PizzaRaceConfig::Load());
    });
}
