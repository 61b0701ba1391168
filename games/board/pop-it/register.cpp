/*
 * Builds the pop-it scene from the config: sounds, camera, tray, lines of bubbles with their
 * barriers, and the two pass buttons. The handles gathered in `parts` on the way are moved into
 * the controller, which is added last and from then on drives what was built.
 */
#include "games/board/pop-it/register.h"

#include "games/board/pop-it/pop_game_controller.h"
#include "games/board/pop-it/pop_it_config.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <string>

namespace {

using games::Child;
using games::Draw;

// ---- types
constexpr const char* kTemplateName = "PopIt";
// Higher values draw over lower ones. The barrier lies above all parts of a bubble, so it dims a
// blocked line as a whole.
enum Order {
    kTray = 0,
    kBubble = 2,
    kDent = 3,
    kShine = 4,
    kFrame = 5,
    kBarrier = 6,
    kPass = 8,
    kPassText = 9
};

// ---- set-up
games::SoundTable Sounds(const PopItConfig& c) {
    // The names allowed here are the three the controller plays.
    games::SoundTable table("PopIt");
    table.LimitTo({"Select", "UnSelect", "Shake"});
    for (const games::SoundRow& row : c.sounds)
        table.Add(row);
    return table;
}

glm::vec2 BubbleAt(const PopItConfig& c, int line, int bubble, int lineCount, int count) {
    return c.boardCenter +
           glm::vec2((static_cast<float>(bubble) - (count - 1) * 0.5f) * c.spacing.x,
                     (static_cast<float>(line) - (lineCount - 1) * 0.5f) * c.spacing.y);
}

// The bubble's own sprite is its `up` part, and the others are children, so shaking the bubble
// moves them all. White is a placeholder: the controller sets the line's colour every frame.
Brimo::POP_GameController::BubbleLook BuildBubble(engine::World& world, engine::Object& board,
                                                  const PopItConfig& c, glm::vec2 at,
                                                  const std::string& name) {
    Brimo::POP_GameController::BubbleLook look;
    engine::Object* bubble = Child(world, board, name, at);
    look.bubble = bubble->handle();
    const glm::vec2 size(c.bubbleSize);
    look.up = Draw(*bubble, engine::Sprite2D::Circle(), size, glm::vec4(1.0f), kBubble)
                  ->handleAs<engine::SpriteRenderer>();
    look.down = games::Sprite(world, *bubble, "Down", {0, 0}, size * 0.7f,
                              engine::Sprite2D::Circle(), glm::vec4(1.0f), kDent)
                    ->handleAs<engine::SpriteRenderer>();
    // No handle is kept, as the shine looks the same in every state.
    games::Sprite(world, *bubble, "Shine", size * glm::vec2(-0.18f, 0.2f), size * 0.26f,
                  games::Soft(engine::Sprite2D::Circle(), 4.0f), glm::vec4(1, 1, 1, 0.45f), kShine);
    look.frame = games::Sprite(world, *bubble, "Frame_Selected", {0, 0}, size * 1.12f,
                               engine::Sprite2D::Ring(0.1f), c.frameColour, kFrame)
                     ->handleAs<engine::SpriteRenderer>();
    look.frame->setEnabled(false);
    look.down->setEnabled(false);
    return look;
}

// `top` picks blue's name, colour and side of the board; the button is then turned to face its
// player.
Brimo::POP_GameController::PassLook BuildPass(engine::World& world, engine::Object& root,
                                              const PopItConfig& c, bool top) {
    Brimo::POP_GameController::PassLook look;
    engine::Object* button =
        Child(world, root, top ? "PassBlue" : "PassRed",
              c.boardCenter + glm::vec2(0.0f, games::SideSign(top) * c.passOffset));
    games::FacePlayer(*button, top);
    look.button = button->handle();
    look.plate = Draw(*button, engine::Sprite2D::RoundedRect(c.passSize.y * 0.45f), c.passSize,
                      top ? c.passBlue : c.passRed, kPass)
                     ->handleAs<engine::SpriteRenderer>();
    engine::Object* label = Child(world, *button, "Label", {0, 0});
    auto* text = label->AddComponent<engine::WorldText>();
    text->text = c.passText;
    text->bold = true;
    text->fontSize = 7.0f;
    text->sortingOrder = kPassText;
    look.label = text->handleAs<engine::WorldText>();
    return look;
}

} // namespace

void BuildPopIt(engine::World& world, engine::Object& root, const PopItConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.turnRed);

    Brimo::POP_GameController::Parts parts;
    parts.camera = camera->handleAs<engine::Camera>();
    engine::Object* board = Child(world, root, "Board", {0, 0});
    const int lines = static_cast<int>(c.lines.size());
    int widest = 0;
    for (int n : c.lines)
        widest = std::max(widest, n);
    // Half a spacing is added to both sides' lengths: six lines of six at 1.55 give 9.3 + 0.775 =
    // 10.075 each way.
    const glm::vec2 traySize =
        glm::vec2(static_cast<float>(widest), static_cast<float>(lines)) * c.spacing +
        glm::vec2(c.spacing.x * 0.5f);
    games::Sprite(world, *board, "Tray", c.boardCenter, traySize,
                  engine::Sprite2D::RoundedRect(c.spacing.x * 0.5f), c.trayColour, kTray);
    // Rows are pushed in the config's order, so [line][bubble] here means the same bubble as in
    // PopBoard. This needs every count to be at least 1, since the board leaves out empty lines.
    for (int l = 0; l < lines; ++l) {
        const int n = c.lines[static_cast<size_t>(l)];
        engine::Object* line = Child(world, *board, "Line " + std::to_string(l), {0, 0});
        std::vector<Brimo::POP_GameController::BubbleLook> row;
        for (int i = 0; i < n; ++i)
            row.push_back(BuildBubble(world, *line, c, BubbleAt(c, l, i, lines, n),
                                      "Bubble " + std::to_string(i)));
        parts.bubbles.push_back(std::move(row));
        // Asking for bubble 0 of a line of 1 gives the line's centre. The barrier spans the line's
        // n spacings, and the 0.96 leaves a thin gap between neighbouring barriers.
        auto* barrier = games::Sprite(
            world, *line, "Barrier", BubbleAt(c, l, 0, lines, 1),
            glm::vec2(static_cast<float>(n) * c.spacing.x, c.spacing.y * 0.96f),
            engine::Sprite2D::RoundedRect(c.spacing.y * 0.4f), c.barrierColour, kBarrier);
        barrier->setEnabled(false);
        parts.barriers.push_back(barrier->handleAs<engine::SpriteRenderer>());
    }
    // The index is the player's number, 0 red and 1 blue, as PassShown and Pass expect.
    parts.pass[0] = BuildPass(world, root, c, false);
    parts.pass[1] = BuildPass(world, root, c, true);

    engine::Object* game = Child(world, root, "POP_GameController", {0, 0});
    game->AddComponent<Brimo::POP_GameController>(c, std::move(parts));
}

// The config is loaded inside the callback, so the record is read when the template is built, not
// when it is registered.
void RegisterPopIt(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildPopIt(w, root, PopItConfig::Load());
    });
}
