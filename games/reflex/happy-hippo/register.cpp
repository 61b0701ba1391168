/*
 * Builds the happy-hippo match in code and registers the templates that are made during play.
 * Registration creates one shared config; the root template reloads it and then builds the scene,
 * and the ball, splash and label templates read that same config each time one is made. Object
 * names, template names and sound keys tie this set-up to the game's components, so they must
 * change on both sides together.
 */
#include "games/reflex/happy-hippo/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/happy-hippo/happy_hippo.h"
#include "games/reflex/happy-hippo/happy_hippo_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/ui/make.h"

#include <memory>
#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "HappyHippo";
constexpr const char* kRedBall = "HappyHippoRedBall";
constexpr const char* kBlueBall = "HappyHippoBlueBall";
constexpr const char* kSplash = "HappyHippoSplash";
constexpr const char* kLabel = "HappyHippoPoint";
// Higher numbers are drawn over lower ones. The hippos' details also use kFace + 1 and kFace + 2,
// so 7 and 8 are taken, and the splash sits at 19, just under the labels.
enum Order {
    kGrass = -100,
    kRim = -95,
    kWater = -90,
    kShadow = -10,
    kBall = 0,
    kHippo = 5,
    kFace = 6,
    kLabelOrder = 20
};

// ---- set-up ------------------------------------------------------------------

// The balls, splash and label follow the record the match was built from.
void Templates(engine::World& world, std::shared_ptr<const HappyHippoConfig> look) {
    for (bool red : {true, false})
        world.RegisterTemplate(
            red ? kRedBall : kBlueBall, [look, red](engine::World& w, engine::Object& o) {
                // Read when a ball is made, not at registration, when the config still holds its
                // defaults.
                const HappyHippoConfig& c = *look;
                o.setName(red ? "RedBall" : "BlueBall");
                auto* rb = o.AddComponent<engine::Rigidbody2D>();
                // With no gravity and no drag a ball does not slow down by itself and keeps
                // crossing the pond.
                rb->setGravityScale(0.0f);
                rb->setLinearDrag(0.0f);
                rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
                auto* circle = o.AddComponent<engine::CircleCollider2D>();
                circle->setRadius(c.ballRadius);
                circle->setSharedMaterial({0.0f, 1.0f});
                const glm::vec4 colour = red ? c.red : c.blue;
                Sprite(w, o, "Shadow", {0.06f, -0.08f}, glm::vec2(2.1f * c.ballRadius),
                       games::SoftCircle(0.35f), {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
                // The colour is already in the gradient, hence the white tint. At the default
                // radius of 0.38 the ball is drawn 0.76 wide, the same as its collider.
                games::Draw(o,
                            games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.35f),
                                          games::Shade(colour, 0.8f)),
                            glm::vec2(2.0f * c.ballRadius), glm::vec4(1.0f), kBall);
                o.AddComponent<HappyHippoBall>()->IsRedBall = red;
            });
    world.RegisterTemplate(kSplash, [look](engine::World&, engine::Object& o) {
        const HappyHippoConfig& c = *look;
        games::BurstLook burst;
        burst.count = 14;
        burst.colour = games::Lighten(c.water, 0.5f);
        burst.size = {0.12f, 0.3f};
        burst.radius = 0.6f;
        burst.shrink = true;
        burst.order = kLabelOrder - 1;
        games::AddBurst(o, burst)->Play();
        o.AddComponent<HippoHitWater>();
        o.AddComponent<DestroyAfterTime>()->DestroyTime = c.splashSeconds;
    });
    world.RegisterTemplate(kLabel, [look](engine::World& w, engine::Object& o) {
        const HappyHippoConfig& c = *look;
        // ScoreText looks for the WorldText among the children, and sets its words and colour
        // after the label is made.
        auto* text = Child(w, o, "Text")->AddComponent<engine::WorldText>();
        text->fontSize = 6.0f;
        text->bold = true;
        text->sortingOrder = kLabelOrder;
        o.AddComponent<DestroyAfterTime>()->DestroyTime = c.labelSeconds;
    });
}

// A hippo at its end of the pond, facing in; its mouth is a trigger that the bite
// opens.
HippoPlayer* Hippo(engine::World& world, engine::Object& root, bool top,
                   const HappyHippoConfig& c) {
    const glm::vec4 colour = top ? c.blue : c.red;
    const float sign = games::SideSign(top);
    engine::Object* o = Child(world, root, top ? "HippoBlue" : "HippoRed",
                              {0.0f, sign * (c.pondHalf.y + 1.3f)}, top ? games::kTopTurn : 0.0f);
    engine::Object* head = Child(world, *o, "Head");
    Sprite(world, *head, "Shadow", {0.1f, -0.15f}, {3.3f, 2.6f}, games::SoftCircle(0.35f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    Sprite(world, *head, "Face", {0, 0}, {3.0f, 2.4f},
           games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.2f),
                         games::Shade(colour, 0.75f)),
           glm::vec4(1.0f), kHippo);
    Sprite(world, *head, "Snout", {0.0f, 0.75f}, {2.2f, 1.2f}, engine::Sprite2D::Circle(),
           games::Lighten(colour, 0.35f), kFace);
    for (int s : {-1, 1}) {
        Sprite(world, *head, "Eye", {s * 0.7f, -0.15f}, glm::vec2(0.45f),
               engine::Sprite2D::Circle(), glm::vec4(1.0f), kFace);
        Sprite(world, *head, "Pupil", {s * 0.7f, -0.08f}, glm::vec2(0.2f),
               engine::Sprite2D::Circle(), {0.08f, 0.08f, 0.1f, 1.0f}, kFace + 1);
        Sprite(world, *head, "Nostril", {s * 0.35f, 1.05f}, glm::vec2(0.18f),
               engine::Sprite2D::Circle(), games::Shade(colour, 0.55f), kFace + 1);
    }
    // A ball compares this name with kRedMouth and kBlueMouth, so a rename here must be made there
    // too. As a child of the head, the mouth moves forward with the bite.
    engine::Object* mouth = Child(world, *head, top ? "HippoBlu" : "HippoRossa", {0.0f, 1.2f});
    auto* box = mouth->AddComponent<engine::BoxCollider2D>();
    box->setSize(c.mouthSize);
    box->setIsTrigger(true);
    Sprite(world, *mouth, "Open", {0, 0}, c.mouthSize * 0.8f, engine::Sprite2D::RoundedRect(0.5f),
           {0.35f, 0.08f, 0.1f, 0.9f}, kFace + 2);
    // Shut until a bite; while it is inactive, neither the trigger nor the dark opening is there.
    mouth->SetActive(false);
    // Where the mouth is at full thrust. With the defaults that is 1.2 + 1.1 = 2.3 ahead of the
    // hippo, which stands 4.6 + 1.3 = 5.9 from the centre, so the splash falls 3.6 from it. It
    // hangs on the hippo, not on the head, or the thrust would be added twice.
    engine::Object* splashAt = Child(world, *o, "EffectPos", {0.0f, 1.2f + c.mouthReach});
    HippoPlayer* player = o->AddComponent<HippoPlayer>();
    player->Effect = kSplash;
    player->EffectPos = splashAt->handle();
    player->mouth = mouth->handle();
    player->head = head->handle();
    player->reach = c.mouthReach;
    return player;
}

// The area holds a handle, so a press after the hippo is gone does nothing.
void PressArea(engine::Object& canvas, bool top, engine::Handle<HippoPlayer> hippo) {
    games::HalfPressArea(canvas, top, top ? "PressBlue" : "PressRed", [hippo] {
        if (HippoPlayer* h = hippo.get())
            h->PointDown();
    });
}

} // namespace

void BuildHappyHippo(engine::World& world, engine::Object& root, const HappyHippoConfig& c) {
    // The keys are the names HappyHippoSoundManager asks for; the config chooses the clips behind
    // them.
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable(
            "HappyHippo",
            {{"Bolla1", c.ballClip1}, {"Bolla2", c.ballClip2}, {"Splash", c.splashClip}})
            .ShellSounds());
    root.AddComponent<HappyHippoSoundManager>();
    games::AddMainCamera(world, root, c.cameraSize, c.grass);
    const glm::vec2 h = c.pondHalf;
    Sprite(world, root, "Rim", {0, 0}, 2.0f * h + 0.6f, engine::Sprite2D::RoundedRect(1.2f), c.rim,
           kRim);
    Sprite(world, root, "Water", {0, 0}, 2.0f * h,
           games::Radial(engine::Sprite2D::RoundedRect(1.0f), games::Lighten(c.water, 0.15f),
                         games::Shade(c.water, 0.85f)),
           glm::vec4(1.0f), kWater);
    // The pond's banks; the hippos' ends are open only to their mouths.
    for (int s : {-1, 1}) {
        // Each bank is 1 thick and centred 0.5 outside the water, so its inner face lies on the
        // water's edge: 3 + 0.5 - 0.5 = 3. The extra 2 in length makes the banks overlap at the
        // corners and leaves no gap.
        Child(world, root, "Bank", {s * (h.x + 0.5f), 0.0f})
            ->AddComponent<engine::BoxCollider2D>()
            ->setSize({1.0f, 2.0f * h.y + 2.0f});
        Child(world, root, "Bank", {0.0f, s * (h.y + 0.5f)})
            ->AddComponent<engine::BoxCollider2D>()
            ->setSize({2.0f * h.x + 2.0f, 1.0f});
    }
    // All four banks get the same material numbers as the balls.
    for (engine::Object* bank : root.children())
        if (bank->name() == "Bank")
            if (auto* box = bank->GetComponent<engine::BoxCollider2D>())
                box->setSharedMaterial({0.0f, 1.0f});

    HippoPlayer* red = Hippo(world, root, false, c);
    HippoPlayer* blue = Hippo(world, root, true, c);
    auto* bot = blue->object().AddComponent<HippoCom>();
    // The bot drives the same head and mouth as blue's player, so it needs copies of these links.
    // Speed is not copied; both keep the default.
    bot->Effect = blue->Effect;
    bot->EffectPos = blue->EffectPos;
    bot->mouth = blue->mouth;
    bot->head = blue->head;
    bot->reach = blue->reach;
    // Off until the controller's Start chooses between the two drivers.
    bot->setEnabled(false);

    engine::Object* spawnerObj = Child(world, root, "Spawner", {0, 0});
    auto* spawner = spawnerObj->AddComponent<HappyHippoSpawnBall>();
    spawner->RedBall = kRedBall;
    spawner->BlueBall = kBlueBall;
    spawner->countRedBall = c.countRedBall;
    spawner->countBlueBall = c.countBlueBall;
    // Both points lie at the left, by default at x = -3 + 0.8 = -2.2, because SpawnBall always
    // pushes towards +x.
    spawner->SpawnPos = {Child(world, root, "SpawnA", {-h.x + 0.8f, 1.2f})->handle(),
                         Child(world, root, "SpawnB", {-h.x + 0.8f, -1.2f})->handle()};
    auto* labels = Child(world, root, "ScoreText")->AddComponent<HappyHippoScoreText>();
    labels->Point = kLabel;
    // ScoreText fixes this order: penalty, red, blue.
    labels->Colors = {c.minus, c.red, c.blue};

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "HappyHippoCanvas", 0, &root);
    PressArea(canvas->object(), false, red->handleAs<HippoPlayer>());
    // Blue's area bites with whichever of its drivers is on.
    PressArea(canvas->object(), true, blue->handleAs<HippoPlayer>());

    auto* game =
        Child(world, root, "HappyHippoController")->AddComponent<Brimo::HappyHippoController>();
    game->HippoCom = bot->handleAs<HippoCom>();
    game->HippoPlayer2 = blue->handleAs<HippoPlayer>();
}

void RegisterHappyHippo(engine::World& world) {
    // The templates keep this same pointer, so the load below, which assigns into the object in
    // place, reaches balls, splashes and labels too. It has to come before the build.
    auto look = std::make_shared<HappyHippoConfig>();
    Templates(world, look);
    world.RegisterTemplate(kTemplateName, [look](engine::World& w, engine::Object& root) {
        *look = HappyHippoConfig::Load();
        BuildHappyHippo(w, root, *look);
    });
}
