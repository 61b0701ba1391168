/*
 * Builds the rat race scene from simple meshes and registers it as a world template. BuildRatRace
 * makes the arena, the rats, their buttons, the cheese and the paws first and wires them into
 * RatRaceSystem last, because the system needs handles to them. Red is P1 on the negative z half
 * and blue is P2 on the positive one, the side the bot can play. Parts of a rat, a cheese and a
 * paw are sized largely as multiples of one radius or size from the config, so changing that value
 * keeps their proportions.
 */
#include "games/reflex/rat-race/register.h"

#include "games/common/ground_mark.h"
#include "games/common/sound_table.h"
#include "games/common/table3d.h"
#include "games/common/tints.h"

#include "games/board/shared/board_refusal.h"
#include "games/party/shared/duel_look.h"
#include "games/reflex/rat-race/rat_race_arena.h"
#include "games/reflex/rat-race/rat_race_bot.h"
#include "games/reflex/rat-race/rat_race_config.h"
#include "games/reflex/rat-race/rat_race_player.h"
#include "games/reflex/rat-race/rat_race_system.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

namespace {

using engine::Meshes;
using games::Block;

// ---- types ------------------------------------------------------------------------

constexpr const char* kTemplateName = "RatRace";
constexpr const char* kCheeseTemplate = "RatRace/Cheese";
constexpr float kButtonHeight = 4.0f; // above everything in the arena

// Null gives an empty handle, so callers can pass on a pointer without testing it. The template
// keyword is needed because handleAs depends on T.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// The place is relative to the parent, so a node hung on a rat moves and turns with it.
engine::Object* Node(engine::World& world, engine::Object& parent, std::string name, glm::vec3 at) {
    engine::Object* o = world.CreateObject(std::move(name), &parent);
    o->transform().setLocalPosition(at);
    return o;
}

// Unlit looks keep their plain colour whatever way the light falls. The same renderer comes back,
// so the call can wrap a Block.
engine::MeshRenderer* Flat(engine::MeshRenderer* r) {
    r->material.shading = engine::gfx::Shading::Unlit;
    return r;
}

// ---- arena ------------------------------------------------------------------------

engine::Camera* BuildArena(engine::World& world, engine::Object& root, const RatRaceConfig& c) {
    games::TableLook look;
    look.half = c.half;
    look.feltY = 0.0f;
    look.cameraHeight = c.cameraHeight;
    look.wallHeight = 3.0f;
    look.felt = c.floor;
    look.rim = c.wall;
    look.background = c.background;
    const games::Table3D table = games::BuildTable3D(world, root, look);
    table.camera->fieldOfView = c.fieldOfView;
    games::OnFloorLayer(*table.floor);
    games::AddFloorCamera(world, *table.camera);
    // The walls are looked up by name under root. A name that isn't found is skipped silently and
    // that wall goes without the barrier tag, so these names must follow the ones the walls were
    // built with.
    for (const char* name : {"WallLeft", "WallRight", "WallBottom", "WallTop"})
        if (engine::Object* wall = root.Find(name))
            wall->setTag(rat_race::kBarrierTag);
    // Floor boards, drawn on the floor itself.
    for (int i = -3; i <= 3; ++i) {
        // Dividing by 3.5 puts each line in the middle of one of seven equal strips. With half.y 7
        // they lie at z -6, -4, -2, 0, 2, 4 and 6, one unit short of either edge.
        auto* line = Block(world, *table.floor, "Board", Meshes::Box(),
                           {0.0f, 0.51f, static_cast<float>(i) * c.half.y / 3.5f},
                           {2.0f * c.half.x, 0.01f, 0.06f}, c.floorLine);
        // The floor was given this layer above; its boards need the same one to stay with it.
        games::OnFloorLayer(line->object());
    }
    engine::Object* sun = world.CreateObject("Light", &root);
    sun->transform().setLocalEulerAngles({65, -20, 0});
    sun->AddComponent<engine::Light>();
    return table.camera;
}

// ---- rats -------------------------------------------------------------------------

RatRacePlayerControl* BuildRat(engine::World& world, engine::Object& root, bool red,
                               const RatRaceConfig& c) {
    const float r = c.ratRadius;
    const glm::vec2 at = red ? c.redStart : c.blueStart;
    // The centre sits one radius up, so the collider just touches the floor at height 0.
    engine::Object* o = Node(world, root, red ? "RatRed" : "RatBlue", {at.x, r, at.y});
    // Each faces the other end at first.
    o->transform().setLocalRotation(
        glm::angleAxis(glm::radians(red ? 0.0f : 180.0f), glm::vec3(0, 1, 0)));
    o->setTag(rat_race::kPlayerTag);
    auto* rb = o->AddComponent<engine::Rigidbody>();
    // With gravity off and y frozen the rat keeps that height. Frozen rotation stops collisions
    // from turning it, so its heading changes only when code sets the rotation, as the spinner
    // does.
    rb->setUseGravity(false);
    rb->setConstraints(engine::RigidbodyConstraints::FreezePositionY |
                       engine::RigidbodyConstraints::FreezeRotation);
    // Without drag, one velocity set by a press lasts until something changes it, even when no
    // hold follows.
    rb->setDrag(0.0f);
    auto* body = o->AddComponent<engine::SphereCollider>();
    body->setRadius(r);
    // Minimum takes the lower value of the two surfaces, so these zeros win whatever the wall has.
    // The rat slides along a wall instead of sticking to it or bouncing off.
    body->setSharedMaterial({0.0f, 0.0f, 0.0f, engine::PhysicMaterialCombine::Minimum,
                             engine::PhysicMaterialCombine::Minimum});

    const glm::vec4 fur = red ? c.red : c.blue;
    const glm::vec4 pink{1.0f, 0.7f, 0.75f, 1.0f};
    // The body is laid out along z with the head at the positive end. This has to agree with
    // transform().forward(), from which Heading takes the run, or the rat would run sideways or
    // backwards.
    Block(world, *o, "Body", Meshes::Sphere(), {0, 0, -0.1f * r}, {1.5f * r, 1.1f * r, 2.1f * r},
          fur);
    Block(world, *o, "Head", Meshes::Sphere(), {0, 0.1f * r, 0.95f * r}, glm::vec3(1.0f * r),
          games::Lighten(fur, 0.15f));
    // The sign mirrors each pair about the middle: with r 0.5 the ears sit at x -0.21 and 0.21.
    for (int s : {-1, 1}) {
        Block(world, *o, "Ear", Meshes::Sphere(), {s * 0.42f * r, 0.45f * r, 0.8f * r},
              {0.45f * r, 0.12f * r, 0.45f * r}, pink);
        Block(world, *o, "Eye", Meshes::Sphere(), {s * 0.2f * r, 0.5f * r, 1.2f * r},
              glm::vec3(0.16f * r), {0.08f, 0.08f, 0.1f, 1.0f});
    }
    Block(world, *o, "Nose", Meshes::Sphere(), {0, 0.2f * r, 1.48f * r}, glm::vec3(0.22f * r),
          pink);
    // This node is the pivot that the control's Update swings. The box hangs behind it, from 0.05
    // r in front to 1.25 r behind, so the tail turns at its root and not about its middle.
    engine::Object* tail = Node(world, *o, "Tail", {0, 0, -1.1f * r});
    Block(world, *tail, "TailLook", Meshes::Box(), {0, 0, -0.6f * r},
          {0.12f * r, 0.1f * r, 1.3f * r}, pink);
    engine::Object* stunned = Node(world, *o, "Stunned", {0, 1.2f * r, 0});
    for (int i = 0; i < 3; ++i) {
        // The stars stand at 0, 120 and 240 degrees on a circle of 0.7 r. With r 1 that gives x
        // 0.7, -0.35 and -0.35, and z 0, 0.61 and -0.61.
        const float a = glm::radians(120.0f * static_cast<float>(i));
        Flat(Block(world, *stunned, "Star", Meshes::Sphere(),
                   {0.7f * r * std::cos(a), 0, 0.7f * r * std::sin(a)}, glm::vec3(0.3f * r),
                   {1.0f, 0.9f, 0.2f, 1.0f}));
    }
    // Hidden until AttackedByCat shows it; the stars are children, so switching this one node
    // covers them all.
    stunned->SetActive(false);
    games::AddGroundMark(world, *o, *o, 0.0f, 2.4f * r, {0.0f, 0.0f, 0.0f, 0.35f});

    auto* spin = o->AddComponent<RatRacePlayerRotating>();
    spin->speed = c.spinSpeed;
    // The control gets this same rigidbody. While IsRotating is set the spinner zeroes its
    // velocity each physics step, so a run only works with the flag off.
    spin->body = H(rb);
    auto* rat = o->AddComponent<RatRacePlayerControl>();
    rat->gamePlayer = red ? GamePlayer::P1 : GamePlayer::P2;
    rat->rotating = H(spin);
    rat->body = H(rb);
    rat->EffectAttacked = stunned->handle();
    rat->Tail = tail->handle();
    rat->Speed = c.ratSpeed;
    rat->stunSeconds = c.stunSeconds;
    return rat;
}

// An unseen box over a player's half, above everything the touches' rays meet.
RatRaceButtonPlayer* BuildButton(engine::World& world, engine::Object& root, bool red,
                                 RatRacePlayerControl& rat, const RatRaceConfig& c) {
    // The centre lies half a depth from the middle, so the two boxes meet at z 0 without
    // overlapping. With half.y 7 the depth is 13: red covers z -13 to 0 and blue 0 to 13. The
    // extra 6 here, and 4 on either side in x, let touches beyond the walls count too.
    const float depth = c.half.y + 6.0f;
    engine::Object* o = Node(world, root, red ? "ButtonRed" : "ButtonBlue",
                             {0.0f, kButtonHeight, (red ? -0.5f : 0.5f) * depth});
    o->setLayer(rat_race::kButtonLayer);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->setSize({2.0f * c.half.x + 8.0f, 0.2f, depth});
    // Touch rays have to meet the box, but it must not act as a solid body in the arena.
    box->setIsTrigger(true);
    auto* button = o->AddComponent<RatRaceButtonPlayer>();
    button->player = H(&rat);
    // The button compares each ray's hit with this very collider, so an empty handle here would
    // leave it deaf to touches.
    button->box = H(box);
    return button;
}

// ---- cheese -----------------------------------------------------------------------

void BuildCheese(engine::World& world, engine::Object& piece, const RatRaceConfig& c) {
    piece.setTag(rat_race::kBallTag);
    piece.setLayer(rat_race::kCheeseLayer);
    const float r = c.cheeseRadius;
    auto* col = piece.AddComponent<engine::SphereCollider>();
    col->setRadius(r);
    // A trigger, so a rat runs through the piece instead of being stopped by it.
    col->setIsTrigger(true);
    // A wedge: a three-sided prism, holes on top.
    auto wedge =
        std::make_shared<const engine::gfx::Mesh>(engine::gfx::Mesh::Cylinder(0.5f, 1.0f, 3));
    // Centred at 0.3 r and 0.7 r high, the wedge has its top at 0.65 r. The holes are placed at
    // 0.67 r, just above it, so they aren't buried in the cheese.
    Block(world, piece, "Wedge", wedge, {0, 0.3f * r, 0}, {2.2f * r, 0.7f * r, 2.2f * r}, c.cheese);
    const glm::vec3 holes[] = {{-0.2f, 0.0f, 0.1f}, {0.25f, 0.0f, 0.2f}, {0.0f, 0.0f, -0.3f}};
    for (glm::vec3 h : holes)
        Flat(Block(world, piece, "Hole", Meshes::Cylinder(), h * r + glm::vec3(0, 0.67f * r, 0),
                   {0.25f * r, 0.01f, 0.25f * r}, games::Shade(c.cheese, 0.75f)));
    piece.AddComponent<RatRaceCheese>()->growSeconds = c.cheeseGrow;
}

RatRaceCheeseControl* BuildCheeseControl(engine::World& world, engine::Object& root,
                                         const RatRaceConfig& c) {
    engine::Object* o = Node(world, root, "CheeseControl", {0, 0, 0});
    // The wider mark round the piece, parked under the floor until the first one.
    engine::Object* pool = Node(world, *o, "CheesePool", {0.0f, -50.0f, 0.0f});
    pool->setTag(rat_race::kPoolTag);
    pool->setLayer(rat_race::kPoolLayer);
    auto* ring = pool->AddComponent<engine::SphereCollider>();
    ring->setRadius(c.poolRadius);
    ring->setIsTrigger(true);
    auto* control = o->AddComponent<RatRaceCheeseControl>();
    // The config is copied into the builder because pieces are made after this function has
    // returned. The caller's config is a temporary that is gone by then, and a reference to it
    // would dangle.
    control->cheeseTemplate = {kCheeseTemplate, [c](engine::World& w, engine::Object& piece) {
                                   BuildCheese(w, piece, c);
                               }};
    for (glm::vec2 p : c.cheeseSpawns)
        control->CheeseSpawnPoints.push_back({p.x, 0.3f, p.y});
    control->pool = pool->handle();
    return control;
}

// ---- paws -------------------------------------------------------------------------

CatsHandControl* BuildPaws(engine::World& world, engine::Object& root, const RatRaceConfig& c) {
    engine::Object* o = Node(world, root, "CatsHandControl", {0, 0, 0});
    auto* control = o->AddComponent<CatsHandControl>();
    control->Colors = c.pawColours;
    const float s = c.pawSize;
    // Each spot gets one item with the shadow, the paw and the striking box as separate children,
    // so the hand can handle each through its own handle. The items keep the order of pawSpots.
    for (std::size_t i = 0; i < c.pawSpots.size(); ++i) {
        engine::Object* item =
            Node(world, *o, "CatHand" + std::to_string(i), {c.pawSpots[i].x, 0, c.pawSpots[i].y});
        engine::Object* shadow = Node(world, *item, "Shadow", {0, 0.02f, 0});
        // Lies 0.02 above the floor so that the two surfaces don't flicker into each other; its
        // colour is a darker floor.
        Flat(Block(world, *shadow, "Look", Meshes::Cylinder(), {}, {s, 0.01f, s},
                   games::Shade(c.floor, 0.62f)));
        engine::Object* paw = Node(world, *item, "Paw", {0, 0.6f, 0});
        // The pad's renderer is kept for pawLook, while the toes stay pink. front() needs at least
        // one colour in pawColours.
        auto* pad = Block(world, *paw, "Pad", Meshes::Sphere(), {0, 0, -0.1f * s},
                          {0.85f * s, 0.45f * s, 0.8f * s}, c.pawColours.front());
        for (int t = -1; t <= 1; ++t)
            Block(world, *paw, "Toe", Meshes::Sphere(), {0.28f * s * t, 0.05f, 0.38f * s},
                  glm::vec3(0.3f * s), {1.0f, 0.72f, 0.76f, 1.0f});
        engine::Object* box = Node(world, *item, "Box", {0, 0.75f, 0});
        // The tag belongs on the object that holds the collider, since the rat's OnTriggerEnter
        // asks the collider's own object for it.
        box->setTag(rat_race::kBoxTag);
        auto* col = box->AddComponent<engine::BoxCollider>();
        // A height of 1.5 centred at 0.75 reaches from the floor up to 1.5, so it meets rats,
        // which move at floor level.
        col->setSize({0.9f * s, 1.5f, 0.9f * s});
        col->setIsTrigger(true);
        auto* hand = item->AddComponent<CatHandItem>();
        hand->warnSeconds = c.pawWarn;
        hand->downSeconds = c.pawDown;
        hand->liftSeconds = c.pawLift;
        hand->shadow = shadow->handle();
        hand->paw = paw->handle();
        hand->box = box->handle();
        hand->pawLook = H(pad);
        control->CatHandItems.push_back(H(hand));
    }
    return control;
}

// The keys are the same constants the game passes to PlaySound; a sound added there needs its row
// here.
games::SoundTable Sounds(const RatRaceConfig& c) {
    return games::SoundTable("RatRace", {{rat_race::kEatSound, c.eatClip},
                                         {rat_race::kSlapSound, c.slapClip},
                                         {rat_race::kPawSound, c.pawClip},
                                         {rat_race::kRunSound, c.runClip}});
}

} // namespace

void BuildRatRace(engine::World& world, engine::Object& root, const RatRaceConfig& c) {
    // Tested before anything is added, so this function leaves no half-built arena under a refused
    // root.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    // The result isn't needed; the call comes ahead of the first collider and rigidbody.
    engine::Physics3D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    BuildArena(world, root, c);

    RatRacePlayerControl* red = BuildRat(world, root, true, c);
    RatRacePlayerControl* blue = BuildRat(world, root, false, c);
    RatRaceButtonPlayer* redButton = BuildButton(world, root, true, *red, c);
    RatRaceButtonPlayer* blueButton = BuildButton(world, root, false, *blue, c);
    // The bot sits on the blue rat's own object and stays disabled until SetUpPvsCom enables it,
    // so blue is left to its player in PvP.
    auto* bot = blue->object().AddComponent<RatRaceBot>();
    bot->player = H(blue);
    bot->button = H(blueButton);
    bot->rayDistance = c.rayDistance;
    bot->setEnabled(false);

    RatRaceCheeseControl* cheese = BuildCheeseControl(world, root, c);
    CatsHandControl* paws = BuildPaws(world, root, c);

    engine::Object* systemObj = Node(world, root, "RatRaceSystem", {0, 0, 0});
    auto* system = systemObj->AddComponent<RatRaceSystem>();
    // Red comes first in both arrays, so an index means the same player in each.
    system->Players = {H(red), H(blue)};
    system->Buttons = {H(redButton), H(blueButton)};
    system->Bot = H(bot);
    system->CheeseControl = H(cheese);
    system->CatsHand = H(paws);
    // Both limits go in here; RatRaceSystem::Start picks one of them as maxScore.
    system->maxScoreFull = c.maxScore;
    system->maxScoreShort = c.maxScoreShort;
    // Must stay below the system's object: StopEverything looks for controllers among its children
    // to stop their routines.
    auto* controller = Node(world, *systemObj, "RatRaceGameController", {0, 0, 0})
                           ->AddComponent<RatRaceGameController>();
    controller->system = H(system);
    controller->startDelay = c.startDelay;
    controller->levels = c.botDifficulty;
}

void RegisterRatRace(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded when the template is built, not when it is registered, so each
        // build calls Load again. The temporary lives until BuildRatRace returns.
        BuildRatRace(w, root, RatRaceConfig::Load());
    });
}
