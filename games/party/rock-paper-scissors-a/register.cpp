/*
 * Builds the hand game's scene in code and registers it as a template. BuildRockPaperScissors sets
 * up sound, camera and field, then three hands: Player1 at the bottom and, both at the top in
 * blue, Player2 and the computer. Each hand then gets its own row of sign buttons; a press goes
 * through a handle to that hand's changeResult. Last comes the game controller, which receives the
 * config's rules and handles to the parts made before.
 */
#include "games/party/rock-paper-scissors-a/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/hand_signs.h"
#include "games/common/sign_parts.h"
#include "games/common/sound_table.h"

#include "games/party/rock-paper-scissors-a/rps_button.h"
#include "games/party/rock-paper-scissors-a/rps_config.h"
#include "games/party/rock-paper-scissors-a/rps_game_controller.h"
#include "games/party/rock-paper-scissors-a/rps_player_controller.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/make.h"

#include <string>

namespace {

// ---- types ---------------------------------------------------------------------

constexpr const char* kTemplateName = "RockPaperScissors";
constexpr int kHandOrder = -10;

template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

// ---- set-up --------------------------------------------------------------------

games::SoundTable Sounds(const RockPaperScissorsConfig& c) {
    // The quoted names are fixed keys; the config picks the clip behind each one.
    return games::SoundTable("RockPaperScissors", {{"ArrowThrow", c.countClip},
                                                   {"Pop", c.pickClip},
                                                   {"Clang123", c.scissorsClip},
                                                   {"CrashCar123", c.rockClip},
                                                   {"BookPage123", c.paperClip}});
}

RPS_ButtonController* Row(engine::ui::Parent canvas, const RockPaperScissorsConfig& c,
                          const std::string& name, bool top, glm::vec4 colour,
                          engine::Handle<RPS_PlayerController> player) {
    engine::ui::RectTransform* rect = games::BuildSignRow(canvas, name, top, c.layout);
    auto* row = rect->object().AddComponent<RPS_ButtonController>();
    // Signs are built in order, so Buttons[type] is the button whose type is `type`.
    for (int type = 0; type < games::kSignCount; ++type) {
        const games::SignButtonParts parts = games::BuildSignButton(*rect, type, c.layout, colour);
        auto* button = parts.button->object().AddComponent<RPS_Button>();
        button->type = type;
        button->Active = parts.active->handle();
        button->NoPress = parts.noPress->handle();
        button->Icon = parts.icon->object().handle();
        button->iconImage = H<engine::ui::Graphic>(parts.icon);
        button->button = H(parts.button);
        button->Anim = H(parts.anim);
        button->setInitialState();
        // Both are captured by value: each button keeps its own sign rather than the loop's
        // variable, and the handle is looked up at each press, so a press does nothing once the
        // player is gone.
        parts.button->onClick.Add([player, type] {
            if (RPS_PlayerController* p = player.get())
                p->changeResult(type);
        });
        row->Buttons.push_back(H(button));
    }
    return row;
}

// Player is the component type to add, so a person's hand and the computer's are built alike. It
// must offer HandSprites, Anim and changeSprite, as RPS_PlayerController does.
template <class Player>
Player* Side(engine::World& world, engine::Object& root, const RockPaperScissorsConfig& c,
             const std::string& name, bool top, glm::vec4 colour) {
    const games::HandParts hand =
        games::BuildHand(world, root, name, top, c.layout, colour, kHandOrder);
    auto* player = hand.side->AddComponent<Player>();
    for (std::size_t i = 0; i < hand.pictures.size(); ++i)
        player->HandSprites[i] = hand.pictures[i]->handle();
    player->Anim = H(hand.anim);
    // The starting sign is set only after the pictures and the animator are in place.
    player->changeSprite(RPS_PlayerController::None);
    return player;
}

} // namespace

void BuildRockPaperScissors(engine::World& world, engine::Object& root,
                            const RockPaperScissorsConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    games::BuildDuelField(world, root, c.cameraSize, c.background, c.redHalf, c.blueHalf);

    auto* red = Side<RPS_PlayerController>(world, root, c, "Player1", false, c.red);
    auto* blue = Side<RPS_PlayerController>(world, root, c, "Player2", true, c.blue);
    auto* bot = Side<RPS_ComputerController>(world, root, c, "Computer", true, c.blue);

    auto* canvas = engine::ui::MakeCanvas(world, "RPSCanvas", 5, &root);
    // Rows come after the hands because each needs its player's handle for the presses; the player
    // in turn gets the row's handle here, which closes the loop.
    red->ButtonBar = H(Row(*canvas, c, "RowRed", false, c.red, H(red)));
    blue->ButtonBar = H(Row(*canvas, c, "RowBlue", true, c.blue, H(blue)));
    // `bot` is an RPS_ComputerController, but Row takes a handle to the base type, so the type is
    // given.
    bot->ButtonBar = H(Row(*canvas, c, "RowComputer", true, c.blue, H<RPS_PlayerController>(bot)));
    auto* count = engine::ui::MakeText(*canvas, "CountText", "3", 220, c.countColour);
    count->bold = true;
    RectOf(count)->sizeDelta = {400, 300};

    // One point on each side of the middle: red's below at -1.4, as its hand is the bottom one,
    // and blue's above at 1.4.
    engine::Object* redHit = games::Child(world, root, "RedHit", {0.0f, -1.4f});
    engine::Object* blueHit = games::Child(world, root, "BlueHit", {0.0f, 1.4f});
    auto* particle = games::AddWinBurst(world, root, c.layout.activeColour);

    engine::Object* game = games::Child(world, root, "RPS_GameController");
    auto* controller = game->AddComponent<Brimo::RPS_GameController>();
    controller->WinScore = c.winScore;
    controller->timePerTurn = c.timePerTurn;
    controller->doiShowAnim = c.revealSeconds;
    controller->winRates = c.winRates;
    controller->Player1 = H(red);
    controller->Player2 = H(blue);
    controller->Computer = H(bot);
    controller->myText = H(count);
    controller->winParticle = H(particle);
    controller->RedHit = redHit->handle();
    controller->BlueHit = blueHit->handle();
}

void RegisterRockPaperScissors(engine::World& world) {
    // Load runs inside the callback, so the config is read at each build of the template and not
    // on registering.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildRockPaperScissors(w, root, RockPaperScissorsConfig::Load());
    });
}
