/*
 * Builds the two-player shooting duel as a template: camera, sounds, one canvas, two mirrored
 * halves and the game component that runs them. BuildShotDuel creates the canvas and two
 * full-screen panels, for the called word and the ready notice, then calls BuildSide once per
 * player. BuildSide draws a side's parts and stores handles to them in that player's Side, which
 * is how ShotDuelGame later shows, hides and recolours what was built here. RegisterShotDuel only
 * registers the recipe; nothing is built until the template is used.
 */
#include "games/reflex/shot-duel/register.h"

#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/shot-duel/shot_duel.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/ui/make.h"

#include <string>

namespace {

constexpr const char* kTemplateName = "ShotDuel";

// A half of the screen as a rect, turned to face the blue player at the top.
engine::ui::RectTransform* Half(engine::Object& parent, const std::string& name, bool top) {
    engine::ui::RectTransform* half = engine::ui::MakeRect(parent, name);
    // With sizeDelta at zero the rect is exactly the area between its anchors, so each half
    // follows the screen size: y 0 to 0.5 for red, 0.5 to 1 for blue.
    half->anchorMin = {0.0f, top ? 0.5f : 0.0f};
    half->anchorMax = {1.0f, top ? 1.0f : 0.5f};
    half->sizeDelta = {0.0f, 0.0f};
    half->anchoredPosition = {0.0f, 0.0f};
    if (top)
        half->transform().setLocalEulerAngles({0, 0, 180});
    return half;
}

// Pins a rect to a single point of its parent. Because both anchors are equal, sizeDelta is the
// plain width and height and does not stretch with the parent.
void Place(engine::Object& o, glm::vec2 anchor, glm::vec2 size) {
    auto& rect = engine::ui::RectOf(o);
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = size;
}

// Everything of one side inside its half: gunslinger, flash, dots, word, button
// and loser notice (y runs from the screen's edge to the middle line).
void BuildSide(engine::Object& canvas, engine::Object& words, engine::Object& ready,
               Brimo::ShotDuelGame::Side& side, bool top, const ShotDuelConfig& c) {
    const glm::vec4 colour = top ? c.blue : c.red;
    const std::string who = top ? "P2" : "P1";
    side.colour = colour;
    engine::Object& half = Half(canvas, who + "Half", top)->object();

    engine::ui::Image* body = engine::ui::MakePanel(half, who + "Gunslinger", colour, 40.0f);
    body->raycastTarget = false;
    Place(body->object(), {0.5f, 0.86f}, {140.0f, 180.0f});
    engine::ui::Image* hat = engine::ui::MakePanel(body->object(), "Hat", c.black, 16.0f);
    hat->raycastTarget = false;
    Place(hat->object(), {0.5f, 1.0f}, {200.0f, 50.0f});
    engine::ui::Image* flash =
        engine::ui::MakePanel(half, who + "Flash", glm::vec4(1.0f, 0.86f, 0.3f, 1.0f), 40.0f);
    flash->raycastTarget = false;
    Place(flash->object(), {0.62f, 0.96f}, {80.0f, 80.0f});
    // Hidden until OnShoot turns it on; the game reaches it through the handle stored below.
    flash->object().SetActive(false);
    side.flash = flash->object().handle();

    for (std::size_t i = 0; i < side.dots.size(); ++i) {
        engine::ui::Image* dot =
            engine::ui::MakePanel(half, who + "Dot" + std::to_string(i + 1), c.black, 30.0f);
        dot->raycastTarget = false;
        // The two dots sit evenly about the middle of the half: x is 0.44 for the first and 0.56
        // for the second.
        Place(dot->object(), {0.44f + 0.12f * static_cast<float>(i), 0.72f}, {60.0f, 60.0f});
        side.dots[i] = dot->handleAs<engine::ui::Image>();
    }

    // The word and the ready notice, each under its own panel, placed in this half.
    engine::ui::Text* word = engine::ui::MakeText(words, who + "Text", "", 110.0f);
    // The word hangs under a full-screen panel, not under the half, so one switch hides both
    // words. Its anchor is therefore in screen fractions, mirrored as 0.69 and 0.31, and the top
    // one has to be turned by itself.
    Place(word->object(), {0.5f, top ? 0.69f : 0.31f}, {900.0f, 160.0f});
    if (top)
        word->object().transform().setLocalEulerAngles({0, 0, 180});
    side.word = word->handleAs<engine::ui::Text>();
    engine::ui::Text* notice = engine::ui::MakeText(ready, who + "Ready", "Ready?", 110.0f);
    Place(notice->object(), {0.5f, top ? 0.69f : 0.31f}, {900.0f, 160.0f});
    if (top)
        notice->object().transform().setLocalEulerAngles({0, 0, 180});

    engine::ui::Button* shot = engine::ui::MakeButton(half, who + "ButtonShot", "FIRE",
                                                      {800.0f, 380.0f}, games::Shade(colour, 0.8f));
    Place(shot->object(), {0.5f, 0.24f}, {800.0f, 380.0f});
    side.button = shot->handleAs<engine::ui::Button>();

    engine::ui::Image* lose =
        engine::ui::MakePanel(half, who + "Lose", glm::vec4(0.0f, 0.0f, 0.0f, 0.75f), 30.0f);
    lose->raycastTarget = false;
    Place(lose->object(), {0.5f, 0.5f}, {900.0f, 260.0f});
    engine::ui::MakeText(lose->object(), "Text", "You lose!", 96.0f);
    lose->object().SetActive(false);
    side.lose = lose->object().handle();
}

void BuildShotDuel(engine::World& world, engine::Object& root, const ShotDuelConfig& c) {
    using Game = Brimo::ShotDuelGame;
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("ShotDuel",
                          {{Game::kWordSound, c.wordClip}, {Game::kShotSound, c.shotClip}})
            .ShellSounds());
    games::AddMainCamera(world, root, 5.0f, c.background);
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "ShotDuelCanvas", 0, &root);
    engine::ui::RectTransform* words = engine::ui::MakeRect(canvas->object(), "NoticationPanel");
    words->Stretch();
    engine::ui::RectTransform* ready = engine::ui::MakeRect(canvas->object(), "NoticationStart");
    ready->Stretch();

    auto* game = root.AddComponent<Game>();
    // The game reads its config and these handles when it starts, so all of them are filled in
    // here. Index 0 is red at the bottom (P1) and index 1 blue at the top (P2), the order
    // ShotDuelGame::Index expects.
    game->config = c;
    BuildSide(canvas->object(), words->object(), ready->object(), game->sides[0], false, c);
    BuildSide(canvas->object(), words->object(), ready->object(), game->sides[1], true, c);
    game->wordPanel = words->object().handle();
    game->startNotice = ready->object().handle();
}

} // namespace

void RegisterShotDuel(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildShotDuel(w, root, ShotDuelConfig::Load());
    });
}
