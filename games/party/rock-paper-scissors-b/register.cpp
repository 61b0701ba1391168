/*
 * Builds the quick duel's object tree from one config and registers it as a template. Each side
 * gets a hand through Side and each person a choice row through Row, which ties hand and row to
 * each other by handle. The controller then receives the hands, rows and burst, and the count
 * receives the controller, so the build runs from the parts towards what drives them. Three hands
 * exist from the start, because the bot's hand shares the top side with the second player's. No
 * turn is run here; the components do that later with the numbers copied into them.
 */
#include "games/party/rock-paper-scissors-b/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/sign_parts.h"
#include "games/common/sound_table.h"

#include "games/party/rock-paper-scissors-b/count_down.h"
#include "games/party/rock-paper-scissors-b/hand_controller.h"
#include "games/party/rock-paper-scissors-b/rock_button.h"
#include "games/party/rock-paper-scissors-b/rps_duel_config.h"
#include "games/party/rock-paper-scissors-b/rps_duel_controller.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/make.h"

#include <string>

namespace {

// ---- types ---------------------------------------------------------------------

constexpr const char* kTemplateName = "RockPaperScissorsDuel";
// Same value as HandController::kRestOrder; keep the two equal so that a hand is built at its
// resting order.
constexpr int kHandOrder = -10;

template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

// ---- set-up --------------------------------------------------------------------

// Two sparkles at the top corners of a chosen item.
engine::Object* Sparkle(engine::ui::Parent item, const std::string& name, float x,
                        const RockPaperScissorsDuelConfig& c) {
    auto* dot =
        engine::ui::MakeImage(item, name, engine::ui::Sprite::Circle(), c.layout.activeColour);
    // The sparkle lies on the item's button, so it must not take the press meant for that button.
    dot->raycastTarget = false;
    RectOf(dot)->sizeDelta = {26, 26};
    RectOf(dot)->anchoredPosition = {x, c.layout.buttonSize.y * 0.5f - 26.0f};
    return &dot->object();
}

// Fills buttons and items in the same pass, so index i is the same sign in both lists.
// RockButtonController passes that index to the hand as the choice, which makes the order of this
// loop part of the game's rules.
RockButtonController* Row(engine::ui::Parent canvas, const RockPaperScissorsDuelConfig& c,
                          const std::string& name, bool top, glm::vec4 colour,
                          HandController& hand) {
    engine::ui::RectTransform* rect = games::BuildSignRow(canvas, name, top, c.layout);
    auto* row = rect->object().AddComponent<RockButtonController>();
    for (int i = 0; i < games::kSignCount; ++i) {
        const games::SignButtonParts parts = games::BuildSignButton(*rect, i, c.layout, colour);
        auto* item = parts.button->object().AddComponent<RockButtonITem>();
        item->active = parts.active->handle();
        item->noPress = parts.noPress->handle();
        item->icon = H<engine::ui::Graphic>(parts.icon);
        // Half the width less the sparkle's own 26 keeps it inside the edge: a button 200 wide
        // gives 74, used as -74 for the left sparkle and 74 for the right.
        const float corner = c.layout.buttonSize.x * 0.5f - 26.0f;
        item->shape = Sparkle(*parts.button, "Shape", -corner, c)->handle();
        item->shape1 = Sparkle(*parts.button, "Shape1", corner, c)->handle();
        item->Anim = H(parts.anim);
        row->buttons.push_back(H(parts.button));
        row->items.push_back(H(item));
    }
    row->hand = H(&hand);
    hand.Button = rect->object().handle();
    return row;
}

// Hand must derive from HandController, whose pictures, Anim and ShowPicture are used below. The
// concrete type is returned because the controller's Computer handle takes a HandComputer.
template <class Hand>
Hand* Side(engine::World& world, engine::Object& root, const RockPaperScissorsDuelConfig& c,
           const std::string& name, bool top, glm::vec4 colour) {
    const games::HandParts parts =
        games::BuildHand(world, root, name, top, c.layout, colour, kHandOrder);
    auto* hand = parts.side->AddComponent<Hand>();
    for (std::size_t i = 0; i < parts.pictures.size(); ++i)
        hand->pictures[i] = parts.pictures[i]->handle();
    hand->Anim = H(parts.anim);
    // Index 1 is rock, so the hand shows a fist before any turn has run.
    hand->ShowPicture(1);
    return hand;
}

} // namespace

void BuildRockPaperScissorsDuel(engine::World& world, engine::Object& root,
                                const RockPaperScissorsDuelConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("RockPaperScissorsDuel", {{"Rotation", c.rotationClip}}).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    games::BuildDuelField(world, root, c.cameraSize, c.background, c.redHalf, c.blueHalf);

    auto* red = Side<HandController>(world, root, c, "Player1", false, c.red);
    auto* blue = Side<HandController>(world, root, c, "Player2", true, c.blue);
    // Stands on the same side as Player2 and in the same colour; SetPvPOrCom leaves one of the two
    // active when the controller starts.
    auto* bot = Side<HandComputer>(world, root, c, "Computer", true, c.blue);

    auto* canvas = engine::ui::MakeCanvas(world, "RPSDuelCanvas", 5, &root);
    auto* rowRed = Row(*canvas, c, "Button1", false, c.red, *red);
    auto* rowBlue = Row(*canvas, c, "Button2", true, c.blue, *blue);
    // The label opens with the count's locked text, the state in which hands ignore a choice.
    auto* text =
        engine::ui::MakeText(*canvas, "CountDownText", CountDown::kLocked, 220, c.countColour);
    text->bold = true;
    RectOf(text)->sizeDelta = {400, 300};

    engine::Object* game = games::Child(world, root, "RPSGameController");
    auto* controller = game->AddComponent<Brimo::RPSGameController>();
    controller->Player1 = H(red);
    controller->Player2 = H(blue);
    controller->Computer = H(bot);
    controller->Button1 = H(rowRed);
    controller->Button2 = H(rowBlue);
    // Blue's whole row is what SetCom hides, as nobody presses it against the bot.
    controller->TopBar = rowBlue->object().handle();
    controller->WinAttack = H(games::AddWinBurst(world, root, c.layout.activeColour));
    controller->difficulties = c.difficulty;
    controller->scoreDelay = c.scoreDelay;

    engine::Object* countObj = games::Child(world, root, "CountDown");
    auto* count = countObj->AddComponent<CountDown>();
    count->myText = H(text);
    count->game = H(controller);
    count->firstDelay = c.firstDelay;
    count->step = c.countStep;
    count->resetDelay = c.resetDelay;
}

void RegisterRockPaperScissorsDuel(engine::World& world) {
    // The record is loaded inside the callback, so each build of the template reads it anew and
    // registering alone reads nothing.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildRockPaperScissorsDuel(w, root, RockPaperScissorsDuelConfig::Load());
    });
}
