/*
 * Builds the quiz scene from a config and registers it as a template. Half makes one player's band
 * and returns handles to its question text and buttons; BuildMathQuiz stores those in the
 * controller and then lays a touch target over the three buttons of both sides. The controller has
 * to exist before the halves, because they take their button colour from it, and the halves before
 * the touch targets, which are attached to the stored faces.
 */
#include "games/reflex/math-quiz/register.h"

#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/math-quiz/math_quiz_config.h"
#include "games/reflex/math-quiz/math_quiz_controller.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/ui/make.h"

namespace {

constexpr const char* kTemplateName = "MathQuiz";
using Brimo::MathQuizGameController;

// One player's half: a tinted band, the question and three answer buttons in a row.
MathQuizGameController::Side Half(engine::Object& canvas, bool top, glm::vec4 colour,
                                  glm::vec4 face) {
    engine::ui::Image* band =
        engine::ui::MakeImage(canvas, top ? "BluePlayer" : "RedPlayer",
                              engine::ui::Sprite::Gradient(games::Shade(colour, 0.55f),
                                                           games::Shade(colour, 0.3f), 90.0f));
    // The band is only a backdrop, so it stays out of pointer hits and leaves them to the buttons.
    band->raycastTarget = false;
    auto& rect = engine::ui::RectOf(band->object());
    // The anchors span the full width and half the height (0 to 0.5 below, 0.5 to 1 above); with a
    // zero sizeDelta the band fills just that half.
    rect.anchorMin = {0.0f, top ? 0.5f : 0.0f};
    rect.anchorMax = {1.0f, top ? 1.0f : 0.5f};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    // The children turn with the band, so the same offsets serve both halves: the question at +180
    // ends up nearer the screen's middle on either side.
    if (top)
        band->object().transform().setLocalEulerAngles({0, 0, 180});

    MathQuizGameController::Side side;
    engine::ui::Text* task = engine::ui::MakeText(band->object(), "TaskText", "", 130.0f);
    engine::ui::RectOf(task->object()).sizeDelta = {1000.0f, 220.0f};
    engine::ui::RectOf(task->object()).anchoredPosition = {0.0f, 180.0f};
    side.task = task->handleAs<engine::ui::Text>();
    for (std::size_t i = 0; i < 3; ++i) {
        engine::ui::Image* button = engine::ui::MakePanel(
            band->object(), "ButtonAnswer" + std::to_string(i + 1), face, 36.0f);
        auto& r = engine::ui::RectOf(button->object());
        r.sizeDelta = {300.0f, 220.0f};
        // Gives x = -340, 0 and 340; with buttons 300 wide that leaves gaps of 40.
        r.anchoredPosition = {(static_cast<float>(i) - 1.0f) * 340.0f, -170.0f};
        auto* group = button->object().AddComponent<engine::ui::CanvasGroup>();
        engine::ui::Text* label =
            engine::ui::MakeText(button->object(), "Text", "", 110.0f, games::Shade(colour, 0.6f));
        engine::ui::RectOf(label->object()).Stretch();
        side.groups[i] = group->handleAs<engine::ui::CanvasGroup>();
        side.faces[i] = button->handleAs<engine::ui::Image>();
        side.labels[i] = label->handleAs<engine::ui::Text>();
    }
    return side;
}

} // namespace

void BuildMathQuiz(engine::World& world, engine::Object& root, const MathQuizConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("MathQuiz", {{MathQuizGameController::kWinSound, c.winClip},
                                       {MathQuizGameController::kLoseSound, c.loseClip}})
            .ShellSounds());
    games::AddMainCamera(world, root, 5.0f, c.background);
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "MathQuizCanvas", 0, &root);
    auto* game = root.AddComponent<MathQuizGameController>();
    game->questions = c.questions;
    game->botSeconds = c.botSeconds;
    game->winRates = c.winRates;
    game->red = Half(canvas->object(), false, c.red, game->faceDefault);
    game->blue = Half(canvas->object(), true, c.blue, game->faceDefault);
    for (const bool isRed : {true, false}) {
        const MathQuizGameController::Side& side = isRed ? game->red : game->blue;
        for (int i = 0; i < 3; ++i) {
            engine::ui::Image* face = side.faces[static_cast<std::size_t>(i)].get();
            auto* press = face->object().AddComponent<Brimo::MathQuizAnswerButton>();
            press->game = game->handleAs<MathQuizGameController>();
            press->isRed = isRed;
            // Buttons count from 1 here, as ButtonOnClick expects, while the side's arrays count
            // from 0.
            press->indexButton = i + 1;
        }
    }
}

void RegisterMathQuiz(engine::World& world) {
    // The config is loaded inside the callback, so this happens when a scene is built and not at
    // registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildMathQuiz(w, root, MathQuizConfig::Load());
    });
}
