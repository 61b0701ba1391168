/*
 * Assembles the sumo duel: a ring seen from above, two wrestlers on physics bodies, a tap zone for
 * each player and the controller. BuildSumo sets the order, since later parts need earlier ones:
 * audio, ring, both wrestlers, the blue bot, the zones that drive the wrestlers, and last the
 * controller. The builders return raw pointers that are used only while building, and lasting
 * links between components are stored as handles. Red plays from the bottom and faces up, blue
 * from the top and faces down. RegisterSumo ties all this to a template name.
 */
#include "games/reflex/sumo/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/sumo/btn_press_fx.h"
#include "games/reflex/sumo/sumo_com.h"
#include "games/reflex/sumo/sumo_config.h"
#include "games/reflex/sumo/sumo_controller.h"
#include "games/reflex/sumo/sumo_hand.h"
#include "games/reflex/sumo/sumo_moving_part.h"
#include "games/reflex/sumo/sumo_player.h"
#include "games/reflex/sumo/sumo_touch_button.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::Linear;
using games::Mix;
using games::Radial;
using games::Shade;
using games::SoftCircle;
using games::SoftRoundedRect;
using games::Sprite;

constexpr const char* kTemplateName = "Sumo";
constexpr const char* kBlueObjectName = "Sumoka_Blu";

// Draw order, back to front.
enum Order {
    // Values below 0 are scenery and tap zones and a wrestler's parts start at 0, so wrestlers are
    // drawn over the bands wherever they are pushed.
    kFloor = -100,
    kZoneTint = -90,
    kZoneBand = -80,
    kZoneText = -79,
    kPlatformShadow = -60,
    kPlatform = -50,
    kClay = -40,
    kStraw = -30,
    kLines = -20,
    kShadow = 0,
    kBody = 10,
    kBelt = 11,
    kHead = 12,
    kHair = 13,
    kHands = 14,
    kEffect = 20,
};

// ---- the ring ----------------------------------------------------------------

void BuildRing(engine::World& world, engine::Object& root, const SumoConfig& c) {
    engine::Object* ring = Child(world, root, "Dohyo", {0, 0});
    const glm::vec2 view = games::FieldSize(c.cameraSize);
    Sprite(world, *ring, "Floor", {0, 0}, view + 1.0f,
           Radial(engine::Sprite2D::Rect(), Shade(c.backgroundColour, 1.5f),
                  Shade(c.backgroundColour, 0.7f)),
           glm::vec4(1.0f), kFloor);

    // The raised square mound the ring sits on, with a soft shadow.
    const float mound = 2 * c.ringRadius + 0.35f;
    // The shadow is 0.25 larger than the mound on each side and sits 0.15 lower, so it shows 0.4
    // below the mound but only 0.1 above it.
    Sprite(world, *ring, "MoundShadow", {0.0f, -0.15f}, {mound + 0.5f, mound + 0.5f},
           SoftRoundedRect(0.8f, 18), glm::vec4(0, 0, 0, 0.45f), kPlatformShadow);
    Sprite(world, *ring, "Mound", {0, 0}, {mound, mound},
           Linear(engine::Sprite2D::RoundedRect(0.35f), Shade(c.clayEdgeColour, 0.85f),
                  Shade(c.clayEdgeColour, 1.05f)),
           glm::vec4(1.0f), kPlatform);

    const float d = 2 * c.ringRadius;
    Sprite(
        world, *ring, "Clay", {0, 0}, {d, d},
        Radial(engine::Sprite2D::Circle(), Shade(c.clayColour, 1.08f), Shade(c.clayColour, 0.9f)),
        glm::vec4(1.0f), kClay);
    // The straw bales of the edge: a wide ring with a darker rim inside it.
    Sprite(world, *ring, "Straw", {0, 0}, {d, d}, engine::Sprite2D::Ring(c.strawWidth),
           c.strawColour, kStraw);
    // Taking the straw's width off both ends of the diameter puts the rim's outer edge on the
    // inner edge of the bales.
    Sprite(world, *ring, "StrawRim", {0, 0}, {d - 2 * c.strawWidth, d - 2 * c.strawWidth},
           engine::Sprite2D::Ring(0.06f), Shade(c.strawColour, 0.7f), kStraw);
    // Gaps in the straw at the four sides, as a real ring has.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 dir = i == 0   ? glm::vec2(1, 0)
                              : i == 1 ? glm::vec2(-1, 0)
                              : i == 2 ? glm::vec2(0, 1)
                                       : glm::vec2(0, -1);
        // The side that crosses the straw is 1.3 times the straw's width, so the patch overlaps
        // both edges. With straw 0.4 wide it measures 0.52 and sticks out 0.06 on each side.
        const glm::vec2 size = dir.x != 0 ? glm::vec2(c.strawWidth * 1.3f, 0.55f)
                                          : glm::vec2(0.55f, c.strawWidth * 1.3f);
        Sprite(world, *ring, "StrawGap" + std::to_string(i),
               dir * (c.ringRadius - c.strawWidth / 2), size, engine::Sprite2D::RoundedRect(0.08f),
               Shade(c.clayEdgeColour, 0.95f), kLines);
    }

    // The two white starting lines between the wrestlers.
    const float gap = std::max(0.15f, (c.startY - c.wrestlerRadius) * 0.7f);
    // startY minus the wrestler's radius is the distance from the centre to a wrestler's front;
    // the line lies at 70% of it. With startY 1.5 and radius 0.7 that is 0.56. The 0.15 floor
    // keeps the two lines apart when the wrestlers start almost touching.
    for (int side : {-1, 1})
        Sprite(world, *ring, side < 0 ? "StartLineRed" : "StartLineBlue", {0.0f, side * gap},
               {1.1f, 0.1f}, engine::Sprite2D::RoundedRect(0.05f), c.lineColour, kLines);
}

// ---- tap zones ---------------------------------------------------------------

// One player's half: a faint tint over the whole half and a labelled band at
// the screen's edge, turned to face its player.
engine::Object* BuildZone(engine::World& world, engine::Object& root, const SumoConfig& c, bool red,
                          SumoPlayer* player) {
    // Everything below is laid out once, as if for the player at the bottom; FacePlayer turns
    // blue's zone, so a change of position applies to both. The zone object is returned because
    // the controller needs blue's.
    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    engine::Object* zone = Child(world, root, red ? "PlayerTouchRed" : "PlayerTouch", {0, 0});
    games::FacePlayer(*zone, !red);

    // The camera size is half the view's height. The tint, cameraSize tall and centred half that
    // below the middle, therefore covers exactly one player's half.
    const float viewW = games::FieldSize(c.cameraSize).x;
    // In the zone's own frame its player sits at the bottom (-y).
    Sprite(world, *zone, "Tint", {0.0f, -c.cameraSize / 2}, {viewW + 1, c.cameraSize},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(colour), 0.10f), kZoneTint);

    // The band fills the space between ring and screen edge, with margins of 0.45 and 0.3. For
    // ring radius 3 and camera size 5 it runs from 3.45 to 4.7, so it is 1.25 high. When less than
    // 0.8 is left, the band keeps that height and grows towards the screen edge, not into the
    // ring.
    const float inner = c.ringRadius + 0.45f, outer = c.cameraSize - 0.3f;
    const float bandH = std::max(0.8f, outer - inner);
    // The band leaves its player's left end to the in-game bar.
    const float clear = std::min(c.barClearance, viewW / 2);
    // Shifting the centre by half the clearance and narrowing by all of it moves only the left
    // end. With a view 6 wide and clearance 1 the band runs from -1.7 to 2.7, keeping the 0.3
    // margin on the right. Capping the clearance at half the view leaves the band some width on
    // narrow screens.
    const glm::vec2 bandPos{clear / 2, -(inner + bandH / 2)};
    const glm::vec2 bandSize{viewW - 0.6f - clear, bandH};
    const glm::vec4 idle = Mix(c.backgroundColour, colour, 0.6f);
    Sprite(world, *zone, "BandShadow", bandPos + glm::vec2(0.0f, -0.08f), bandSize + 0.3f,
           SoftRoundedRect(0.6f, 14), glm::vec4(0, 0, 0, 0.5f), kZoneBand);
    Sprite(world, *zone, "BandEdge", bandPos, bandSize, engine::Sprite2D::RoundedRect(0.5f),
           Mix(colour, glm::vec4(1.0f), 0.35f), kZoneBand);
    // The face is 0.16 smaller than BandEdge, which leaves a 0.08 border showing all round. Its
    // renderer is kept because BtnPressFX recolours this part alone, so the border stays the same
    // while pressed.
    auto* glow = Sprite(world, *zone, "Band", bandPos, bandSize - 0.16f,
                        engine::Sprite2D::RoundedRect(0.44f), idle, kZoneBand);
    // A soft sheen along the band's upper half.
    Sprite(world, *zone, "BandSheen", bandPos + glm::vec2(0.0f, bandH * 0.22f),
           {bandSize.x - 0.5f, bandH * 0.42f},
           Linear(engine::Sprite2D::RoundedRect(0.35f), glm::vec4(1, 1, 1, 0.0f),
                  glm::vec4(1, 1, 1, 0.14f)),
           glm::vec4(1.0f), kZoneBand);

    // The arrows are children of the label, so they shrink with the text when BtnPressFX scales
    // it.
    engine::Object* label = Child(world, *zone, "Label", bandPos);
    auto* text = label->AddComponent<engine::WorldText>();
    text->text = "TAP TO PUSH";
    text->bold = true;
    // The label and its arrows fit the band whatever the bar leaves it.
    text->fontSize = std::min(7.0f, 0.85f * bandSize.x);
    text->color = glm::vec4(1.0f);
    text->sortingOrder = kZoneText;
    // Arrows point at the rival.
    for (int s : {-1, 1})
        Sprite(world, *label, s < 0 ? "ArrowLeft" : "ArrowRight",
               {s * std::min(3.1f, bandSize.x / 2 - 0.5f), 0.0f}, {0.7f, 0.7f},
               engine::Sprite2D::RegularPolygon(3), glm::vec4(1, 1, 1, 0.9f), kZoneText);

    auto* fx = zone->AddComponent<BtnPressFX>();
    fx->glow = glow->handleAs<engine::SpriteRenderer>();
    fx->idleColour = idle;
    fx->heldColour = Mix(colour, glm::vec4(1.0f), 0.12f);
    fx->label = label->handle();
    auto* button = zone->AddComponent<SumoTouchButton>();
    // The touch area is the whole half, larger than the drawn band, given as fractions of the
    // screen: red has the bottom half, blue the top.
    button->area =
        red ? engine::gfx::Rect{0.0f, 0.0f, 1.0f, 0.5f} : engine::gfx::Rect{0.0f, 0.5f, 1.0f, 0.5f};
    button->player = player->handleAs<SumoPlayer>();
    button->pressFx = fx->handleAs<BtnPressFX>();
    return zone;
}

// ---- wrestlers ---------------------------------------------------------------

struct Wrestler {
    engine::Object* object = nullptr;
    SumoMovingPart* movingPart = nullptr;
    SumoPlayer* player = nullptr;
    engine::ParticleSystem* effect = nullptr;
};

// Bursts can overlap when taps come quickly: the limit of 64 holds four full bursts of 14 (56),
// and particles live at most 0.4 s.
engine::ParticleSystem* BuildEffect(engine::World& world, engine::Object& parent,
                                    glm::vec2 position, glm::vec4 colour) {
    return games::AddBurst(*Child(world, parent, "Effect", position), {.duration = 0.4f,
                                                                       .lifetime = {0.25f, 0.4f},
                                                                       .speed = {2.0f, 4.0f},
                                                                       .size = {0.15f, 0.3f},
                                                                       .colour = colour,
                                                                       .count = 14,
                                                                       .maxParticles = 64,
                                                                       .radius = 0.25f,
                                                                       .shrink = true,
                                                                       .order = kEffect});
}

// The wrestler object itself is not turned. Instead f flips the y offsets of ears, head, topknot,
// hands and effect, while x offsets are left alone, so "Left" is the left of the screen for both
// wrestlers.
Wrestler BuildWrestler(engine::World& world, engine::Object& root, const SumoConfig& c, bool red) {
    // +1: faces up the screen (red), -1: faces down (blue).
    const float f = red ? 1.0f : -1.0f;
    const float r = c.wrestlerRadius;
    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    Wrestler w;
    w.object = Child(world, root, red ? SumoPlayer::kRedObjectName : kBlueObjectName,
                     {0.0f, -f * c.startY});
    w.object->setTag(SumoPlayer::kContactTag);

    auto* rb = w.object->AddComponent<engine::Rigidbody2D>();
    // The scene is seen from above, so gravity would drag both wrestlers down the screen; drag is
    // what slows them after a push.
    rb->setGravityScale(0.0f);
    rb->setMass(c.wrestlerMass);
    rb->setLinearDrag(c.wrestlerDrag);
    // Pushes run along the ring's axis only, so the duel stays face to face.
    rb->setConstraints(engine::RigidbodyConstraints2D::FreezePositionX |
                       engine::RigidbodyConstraints2D::FreezeRotation);
    // Continuous detection keeps a hard push from carrying one wrestler through the other between
    // two physics steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = w.object->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(r);
    circle->setSharedMaterial({0.0f, 0.0f});

    // Looks: shadow, body, belt in the player's colour, head, topknot.
    Sprite(world, *w.object, "Shadow", {0.08f, -0.12f}, glm::vec2(2.3f * r), SoftCircle(16),
           glm::vec4(0, 0, 0, 0.38f), kShadow);
    // Twice the radius matches the circle collider, so wrestlers meet where their bodies visibly
    // touch.
    Sprite(world, *w.object, "Body", {0, 0}, glm::vec2(2 * r),
           Radial(engine::Sprite2D::Circle(), c.skinColour, Shade(c.skinColour, 0.82f)),
           glm::vec4(1.0f), kBody);
    Sprite(world, *w.object, "Belt", {0, 0}, glm::vec2(2 * r), engine::Sprite2D::Ring(0.2f * r),
           colour, kBelt);
    // Seen from above the head is all hair: ears at its sides and the topknot
    // folded forward over its crown.
    for (int s : {-1, 1})
        Sprite(world, *w.object, s < 0 ? "EarLeft" : "EarRight", {s * 0.5f * r, f * 0.1f * r},
               glm::vec2(0.28f * r), engine::Sprite2D::Circle(), Shade(c.skinColour, 0.72f), kHead);
    Sprite(world, *w.object, "Head", {0.0f, f * 0.12f * r}, glm::vec2(0.96f * r),
           Radial(engine::Sprite2D::Circle(), Shade(c.hairColour, 2.2f), c.hairColour),
           glm::vec4(1.0f), kHair);
    Sprite(world, *w.object, "Topknot", {0.0f, f * 0.36f * r}, {0.24f * r, 0.52f * r},
           engine::Sprite2D::RoundedRect(0.12f * r), Shade(c.hairColour, 2.8f), kHair);

    // Hands with their two poses each; the two hands start in opposite poses so
    // every tap swaps which one pushes.
    for (int s : {-1, 1}) {
        // Empty markers for the two poses of each hand. They are made in a loop of their own,
        // before the hands, which look them up by name.
        const std::string side = s < 0 ? "Left" : "Right";
        const glm::vec2 forward{s * c.handForward.x, f * c.handForward.y};
        const glm::vec2 back{s * c.handBack.x, f * c.handBack.y};
        Child(world, *w.object, "Hand" + side + "Forward", forward);
        Child(world, *w.object, "Hand" + side + "Back", back);
    }
    for (int s : {-1, 1}) {
        const std::string side = s < 0 ? "Left" : "Right";
        const bool startForward = s < 0;
        const glm::vec2 start = startForward ? glm::vec2(s * c.handForward.x, f * c.handForward.y)
                                             : glm::vec2(s * c.handBack.x, f * c.handBack.y);
        auto* hand =
            Sprite(world, *w.object, "Hand" + side, start, glm::vec2(2 * c.handRadius),
                   Radial(engine::Sprite2D::Circle(), c.skinColour, Shade(c.skinColour, 0.72f)),
                   glm::vec4(1.0f), kHands);
        Sprite(world, hand->object(), "Outline", {0, 0}, glm::vec2(2 * c.handRadius),
               engine::Sprite2D::Ring(0.12f * c.handRadius), Shade(c.skinColour, 0.62f), kHands);
        auto* h = hand->object().AddComponent<SumoHand>();
        // Find's result is used directly, so these names must match the markers built in the loop
        // above.
        h->PositionHands = {w.object->Find("Hand" + side + "Forward")->handle(),
                            w.object->Find("Hand" + side + "Back")->handle()};
        // Next pose: back for a hand that starts forward, forward otherwise.
        h->IsUpHand = !startForward;
    }

    w.effect = BuildEffect(world, *w.object, {0.0f, f * r}, Shade(colour, 1.2f));
    w.movingPart = w.object->AddComponent<SumoMovingPart>();
    w.player = w.object->AddComponent<SumoPlayer>();
    w.player->SumoMovingPart = w.movingPart->handleAs<SumoMovingPart>();
    w.player->Effect = w.effect->handleAs<engine::ParticleSystem>();
    return w;
}

games::SoundTable Sounds(const SumoConfig& c) {
    return games::SoundTable(
        "Sumo", {{SumoPlayer::kRedSound, c.redTapClip}, {SumoPlayer::kBlueSound, c.blueTapClip}});
}

} // namespace

void BuildSumo(engine::World& world, engine::Object& root, const SumoConfig& c) {
    auto* audio = root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.backgroundColour);

    BuildRing(world, root, c);

    Wrestler red = BuildWrestler(world, root, c, true);
    Wrestler blue = BuildWrestler(world, root, c, false);
    // The blue wrestler carries both drivers; the adapter picks one.
    auto* bot = blue.object->AddComponent<SumoCom>();
    // Off from the start, so the bot does not drive the body alongside blue's SumoPlayer before
    // the controller has chosen.
    bot->setEnabled(false);
    // The bot shares blue's moving part and effect with its SumoPlayer, so either driver acts on
    // the same body.
    bot->SumoMovingPart = blue.movingPart->handleAs<SumoMovingPart>();
    bot->Effect = blue.effect->handleAs<engine::ParticleSystem>();
    bot->OtherPlayer = red.object->handle();
    red.player->AudioInGame = audio->handleAs<Brimo::AudioInGame>();
    blue.player->AudioInGame = audio->handleAs<Brimo::AudioInGame>();
    bot->AudioInGame = audio->handleAs<Brimo::AudioInGame>();

    BuildZone(world, root, c, true, red.player);
    engine::Object* blueTouch = BuildZone(world, root, c, false, blue.player);

    engine::Object* controllerObj = Child(world, root, "SumoController", {0, 0});
    auto* controller = controllerObj->AddComponent<Brimo::SumoController>();
    controller->SumoPlayer2 = blue.player->handleAs<SumoPlayer>();
    controller->SumoCom = bot->handleAs<SumoCom>();
    controller->PlayerTouch = blueTouch->handle();
}

void RegisterSumo(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded each time the template is built, not at registration.
        BuildSumo(w, root, SumoConfig::Load());
    });
}
