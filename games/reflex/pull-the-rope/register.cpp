/*
 * Builds the pull-the-rope scene in code and registers it as a template. BuildPullTheRope lays the
 * ground and marks, then makes the rope, since teams, players, bot and controller need its
 * component. Pullers hang under the rope and slide with it, while their feet hang under the root
 * and walk by themselves. The controller comes last, because it takes handles to the rope, blue's
 * player and the bot, and the rope then gets a handle back to it for scoring.
 */
#include "games/reflex/pull-the-rope/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/pull-the-rope/pull_the_rope_config.h"
#include "games/reflex/pull-the-rope/pull_the_rope_controller.h"
#include "games/reflex/pull-the-rope/pull_the_rope_player.h"
#include "games/reflex/pull-the-rope/pull_the_rope_rope.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/make.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "PullTheRope";
// Drawing order from back to front. Feet lie under the cord, the flag takes kRope + 1 and so stays
// under the bodies, and puffs use kHead + 1 to cover the rest.
enum Order {
    kGround = -100,
    kMark = -90,
    kShadow = -10,
    kLeg = 0,
    kRope = 2,
    kBody = 4,
    kHead = 5
};

// ---- set-up ------------------------------------------------------------------

engine::ParticleSystem* Puff(engine::Object& parent, glm::vec4 colour, int count) {
    games::BurstLook look;
    look.count = count;
    look.colour = colour;
    look.size = {0.12f, 0.3f};
    look.radius = 0.4f;
    look.shrink = true;
    look.order = kHead + 1;
    return games::AddBurst(parent, look);
}

// A team of pullers on the rope (they move with it) and their feet beside it
// (they shuffle after it).
void BuildTeam(engine::World& world, engine::Object& root, engine::Object& rope,
               PullTheRopeMovingPart& moving, bool top, const PullTheRopeConfig& c) {
    const glm::vec4 colour = top ? c.blue : c.red;
    const float sign = games::SideSign(top);
    for (int i = 0; i < c.pullers; ++i) {
        // Pullers alternate sides of the cord and go outwards: the first at -0.5 and teamOffset
        // from the middle, the second at 0.5 and one pullerGap further.
        const float side = (i % 2 == 0) ? -0.5f : 0.5f;
        const glm::vec2 at{side, sign * (c.teamOffset + c.pullerGap * static_cast<float>(i))};
        engine::Object* puller = Child(world, rope, "Puller", at, top ? games::kTopTurn : 0.0f);
        Sprite(world, *puller, "Shadow", {0.1f, -0.12f}, {1.2f, 1.0f}, games::SoftCircle(0.35f),
               {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
        Sprite(world, *puller, "Body", {0, 0}, {1.05f, 0.75f},
               games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.15f),
                             games::Shade(colour, 0.8f)),
               glm::vec4(1.0f), kBody);
        Sprite(world, *puller, "Head", {0.0f, -0.05f}, glm::vec2(0.5f), engine::Sprite2D::Circle(),
               {0.98f, 0.82f, 0.68f, 1.0f}, kHead);
        for (int foot = 0; foot < 2; ++foot) {
            // The holder uses the puller's coordinates though its parent is the root, which fits
            // because the rope is built at the root's origin. It also carries the sideways offset,
            // since a leg's step writes 0 to its own local x.
            engine::Object* holder =
                Child(world, root, "LegHolder", at + glm::vec2(foot == 0 ? -0.28f : 0.28f, 0.0f));
            engine::Object* legObj = Child(world, *holder, "Leg");
            Sprite(world, *legObj, "Foot", {0.0f, -sign * 0.5f}, {0.26f, 0.4f},
                   engine::Sprite2D::Circle(), {0.2f, 0.16f, 0.12f, 1.0f}, kLeg);
            auto* leg = legObj->AddComponent<PullTheRopeLeg>();
            leg->IsRightLeg = foot == 1;
            leg->PullTheRopeMovingPart = moving.handleAs<PullTheRopeMovingPart>();
            // The rope reaches the legs through this list on a tap, a reset and a stop; a leg left
            // out would stay behind.
            moving.pullTheRopeLegs.push_back(leg->handleAs<PullTheRopeLeg>());
        }
    }
}

// An invisible press area over a player's half.
void TapArea(engine::Object& canvas, bool top, engine::Handle<engine::Component> target) {
    // The press holds a handle, not a pointer, and looks the player up on each tap; if no such
    // player is found, the tap is ignored.
    games::HalfPressArea(canvas, top, top ? "TapBlue" : "TapRed", [target] {
        if (auto* p = dynamic_cast<PullTheRopePlayer*>(target.get()))
            p->PointDown();
    });
}

} // namespace

void BuildPullTheRope(engine::World& world, engine::Object& root, const PullTheRopeConfig& c) {
    // The keys must be the names Pull plays, "Sumo1" and "Sumo2".
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("PullTheRope", {{"Sumo1", c.tapClip1}, {"Sumo2", c.tapClip2}})
            .ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, games::Shade(c.ground, 0.8f));
    const glm::vec2 view = games::FieldSize(c.cameraSize);
    Sprite(world, root, "Ground", {0, 0}, view + 1.0f,
           games::Radial(engine::Sprite2D::Rect(), c.ground, games::Shade(c.ground, 0.85f)),
           glm::vec4(1.0f), kGround);
    // The marks: the rope's flag past blue's line wins blue the round, past red's, red.
    Sprite(world, root, "MarkBlue", {0.0f, c.blueMark}, {view.x, 0.12f}, engine::Sprite2D::Rect(),
           games::Alpha(c.blue, 0.85f), kMark);
    Sprite(world, root, "MarkRed", {0.0f, c.redMark}, {view.x, 0.12f}, engine::Sprite2D::Rect(),
           games::Alpha(c.red, 0.85f), kMark);
    Sprite(world, root, "Middle", {0, 0}, {view.x, 0.06f}, engine::Sprite2D::Rect(),
           {1.0f, 1.0f, 1.0f, 0.5f}, kMark);

    engine::Object* ropeObj = Child(world, root, "Rope", {0, 0});
    // Two camera sizes of cord each way from the flag, so there is rope to spare as it slides
    // towards a mark.
    Sprite(world, *ropeObj, "Cord", {0, 0}, {0.22f, 4.0f * c.cameraSize},
           engine::Sprite2D::RoundedRect(0.11f), c.rope, kRope);
    Sprite(world, *ropeObj, "Flag", {0, 0}, {0.9f, 0.35f}, engine::Sprite2D::RoundedRect(0.1f),
           {1.0f, 0.9f, 0.3f, 1.0f}, kRope + 1);
    auto* moving = ropeObj->AddComponent<PullTheRopeMovingPart>();
    // The two arrays run in opposite orders: Ranges holds blue first, WinEffect red first, and
    // CheckWinLose indexes them that way. Swapping either would give the round or the puff to the
    // wrong side.
    moving->Ranges = {c.blueMark, c.redMark};
    // The puffs hang under the root at the marks, so they stay put while the rope moves.
    moving->WinEffect = {Puff(*Child(world, root, "WinRed", {0.0f, c.redMark}), c.red, 30)
                             ->handleAs<engine::ParticleSystem>(),
                         Puff(*Child(world, root, "WinBlue", {0.0f, c.blueMark}), c.blue, 30)
                             ->handleAs<engine::ParticleSystem>()};
    BuildTeam(world, root, *ropeObj, *moving, false, c);
    BuildTeam(world, root, *ropeObj, *moving, true, c);

    // `isRedPlayer` is not set here. The object has its name before the component is added, and
    // red's comes from the constant in the player's header.
    auto makePlayer = [&](bool top) {
        engine::Object* o = Child(world, root, top ? "PlayerBlue" : pull_the_rope::kRedName,
                                  {0.0f, games::SideSign(top) * (c.cameraSize - 1.5f)});
        auto* player = o->AddComponent<PullTheRopePlayer>();
        player->Effect = Puff(*o, top ? c.blue : c.red, 6)->handleAs<engine::ParticleSystem>();
        player->PullTheRopeMovingPart = moving->handleAs<PullTheRopeMovingPart>();
        return player;
    };
    PullTheRopePlayer* red = makePlayer(false);
    PullTheRopePlayer* blue = makePlayer(true);
    // The bot shares the object, puff and rope of blue's player and starts disabled, so the scene
    // begins with a player on both halves.
    auto* bot = blue->object().AddComponent<PullTheRopeCom>();
    bot->Effect = blue->Effect;
    bot->PullTheRopeMovingPart = moving->handleAs<PullTheRopeMovingPart>();
    bot->setEnabled(false);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "PullTheRopeCanvas", 0, &root);
    TapArea(canvas->object(), false, red->handleAs<engine::Component>());
    TapArea(canvas->object(), true, blue->handleAs<engine::Component>());

    auto* game =
        Child(world, root, "PullTheRopeController")->AddComponent<Brimo::PullTheRopeController>();
    game->PullTheRopeMovingPart = moving->handleAs<PullTheRopeMovingPart>();
    game->PullTheRopePlayer2 = blue->handleAs<PullTheRopePlayer>();
    game->PullTheRopeCom = bot->handleAs<PullTheRopeCom>();
    // Without this handle CheckWinLose returns early and no round can be won.
    moving->pullTheRopeController = game->handleAs<Brimo::PullTheRopeController>();
}

void RegisterPullTheRope(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // Loaded inside the builder, so the record is read when the template is built, not when it
        // is registered.
        BuildPullTheRope(w, root, PullTheRopeConfig::Load());
    });
}
