/*
 * Draws the table and the hands from coloured sprites and wires the match together. The hands are
 * made first, under the referee's object, and then the referee, the hands, the press areas and the
 * controller are linked by handles. Each hand takes its resting place and size from its transform
 * when it starts, so both are set during the build.
 */
#include "games/reflex/hand-slap/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/hand-slap/hand_slap.h"
#include "games/reflex/hand-slap/hand_slap_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/ui/make.h"

namespace {

using games::Child;
using games::Sprite;

constexpr const char* kTemplateName = "HandSlap";
// The attacking hand's parts are raised by 10, so its lowest, 1, becomes 11 and clears the
// defender's highest, 8. A hand part ordered above 10 would show through the attacker, and the
// table and centre line must stay below 1.
enum Order { kTable = -100, kCentre = -90, kHand = 1, kNail = 2, kBurst = 5, kInfo = 8 };

// ---- set-up ------------------------------------------------------------------

// A hand lying flat with its fingers towards the centre line; the blue one is
// turned to face the top player.
HandSlapPlayer* Hand(engine::World& world, engine::Object& referee, bool top,
                     const HandSlapConfig& c) {
    const glm::vec4 sleeve = top ? c.blue : c.red;
    const float sign = games::SideSign(top);
    engine::Object* o = Child(world, referee, top ? "HandBlue" : "HandRed", {0.0f, sign * c.handY},
                              top ? games::kTopTurn : 0.0f);
    o->transform().setLocalScale(glm::vec3(c.handScale));
    // Drawn in the hand's own units: palm at the origin, fingers up (towards the
    // centre line before the turn).
    Sprite(world, *o, "Sleeve", {0.0f, -3.4f}, {3.0f, 2.6f}, engine::Sprite2D::RoundedRect(0.4f),
           sleeve, kHand);
    Sprite(world, *o, "Palm", {0.0f, -0.6f}, {3.2f, 3.4f}, engine::Sprite2D::RoundedRect(0.6f),
           c.skin, kHand);
    const float xs[] = {-1.15f, -0.38f, 0.38f, 1.15f};
    const float lengths[] = {2.2f, 2.8f, 2.9f, 2.5f};
    // Each finger starts at y 0.6, inside the palm, which ends at 1.1, and its tip is at 0.6 plus
    // its length. The nail stops 0.2 short of the tip: for length 2.8 the finger runs from 0.6 to
    // 3.4 and the nail from 2.7 to 3.2.
    for (int i = 0; i < 4; ++i) {
        Sprite(world, *o, "Finger", {xs[i], 1.0f + 0.5f * lengths[i] - 0.4f}, {0.7f, lengths[i]},
               engine::Sprite2D::RoundedRect(0.5f), c.skin, kHand);
        Sprite(world, *o, "Nail", {xs[i], 1.0f + lengths[i] - 0.85f}, {0.46f, 0.5f},
               engine::Sprite2D::RoundedRect(0.5f), games::Lighten(c.skin, 0.4f), kNail);
    }
    Sprite(world, *o, "Thumb", {-1.95f, -0.2f}, {0.75f, 2.0f}, engine::Sprite2D::RoundedRect(0.5f),
           games::Shade(c.skin, 0.95f), kHand);

    engine::Object* info = Child(world, *o, "AtackInfo", {0.0f, -5.4f});
    auto* text = info->AddComponent<engine::WorldText>();
    text->text = "SLAP!";
    text->fontSize = 9.0f;
    text->bold = true;
    text->color = games::Lighten(sleeve, 0.3f);
    text->sortingOrder = kInfo;
    // Hidden on both hands until SetTurn shows it on the attacker's.
    info->SetActive(false);

    engine::Object* fx = Child(world, *o, "slapParticles", {0.0f, 0.6f});
    games::BurstLook burst;
    burst.count = 16;
    burst.colour = {1.0f, 0.95f, 0.6f, 1.0f};
    burst.size = {0.3f, 0.7f};
    burst.speed = {6.0f, 10.0f};
    burst.radius = 1.0f;
    burst.shrink = true;
    burst.order = kBurst;
    engine::ParticleSystem* ps = games::AddBurst(*fx, burst);

    auto* hand = o->AddComponent<HandSlapPlayer>();
    // In the referee's space, like the resting place, and on the hand's own side: 2.6 + 2.2 = 4.8
    // from the centre line. At speed 60 the 2.2 units take about 0.04 s, less than the 0.05 s
    // before the dodge begins to count.
    hand->DodgePos = {0.0f, sign * (c.handY + c.dodgeBack)};
    hand->AtackInfo = info->handle();
    hand->slapParticles = ps->handleAs<engine::ParticleSystem>();
    return hand;
}

// Shown over both areas while the roles swap, so presses then land on it.
engine::Object* PausePanel(engine::Object& canvas) {
    engine::ui::Image* panel =
        engine::ui::MakeImage(canvas, "PausePanel", {}, glm::vec4(0.0f, 0.0f, 0.0f, 0.35f));
    auto& rect = engine::ui::RectOf(panel->object());
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    for (bool top : {false, true}) {
        engine::ui::Text* t = engine::ui::MakeText(panel->object(), "Swap", "SWAP!", 110.0f);
        auto& tr = engine::ui::RectOf(t->object());
        // Both anchors are one point, so sizeDelta is the label's full size; the two labels lie
        // 0.12 of the height either side of the middle.
        tr.anchorMin = tr.anchorMax = {0.5f, top ? 0.62f : 0.38f};
        tr.sizeDelta = {800.0f, 200.0f};
        if (top)
            t->object().transform().setLocalEulerAngles({0, 0, 180});
    }
    panel->object().SetActive(false);
    return &panel->object();
}

} // namespace

void BuildHandSlap(engine::World& world, engine::Object& root, const HandSlapConfig& c) {
    // The slap is played by its fixed key, and the config chooses only the clip behind that key.
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("HandSlap", {{HandSlapPlayer::kSlapSound, c.slapClip}}).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    Sprite(world, root, "Table", {0, 0}, {8.4f, 15.0f}, engine::Sprite2D::RoundedRect(0.6f),
           c.table, kTable);
    Sprite(world, root, "CentreLine", {0, 0}, {8.0f, 0.08f}, engine::Sprite2D::RoundedRect(0.5f),
           games::Lighten(c.table, 0.3f), kCentre);

    engine::Object* refereeObj = Child(world, root, "HandSlapSystem");
    HandSlapPlayer* red = Hand(world, *refereeObj, false, c);
    HandSlapPlayer* blue = Hand(world, *refereeObj, true, c);
    auto* referee = refereeObj->AddComponent<HandSlapSystem>();
    referee->Player1 = red->handleAs<HandSlapPlayer>();
    referee->Player2 = blue->handleAs<HandSlapPlayer>();
    // A hand without its referee would still swing, but its slap would never be tested or scored.
    for (HandSlapPlayer* h : {red, blue})
        h->System = referee->handleAs<HandSlapSystem>();
    red->OtherPlayer = blue->handleAs<HandSlapPlayer>();
    blue->OtherPlayer = red->handleAs<HandSlapPlayer>();

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "HandSlapCanvas", 0, &root);
    auto press = [&](HandSlapPlayer* hand, bool top) {
        return games::HalfPressArea(canvas->object(), top, top ? "Player2Input" : "Player1Input",
                                    [h = hand->handleAs<HandSlapPlayer>()] {
                                        // The press area keeps a handle, not a pointer, so a press
                                        // that comes after the hand is gone does nothing.
                                        if (HandSlapPlayer* p = h.get())
                                            p->PointDown();
                                    });
    };
    press(red, false);
    // Kept because the controller switches this area off when the bot plays blue.
    engine::Object* blueInput = press(blue, true);
    // Made after both press areas, so that it lies over them.
    referee->PausePanel = PausePanel(canvas->object())->handle();

    // The controller's object has to stay a child of the root: it looks for the hands and the
    // referee from its own parent when it stops the match or revives red.
    auto* game =
        Child(world, root, "HandSlapController")->AddComponent<Brimo::HandSlapController>();
    game->HandSlapPlayer2 = blue->handleAs<HandSlapPlayer>();
    game->Player2Input = blueInput->handle();
}

void RegisterHandSlap(engine::World& world) {
    // The record is read on building, so registering alone loads nothing.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildHandSlap(w, root, HandSlapConfig::Load());
    });
}
