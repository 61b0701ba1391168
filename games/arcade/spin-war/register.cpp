/*
 * Builds the whole spin war scene in code from one config: camera, stage, two tops, sticks, effect
 * and controller. BuildSpinWar does this in dependency order, since the tops need the stage's
 * measures and the player, bot and stick components need tops, controller and effect to point at.
 * Parts refer to each other through handles, which can be empty. The blue top carries both a
 * player and a bot component, and both start disabled. Registering the template only stores the
 * builder; the config is loaded each time the template is built.
 */
#include "games/arcade/spin-war/register.h"

#include "games/arcade/shared/duel_stick.h"
#include "games/arcade/shared/stage_view.h"
#include "games/arcade/spin-war/spin_war.h"
#include "games/arcade/spin-war/spin_war_config.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/ground_mark.h"
#include "games/common/particle_burst.h"
#include "games/common/side_stick.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/party/shared/duel_look.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/make.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Meshes;
using games::Block;

// ---- types
constexpr const char* kTemplateName = "SpinWar";
constexpr float kTriggerHeight = 4.0f; // the "Stage" volume reaches well above a top
constexpr int kBlades = 3;

// Lets a part that was not made pass through as an empty handle, so callers need no null check of
// their own.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// One flat ring of the stage: it starts where the band before it ends, so a list of bands must run
// from the smallest radius to the largest and must not be empty.
struct Band {
    float outer;
    glm::vec4 colour;
};

// ---- set-up
// The stage's top, flat rings out to each band's radius, and its side down to
// `depth` below, in one mesh of vertex colours.
engine::gfx::Mesh StageMesh(const std::vector<Band>& bands, float depth) {
    constexpr int kSegments = 48;
    std::vector<glm::vec3> at;
    std::vector<glm::vec4> colours;
    std::vector<std::uint32_t> index;
    auto point = [](float r, int i, float y) {
        // Step 48 comes round to step 0, which closes the ring without a special last quad.
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        return glm::vec3(r * std::cos(a), y, r * std::sin(a));
    };
    // A quad strip between two circles; each face wound to look the way `facing` says.
    auto strip = [&](float r0, float y0, float r1, float y1, glm::vec4 colour, glm::vec3 facing) {
        for (int i = 0; i < kSegments; ++i) {
            // Taken before the four corners are added, so it is the index of the first. Quads
            // share no corners, which keeps the colour edge between two bands sharp; a strip adds
            // 48 * 4 = 192 vertices.
            const auto base = static_cast<std::uint32_t>(at.size());
            const glm::vec3 q[4] = {point(r0, i, y0), point(r0, i + 1, y0), point(r1, i + 1, y1),
                                    point(r1, i, y1)};
            for (const glm::vec3& p : q) {
                at.push_back(p);
                colours.push_back(colour);
            }
            const glm::vec3 n = glm::cross(q[1] - q[0], q[2] - q[0]);
            const glm::vec3 mid = (q[0] + q[2]) * 0.5f;
            // A zero `facing` means outwards: the direction from the axis to the middle of this
            // quad, without height. The stage's side needs it because its direction changes with
            // every segment.
            const glm::vec3 want = facing == glm::vec3(0.0f) ? glm::vec3(mid.x, 0, mid.z) : facing;
            // The equal case matters for the innermost band. Its inner radius is 0, so the first
            // two corners coincide and the normal is zero; the first winding is then taken, and
            // its one real triangle faces up. A strict comparison would turn the centre disc face
            // down.
            if (glm::dot(n, want) >= 0.0f)
                index.insert(index.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else
                index.insert(index.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    };
    float from = 0.0f;
    for (const Band& b : bands) {
        strip(from, 0.0f, b.outer, 0.0f, b.colour, {0, 1, 0});
        from = b.outer;
    }
    // `from` now holds the outermost radius, so the side hangs from the rim of the last band in a
    // darker shade of its colour.
    strip(from, 0.0f, from, -depth, games::Shade(bands.back().colour, 0.7f), glm::vec3(0.0f));
    return engine::gfx::Mesh::FromArrays(std::move(at), std::move(index), {}, {},
                                         std::move(colours));
}

void BuildStage(engine::World& world, engine::Object& root, const SpinWarConfig& c) {
    const float r = c.stageRadius;
    engine::Object* floor = world.CreateObject("StageFloor", &root);
    // Half the depth down puts the collider's top at the root's height 0: a depth of 1 spans -1 to
    // 0. The tops' start height counts on this.
    floor->transform().setLocalPosition({0.0f, -c.stageDepth / 2, 0.0f});
    auto* solid = floor->AddComponent<engine::CylinderCollider>();
    solid->setRadius(r);
    solid->setHeight(c.stageDepth);
    // Tops glide: only the centring, the sticks and the drag slow them.
    engine::PhysicMaterial slick;
    slick.dynamicFriction = slick.staticFriction = 0.0f;
    // Taking the smaller friction of the two surfaces keeps the contact at zero whatever the other
    // one has.
    slick.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    solid->setSharedMaterial(slick);
    // One mesh of rings that never overlap, so the depth sort cannot mix them up.
    const float inner = c.stageRadius;
    // A stage radius of 5 gives rings out to 1.25, 3, 5 and 5.12. The last one lies past the
    // collider, so it is seen but does not hold a top up.
    const std::vector<Band> bands = {{0.25f * inner, games::Shade(c.ring, 0.8f)},
                                     {0.6f * inner, games::Shade(c.stage, 1.15f)},
                                     {inner, c.stage},
                                     {inner + 0.12f, c.ring}};
    auto mesh = std::make_shared<const engine::gfx::Mesh>(StageMesh(bands, c.stageDepth));
    // The mesh has its top at its own height 0, so this offset cancels the floor object's and
    // brings the drawn surface level with the collider's.
    Block(world, *floor, "Bowl", mesh, {0.0f, c.stageDepth / 2, 0.0f}, glm::vec3(1.0f),
          glm::vec4(1.0f));
    games::OnFloorLayer(*floor);

    engine::Object* stage = world.CreateObject(spin_war::kStageName, &root);
    // The volume's bottom meets the floor's underside: with a depth of 1 its centre is at 1 and it
    // spans -1 to 3. A top on the floor is therefore inside it.
    stage->transform().setLocalPosition({0.0f, kTriggerHeight / 2 - c.stageDepth, 0.0f});
    auto* volume = stage->AddComponent<engine::CylinderCollider>();
    volume->setRadius(r);
    volume->setHeight(kTriggerHeight);
    volume->setIsTrigger(true);
}

// A top: the body (upright, gliding), a spinning look with blades, its trail.
engine::Object* BuildTop(engine::World& world, engine::Object& root, const SpinWarConfig& c,
                         bool red) {
    const float r = c.topRadius;
    const float h = c.topHeight;
    const glm::vec4 team = red ? c.red : c.blue;
    engine::Object* top = world.CreateObject(red ? spin_war::kRedName : "BeyBladeBLU", &root);
    top->setTag(spin_war::kTopTag);
    // The collider is a sphere of radius r, so the top starts 0.01 above the floor instead of
    // inside it. Red and blue face each other across the centre along z.
    top->transform().setLocalPosition({0.0f, r + 0.01f, red ? -c.spawnZ : c.spawnZ});
    auto* body = top->AddComponent<engine::Rigidbody>();
    body->setMass(c.topMass);
    body->setDrag(c.topDrag);
    // Collisions must not tip the body over; the visible spin is on the Look child alone and has
    // no part in the physics.
    body->setFreezeRotation(true);
    body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* shape = top->AddComponent<engine::SphereCollider>();
    shape->setRadius(r);
    engine::PhysicMaterial bump;
    bump.dynamicFriction = bump.staticFriction = 0.0f;
    bump.bounciness = 0.6f;
    bump.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    shape->setSharedMaterial(bump);

    engine::Object* look = world.CreateObject("Look", top);
    look->AddComponent<SpinRotate>()->Eulers = {0.0f, c.spinPerFrame, 0.0f};
    Block(world, *look, "Tip", Meshes::Sphere(), {0.0f, -r * 0.55f, 0.0f}, glm::vec3(r * 0.6f),
          glm::vec4(0.75f, 0.75f, 0.8f, 1.0f));
    Block(world, *look, "Disc", Meshes::Cylinder(), {0.0f, -r * 0.15f, 0.0f},
          {2 * r, h * 0.18f, 2 * r}, team);
    Block(world, *look, "Crown", Meshes::Cylinder(), {0.0f, h * 0.18f, 0.0f},
          {1.1f * r, h * 0.22f, 1.1f * r}, games::Lighten(team, 0.35f));
    Block(world, *look, "Cap", Meshes::Sphere(), {0.0f, h * 0.42f, 0.0f}, glm::vec3(0.55f * r),
          glm::vec4(0.95f, 0.95f, 0.97f, 1.0f));
    for (int i = 0; i < kBlades; ++i) {
        engine::Object* arm = world.CreateObject("Blade", look);
        // The blades stand at 0, 120 and 240 degrees. Each has its own turned arm, so the same
        // edge offset serves all three.
        arm->transform().setLocalEulerAngles({0.0f, 360.0f * i / kBlades, 0.0f});
        Block(world, *arm, "Edge", Meshes::Box(), {0.82f * r, -r * 0.05f, 0.0f},
              {0.55f * r, h * 0.3f, 0.28f * r}, games::Shade(team, 0.6f));
    }

    // The trail runs along the floor under the top's tip.
    engine::Object* foot = world.CreateObject("Trail", top);
    // The top's centre rests r above the floor, so this leaves the trail 0.1 r above the surface.
    // It hangs on the top and not on Look, which would spin it.
    foot->transform().setLocalPosition({0.0f, -0.9f * r, 0.0f});
    auto* trail = foot->AddComponent<engine::TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = 0.7f * r;
    trail->endWidth = 0.0f;
    trail->minVertexDistance = 0.05f;
    trail->colorGradient = engine::Gradient::Linear(games::Alpha(games::Lighten(team, 0.3f), 0.7f),
                                                    games::Alpha(team, 0.0f));
    return top;
}

// Headless random fingers: the stick pulled straight at the other top, while play runs.
void MarkStick(engine::World& world, engine::Object& root, const SpinWarConfig& c,
               const engine::Camera& camera, SpinWarTop& self, engine::Object& other, bool red) {
    games::StickMark* mark =
        arcade::AddStageStickMark(world, root, red, c.stickDiameter, c.stickInset, c.view);
    // The callback outlives this call, so it holds handles and looks them up each time; a top or
    // camera that is gone then gives no pull.
    mark->pull = [top = self.handleAs<SpinWarTop>(), foe = other.handle(),
                  cam = camera.handleAs<engine::Camera>()]() -> std::optional<glm::vec2> {
        const SpinWarTop* t = top.get();
        const engine::Object* f = foe.get();
        const engine::Camera* view = cam.get();
        // No pull before the top has started or once it has left the stage.
        if (!t || !f || !view || !t->isStart || t->isOutStage)
            return std::nullopt;
        const glm::vec2 a(view->WorldToScreenPoint(t->transform().position()));
        const glm::vec2 b(view->WorldToScreenPoint(f->transform().position()));
        // The difference is in screen space, as a finger's drag would be: from (300, 200) to (300,
        // 900) it is (0, 700). The depth was dropped on conversion to two components.
        return b - a;
    };
}

games::SoundTable Sounds(const SpinWarConfig& c) {
    games::SoundTable table("SpinWar");
    // Names count from 1, so the first clip is Clang_1.
    for (std::size_t i = 0; i < c.clangClips.size(); ++i)
        table.Add("Clang_" + std::to_string(i + 1), c.clangClips[i]);
    return table;
}

} // namespace

void BuildSpinWar(engine::World& world, engine::Object& root, const SpinWarConfig& c) {
    // Has to come first: a refused config leaves before any of the game's own parts are made.
    if (RefuseBoard(root, "SpinWar", c.refusal))
        return;
    engine::Physics3D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    const engine::Camera* camera = arcade::AddStageCamera(world, root, c.view, c.background);
    BuildStage(world, root, c);

    engine::Object* redTop = BuildTop(world, root, c, true);
    engine::Object* blueTop = BuildTop(world, root, c, false);
    engine::Object* marks = world.CreateObject("Marks", &root);
    for (engine::Object* top : {redTop, blueTop})
        games::AddGroundMark(world, *marks, *top, 0.0f, 2.4f * c.topRadius,
                             games::Shade(c.stage, 0.55f));

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "SpinWarCanvas", 0, &root);
    const arcade::DuelStick redStick = arcade::MakeDuelStick(
        canvas->object(), "Player1Touch", true, c.stickDiameter, c.stickInset, [] {}, [] {});
    const arcade::DuelStick blueStick = arcade::MakeDuelStick(
        canvas->object(), "Player2Touch", false, c.stickDiameter, c.stickInset, [] {}, [] {});

    auto* controller =
        world.CreateObject("SpinWarController", &root)->AddComponent<Brimo::SpinWarController>();
    engine::Object* fxObj = world.CreateObject("SpinWarEffect", &root);
    games::BurstLook spark;
    spark.colour = c.spark;
    spark.count = 24;
    spark.speed = {2.0f, 5.0f};
    spark.size = {0.06f, 0.16f};
    spark.shrink = true;
    auto* effect = fxObj->AddComponent<SpinWarEffect>();
    effect->ParticleSystem = H(games::AddBurst(*fxObj, spark));
    // Red comes first, then blue.
    effect->SpinPos = {redTop->handle(), blueTop->handle()};

    // Gives a player or bot the links they have in common. The trail is searched for among the
    // top's children, so BuildTop must have run; the two components on the blue top end up with
    // the same trail.
    auto wire = [&](SpinWarTop& top) {
        top.controller = H(controller);
        top.effect = H(effect);
        top.TrailRenderer = H(top.GetComponentInChildren<engine::TrailRenderer>());
    };
    auto* red = redTop->AddComponent<SpinWarPlayer>();
    wire(*red);
    // Without a stick the input handle stays empty and the top is still built.
    if (redStick.stick)
        red->SpinWarInput = H(redStick.stick->object().AddComponent<SpinWarInput>());
    auto* blue = blueTop->AddComponent<SpinWarPlayer>();
    wire(*blue);
    if (blueStick.stick)
        blue->SpinWarInput = H(blueStick.stick->object().AddComponent<SpinWarInput>());
    // Neither of blue's two drivers runs from the start. The controller gets handles to both
    // below.
    blue->setEnabled(false);
    auto* com = blueTop->AddComponent<SpinWarCom>();
    wire(*com);
    // The bot's target is the red top's object, not its player component.
    com->Target = redTop->handle();
    com->setEnabled(false);

    controller->SpinWarPlayer2 = H(blue);
    controller->SpinWarCom = H(com);
    controller->Player2Touch =
        blueStick.group ? blueStick.group->handle() : engine::Handle<engine::Object>();

    // Each mark pulls towards the opposing top. Blue's reads the state of the player component,
    // not the bot's, so it gives no pull unless that component has started.
    MarkStick(world, root, c, *camera, *red, *blueTop, true);
    MarkStick(world, root, c, *camera, *blue, *redTop, false);
}

void RegisterSpinWar(engine::World& world) {
    // Loading inside the callback means a changed record takes effect at the next build, without
    // registering again.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildSpinWar(w, root, SpinWarConfig::Load());
    });
}
