/*
 * Assembles the whole tool in code: table, pool, dice manager, controller, canvas and panel,
 * joined by handles. RegisterDice registers the root template, whose builder loads the config and
 * calls BuildDice; that in turn gives the manager a second template, built by BuildDie, from which
 * the single dice are made. The dice themselves appear only when the manager's Start asks the pool
 * for one.
 */
#include "games/party/dice/register.h"

#include "games/common/decider_tool.h"
#include "games/common/table3d.h"
#include "games/party/dice/dice_config.h"
#include "games/party/dice/dice_look.h"
#include "games/party/dice/dig_dice.h"
#include "games/party/dice/dig_dice_manager.h"
#include "games/party/dice/dig_game_controller.h"
#include "games/party/dice/dig_in_game_panel.h"

#include "foundation/quov/quov_pooling.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/make.h"

#include <string>

namespace {

// ---- types
constexpr const char* kTemplateName = "Dice";
constexpr const char* kDieTemplate = "Dice/Die";
const glm::vec4 kIconColour{0.30f, 0.33f, 0.52f, 1.0f};
const glm::vec4 kAddColour{0.24f, 0.58f, 0.98f, 1.0f};

// The template keyword is required because handleAs is a member template of a type that depends on
// T.
template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

// ---- set-up
void BuildDie(engine::World& world, engine::Object& die, const DiceConfig& c) {
    dice_look::DrawDie(world, die, c.dieColour, c.pipColour);
    auto* rb = die.AddComponent<engine::Rigidbody>();
    die.AddComponent<engine::BoxCollider>();
    auto* sound = die.AddComponent<engine::AudioSource>();
    sound->setClip(engine::LoadClip("hit_soft"));
    auto* d = die.AddComponent<DIG_Dice>();
    // DIG_Dice looks up neither body nor sound itself; without rb its Init returns early and
    // RollDice does nothing.
    d->rb = H(rb);
    d->diceSound = H(sound);
    d->diceJump = c.diceJump;
    d->targetPoint = c.targetPoint;
    for (int k = 1; k <= 6; ++k) {
        engine::Object* m = world.CreateObject("Marker" + std::to_string(k), &die);
        // Half a unit out is the middle of the face. On a level die the top marker stands 0.5
        // above the centre, the side ones level with it and the bottom one 0.5 below, which is
        // what TopFace compares.
        m->transform().setLocalPosition(dice_look::FaceNormal(k) * 0.5f);
        // Slot k - 1 has to hold face k, because TopFace returns the slot plus one.
        d->markers[static_cast<std::size_t>(k - 1)] = m->handle();
    }
}

} // namespace

void BuildDice(engine::World& world, engine::Object& root, const DiceConfig& c) {
    games::TableLook look;
    look.felt = c.felt;
    look.background = c.background;
    games::BuildTable3D(world, root, look);
    // The manager reaches the pool through Instance() and adds no die when that is null.
    root.AddComponent<QuovPoolingGameManager>();
    engine::Object* parent = world.CreateObject("DiceParent", &root);

    auto* manager = root.AddComponent<DIG_DiceManager>();
    // The config is captured by value: dice are built after BuildDice has returned, when the
    // temporary that RegisterDice passed in is gone.
    manager->dice = {kDieTemplate,
                     [c](engine::World& w, engine::Object& die) { BuildDie(w, die, c); }};
    // AddDice also needs this parent and makes nothing without it.
    manager->diceParent = parent->handle();
    auto* controller = root.AddComponent<DIG_GameController>();
    controller->diceManager = H(manager);

    auto* canvas = engine::ui::MakeCanvas(world, "DiceCanvas", 10, &root);
    games::ToolLabel(*canvas, "Title", "DICE", {0, 820}, 72);
    auto* value = games::ToolLabel(*canvas, "txt_Value", "0", {0, 680}, 150, {1, 0.85f, 0.3f, 1});
    games::ToolLabel(*canvas, "Hint", "Tap the table to roll", {0, -640}, 44, {0.8f, 0.83f, 1, 1});
    auto* minus =
        games::ToolButton(*canvas, "btn_Minus", "-", {-300, -790}, {160, 130}, kAddColour, 80);
    // The text shown until the panel's Start writes the real count.
    auto* count = games::ToolLabel(*canvas, "txt_Dice", "1D", {0, -790}, 72);
    auto* add = games::ToolButton(*canvas, "btn_Add", "+", {300, -790}, {160, 130}, kAddColour, 80);
    auto* help =
        games::ToolButton(*canvas, "btn_Tutorial", "?", {-430, 850}, {130, 130}, kIconColour, 64);
    const games::ToolTutorial tutorial = games::MakeToolTutorial(
        *canvas, "TutorialPanel", "DICE",
        "Tap the table to roll every die.\nThe sum of the faces on top\nshows once they rest.\n+ "
        "and - change the count (1 to 6).");

    // The panel finds nothing by name, so each control it uses has to be handed over here; its
    // code skips those left unset.
    auto* panel = canvas->object().AddComponent<DIG_InGamePanel>();
    panel->controller = H(controller);
    panel->btn_Tutorial = H(help);
    panel->btn_Add = H(add);
    panel->btn_Minus = H(minus);
    panel->txt_Value = H(value);
    panel->txt_Dice = H(count);
    panel->tutorialPanel = tutorial.root->handle();
}

void RegisterDice(engine::World& world) {
    // Loading inside the builder means the record is read each time the tool is built, not at
    // registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildDice(w, root, DiceConfig::Load());
    });
}
