/*
 * Builds the sashimi duel as a tree of objects and wires its components together by handle. The
 * order matters: the catch targets exist before the table, whose pieces hold them, the table
 * before the chopsticks that strike at it, and the controller comes after both because it collects
 * their handles. The bot and the second player sit on one object and share its sticks and flash,
 * and the controller later enables one of the two. Registration stores only a builder, so the
 * record is read when a world builds the template.
 */
#include "games/reflex/sashimi/register.h"

#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/continue_button.h"
#include "games/common/half_press.h"
#include "games/common/portrait.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/sashimi/sashimi.h"
#include "games/reflex/sashimi/sashimi_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <cmath>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "Sashimi";
// Draw order from back to front. The gaps leave room for offsets: the maki filling takes kTopping
// + 1 = 2, the flash kStick - 1 = 9 and the grips kStick + 1 = 11.
enum Order { kCloth = -100, kTable = -90, kRim = -89, kSushi = 0, kTopping = 1, kStick = 10 };

// ---- set-up ------------------------------------------------------------------

// The look of one kind of sushi, a child named after it.
void Look(engine::World& world, engine::Object& piece, const std::string& kind, float size,
          std::vector<engine::Handle<engine::Object>>& looks) {
    // The child's name must stay the kind itself, because SashimiTarget::Lay shows the look whose
    // name equals the drawn kind.
    engine::Object* o = Child(world, piece, kind);
    const glm::vec4 rice{0.97f, 0.96f, 0.92f, 1.0f};
    if (kind == "Sushi_Sashimi") {
        Sprite(world, *o, "Fish", {0, 0}, {size, size * 0.6f}, engine::Sprite2D::RoundedRect(0.3f),
               {0.98f, 0.50f, 0.33f, 1.0f}, kSushi);
        for (float x : {-0.2f, 0.1f})
            Sprite(world, *o, "Stripe", {x * size, 0}, {size * 0.08f, size * 0.5f},
                   engine::Sprite2D::Rect(), {1.0f, 0.8f, 0.7f, 1.0f}, kTopping);
    } else if (kind == "Sushi_Maki") {
        Sprite(world, *o, "Nori", {0, 0}, glm::vec2(size * 0.9f), engine::Sprite2D::Circle(),
               {0.10f, 0.18f, 0.12f, 1.0f}, kSushi);
        Sprite(world, *o, "Rice", {0, 0}, glm::vec2(size * 0.7f), engine::Sprite2D::Circle(), rice,
               kTopping);
        Sprite(world, *o, "Filling", {0, 0}, glm::vec2(size * 0.3f), engine::Sprite2D::Circle(),
               {0.95f, 0.45f, 0.2f, 1.0f}, kTopping + 1);
    } else {
        // A kind with no branch of its own lands here too, so a new name in the record still gets
        // a visible piece.
        Sprite(world, *o, "Rice", {0, 0}, {size, size * 0.55f}, engine::Sprite2D::RoundedRect(0.5f),
               rice, kSushi);
        Sprite(world, *o, "Tuna", {0, size * 0.05f}, {size * 1.05f, size * 0.35f},
               engine::Sprite2D::RoundedRect(0.5f), {0.80f, 0.12f, 0.20f, 1.0f}, kTopping);
    }
    looks.push_back(o->handle());
}

SashimiTableCircle* Table(engine::World& world, engine::Object& root, const SashimiConfig& c,
                          engine::Object& redTarget, engine::Object& blueTarget) {
    Sprite(world, root, "TableShadow", {0, -0.15f}, glm::vec2(2.0f * c.tableRadius + 0.3f),
           engine::Sprite2D::Circle(), games::Shade(c.background, 0.6f), kCloth);
    engine::Object* o = Child(world, root, "Table");
    o->setTag("Table");
    Sprite(world, *o, "Top", {0, 0}, glm::vec2(2.0f * c.tableRadius), engine::Sprite2D::Circle(),
           c.table, kTable);
    Sprite(world, *o, "Rim", {0, 0}, glm::vec2(2.0f * c.tableRadius), engine::Sprite2D::Ring(0.04f),
           games::Lighten(c.table, 0.3f), kRim);
    auto* table = o->AddComponent<SashimiTableCircle>();
    table->sprites_Sushi = c.sushi;
    for (int i = 0; i < c.sushiCount; ++i) {
        // Sine goes to x and cosine to y, so piece 0 lies at the top and the rest follow
        // clockwise. With 6 pieces on a ring of radius 2.8, piece 1 is at 60 degrees, about (2.42,
        // 1.4).
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(c.sushiCount);
        const glm::vec2 at{c.ringRadius * std::sin(a), c.ringRadius * std::cos(a)};
        engine::Object* p = Child(world, *o, "Sushi" + std::to_string(i), at);
        p->setTag("Energy");
        auto* piece = p->AddComponent<SashimiTarget>();
        piece->radius = c.sushiSize * 0.5f;
        piece->target = redTarget.handle();
        piece->targetBlue = blueTarget.handle();
        // Each piece carries a look for every kind from the start, so a later lay-out only
        // switches looks and builds no objects.
        for (const std::string& kind : c.sushi)
            Look(world, *p, kind, c.sushiSize, piece->looks);
        // The two lists grow together and must keep the same order: LayOut puts piece i back at
        // posSpawn[i].
        table->refabSushi.push_back(piece->handleAs<SashimiTarget>());
        table->posSpawn.push_back(at);
    }
    return table;
}

// A pair of chopsticks from the player's edge to its strike point over the sushi.
template <class P>
P* Chopsticks(engine::World& world, engine::Object& root, bool top, const SashimiConfig& c,
              SashimiTableCircle& table, const char* name) {
    const float sign = games::SideSign(top);
    engine::Object* o = Child(world, root, name, {0.0f, sign * c.strikeY});
    games::FacePlayer(*o, top);
    engine::Object* sticks = Child(world, *o, "Sticks");
    // Half a unit is added so the far ends run past the field's half height.
    const float length = games::FieldHalf(c.cameraSize).y - c.strikeY + 0.5f;
    // The strike point is local y 0 and each stick hangs below it. Both stand 0.28 from the middle
    // of their shared parent, so LateUpdate closes the pair by shrinking that parent's x scale.
    for (float side : {-1.0f, 1.0f}) {
        Sprite(world, *sticks, "Stick", {side * 0.28f, -length * 0.5f}, {0.14f, length},
               engine::Sprite2D::RoundedRect(0.5f), c.wood, kStick);
        Sprite(world, *sticks, "Grip", {side * 0.28f, -length * 0.8f}, {0.18f, length * 0.3f},
               engine::Sprite2D::RoundedRect(0.5f), top ? c.blue : c.red, kStick + 1);
    }
    engine::SpriteRenderer* flash =
        Sprite(world, *o, "colorOb", {0, 0}, glm::vec2(0.9f), engine::Sprite2D::Circle(),
               games::Alpha(top ? c.blue : c.red, 0.6f), kStick - 1);
    flash->object().SetActive(false);
    auto* p = o->AddComponent<P>();
    p->isRedPlayer = !top;
    p->sashimiTableCircle = table.handleAs<SashimiTableCircle>();
    // The same numbers place the object under the root and serve as world-space tips, so the two
    // agree as long as the root sits at the world origin.
    p->tips = {0.0f, sign * c.strikeY};
    p->tipsRadius = c.tipsRadius;
    p->sticks = sticks->handle();
    p->colorOb = flash->object().handle();
    return p;
}

// The names on the left must match the strings the match code passes to Play; the clips come from
// the record.
games::SoundTable Sounds(const SashimiConfig& c) {
    return games::SoundTable(
        "Sashimi",
        {{"hitSashimi", c.sushiClip}, {"hitTable", c.tableClip}, {"addScore", c.scoreClip}});
}

} // namespace

void BuildSashimi(engine::World& world, engine::Object& root, const SashimiConfig& c) {
    // A refused record stops the build here, so the code below can count on usable kinds of sushi.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    // Caught pieces glide to these points, one unit inside the field's half height: red's at the
    // lower left, blue's at the upper right.
    const float edge = games::FieldHalf(c.cameraSize).y - 1.0f;
    engine::Object* redTarget = Child(world, root, "TargetRed", {-2.8f, -edge});
    engine::Object* blueTarget = Child(world, root, "TargetBlue", {2.8f, edge});
    SashimiTableCircle* table = Table(world, root, c, *redTarget, *blueTarget);

    SashimiPlayer* red = Chopsticks<SashimiPlayer>(world, root, false, c, *table, "ChopsticksRed");
    SashimiPlayer* blue = Chopsticks<SashimiPlayer>(world, root, true, c, *table, "ChopsticksBlue");
    // The bot takes over blue's tips, sticks and flash, so the two must not run together. It
    // starts disabled, and SetPvPOrCom picks which one plays.
    SashimiBot* bot = blue->object().AddComponent<SashimiBot>();
    bot->isRedPlayer = false;
    bot->sashimiTableCircle = table->handleAs<SashimiTableCircle>();
    bot->tips = blue->tips;
    bot->tipsRadius = c.tipsRadius;
    bot->sticks = blue->sticks;
    bot->colorOb = blue->colorOb;
    bot->posRaycast = c.rayOrigin;
    bot->setEnabled(false);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "SashimiCanvas", 0, &root);
    // Blue's area exists against the bot as well; a press there does nothing then, because
    // PointDown ignores a disabled player.
    for (SashimiPlayer* p : {red, blue})
        games::HalfPressArea(canvas->object(), !p->isRedPlayer,
                             p->isRedPlayer ? "Player1Input" : "Player2Input",
                             [h = p->handleAs<SashimiPlayer>()] {
                                 // The callback holds a handle and looks the player up at each
                                 // press, so a press after the player is gone is ignored.
                                 if (SashimiPlayer* pl = h.get())
                                     pl->PointDown();
                             });
    auto* game = Child(world, root, "SashimiController")->AddComponent<Brimo::SashimiController>();
    game->redPlayer = red->handleAs<SashimiPlayer>();
    game->bluePlayer = blue->handleAs<SashimiPlayer>();
    game->aIPlayer = bot->handleAs<SashimiBot>();
    game->table = table->handleAs<SashimiTableCircle>();
    engine::ui::Button* cont =
        games::ContinueButton(world, root, "SashimiOfferCanvas", "ButtonContinue");
    cont->onClick.Add([h = table->handleAs<SashimiTableCircle>()] {
        if (SashimiTableCircle* t = h.get())
            t->ContinueOnClick();
    });
    // The second offer button shares the first one's parent and falls back to the root if there is
    // none.
    engine::ui::Button* plus3 =
        engine::ui::MakeButton(cont->object().parent() ? *cont->object().parent() : root,
                               "ButtonContinueWith3Point", "+3 POINTS", {480.0f, 140.0f});
    auto& pr = engine::ui::RectOf(plus3->object());
    pr.anchorMin = pr.anchorMax = engine::ui::RectOf(cont->object()).anchorMin;
    // Same anchor as the continue button, 190 units higher, so the two move together when that
    // button's layout changes.
    pr.anchoredPosition = engine::ui::RectOf(cont->object()).anchoredPosition + glm::vec2(0, 190);
    plus3->onClick.Add([h = table->handleAs<SashimiTableCircle>()] {
        if (SashimiTableCircle* t = h.get())
            t->ContinueWith3PointOnClick();
    });
    table->ButtonContinue = cont->object().handle();
    table->ButtonContinueWith3Point = plus3->object().handle();
    // Read once, at build time. Any value but 0 makes the table lay out each new set at once,
    // without the offer.
    table->adsCustom = Brimo::MatchLink::AdsCustom() != 0;
}

void RegisterSashimi(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildSashimi(w, root, SashimiConfig::Load());
    });
}
