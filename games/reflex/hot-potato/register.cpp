/*
 * Builds the whole hot potato game in code from a config and registers that as a template.
 * BuildHotPotato lays down sound, camera and field, then the six characters, the potato, the press
 * areas and last the manager. The parts are joined by handles and ids: each half of the screen
 * holds a list of its side's tap controls, and the manager finds the characters by characterID
 * when it wakes. Sizes and speeds are copied from the config onto the components here.
 */
#include "games/reflex/hot-potato/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/board/shared/board_refusal.h"
#include "games/reflex/hot-potato/hot_potato.h"
#include "games/reflex/hot-potato/hot_potato_character.h"
#include "games/reflex/hot-potato/hot_potato_config.h"
#include "games/reflex/hot-potato/hot_potato_game_manager.h"

#include "shell/audio_in_game.h"
#include "shell/framework/player_control.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/make.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::Sprite;

// ---- types ------------------------------------------------------------------------

constexpr const char* kTemplateName = "HotPotato";

// Draw order, back to front.
enum Order {
    kBackground = -100,
    kRing = -90,
    kShadow = 0,
    // Arms lie under the shoulders, so only the part that sticks out past the body shows.
    kArms = 8,
    kBody = 10,
    kHead = 12,
    kFace = 13,
    kPotato = 20,
    kPotatoSpot = 21,
    kEffect = 40,
};

// ---- field ------------------------------------------------------------------------

void BuildField(engine::World& world, engine::Object& root, const HotPotatoConfig& c) {
    engine::Object* field = Child(world, root, "Field");
    // The grass is one unit larger than the view, half a unit on each side, so its edge stays out
    // of sight.
    const glm::vec2 view = games::FieldSize(c.cameraSize);
    Sprite(
        world, *field, "Grass", {0, 0}, view + 1.0f,
        games::Radial(engine::Sprite2D::Rect(), games::Lighten(c.background, 0.15f), c.background),
        glm::vec4(1.0f), kBackground);
    // A diameter: the ring reaches 0.4 past the outer edge of the bodies, so the defaults give 2 *
    // (3.6 + 0.85 + 0.4) = 9.7.
    const float d = 2.0f * (c.ringRadius + c.characterRadius + 0.4f);
    Sprite(world, *field, "Ring", {0, 0}, glm::vec2(d), engine::Sprite2D::Circle(),
           games::Alpha(c.ring, 0.55f), kRing);
    Sprite(world, *field, "RingEdge", {0, 0}, glm::vec2(d), engine::Sprite2D::Ring(0.02f),
           games::Alpha(c.ring, 0.9f), kRing + 1);
}

// ---- characters -------------------------------------------------------------------

HotPotatoCharacter* BuildCharacter(engine::World& world, engine::Object& root, int id,
                                   const HotPotatoConfig& c) {
    const HotPotatoSpot& spot = c.characters[static_cast<std::size_t>(id)];
    const float a = glm::radians(spot.ringAngle);
    // Character 0 at 210 degrees on a ring of 3.6 stands at about (-3.12, -1.8).
    const glm::vec2 at = c.ringRadius * glm::vec2(std::cos(a), std::sin(a));
    // Facing the ring's centre: its down side points inwards.
    const float facing = hot_potato::LookAngle(-at, 0.0f);
    engine::Object* o = Child(world, root, "Character" + std::to_string(id), at, facing);
    const float r = c.characterRadius;

    Sprite(world, *o, "Shadow", {0.1f, -0.12f}, glm::vec2(2.1f * r), games::SoftCircle(0.3f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    // The shoulders have an object of their own because it is the one listed in
    // partsToChangeColor: the side's colour goes there while head and arms keep the skin colour.
    // They are drawn white so that a tint shows unchanged.
    engine::Object* body = Child(world, *o, "Body");
    Sprite(world, *body, "Shoulders", {0, 0}, {2.0f * r, 1.3f * r}, engine::Sprite2D::Circle(),
           glm::vec4(1.0f), kBody);
    Sprite(world, *o, "Head", {0, 0}, glm::vec2(1.05f * r), engine::Sprite2D::Circle(), c.skin,
           kHead);
    // Eyes on the down side, so a player sees where it faces.
    for (int s : {-1, 1})
        Sprite(world, *o, "Eye", {s * 0.18f * r, -0.3f * r}, glm::vec2(0.16f * r),
               engine::Sprite2D::Circle(), {0.1f, 0.1f, 0.12f, 1.0f}, kFace);

    // Two sets of arms are built and ShowArms picks between them: stretched forward for the holder
    // and the catcher, hands at the sides for the rest.
    engine::Object* active = Child(world, *o, "ActiveArms");
    for (int s : {-1, 1})
        Sprite(world, *active, "Arm", {s * 0.42f * r, -0.6f * r}, {0.32f * r, 1.0f * r},
               engine::Sprite2D::RoundedRect(0.15f), c.skin, kArms);
    engine::Object* inactive = Child(world, *o, "InactiveArms");
    for (int s : {-1, 1})
        Sprite(world, *inactive, "Hand", {s * 0.95f * r, 0.0f}, glm::vec2(0.36f * r),
               engine::Sprite2D::Circle(), c.skin, kArms);
    active->SetActive(false);
    // The hand is a child on the down side, the way the character faces, so a potato held there
    // swings round with it. At the default reach of 0.95 it sits just outside the 0.85 body.
    engine::Object* hand = Child(world, *o, "BallHolder", {0.0f, -c.handReach});

    // This collider is solid and the potato's is a trigger, so their meeting is reported to
    // OnTriggerEnter2D and nothing is pushed away.
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->setRadius(r);

    auto* ch = o->AddComponent<HotPotatoCharacter>();
    // Both the place in the passing order and the index in the manager's array, so it must be
    // unique.
    ch->characterID = id;
    ch->playerID = spot.red ? GamePlayer::P1 : GamePlayer::P2;
    ch->partsToChangeColor = {body->handle()};
    ch->ballHolder = hand->handle();
    ch->activeArms = active->handle();
    ch->inactiveArms = inactive->handle();
    ch->rotateSpeed = c.rotateSpeed;
    ch->rotateSpeedAccel = c.rotateSpeedAccel;
    ch->rotateSpeedMax = c.rotateSpeedMax;
    ch->autoThrowAngle = c.autoThrowAngle;
    return ch;
}

// ---- potato -----------------------------------------------------------------------

void BuildPotato(engine::World& world, engine::Object& root, const HotPotatoConfig& c) {
    // The burst hangs on the root, not on the potato, so moving or hiding the potato does not take
    // the effect along.
    engine::Object* fxObj = Child(world, root, "RemoveEffect");
    engine::ParticleSystem* fx = games::AddBurst(*fxObj, {.duration = 0.25f,
                                                          .lifetime = {0.3f, 0.6f},
                                                          .speed = {2.0f, 5.0f},
                                                          .size = {0.12f, 0.28f},
                                                          .colour = c.potato,
                                                          .count = 18,
                                                          .radius = 0.2f,
                                                          .shrink = true,
                                                          .order = kEffect});

    engine::Object* o = Child(world, root, "Potato", {0.0f, 0.0f});
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Without gravity and with rotation frozen, physics neither bends the flight nor spins the
    // potato.
    rb->setGravityScale(0.0f);
    rb->setFreezeRotation(true);
    // Continuous detection keeps a fast potato from stepping over a body between two physics
    // steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.potatoRadius);
    circle->setIsTrigger(true);
    const float d = 2.0f * c.potatoRadius;
    // Only the picture is stretched: 0.75 by 0.6 at the default radius, while the collider stays a
    // circle of 0.3.
    games::Draw(*o, engine::Sprite2D::Circle(), {d * 1.25f, d}, c.potato, kPotato);
    // Given in potato radii, so the spots keep their places at any size: -0.3 becomes -0.09 at
    // radius 0.3.
    const glm::vec2 spots[] = {{-0.3f, 0.12f}, {0.22f, -0.15f}, {0.35f, 0.2f}};
    for (glm::vec2 s : spots)
        Sprite(world, *o, "Spot", s * c.potatoRadius, glm::vec2(0.22f * d),
               engine::Sprite2D::Circle(), c.potatoSpot, kPotatoSpot);
    auto* potato = o->AddComponent<HotPotato>();
    potato->flySpeed = c.flySpeed;
    potato->maxDistance = c.maxDistance;
    potato->flightTimeout = c.flightTimeout;
    potato->removeEffect = fx->handleAs<engine::ParticleSystem>();
}

games::SoundTable Sounds(const HotPotatoConfig& c) {
    return games::SoundTable("HotPotato", {{HotPotato::kThrowSound, c.throwClip},
                                           {HotPotato::kCatchSound, c.catchClip},
                                           {HotPotato::kLostSound, c.lostClip}});
}

// A press on a half hands a throw to each of that side's characters; only the
// holder uses it. Presses behind a notice or the offer are not kept for later.
void Press(const std::vector<engine::Handle<PlayerControlTap>>& taps) {
    // There may be no manager, or one of another game; the press is then dropped as well.
    const HotPotatoGameManager* gm = HotPotatoGameManager::Get();
    if (!gm || gm->Holding())
        return;
    // A handle whose control has been destroyed yields null and is skipped, as is a control that
    // is not switched on.
    for (const auto& h : taps)
        if (PlayerControlTap* t = h.get(); t && t->isControl)
            t->inputTouch = true;
}

} // namespace

void BuildHotPotato(engine::World& world, engine::Object& root, const HotPotatoConfig& c) {
    // Must come first: a refused config may hold characters that were never read, and nothing of
    // the game may be built from it.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    BuildField(world, root, c);

    // Handles and not pointers, because the press areas outlive this function and may outlive a
    // character. The callbacks below copy the lists for the same reason, since these locals are
    // gone once the build returns.
    std::vector<engine::Handle<PlayerControlTap>> redTaps, blueTaps;
    for (int id = 0; id < HotPotatoConfig::kCharacters; ++id) {
        HotPotatoCharacter* ch = BuildCharacter(world, root, id, c);
        const bool red = ch->playerID == GamePlayer::P1;
        auto* tap = ch->object().AddComponent<PlayerControlTap>();
        (red ? redTaps : blueTaps).push_back(tap->handleAs<PlayerControlTap>());
        // Blue characters carry a tap control and a bot control, red ones the tap alone, so a bot
        // can drive only blue.
        if (!red)
            ch->object().AddComponent<HotPotatoBotControl>()->randomAngleRange = c.botAngleRange;
    }
    BuildPotato(world, root, c);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "HotPotatoCanvas", 0, &root);
    games::HalfPressArea(canvas->object(), false, "PressRed", [redTaps] { Press(redTaps); });
    games::HalfPressArea(canvas->object(), true, "PressBlue", [blueTaps] { Press(blueTaps); });

    // Added after the characters, so they are already in the tree when the manager's Awake
    // searches it.
    engine::Object* managerObj = Child(world, root, "HotPotatoGameManager");
    auto* manager = managerObj->AddComponent<HotPotatoGameManager>();
    manager->winCondition = c.winCondition;
    manager->startScore = c.startScore;
    manager->scoreToWinOrLose = c.scoreToWin;
    manager->resetDelay = c.resetDelay;
}

void RegisterHotPotato(engine::World& world) {
    // The record is loaded each time the template is built, not once at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildHotPotato(w, root, HotPotatoConfig::Load());
    });
}
