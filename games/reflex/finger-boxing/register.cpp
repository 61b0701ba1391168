/*
 * Builds the boxing scene from a config and wires it to the controller. The numbers that place the
 * drawn pieces are also copied into the boxers and fists, whose hit boxes are worked out from
 * them, so the two must stay in step. Both a second player and a bot are built for the blue side,
 * and the controller picks one when it starts. Presses travel from a pointer trigger on the
 * button's image to FOTC_Buttons and on to its boxer.
 */
#include "games/reflex/finger-boxing/register.h"

#include "games/board/shared/board_refusal.h"
#include "games/common/camera_kit.h"
#include "games/common/canvas_image.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/finger-boxing/finger_boxing.h"
#include "games/reflex/finger-boxing/finger_boxing_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/ui/make.h"
#include "engine/ui/pointer_events.h"

namespace {

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "FingerBoxing";
using Res = FOTC_Player::ResType;

// ---- set-up ------------------------------------------------------------------

constexpr auto Piece = games::CanvasImage;

// A boxer seen from above: shoulders, head and two gloves that grow forward
// (up the screen for red; blue is turned to punch down).
template <class Boxer>
Boxer* MakeBoxer(engine::Object& ring, const char* name, bool top, const FingerBoxingConfig& c) {
    const glm::vec4 colour = top ? c.blue : c.red;
    engine::ui::RectTransform* rect = engine::ui::MakeRect(ring, name);
    rect->sizeDelta = {2.0f * c.headRadius, 2.0f * c.headRadius};
    // The half turn carries over to the children: a left glove at (-130, 70) ends up 130 to the
    // right of blue's centre and 70 below it, just where FistBase puts it.
    if (top)
        rect->object().transform().setLocalEulerAngles({0, 0, 180});
    engine::Object& o = rect->object();
    Piece(o, "Shoulders", engine::ui::Sprite::RoundedRect(60.0f), games::Shade(colour, 0.85f),
          {2.0f * c.fistX + c.fist.x, 130.0f}, {0.0f, -20.0f});
    // With a radius of 100 the drawn head is 160 across, while the hit box is the full 200.
    Piece(o, "Head", engine::ui::Sprite::Circle(), c.skin,
          {2.0f * c.headRadius * 0.8f, 2.0f * c.headRadius * 0.8f}, {0.0f, 0.0f});
    auto* boxer = o.AddComponent<Boxer>();
    boxer->side = top ? -1.0f : 1.0f;
    boxer->y = top ? c.boxerY : -c.boxerY;
    boxer->border = c.border;
    boxer->headRadius = c.headRadius;
    boxer->fistX = c.fistX;
    boxer->fistBase = c.fistBase;
    for (bool left : {true, false}) {
        engine::ui::Image* glove =
            Piece(o, left ? "HandLeft" : "HandRight", engine::ui::Sprite::RoundedRect(40.0f),
                  colour, c.fist, {(left ? -1.0f : 1.0f) * c.fistX, c.fistBase});
        // With the pivot on its near edge a glove grows forward only, and that edge stays at
        // fistBase, as Box reckons it.
        engine::ui::RectOf(glove->object()).pivot = {0.5f, 0.0f};
        auto* hand = glove->object().AddComponent<FOTC_Hands>();
        hand->initialSize = c.fist;
        hand->height = c.fist.y;
        hand->isLeft = left;
        hand->owner = boxer->template handleAs<FOTC_Player>();
        (left ? boxer->HandLeft : boxer->HandRight) = hand->template handleAs<FOTC_Hands>();
    }
    return boxer;
}

// A player's four buttons along his edge, taken at the press's down.
engine::Object* Buttons(engine::Object& canvas, bool top, FOTC_Player* boxer,
                        const FingerBoxingConfig& c) {
    engine::ui::RectTransform* panel =
        engine::ui::MakeRect(canvas, top ? "ButtonsBlue" : "ButtonsRed");
    panel->sizeDelta = {1080.0f, c.buttonSize};
    panel->anchoredPosition = {0.0f, (top ? 1.0f : -1.0f) * c.buttonY};
    // The turn also swaps the order on screen, so blue's "<" lies on the screen's right, the way
    // his left step moves him.
    if (top)
        panel->object().transform().setLocalEulerAngles({0, 0, 180});
    const glm::vec4 colour = top ? c.blue : c.red;
    struct Key {
        Res res;
        const char* label;
        float x;
    };
    // A size of 190 gives steps of 216.6, so the outer buttons end at 433.2 + 95 = 528.2, inside
    // the panel's half width of 540.
    const float gap = c.buttonSize * 1.14f;
    for (const Key& k : {Key{Res::left, "<", -2.0f * gap}, Key{Res::right, ">", -gap},
                         Key{Res::leftFist, "L", gap}, Key{Res::rightFist, "R", 2.0f * gap}}) {
        const bool fist = k.res == Res::leftFist || k.res == Res::rightFist;
        engine::ui::Image* b =
            engine::ui::MakeImage(panel->object(), k.label, engine::ui::Sprite::Circle(),
                                  fist ? colour : games::Shade(colour, 0.7f));
        auto& r = engine::ui::RectOf(b->object());
        r.sizeDelta = {c.buttonSize, c.buttonSize};
        r.anchoredPosition = {k.x, 0.0f};
        engine::ui::Text* t =
            engine::ui::MakeText(b->object(), "Text", k.label, c.buttonSize * 0.4f);
        // The label lies over the circle that carries the trigger and must let presses through to
        // it.
        t->raycastTarget = false;
        auto* button = b->object().AddComponent<FOTC_Buttons>();
        button->resType = k.res;
        button->player = boxer->handleAs<FOTC_Player>();
        // The handler keeps a handle and looks it up at each press, so it never holds a pointer to
        // a button that is gone.
        b->object().AddComponent<engine::ui::EventTrigger>()->onPointerDown.Add(
            [h = button->handleAs<FOTC_Buttons>()](const engine::ui::PointerEventData&) {
                if (FOTC_Buttons* btn = h.get())
                    btn->OnButtonClick();
            });
    }
    return &panel->object();
}

// The names on the left must match those that finger_boxing.cpp plays.
games::SoundTable Sounds(const FingerBoxingConfig& c) {
    return games::SoundTable("FingerBoxing", {{"Pop", c.popClip},
                                              {"Punch", c.punchClip},
                                              {"Knockout", c.knockoutClip},
                                              {"1Ring", c.startClip},
                                              {"3Ring", c.endClip}});
}

} // namespace

void BuildFingerBoxing(engine::World& world, engine::Object& root, const FingerBoxingConfig& c) {
    // After a refusal nothing below is built, not even the controller, so no match can start.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, 5.0f, c.background);
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "FingerBoxingCanvas", 0, &root);
    engine::Object& top = canvas->object();

    // With the defaults this is 1040 by 1080. A glove of a boxer at the border ends at 270 + 130 +
    // 45 = 445, well within the half width of 520.
    const glm::vec2 ringSize{2.0f * (c.border + c.fistX + c.fist.x) + 60.0f,
                             2.0f * (c.boxerY + c.headRadius) + 80.0f};
    Piece(top, "Ring", engine::ui::Sprite::RoundedRect(30.0f), c.ring, ringSize, {0.0f, 0.0f});
    for (float y : {-1.0f, 1.0f})
        Piece(top, "Rope", engine::ui::Sprite::RoundedRect(6.0f), games::Shade(c.ring, 0.6f),
              {ringSize.x, 12.0f}, {0.0f, y * ringSize.y * 0.5f});
    engine::ui::RectTransform* ring = engine::ui::MakeRect(top, "Boxers");

    FOTC_Player* red = MakeBoxer<FOTC_Player>(ring->object(), "BoxerRed", false, c);
    // Blue and the bot stand on the same spot; SetPvPOrCom leaves just one of them active.
    FOTC_Player* blue = MakeBoxer<FOTC_Player>(ring->object(), "BoxerBlue", true, c);
    FOTC_ComPlayer* bot = MakeBoxer<FOTC_ComPlayer>(ring->object(), "BoxerCom", true, c);
    bot->PlayerPos = red->handleAs<FOTC_Player>();
    Buttons(top, false, red, c);
    engine::Object* blueButtons = Buttons(top, true, blue, c);

    // Shares its parent with the boxers, because OnHeadHit places it by the target's own x and y.
    engine::ui::Image* star =
        Piece(ring->object(), "winParticle", engine::ui::Sprite::Circle(), {1.0f, 0.9f, 0.3f, 0.7f},
              glm::vec2(2.4f * c.headRadius), {0.0f, 0.0f});
    star->object().SetActive(false);

    engine::ui::Text* clock =
        engine::ui::MakeText(top, "myText", "30", 90.0f, games::Shade(c.ring, 0.35f));
    clock->raycastTarget = false;
    auto& cr = engine::ui::RectOf(clock->object());
    cr.sizeDelta = {200.0f, 120.0f};
    cr.anchoredPosition = {0.0f, 0.0f}; // between the boxers, clear of the bar
    // StartRound shows the clock when the countdown ends; Start has replaced the text by then.
    clock->object().SetActive(false);

    // The controller's Awake reads none of these handles but its Start does, so they have to be
    // set before that.
    auto* game = root.AddComponent<Brimo::FOTC_GameController>();
    game->P1 = red->handleAs<FOTC_Player>();
    game->P2 = blue->handleAs<FOTC_Player>();
    game->Computer = bot->handleAs<FOTC_ComPlayer>();
    game->P2Object = blue->object().handle();
    game->ComputerObject = bot->object().handle();
    game->P2Buttons = blueButtons->handle();
    game->myText = clock->handleAs<engine::ui::Text>();
    game->winParticle = star->object().handle();
}

void RegisterFingerBoxing(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildFingerBoxing(w, root, FingerBoxingConfig::Load());
    });
}
