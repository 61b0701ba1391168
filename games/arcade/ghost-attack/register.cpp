/*
 * Builds the whole match under one root from a GhostAttackConfig and registers that as a world
 * template. BuildGhostAttack stops at a refused config; otherwise it makes the camera and arena,
 * then the characters, then the sticks, the button and the manager that are wired to them by
 * handle. The order of the character list carries meaning: red is first, blue second, the bots
 * follow. What is set here is mostly raw state, which the components bring to life in their own
 * Awake and Start. MarkStick adds the pull that plays the sticks without a human.
 */
#include "games/arcade/ghost-attack/register.h"

#include "games/arcade/ghost-attack/ghost_attack.h"
#include "games/arcade/ghost-attack/ghost_attack_config.h"
#include "games/arcade/shared/duel_stick.h"
#include "games/arcade/shared/stage_view.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/ground_mark.h"
#include "games/common/side_stick.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/party/shared/duel_look.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/input/monkey_target.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Meshes;
using games::Block;

// ---- types
constexpr const char* kTemplateName = "GhostAttack";
constexpr glm::vec4 kSkin{0.98f, 0.82f, 0.68f, 1.0f};
// Used for the persons and for the ghosts of the computer-driven characters.
constexpr glm::vec4 kEyes{0.08f, 0.08f, 0.12f, 1.0f};

// Makes a typed handle from a plain pointer; null gives an empty handle, so callers need not test
// what GetComponent returned.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// A person runs with a bob and, when caught, falls flat and sinks.
std::shared_ptr<const engine::AnimatorController> PersonAnimation() {
    // Built on the first call and shared by all persons, death copies included. The tracks move a
    // child named "Pose", which BuildPerson has to provide. "Dead" has no way out: the figure tips
    // over by 90 degrees in 0.4 seconds and sinks to -0.6 by second 2.
    static const auto controller = engine::AnimatorController::FromJson(
        R"({"defaultState": "Idle",
            "parameters": [{"name": "IsRun", "type": "Bool"}, {"name": "IsDead", "type": "Bool"}],
            "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"},
                       {"name": "Dead", "clip": "Dead"}],
            "transitions": [
                {"from": "Idle", "to": "Run", "conditions": [{"parameter": "IsRun", "mode": "If"}]},
                {"from": "Run", "to": "Idle", "conditions": [{"parameter": "IsRun", "mode": "IfNot"}]},
                {"from": "Idle", "to": "Dead", "conditions": [{"parameter": "IsDead", "mode": "If"}]},
                {"from": "Run", "to": "Dead", "conditions": [{"parameter": "IsDead", "mode": "If"}]}],
            "clips": [
                {"name": "Idle", "length": 0.1, "tracks": [{"path": "Pose", "property": "localPosition",
                    "keys": [{"t": 0, "v": [0, 0, 0]}]}]},
                {"name": "Run", "loop": true, "length": 0.3, "tracks": [
                    {"path": "Pose", "property": "localPosition",
                     "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.15, "v": [0, 0.08, 0]}, {"t": 0.3, "v": [0, 0, 0]}]}]},
                {"name": "Dead", "length": 2.0, "tracks": [
                    {"path": "Pose", "property": "localEulerAngles",
                     "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.4, "v": [-90, 0, 0]}]},
                    {"path": "Pose", "property": "localPosition",
                     "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.4, "v": [0, 0.1, 0]}, {"t": 2.0, "v": [0, -0.6, 0]}]}]}]})",
        "ghost attack person");
    return controller;
}

// A ghost floats up and down and lunges when it attacks.
std::shared_ptr<const engine::AnimatorController> GhostAnimation() {
    // "IsRun" is declared although no transition reads it, because SetGhostPlayerState sets it on
    // whichever animator is showing. "Attack" is a trigger, and the exit time of 1.0 returns to
    // "Float" when the 0.3 second lunge has played through.
    static const auto controller = engine::AnimatorController::FromJson(
        R"({"defaultState": "Float",
            "parameters": [{"name": "IsRun", "type": "Bool"}, {"name": "Attack", "type": "Trigger"}],
            "states": [{"name": "Float", "clip": "Float"}, {"name": "Attack", "clip": "Attack"}],
            "transitions": [
                {"from": "Float", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
                {"from": "Attack", "to": "Float", "hasExitTime": true, "exitTime": 1.0}],
            "clips": [
                {"name": "Float", "loop": true, "length": 1.2, "tracks": [
                    {"path": "Pose", "property": "localPosition",
                     "keys": [{"t": 0, "v": [0, 0.05, 0]}, {"t": 0.6, "v": [0, 0.15, 0]}, {"t": 1.2, "v": [0, 0.05, 0]}]}]},
                {"name": "Attack", "length": 0.3, "tracks": [
                    {"path": "Pose", "property": "localScale",
                     "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.12, "v": [1.35, 1.25, 1.35]}, {"t": 0.3, "v": [1, 1, 1]}]}]}]})",
        "ghost attack ghost");
    return controller;
}

// ---- set-up
// The floor as one mesh of tiles that never overlap, so the depth sort cannot mix them.
engine::gfx::Mesh FloorMesh(glm::vec2 half, glm::vec4 a, glm::vec4 b) {
    // Tiles share no vertices, since each carries its own colour at its four corners. The default
    // arena makes 8 by 12 tiles, so 384 vertices and 576 indices.
    std::vector<glm::vec3> at;
    std::vector<glm::vec4> colours;
    std::vector<std::uint32_t> index;
    // Rounds to whole tiles near 0.55 wide and then stretches them to fit: a width of 4.4 gives 8.
    // At least one keeps the division for `cell` away from zero.
    const int nx = std::max(1, static_cast<int>(std::round(half.x * 2 / 0.55f)));
    const int nz = std::max(1, static_cast<int>(std::round(half.y * 2 / 0.55f)));
    const glm::vec2 cell{half.x * 2 / nx, half.y * 2 / nz};
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            // Taken before the four corners are added, so that it is the index of the first of
            // them.
            const auto base = static_cast<std::uint32_t>(at.size());
            const float x0 = -half.x + i * cell.x, z0 = -half.y + j * cell.y;
            // Wound so the top faces +y (clockwise seen from above).
            at.insert(at.end(), {{x0, 0, z0},
                                 {x0, 0, z0 + cell.y},
                                 {x0 + cell.x, 0, z0 + cell.y},
                                 {x0 + cell.x, 0, z0}});
            const glm::vec4 c = (i + j) % 2 ? a : b;
            colours.insert(colours.end(), {c, c, c, c});
            index.insert(index.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    return engine::gfx::Mesh::FromArrays(std::move(at), std::move(index), {}, {},
                                         std::move(colours));
}

void BuildArena(engine::World& world, engine::Object& root, const GhostAttackConfig& c) {
    const glm::vec2 h = c.arenaHalf;
    engine::Object* floor = world.CreateObject("Floor", &root);
    auto mesh = std::make_shared<const engine::gfx::Mesh>(FloorMesh(h, c.floor, c.floorTile));
    Block(world, *floor, "Tiles", mesh, glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(1.0f));
    games::OnFloorLayer(*floor);

    // Walls in short lengths, so the depth sort orders each against the tiles near it.
    const float t = 0.25f;
    engine::Object* walls = world.CreateObject("Walls", &root);
    // The collider is 2 units tall whatever `wallHeight` says, so a low wall still stops a
    // character. The callers' size.y of 0 is not used; the visible box takes its height from the
    // config and is raised by half of it to stand on the floor.
    auto wall = [&](glm::vec3 centre, glm::vec3 size) {
        engine::Object* w = world.CreateObject("Wall", walls);
        w->transform().setLocalPosition(centre);
        w->AddComponent<engine::BoxCollider>()->setSize({size.x, 2.0f, size.z});
        Block(world, *w, "Look", Meshes::Box(), {0.0f, c.wallHeight / 2, 0.0f},
              {size.x, c.wallHeight, size.z}, c.wall);
    };
    const int piecesX = std::max(1, static_cast<int>(std::ceil(h.x * 2)));
    const int piecesZ = std::max(1, static_cast<int>(std::ceil(h.y * 2)));
    // The walls along x run on by one thickness at both ends and so fill the corners; those along
    // z cover the inner length only. With a half width of 2.2, five pieces share 4.4 + 0.5, each
    // 0.98 long, the first centred at -1.96.
    const float px = (2 * h.x + 2 * t) / piecesX, pz = 2 * h.y / piecesZ;
    for (int s : {-1, 1}) {
        for (int i = 0; i < piecesX; ++i)
            wall({-h.x - t + (i + 0.5f) * px, 0.0f, s * (h.y + t / 2)}, {px, 0.0f, t});
        for (int i = 0; i < piecesZ; ++i)
            wall({s * (h.x + t / 2), 0.0f, -h.y + (i + 0.5f) * pz}, {t, 0.0f, pz});
    }
    games::OnFloorLayer(*walls);
}

// The person model: a body, a head and the animator that bobs or drops them.
engine::Object* BuildPerson(engine::World& world, engine::Object& parent, float r,
                            glm::vec4 colour) {
    // The animator sits on "Person" and moves only "Pose" below it, so the bob never shifts the
    // character's own position. Sizes are multiples of the radius `r`, and the eyes lie towards
    // +z, the side LookAlong turns to the front.
    engine::Object* person = world.CreateObject("Person", &parent);
    engine::Object* pose = world.CreateObject("Pose", person);
    Block(world, *pose, "Body", Meshes::Capsule(), {0.0f, 1.4f * r, 0.0f},
          {1.5f * r, 0.7f * r, 1.2f * r}, colour);
    Block(world, *pose, "Head", Meshes::Sphere(), {0.0f, 2.55f * r, 0.0f}, glm::vec3(1.2f * r),
          kSkin);
    for (float side : {-1.0f, 1.0f})
        Block(world, *pose, "Eye", Meshes::Sphere(), {side * 0.22f * r, 2.65f * r, 0.5f * r},
              glm::vec3(0.22f * r), kEyes);
    person->AddComponent<engine::Animator>(PersonAnimation());
    return person;
}

engine::Object* BuildGhost(engine::World& world, engine::Object& parent, float r, glm::vec4 body,
                           glm::vec4 eyes) {
    // Keeps the same "Pose" layering as the person, as the tracks of GhostAnimation look for that
    // name.
    engine::Object* ghost = world.CreateObject("Ghost", &parent);
    engine::Object* pose = world.CreateObject("Pose", ghost);
    Block(world, *pose, "Skirt", Meshes::Cylinder(), {0.0f, 1.2f * r, 0.0f},
          {2.0f * r, 0.75f * r, 2.0f * r}, body);
    Block(world, *pose, "Dome", Meshes::Sphere(), {0.0f, 2.0f * r, 0.0f}, glm::vec3(2.0f * r),
          body);
    for (float side : {-1.0f, 1.0f})
        Block(world, *pose, "Eye", Meshes::Sphere(), {side * 0.38f * r, 2.2f * r, 0.85f * r},
              glm::vec3(0.42f * r), eyes);
    ghost->AddComponent<engine::Animator>(GhostAnimation());
    return ghost;
}

// Pairs the scene object, which the ground mark needs, with its player component, which the wiring
// needs; it owns neither.
struct Character {
    engine::Object* object = nullptr;
    GhostAttackPlayer* player = nullptr;
};

Character BuildCharacter(engine::World& world, engine::Object& root, const GhostAttackConfig& c,
                         const std::string& name, const GhostAttackConfig::Start& start,
                         GhostAttackPlayer::PlayerType type, glm::vec4 colour) {
    const float r = c.characterRadius;
    engine::Object* o = world.CreateObject(name, &root);
    // OnCollisionEnter ignores whatever lacks this tag, so without it nobody could be caught.
    o->setTag(ghost_attack::kCharacterTag);
    o->transform().setLocalPosition({start.at.x, 0.0f, start.at.y});
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    // The body stays on the floor plane and never turns; Step turns the "Facing" child instead,
    // which carries both models.
    body->setConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotation);
    auto* shape = o->AddComponent<engine::SphereCollider>();
    shape->setRadius(r);
    // Raised by its radius, the sphere just touches the floor at y 0.
    shape->setCenter({0.0f, r, 0.0f});
    engine::PhysicMaterial slick;
    slick.dynamicFriction = slick.staticFriction = 0.0f;
    // With no friction of its own and the minimum taken, a contact has none whatever the other
    // side has, so characters slide along walls instead of sticking.
    slick.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    shape->setSharedMaterial(slick);

    engine::Object* facing = world.CreateObject("Facing", o);
    engine::Object* person = BuildPerson(world, *facing, r, colour);
    const bool humanSide = type != GhostAttackPlayer::PlayerType::Bot;
    // A human's ghost keeps his colour in its eyes.
    engine::Object* ghost = BuildGhost(world, *facing, r, c.ghost, humanSide ? colour : kEyes);

    auto* p = o->AddComponent<GhostAttackPlayer>();
    p->PlayerTypeChoose = type;
    // Only the state is stored here. IsDead and the choice of the visible model follow in the
    // player's Start.
    p->PlayerState = start.ghost ? GhostAttackPlayer::GhostPlayerState::Ghost
                                 : GhostAttackPlayer::GhostPlayerState::Person;
    p->rb = H(body);
    p->Facing = facing->handle();
    p->PersonModel = person->handle();
    p->GhostModel = ghost->handle();
    p->AnimatorPerson = H(person->GetComponent<engine::Animator>());
    p->AnimatorGhost = H(ghost->GetComponent<engine::Animator>());
    // The clamp in Step works on the centre, so the radius comes off: 2.2 and 3.3 with a radius of
    // 0.24 leave 1.96 and 3.06.
    p->bounds = c.arenaHalf - glm::vec2(r);
    p->personColour = colour;
    return {o, p};
}

// Headless random fingers: a person's stick pulled away from the nearest ghost, a
// ghost's towards the nearest person, while play runs.
void MarkStick(engine::World& world, engine::Object& root, const GhostAttackConfig& c,
               const engine::Camera& camera, GhostAttackPlayer& self, bool red) {
    games::StickMark* mark =
        arcade::AddStageStickMark(world, root, red, c.stickDiameter, c.stickInset, c.view);
    // The closure keeps handles instead of references, so a character or camera that is gone by
    // the time it is asked ends in no pull.
    mark->pull = [me = self.handleAs<GhostAttackPlayer>(),
                  cam = camera.handleAs<engine::Camera>()]() -> std::optional<glm::vec2> {
        const GhostAttackPlayer* p = me.get();
        const engine::Camera* view = cam.get();
        // No pull before StartGame, nor for blue once the manager has made him a bot.
        if (!p || !view || !p->IsStart || !p->human())
            return std::nullopt;
        const glm::vec3 own = p->transform().position();
        const GhostAttackPlayer* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const engine::Handle<GhostAttackPlayer>& h : p->OtherPlayer)
            if (const GhostAttackPlayer* o = h.get(); o && o->IsDead != p->IsDead) {
                const float d = glm::distance(o->transform().position(), own);
                if (d < best) {
                    best = d;
                    nearest = o;
                }
            }
        if (!nearest)
            return std::nullopt;
        // Both points are taken to the screen because a finger pulls there, not on the floor. With
        // the character at (100, 100) and the nearest opponent at (160, 100), a ghost pulls by
        // (60, 0) and a person by (-60, 0).
        const glm::vec2 a(view->WorldToScreenPoint(own));
        const glm::vec2 b(view->WorldToScreenPoint(nearest->transform().position()));
        return p->IsDead ? b - a : a - b;
    };
}

} // namespace

void BuildGhostAttack(engine::World& world, engine::Object& root, const GhostAttackConfig& c) {
    // Comes before anything is built, so a refused config leaves no half-made rink behind.
    if (RefuseBoard(root, "GhostAttack", c.refusal))
        return;
    engine::Physics3D::Of(world);
    // Players ask for the sound by the name in kAttackSound; this table ties that name to the
    // authored clip.
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("GhostAttack", {{ghost_attack::kAttackSound, c.attackClip}})
            .ShellSounds());
    const engine::Camera* camera = arcade::AddStageCamera(world, root, c.view, c.background);
    BuildArena(world, root, c);

    engine::Object* people = world.CreateObject("Characters", &root);
    using Type = GhostAttackPlayer::PlayerType;
    // Index 0 has to be red and 1 blue: the ground marks, the manager's links and the stick marks
    // below all go by position.
    std::vector<Character> all;
    all.push_back(BuildCharacter(world, *people, c, "Player1", c.red, Type::Player1, c.redColour));
    all.push_back(
        BuildCharacter(world, *people, c, "Player2", c.blue, Type::Player2, c.blueColour));
    for (std::size_t i = 0; i < c.bots.size(); ++i)
        all.push_back(BuildCharacter(world, *people, c, "Bot" + std::to_string(i + 1), c.bots[i],
                                     Type::Bot, c.botColour));
    engine::Object* marks = world.CreateObject("Marks", &root);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The humans stand on their colour; the others on a soft shadow.
        const glm::vec4 under = i == 0   ? games::Alpha(c.redColour, 0.8f)
                                : i == 1 ? games::Alpha(c.blueColour, 0.8f)
                                         : games::Alpha(games::Shade(c.floor, 0.5f), 0.6f);
        games::AddGroundMark(world, *marks, *all[i].object, 0.0f,
                             (i < 2 ? 2.4f : 2.0f) * c.characterRadius, under);
        // Runs after all characters exist, so that everyone gets the full list. It includes the
        // character itself, which its Start takes out.
        for (const Character& other : all)
            all[i].player->OtherPlayer.push_back(H(other.player));
    }

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "GhostAttackCanvas", 0, &root);
    const arcade::DuelStick redStick = arcade::MakeDuelStick(
        canvas->object(), "RedVariableJoystick", true, c.stickDiameter, c.stickInset, [] {}, [] {});
    const arcade::DuelStick blueStick = arcade::MakeDuelStick(
        canvas->object(), "BlueVariableJoystick", false, c.stickDiameter, c.stickInset, [] {},
        [] {});
    for (const Character& ch : all) {
        // Everyone gets both sticks and HumanMovement picks by side. The manager also reaches the
        // blue stick through Player2 to hide it in a bot match.
        ch.player->RedVariableJoystick = H(redStick.stick);
        ch.player->BlueVariableJoystick = H(blueStick.stick);
    }
    engine::ui::Button* skip =
        engine::ui::MakeButton(canvas->object(), "SkipToEndButton", "Draw", {220.0f, 110.0f});
    auto& skipRect = engine::ui::RectOf(skip->object());
    skipRect.anchorMin = skipRect.anchorMax = {0.0f, 0.5f};
    skipRect.anchoredPosition = {150.0f, 0.0f};
    // A random finger must not end a match it is playing.
    skip->object().setTag(engine::Monkey::kKeepOffTag);

    engine::Object* managerObj = world.CreateObject("GhostAttackGameManager", &root);
    auto* system =
        world.CreateObject("GhostAttackSystem", &root)->AddComponent<Brimo::GhostAttackSystem>();
    auto* manager = managerObj->AddComponent<Brimo::GhostAttackGameManager>();
    manager->GhostAttackSystem = H(system);
    manager->Player1 = H(all[0].player);
    manager->Player2 = H(all[1].player);
    // The authored bots only; in a bot match the manager's Start adds blue behind them.
    for (std::size_t i = 2; i < all.size(); ++i)
        manager->BotPlayers.push_back(H(all[i].player));
    manager->SkipToEndButton = skip->object().handle();
    manager->levelSpeeds = c.levelSpeeds;
    const float r = c.characterRadius;
    // The radius is copied because the config may be a temporary that ends with this build, while
    // the function is called at each catch. The copy is handed over inactive, so it does not show
    // before DeathAnimation has placed it.
    manager->makeDeathCopy = [&world, r](engine::Object& parent, const GhostAttackPlayer& victim) {
        engine::Object* copy = BuildPerson(world, parent, r, victim.personColour);
        copy->SetActive(false);
        return copy;
    };
    managerObj->AddComponent<GhostAttackEvent>()->GhostAttackGameManager = H(manager);

    MarkStick(world, root, c, *camera, *all[0].player, true);
    MarkStick(world, root, c, *camera, *all[1].player, false);
}

void RegisterGhostAttack(engine::World& world) {
    // The record is read each time the template is built, not when it is registered, and the
    // config lives only for that call.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildGhostAttack(w, root, GhostAttackConfig::Load());
    });
}
