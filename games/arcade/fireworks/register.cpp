/*
 * Builds the whole board from the config and registers it as the "Fireworks" template.
 * BuildFireworks sets up sound, camera and sky, then hangs everything that plays under one "Play"
 * object, inactive until the end, while it fills the controller's handles. Red stands at the
 * bottom and blue's positions are red's negated. The tags given here are what the rockets and end
 * walls later test, so a tag changed here must change there too. Rockets in flight and dragons are
 * not built now but by the templates stored here, each time one is needed.
 */
#include "games/arcade/fireworks/register.h"

#include "games/arcade/fireworks/firework_config.h"
#include "games/arcade/fireworks/firework_controller.h"
#include "games/arcade/fireworks/firework_dragon.h"
#include "games/arcade/fireworks/firework_rocket.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <memory>
#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types
constexpr const char* kTemplateName = "Fireworks";
// Drawing layers, spaced so that parts can sit a step or two off their layer: the flame at 9 lies
// behind the rocket at 10, and a dragon's eye at 23 over its head at 22.
enum Order { kSky = -100, kZone = -80, kLauncher = 0, kRocket = 10, kDragon = 20, kBurst = 40 };

// Gives a typed handle to a component, or an empty one for null, so callers need no check of their
// own.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// ---- set-up
// A rocket as it stands on its launcher and as a shot flies: body, flame, burst.
void BuildRocket(engine::World& world, engine::Object& o, const FireworkConfig& c, bool red,
                 engine::Handle<Brimo::AudioInGame> audio) {
    // The tag is the rocket's side as Razzo::Rule sees it; it must be set on the flying copy as
    // well, which is why both are built here.
    o.setTag(red ? Razzo::kRed : Razzo::kBlue);
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    // Without gravity the rocket keeps to the line its launcher pointed along.
    rb->setGravityScale(0.0f);
    rb->setMass(c.rocketMass);
    rb->setBodyType(engine::RigidbodyType2D::Dynamic);
    auto* box = o.AddComponent<engine::BoxCollider2D>();
    box->setSize(c.rocketSize);
    // As a trigger the box reports contacts without pushing, so a rocket can pass through the
    // power-up and its own dragon.
    box->setIsTrigger(true);
    const glm::vec4 colour = red ? c.red : c.blue;
    // Body and nose share one parent so that Explosion can hide both with a single call, while the
    // burst beside them stays visible.
    engine::Object* mesh = Child(world, o, "Mesh");
    Sprite(world, *mesh, "Body", {0, 0}, c.rocketSize, engine::Sprite2D::RoundedRect(0.12f),
           games::Lighten(colour, 0.15f), kRocket);
    Sprite(world, *mesh, "Nose", {0.0f, c.rocketSize.y * 0.55f}, glm::vec2(c.rocketSize.x),
           engine::Sprite2D::RegularPolygon(3, 90.0f), c.gold, kRocket);
    engine::Object* fire = Child(world, o, "Fuoco", {0.0f, -c.rocketSize.y * 0.7f});
    Sprite(world, *fire, "Flame", {0, 0}, {c.rocketSize.x * 1.4f, c.rocketSize.y * 0.7f},
           games::Filled(games::SoftCircle(0.5f), games::Alpha(c.gold, 0.9f)), glm::vec4(1.0f),
           kRocket - 1);
    // The flame shows only in flight: Fire switches it on and Explosion off again.
    fire->SetActive(false);
    engine::Object* explo = Child(world, o, "Explo");
    games::BurstLook burst;
    burst.colour = games::Lighten(colour, 0.4f);
    burst.count = 40;
    burst.radius = 0.3f;
    burst.speed = {3.0f, 7.0f};
    burst.size = {0.12f, 0.3f};
    burst.lifetime = {0.4f, 0.9f};
    burst.shrink = true;
    burst.order = kBurst;
    auto* ps = games::AddBurst(*explo, burst);
    // Added after the body and the collider, which Razzo looks up in its Awake.
    auto* razzo = o.AddComponent<Razzo>();
    razzo->power = c.rocketPower;
    razzo->mesh = mesh->handle();
    razzo->fuoco = fire->handle();
    razzo->explo = H(ps);
    razzo->audio = audio;
}

// Returns the turning part, whose angle the bot reads, and hands the standing rocket back through
// `rocket`. The rocket is a child of the turning part, 0.9 from its centre, so it swings with it
// and its position and rotation are those of the next shot. The pad belongs to the fixed base and
// stays still. Nothing here turns blue round; its direction comes from its own animator text.
engine::Object* BuildLauncher(engine::World& world, engine::Object& parent, const FireworkConfig& c,
                              bool red, engine::Handle<Brimo::AudioInGame> audio,
                              engine::Object*& rocket) {
    const glm::vec4 colour = red ? c.red : c.blue;
    const float y = red ? c.launcherY : -c.launcherY;
    engine::Object* base = Child(world, parent, red ? "BaseRed" : "BaseBlue", {0.0f, y});
    Sprite(world, *base, "Pad", {0, 0}, glm::vec2(1.6f), engine::Sprite2D::Circle(),
           games::Shade(colour, 0.6f), kLauncher - 1);
    engine::Object* g = Child(world, *base, red ? "RossaGirandola" : "BluGirandola");
    Sprite(world, *g, "Rail", {0.0f, 0.5f}, {0.3f, 1.4f}, engine::Sprite2D::RoundedRect(0.1f),
           games::Shade(colour, 0.85f), kLauncher);
    g->AddComponent<engine::Animator>(engine::AnimatorController::FromJson(
        red ? c.redLauncherAnimator : c.blueLauncherAnimator,
        red ? "Fireworks red launcher" : "Fireworks blue launcher"));
    rocket = Child(world, *g, red ? "RossoRazzo" : "BluRazzo", {0.0f, 0.9f});
    BuildRocket(world, *rocket, c, red, audio);
    return g;
}

// A strip across the full width of the field, so a rocket cannot pass beside it. With the defaults
// red's is centred on -8.6 and reaches from -9.4 to -7.8; blue's is the mirror image. The tag
// decides which side loses health.
void Zone(engine::World& world, engine::Object& parent, const FireworkConfig& c, bool red) {
    const float width = games::FieldSize(c.cameraSize).x;
    engine::Object* z =
        Child(world, parent, red ? "DannoRosso" : "DannoBlu", {0.0f, red ? c.damageY : -c.damageY});
    z->setTag(red ? "DannoRosso" : "DannoBlu");
    auto* box = z->AddComponent<engine::BoxCollider2D>();
    box->setSize({width, c.damageHeight});
    box->setIsTrigger(true);
    Sprite(world, *z, "Glow", {0, 0}, {width, c.damageHeight},
           games::Linear(engine::Sprite2D::Rect(), games::Alpha(red ? c.red : c.blue, 0.0f),
                         games::Alpha(red ? c.red : c.blue, 0.55f), red ? 270.0f : 90.0f),
           glm::vec4(1.0f), kZone);
}

Dragon* BuildDragon(engine::World& world, engine::Object& parent, const FireworkConfig& c,
                    bool bottom) {
    // Both coordinates are negated, so red starts at (-6.5, -2.6) and runs right while blue starts
    // at (6.5, 2.6) and runs left.
    const glm::vec2 at = bottom ? c.dragonStart : -c.dragonStart;
    engine::Object* o = Child(world, parent, bottom ? "BottomDragon" : "TopDragon", at);
    auto* d = o->AddComponent<Dragon>();
    d->isBottom = bottom;
    d->circleDiameter = c.circleDiameter;
    d->scaleSin = c.scaleSin;
    d->speed = c.dragonSpeed;
    const glm::vec4 colour = bottom ? c.red : c.blue;
    const float r = c.segmentRadius;
    // Shared by head and segments, whose contacts are what block rockets. The body is kinematic
    // because Dragon::Update places the pieces itself and no force should move them. The scale
    // widens the collider with the look: the head's radius is 0.32 * 1.5 = 0.48.
    auto body = [r](engine::Object& s, float scale) {
        auto* rb = s.AddComponent<engine::Rigidbody2D>();
        rb->setBodyType(engine::RigidbodyType2D::Kinematic);
        auto* circle = s.AddComponent<engine::CircleCollider2D>();
        circle->setRadius(r * scale);
        circle->setIsTrigger(true);
    };
    // Runs at each release, long after this function has returned, so it captures its values by
    // copy. "Copa" must be made before "Head", because StartDragonMove takes them as child 0 and
    // child 1.
    d->dragon = {"Dragon", [c, colour, body, r, bottom](engine::World& w, engine::Object& root) {
                     engine::Object* tail = Child(w, root, "Copa");
                     Sprite(w, *tail, "Look", {0, 0}, glm::vec2(2 * r * 0.8f),
                            engine::Sprite2D::Circle(), games::Shade(colour, 0.7f), kDragon);
                     tail->SetActive(false); // the copy's segments are its tail
                     engine::Object* head = Child(w, root, "Head");
                     Sprite(w, *head, "Look", {0, 0}, glm::vec2(2 * r * 1.5f),
                            engine::Sprite2D::Circle(), games::Lighten(colour, 0.2f), kDragon + 2);
                     // Puts the eye on the side the dragon runs towards: right for the bottom one,
                     // left for the top one.
                     const float ex = bottom ? 0.2f : -0.2f;
                     Sprite(w, *head, "Eye", {ex, 0.12f}, glm::vec2(0.16f),
                            engine::Sprite2D::Circle(), c.gold, kDragon + 3);
                     body(*head, 1.5f);
                 }};
    // Segments are 0.64 across and follow 0.42 apart with the defaults, so they overlap and leave
    // no gap for a rocket.
    d->copa = {"DragonSegment", [colour, body, r](engine::World& w, engine::Object& s) {
                   Sprite(w, s, "Look", {0, 0}, glm::vec2(2 * r),
                          games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.3f),
                                        games::Shade(colour, 0.7f)),
                          glm::vec4(1.0f), kDragon);
                   body(s, 1.0f);
               }};
    return d;
}

} // namespace

void BuildFireworks(engine::World& world, engine::Object& root, const FireworkConfig& c) {
    // Checked before anything is made, so a board refused for a missing animator gets no
    // controller and no press areas.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    // The keys are the names the controller and the rockets play by; the config only chooses the
    // clips behind them.
    auto* audio = root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("Fireworks", {{FireworkController::kFireSound, c.clipFire},
                                        {FireworkController::kExplodeSound, c.clipExplode}})
            .ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    Sprite(
        world, root, "Sky", {0, 0}, games::FieldSize(c.cameraSize) + 1.0f,
        games::Radial(engine::Sprite2D::Rect(), games::Lighten(c.background, 0.12f), c.background),
        glm::vec4(1.0f), kSky);

    engine::Object* play = Child(world, root, "Play");
    // Kept inactive while its parts are added, so that the controller starts with its handles
    // already filled.
    play->SetActive(false);
    auto* ctl = play->AddComponent<FireworkController>();
    ctl->audio = H(audio);
    for (bool red : {true, false}) {
        engine::Object* rocket = nullptr;
        engine::Object* g = BuildLauncher(world, *play, c, red, H(audio), rocket);
        engine::Handle<Brimo::AudioInGame> a = H(audio);
        // Builds each shot anew with the same BuildRocket as the standing one, so the two cannot
        // drift apart. The config is copied in because the caller's may be gone by the time of the
        // first shot.
        engine::Template copy{
            red ? "RossoRazzo" : "BluRazzo",
            [c, red, a](engine::World& w, engine::Object& o) { BuildRocket(w, o, c, red, a); }};
        if (red) {
            ctl->rossaGirandola = g->handle();
            ctl->rossaRazzo = rocket->handle();
            ctl->rossaCopy = copy;
        } else {
            ctl->bluGirandola = g->handle();
            ctl->bluRazzo = rocket->handle();
            ctl->bluCopy = copy;
        }
        Zone(world, *play, c, red);
    }
    engine::Object* power = Child(world, *play, "PowerUpDrago", c.powerUp);
    // The tag by which Razzo::Rule knows the power-up. The object is built active, and the
    // controller's Start hides it until the first showing.
    power->setTag("Palla");
    auto* pc = power->AddComponent<engine::CircleCollider2D>();
    // The collider matches the star, 1.6 across with the defaults; the glow around it is twice as
    // wide and has no effect on contacts.
    pc->setRadius(c.powerUpRadius);
    pc->setIsTrigger(true);
    Sprite(world, *power, "Glow", {0, 0}, glm::vec2(4 * c.powerUpRadius),
           games::Filled(games::SoftCircle(0.5f), games::Alpha(c.gold, 0.45f)), glm::vec4(1.0f),
           kLauncher);
    Sprite(world, *power, "Star", {0, 0}, glm::vec2(2 * c.powerUpRadius),
           engine::Sprite2D::RegularPolygon(5, 90.0f), c.gold, kLauncher + 1);
    ctl->powerUpDrago = power->handle();
    ctl->bottomDragon = H(BuildDragon(world, *play, c, true));
    ctl->topDragon = H(BuildDragon(world, *play, c, false));
    const float height = games::FieldSize(c.cameraSize).y;
    // Each wall is 1.5 wide and centred 0.75 beyond wallX, so its inner face lies exactly on
    // wallX: from 8.0 to 9.5 on the right. FromRecord keeps the dragons' start inside these faces.
    for (float sx : {-1.0f, 1.0f}) {
        engine::Object* wall =
            Child(world, *play, sx < 0 ? "MuroLeft" : "MuroRight", {sx * (c.wallX + 0.75f), 0.0f});
        auto* box = wall->AddComponent<engine::BoxCollider2D>();
        box->setSize({1.5f, height});
        box->setIsTrigger(true);
        wall->AddComponent<MuriCollider>();
    }

    auto* canvas = engine::ui::MakeCanvas(world, "FireworksCanvas", 5, play);
    // The press areas hold a handle, not the pointer, so a press that comes after the controller
    // has gone does nothing.
    engine::Handle<FireworkController> h = H(ctl);
    games::HalfPressArea(canvas->object(), false, "ButtonRed", [h] {
        if (FireworkController* f = h.get())
            f->OnBottomButtonClick();
    });
    games::HalfPressArea(canvas->object(), true, "ButtonBlue", [h] {
        if (FireworkController* f = h.get())
            f->OnTopButtonClick();
    });
    // Comes last, once the controller's handles, the walls and the press areas are all in place.
    play->SetActive(true);
}

void RegisterFireworks(engine::World& world) {
    // The config is loaded each time the board is built, not once at registration. It lives only
    // for this call, so whatever runs later must hold its own copy.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildFireworks(w, root, FireworkConfig::Load());
    });
}
