/*
 * Builds the whole high-striker scene in code and registers it with the world as a template. The
 * view comes first, then the tower, the stick on its dial, the hammer and last the match
 * controller, because later parts take handles to earlier ones. Those handles are the wiring: the
 * hammer drivers reach the stick and the puck, the puck reaches the bell and the view, and the
 * controller reaches the view, the stick, the puck and both drivers. Turns, swings and flights
 * belong to the components, which get only their objects, poses and start values here.
 */
#include "games/reflex/high-striker/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/high-striker/high_striker.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "HighStriker";
// The marks lie 6.8 apart, so one point of strength is worth 0.068 in height: 50 stands at -3.2 +
// 3.4 = 0.2.
constexpr float kLow = -3.2f, kHigh = 3.6f; // the tower's 0 and 100 marks
// Drawing order, lower values behind. The stick's tip uses kStick + 1 and the hammer's head and
// the bursts kHammer + 1, so keep the value after those two free.
enum Order {
    kTower = -50,
    kTick = -45,
    kMarker = -40,
    kBell = -30,
    kPuck = 0,
    kDial = 5,
    kStick = 6,
    kHammer = 8
};

// Bursts draw at 9, level with the hammer's head and above the rest of the scene. The result may
// be ignored, as the markers do.
engine::ParticleSystem* Burst(engine::Object& o, glm::vec4 colour, int count, float radius) {
    games::BurstLook look;
    look.count = count;
    look.colour = colour;
    look.size = {0.05f, 0.14f};
    look.radius = radius;
    look.shrink = true;
    look.order = kHammer + 1;
    return games::AddBurst(o, look);
}

// ---- set-up ------------------------------------------------------------------

HH_Ball* BuildTower(engine::World& world, engine::Object& root) {
    // Centred at 0.2, midway between the marks, and 0.8 longer than the track, so the tower
    // reaches 0.4 past each end mark.
    Sprite(world, root, "Tower", {0.0f, (kLow + kHigh) / 2}, {0.9f, kHigh - kLow + 0.8f},
           engine::Sprite2D::RoundedRect(0.3f), {0.95f, 0.9f, 0.8f, 1.0f}, kTower);
    Sprite(world, root, "Track", {0.0f, (kLow + kHigh) / 2}, {0.22f, kHigh - kLow},
           engine::Sprite2D::RoundedRect(0.1f), {0.55f, 0.45f, 0.4f, 1.0f}, kTick);
    // Nothing is drawn on these two; they hold the 0 and 100 positions for HH_Ball.
    engine::Object* low = Child(world, root, "Lowest", {0.0f, kLow});
    engine::Object* high = Child(world, root, "Highest", {0.0f, kHigh});
    engine::Object* bellObj = Child(world, root, "Bell", {0.0f, kHigh + 0.6f});
    games::Draw(*bellObj,
                games::Radial(engine::Sprite2D::Circle(), {1.0f, 0.92f, 0.4f, 1.0f},
                              {0.85f, 0.6f, 0.1f, 1.0f}),
                {0.9f, 0.7f}, glm::vec4(1.0f), kBell);
    auto* bell = bellObj->AddComponent<HH_Bell>();
    bell->effects.push_back(
        Burst(*bellObj, {1.0f, 0.9f, 0.3f, 1.0f}, 24, 0.4f)->handleAs<engine::ParticleSystem>());

    engine::Object* puckObj = Child(world, root, "Puck", {0.0f, kLow});
    auto* puckSprite =
        games::Draw(*puckObj, engine::Sprite2D::Circle(), glm::vec2(0.42f), glm::vec4(1.0f), kPuck);
    auto* ball = puckObj->AddComponent<HH_Ball>();
    ball->lowestScoreIdecatorPos = low->handle();
    ball->highestScoreIdecatorPos = high->handle();
    ball->bell = bell->handleAs<HH_Bell>();
    ball->spriteRenderer = puckSprite->handleAs<engine::SpriteRenderer>();
    // Red begins: HH_Hammer::playerID starts at 0 and color[0] is the red entry. This replaces the
    // white given to Draw.
    puckSprite->color = ball->color[0];
    // Starts at 1, so the foot of the tower has no tick, label or marker. For i = 5, y is -3.2 +
    // 6.8 * 5 / 10 = 0.2 and the label reads 50.
    for (int i = 1; i <= 10; ++i) {
        const float y = kLow + (kHigh - kLow) * static_cast<float>(i) / 10.0f;
        Sprite(world, root, "Tick", {0.32f, y}, {0.22f, 0.05f}, engine::Sprite2D::Rect(),
               {0.3f, 0.25f, 0.22f, 1.0f}, kTick);
        engine::Object* label = Child(world, root, "Label", {0.75f, y});
        auto* text = label->AddComponent<engine::WorldText>();
        text->text = std::to_string(i * 10);
        text->fontSize = 2.4f;
        text->color = {1.0f, 1.0f, 1.0f, 0.85f};
        text->sortingOrder = kTick;
        engine::Object* marker = Child(world, root, "Marker", {-0.32f, y});
        games::Draw(*marker, engine::Sprite2D::Circle(), glm::vec2(0.14f),
                    {1.0f, 0.85f, 0.3f, 1.0f}, kMarker);
        Burst(*marker, {1.0f, 0.9f, 0.4f, 1.0f}, 6, 0.1f);
        // Markers start hidden and are stored from the bottom up: effects[0] is the mark of 10,
        // effects[9] that of 100. Keep this order, since a marker's index stands for its height.
        marker->SetActive(false);
        ball->effects.push_back(marker->handle());
    }
    return ball;
}

} // namespace

void BuildHighStriker(engine::World& world, engine::Object& root) {
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("HighStriker", {{"Hit", "hit_hard"}, {"Corretto", "bell"}})
            .ShellSounds());
    // The view turns about the tower's middle; the camera rides on a pivot there.
    engine::Object* pivot = Child(world, root, "CameraPivot", {0, 0});
    // The colour repeats HH_Camera::color[0], the first player's, so change the two together.
    engine::Camera* camera = games::AddMainCamera(world, *pivot, HH_Camera::kViewSize,
                                                  {0.764706f, 0.4901961f, 0.3686275f, 1});
    // The view component sits on the pivot, not on the camera, so turning its own object carries
    // the camera round.
    auto* view = pivot->AddComponent<HH_Camera>();
    view->main = camera->handleAs<engine::Camera>();

    HH_Ball* ball = BuildTower(world, root);
    // BuildTower knows nothing of the view and leaves this handle empty, so it is filled in here.
    ball->cam = view->handleAs<HH_Camera>();

    // The dial the stick swings over: upright is full strength.
    engine::Object* base = Child(world, root, "Base", {0.0f, kLow - 1.1f});
    Sprite(world, *base, "Dial", {0.0f, 0.0f}, {2.6f, 2.6f}, engine::Sprite2D::Ring(0.12f),
           {1.0f, 1.0f, 1.0f, 0.35f}, kDial);
    // The stick's origin is its foot: the arm is 1.2 long and centred at 0.6, so turning this
    // object swings the arm about the dial's centre with the tip at the far end.
    engine::Object* stickObj = Child(world, *base, "Stick");
    Sprite(world, *stickObj, "Arm", {0.0f, 0.6f}, {0.12f, 1.2f},
           engine::Sprite2D::RoundedRect(0.06f), {0.2f, 0.18f, 0.16f, 1.0f}, kStick);
    Sprite(world, *stickObj, "Tip", {0.0f, 1.2f}, glm::vec2(0.26f), engine::Sprite2D::Circle(),
           {1.0f, 0.85f, 0.3f, 1.0f}, kStick + 1);
    auto* stick = stickObj->AddComponent<HH_Stick>();

    // The 40 equals hammerIdlePos.z below, so the hammer already stands in its idle pose.
    engine::Object* hammerObj = Child(world, root, "Hammer", {1.4f, kLow - 0.9f}, 40.0f);
    Sprite(world, *hammerObj, "Handle", {0.0f, 0.45f}, {0.12f, 0.9f},
           engine::Sprite2D::RoundedRect(0.06f), {0.55f, 0.35f, 0.2f, 1.0f}, kHammer);
    Sprite(world, *hammerObj, "Head", {0.0f, 0.95f}, {0.6f, 0.32f},
           engine::Sprite2D::RoundedRect(0.1f), {0.35f, 0.35f, 0.4f, 1.0f}, kHammer + 1);
    auto* fx = Burst(*hammerObj, {1.0f, 1.0f, 1.0f, 1.0f}, 10, 0.2f);
    auto* human = hammerObj->AddComponent<HH_Hammer>();
    auto* bot = hammerObj->AddComponent<HH_HammerBot>();
    // Both drivers sit on one object and turn the same hammer, so they get the same poses and
    // targets. The casts give the braced list a single element type, which the loop needs.
    for (HH_Hammer* h : {static_cast<HH_Hammer*>(human), static_cast<HH_Hammer*>(bot)}) {
        h->hammerIdlePos = {0.0f, 0.0f, 40.0f};
        h->hammerHitPos = {0.0f, 0.0f, 95.0f};
        h->stick = stick->handleAs<HH_Stick>();
        h->ball = ball->handleAs<HH_Ball>();
        h->effect = fx->handleAs<engine::ParticleSystem>();
    }

    // The controller gets the two drivers under separate handles, because the bot is an HH_Hammer
    // too and the type alone would not tell them apart. Its hammer handle is not set here.
    auto* game = Child(world, root, "HH_GameController")->AddComponent<Brimo::HH_GameController>();
    game->cam = view->handleAs<HH_Camera>();
    game->stick = stick->handleAs<HH_Stick>();
    game->humanHammer = human->handleAs<HH_Hammer>();
    game->botHammer = bot->handleAs<HH_HammerBot>();
    game->ball = ball->handleAs<HH_Ball>();
}

void RegisterHighStriker(engine::World& world) {
    // The lambda captures nothing, so it can be kept after this function has returned.
    world.RegisterTemplate(
        kTemplateName, [](engine::World& w, engine::Object& root) { BuildHighStriker(w, root); });
}
