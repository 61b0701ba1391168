/*
 * Assembles the star-catching duel from code: two ships with a stick each, four trigger zones
 * around the arena, a bot for the blue ship, a spawner and the match controller. The registered
 * template loads the config and hands it to BuildSpaceStarCatch, which creates the objects and
 * links them by handles. Ships and zones are made at once, while stars, rocks and black holes are
 * given to the spawner as templates whose builders run later. Sizes, colours and clips come mostly
 * from SCConfig.
 */
#include "games/arcade/space-star-catch/register.h"

#include "games/arcade/shared/duel_stick.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/arcade/space-star-catch/sc_bodies.h"
#include "games/arcade/space-star-catch/sc_config.h"
#include "games/arcade/space-star-catch/sc_controller.h"
#include "games/arcade/space-star-catch/sc_input.h"
#include "games/arcade/space-star-catch/sc_spawner.h"
#include "games/board/shared/board_refusal.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"
#include "foundation/quov/quov_pooling.h"

#include <string>

namespace {

using games::Child;

constexpr const char* kTemplateName = "SpaceStarCatch";
// Layers from back to front. Pieces use 10 and 11 for their two sprites and ships 19 and 20 for
// outline and hull, so a ship is drawn over whatever it meets.
constexpr int kOrderStars = -9;
constexpr int kOrderPiece = 10;
constexpr int kOrderShip = 20;

using arcade::TeamColour;

// The common body for everything that flies: no gravity, and rotation frozen so that collisions
// cannot spin it. Without drag a pushed body keeps its speed, which is how rocks and black holes
// drift; ships take their drag from the config.
engine::Rigidbody2D* SpaceBody(engine::Object& o, engine::RigidbodyType2D type, float mass,
                               float drag) {
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    rb->setBodyType(type);
    rb->setGravityScale(0.0f);
    rb->setMass(mass);
    rb->setLinearDrag(drag);
    rb->setAngularDrag(0.0f);
    rb->setFreezeRotation(true);
    return rb;
}

// Copies the authored look into the piece's component. Spin has no switch of its own in the look:
// a rotateForce of exactly 0 means none, any other value turns IsRotate on. The body must exist
// already, as the piece keeps a handle to it.
template <class Piece>
Piece* Dress(engine::Object& o, engine::Rigidbody2D* rb, const SCPieceLook& look,
             sc::EnumSCObject type) {
    auto* piece = o.AddComponent<Piece>();
    piece->ObjectType = type;
    piece->Rb = rb->handleAs<engine::Rigidbody2D>();
    piece->Speed = look.speed;
    piece->Force = look.force;
    piece->TimeToDestroy = look.timeToDestroy;
    piece->DontDestroy = look.dontDestroy;
    piece->IsRotate = look.rotateForce != 0.0f;
    piece->RotateForce = look.rotateForce;
    return piece;
}

void BuildStar(engine::World& world, engine::Object& o, const SCConfig& c) {
    o.setTag("Ball");
    // Kinematic, so forces and hits do not move a star, and its collider is a trigger, so ships
    // pass through it instead of bouncing off.
    auto* rb = SpaceBody(o, engine::RigidbodyType2D::Kinematic, 1.0f, 0.0f);
    auto* circle = o.AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.star.radius);
    circle->setIsTrigger(true);
    // Sprites are sized from the collider's diameter but drawn larger: a radius of 0.5 gives d =
    // 1, a star 1.2 wide and a glow 1.8 wide. A ship therefore has to reach a little inside the
    // picture to touch the star.
    const float d = 2.0f * c.star.radius;
    games::Sprite(world, o, "Glow", {0, 0}, glm::vec2(1.8f * d), engine::Sprite2D::Circle(),
                  games::Alpha(c.starColour, 0.25f), kOrderPiece);
    games::Sprite(world, o, "Look", {0, 0}, glm::vec2(1.2f * d),
                  engine::Sprite2D::Polygon({{0.5f, 1.0f},
                                             {0.62f, 0.62f},
                                             {1.0f, 0.62f},
                                             {0.69f, 0.38f},
                                             {0.81f, 0.0f},
                                             {0.5f, 0.24f},
                                             {0.19f, 0.0f},
                                             {0.31f, 0.38f},
                                             {0.0f, 0.62f},
                                             {0.38f, 0.62f}}),
                  c.starColour, kOrderPiece + 1);
    Dress<SCStar>(o, rb, c.star, sc::EnumSCObject::Star);
}

// Rocks and black holes share a solid, dynamic body, so they knock against ships and each other
// wherever their layers collide. A hole has mass 4 against a rock's 2, so the same push speeds it
// up half as much.
void BuildDrifter(engine::World& world, engine::Object& o, const SCConfig& c, bool rock) {
    const SCPieceLook& look = rock ? c.rock : c.blackHole;
    auto* rb = SpaceBody(o, engine::RigidbodyType2D::Dynamic, rock ? 2.0f : 4.0f, 0.0f);
    o.AddComponent<engine::CircleCollider2D>()->setRadius(look.radius);
    const float d = 2.0f * look.radius;
    if (rock) {
        games::Sprite(world, o, "Look", {0, 0}, {d, d}, engine::Sprite2D::RegularPolygon(7),
                      c.rockColour, kOrderPiece);
        // The crater's centre lies about 0.18 d from the middle and its radius is 0.15 d, so it
        // reaches 0.33 d and stays within the rock.
        games::Sprite(world, o, "Crater", {0.15f * d, 0.1f * d}, glm::vec2(0.3f * d),
                      engine::Sprite2D::Circle(), games::Shade(c.rockColour, 0.7f),
                      kOrderPiece + 1);
        Dress<SCRock>(o, rb, look, sc::EnumSCObject::Rock);
    } else {
        // The ring is 1.4 times as wide as the collider; contact happens at the edge of the dark
        // disc drawn over it.
        games::Sprite(world, o, "Swirl", {0, 0}, glm::vec2(1.4f * d), engine::Sprite2D::Ring(0.25f),
                      games::Alpha(c.holeColour, 0.8f), kOrderPiece);
        games::Sprite(world, o, "Look", {0, 0}, {d, d}, engine::Sprite2D::Circle(),
                      {0.02f, 0.0f, 0.05f, 1.0f}, kOrderPiece + 1);
        Dress<SCBlackHole>(o, rb, look, sc::EnumSCObject::BlackHole);
    }
}

SCSpaceShip* BuildShip(engine::World& world, engine::Object& root, bool red, const SCConfig& c) {
    const glm::vec4 team = TeamColour(red);
    engine::Object* o =
        Child(world, root, red ? "SpaceShipRed" : "SpaceShipBlue", red ? c.redStart : c.blueStart);
    o->setTag("Palla");
    auto* rb = SpaceBody(*o, engine::RigidbodyType2D::Dynamic, c.shipMass, c.shipDrag);
    o->AddComponent<engine::CircleCollider2D>()->setRadius(c.ship.radius);
    const float d = 2.0f * c.ship.radius;
    engine::Object* outline = Child(world, *o, "Outline");
    games::Draw(*outline, engine::Sprite2D::Ring(0.12f), glm::vec2(1.5f * d),
                games::Alpha(games::Lighten(team, 0.4f), 0.8f), kOrderShip - 1);
    games::Sprite(
        world, *o, "Look", {0, 0}, {d, 1.2f * d},
        engine::Sprite2D::Polygon({{0.5f, 1.0f}, {1.0f, 0.0f}, {0.5f, 0.25f}, {0.0f, 0.0f}}), team,
        kOrderShip);
    auto* ship = Dress<SCSpaceShip>(*o, rb, c.ship, sc::EnumSCObject::SpaceShip);
    ship->IsPlayerRed = red;
    // Has to follow Dress, which sets IsRotate from the look's rotateForce; a ship does not spin
    // whatever the record says.
    ship->IsRotate = false;
    auto* line = o->AddComponent<SCOutline>();
    line->Rb = rb->handleAs<engine::Rigidbody2D>();
    line->SpriteRenderer = outline->handle();
    // The hull's tip is at the top of its polygon, so red points up as built and blue needs half a
    // turn to face down the arena.
    if (!red)
        o->transform().setLocalEulerAngles({0, 0, 180});
    return ship;
}

void Zone(engine::World& world, engine::Object& root, std::string name, glm::vec2 at,
          glm::vec2 size, bool x) {
    engine::Object* o = Child(world, root, std::move(name), at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    auto* zone = o->AddComponent<SCOutZone>();
    // Exactly one of the two flags is set, so a zone stands for either the sides or the top and
    // bottom.
    zone->XAxie = x;
    zone->YAxie = !x;
}

// One player's stick: its input pushes the ship, its press and release turn the
// engine sound on and off.
engine::Object* StickGroup(engine::Object& canvas, const std::string& name, SCSpaceShip& ship,
                           bool red, const SCConfig& c) {
    // The callbacks hold a handle and look the ship up at each press and release, so a ship that
    // is gone by then is skipped. A raw pointer would dangle.
    const engine::Handle<SCSpaceShip> target = ship.handleAs<SCSpaceShip>();
    const arcade::DuelStick s = arcade::MakeDuelStick(
        canvas, name, red, c.stickDiameter, c.stickInset,
        [target] {
            if (SCSpaceShip* p = target.get())
                p->OnMove();
        },
        [target] {
            if (SCSpaceShip* p = target.get())
                p->OnStop();
        });
    if (s.stick)
        s.stick->object().AddComponent<SCInput>()->SpaceShip = target;
    return s.group;
}

games::SoundTable Sounds(const SCConfig& c) {
    games::SoundTable t("SpaceStarCatch",
                        {{"PickStar", c.pickStarClip},
                         {"InitStar", c.initStarClip, 0.5f},
                         {"BlackHole", c.blackHoleClip, 0.3f, 0.5f, true, true},
                         {"SpaceShipRed", c.engineClip, 0.3f, 0.8f, true, true},
                         {"SpaceShipBlue", c.engineClip, 0.3f, 1.1f, true, true}});
    // Names the rock clips by index: three clips become Rock0, Rock1 and Rock2. The spawner is
    // told the same count through RockSounds, so names and count have to stay in step.
    for (std::size_t i = 0; i < c.rockClips.size(); ++i)
        t.Add({"Rock" + std::to_string(i), c.rockClips[i], 0.6f});
    return t;
}

// The far stars of the backdrop: drawn once from a fixed seed, so every match and
// every card looks the same.
void Backdrop(engine::World& world, engine::Object& root) {
    engine::Object* sky = Child(world, root, "Sky");
    // The picture depends on the order of the draws as well as the seed: each star takes x, y,
    // size and opacity in turn. One more draw inside the loop would shift every star after it.
    engine::Rng rng(48);
    for (int i = 0; i < 70; ++i) {
        const glm::vec2 at{rng.Range(-12.0f, 12.0f), rng.Range(-21.5f, 21.5f)};
        const float s = rng.Range(0.06f, 0.16f);
        games::Sprite(world, *sky, "Dot" + std::to_string(i), at, {s, s},
                      engine::Sprite2D::Circle(), {1, 1, 1, rng.Range(0.3f, 0.8f)}, kOrderStars);
    }
}

} // namespace

void BuildSpaceStarCatch(engine::World& world, engine::Object& root, const SCConfig& c) {
    // On a refusal the build stops here, before any sound, camera, ship or controller is made.
    if (RefuseBoard(root, "SpaceStarCatch", c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    root.AddComponent<QuovPoolingGameManager>();
    games::AddMainCamera(world, root, c.cameraSize, c.backgroundColour);
    Backdrop(world, root);

    const float t = c.zoneThickness;
    const glm::vec2 z = c.zoneInner;
    // Each zone's centre is moved out by half its thickness, so its inner edge lies exactly on
    // zoneInner. With zoneInner (12, 21) and thickness 2, the left zone is centred at -13, spans
    // -14 to -12 and is 46 high. The extra height lets the side zones cover the corners, while the
    // top and bottom are 24 wide and end where the sides begin, so no two zones overlap.
    Zone(world, root, "OutLeft", {-z.x - t / 2, 0}, {t, 2 * (z.y + t)}, true);
    Zone(world, root, "OutRight", {z.x + t / 2, 0}, {t, 2 * (z.y + t)}, true);
    Zone(world, root, "OutBottom", {0, -z.y - t / 2}, {2 * z.x, t}, false);
    Zone(world, root, "OutTop", {0, z.y + t / 2}, {2 * z.x, t}, false);

    SCSpaceShip* red = BuildShip(world, root, true, c);
    SCSpaceShip* blue = BuildShip(world, root, false, c);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "SCCanvas", 0, &root);
    engine::Object* p1 = StickGroup(canvas->object(), "Player1Input", *red, true, c);
    engine::Object* p2 = StickGroup(canvas->object(), "Player2Input", *blue, false, c);
    p1->SetActive(false); // shown at set-up
    p2->SetActive(false);

    engine::Object* comObj = Child(world, root, "Com");
    auto* com = comObj->AddComponent<SCCom>();
    com->SpaceShip = blue->handleAs<SCSpaceShip>();

    engine::Object* spawnerObj = Child(world, root, "Spawner");
    auto* spawner = spawnerObj->AddComponent<SCSpawner>();
    spawner->Com = com->handleAs<SCCom>();
    spawner->RockSounds = static_cast<int>(c.rockClips.size());
    // The spawner's templates are built after this function has returned, when the caller's config
    // may be gone: the registered template passes a temporary. Each lambda therefore captures its
    // own copy by value.
    const SCConfig copy = c;
    spawner->Star = engine::Template{
        "SCStar", [copy](engine::World& w, engine::Object& o) { BuildStar(w, o, copy); }};
    spawner->Rock = engine::Template{
        "SCRock", [copy](engine::World& w, engine::Object& o) { BuildDrifter(w, o, copy, true); }};
    spawner->BlackHole =
        engine::Template{"SCBlackHole", [copy](engine::World& w, engine::Object& o) {
                             BuildDrifter(w, o, copy, false);
                         }};

    // Made last because it takes handles to the bot, the spawner and both stick groups, which must
    // exist by now.
    engine::Object* controllerObj = Child(world, root, "SCController");
    auto* controller = controllerObj->AddComponent<Brimo::SCController>();
    controller->winScore = Brimo::SCController::kWinScore;
    controller->UseRevivalBotMode = c.useRevivalBotMode;
    controller->Com = com->handleAs<SCCom>();
    controller->Spawner = spawner->handleAs<SCSpawner>();
    controller->Player1Input = p1->handle();
    controller->Player2Input = p2->handle();
}

void RegisterSpaceStarCatch(engine::World& world) {
    // The config is loaded inside the builder, so the record is read each time the template is
    // built and not once at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildSpaceStarCatch(w, root, SCConfig::Load());
    });
}
