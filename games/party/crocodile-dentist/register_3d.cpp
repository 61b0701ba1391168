#include "games/party/crocodile-dentist/register.h"

#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/party/crocodile-dentist/cd3d_config.h"
#include "games/party/crocodile-dentist/crodile_dentist.h"
#include "games/party/shared/duel_look.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <cmath>
#include <string>

namespace {

using games::Block;

// ---- types
constexpr const char* kTemplateName = "CrocodileDentist3D";
// The lower jaw in its own frame: a slab from the hinge (y = kBack) to a round snout
// around (0, kTip), its top face at z = -kJawHalf (towards the camera).
constexpr float kHalfWidth = 2.9f;
constexpr float kBack = 3.8f;
constexpr float kTip = -1.5f;
constexpr float kJawHalf = 0.5f;
// The teeth stand on a U this far in from the rim.
constexpr float kToothInset = 0.6f;

// A point `s` along the U of the teeth: down the right side, round the snout, up
// the left side.
glm::vec2 AlongU(float s) {
    const float r = kHalfWidth - kToothInset;
    const float side = (kBack - 0.8f) - kTip;
    const float arc = 3.14159265f * r;
    if (s <= side)
        return {r, kBack - 0.8f - s};
    if (s <= side + arc) {
        const float a = (s - side) / r; // 0 .. pi from the right side
        return {r * std::cos(a), kTip - r * std::sin(a)};
    }
    return {-r, kTip + (s - side - arc)};
}

float ULength() {
    const float r = kHalfWidth - kToothInset;
    return 2.0f * ((kBack - 0.8f) - kTip) + 3.14159265f * r;
}

// A slab with a round snout: a box from the back to the snout's centre and a
// cylinder standing along z.
void Jaw(engine::World& world, engine::Object& parent, const std::string& name, float zCentre,
         float thickness, float shrink, glm::vec4 colour) {
    const float w = 2.0f * (kHalfWidth - shrink);
    Block(world, parent, name + "Slab", engine::Meshes::Box(),
          {0.0f, (kBack + kTip) * 0.5f, zCentre}, {w, kBack - kTip, thickness}, colour);
    auto* snout = Block(world, parent, name + "Snout", engine::Meshes::Cylinder(),
                        {0.0f, kTip, zCentre}, {w, thickness * 0.5f, w}, colour);
    snout->object().transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

// ---- set-up
void BuildUpperJaw(engine::World& world, engine::Object& hinge, const CrocodileDentist3DConfig& c) {
    // Hanging from the hinge: closed it lies over the lower jaw, its palate down.
    engine::Object* jaw = world.CreateObject("UpperJaw", &hinge);
    jaw->transform().setLocalPosition({0.0f, -kBack, -kJawHalf});
    Jaw(world, *jaw, "Skin", -kJawHalf, 2.0f * kJawHalf * 0.9f, 0.0f, c.skin);
    Jaw(world, *jaw, "Palate", 0.15f, 0.1f, 0.35f, c.palate);
    const int n = 10;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 p = AlongU(ULength() * (static_cast<float>(i) + 0.5f) / n);
        Block(world, *jaw, "UpperTooth", engine::Meshes::Box(), {p.x, p.y, 0.3f},
              glm::vec3(c.toothSize * 0.6f), c.tooth);
    }
    // On the outside, seen once the jaw is shut: nostrils and a ridge of scales.
    for (float x : {-0.7f, 0.7f})
        Block(world, *jaw, "Nostril", engine::Meshes::Sphere(), {x, kTip - 1.3f, -0.97f},
              {0.55f, 0.4f, 0.2f}, glm::vec4(0.08f, 0.16f, 0.06f, 1.0f));
    for (int i = 0; i < 4; ++i)
        Block(world, *jaw, "Scale", engine::Meshes::Box(), {0.0f, kBack - 0.9f - i * 1.2f, -1.0f},
              {0.7f, 0.5f, 0.2f}, games::Shade(c.skin, 0.75f));
}

// The eyes sit at the hinge, apart from the upper jaw, so they stay in view with the mouth open or
// shut.
void BuildEyes(engine::World& world, engine::Object& at, const CrocodileDentist3DConfig& c) {
    for (float x : {-2.3f, 2.3f}) {
        Block(world, at, "EyeLid", engine::Meshes::Sphere(), {x, 0.6f, -0.7f}, glm::vec3(1.5f),
              c.skin);
        Block(world, at, "Eye", engine::Meshes::Sphere(), {x, 0.6f, -1.2f}, glm::vec3(1.1f), c.eye);
        Block(world, at, "Pupil", engine::Meshes::Sphere(), {x, 0.6f, -1.75f}, {0.3f, 0.7f, 0.2f},
              glm::vec4(0.05f, 0.05f, 0.05f, 1.0f));
    }
}

} // namespace

void BuildCrocodileDentist3D(engine::World& world, engine::Object& root,
                             const CrocodileDentist3DConfig& c) {
    engine::Physics3D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("CrocodileDentist3D",
                          {{"Hit", c.clipHit}, {"PowerUp_Ingrandimento", c.clipBanner}})
            .ShellSounds());
    engine::Camera* camera =
        games::AddDuelCamera(world, root, c.fieldOfView, c.cameraDistance, c.background);

    engine::Object* head = world.CreateObject("Head", &root);
    head->transform().setLocalPosition({c.headCentre.x, c.headCentre.y, 0.0f});
    head->transform().setLocalScale(glm::vec3(c.headScale));
    Jaw(world, *head, "LowerJaw", 0.0f, 2.0f * kJawHalf, 0.0f, c.skin);
    Jaw(world, *head, "Tongue", -kJawHalf - 0.02f, 0.1f, 0.6f, c.palate);
    engine::Object* hinge = world.CreateObject("HeadAnimator", head);
    hinge->transform().setLocalPosition({0.0f, kBack, -kJawHalf});
    BuildUpperJaw(world, *hinge, c);
    engine::Object* eyes = world.CreateObject("Eyes", head);
    eyes->transform().setLocalPosition({0.0f, kBack, -kJawHalf});
    BuildEyes(world, *eyes, c);

    engine::Object* systemObj = world.CreateObject("CrodileDentistSystem", &root);
    auto* system = systemObj->AddComponent<Brimo::CrodileDentistSystem>();
    system->CamTrans = camera->object().handle();
    system->CamTime = c.camTime;
    system->HeadAnimator = hinge->handle();
    system->openAngle = c.openAngle;
    system->jawTime = c.jawTime;

    engine::Object* teeth = world.CreateObject("Teeth", head);
    const int n = c.toothCount;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 p = AlongU(ULength() * static_cast<float>(i) / (n - 1));
        auto* look =
            Block(world, *teeth, "Tooth " + std::to_string(i + 1), engine::Meshes::Box(),
                  {p.x, p.y, -kJawHalf - c.toothSize * 0.5f}, glm::vec3(c.toothSize), c.tooth);
        engine::Object& o = look->object();
        // The collider is a little wider than the tooth, for a finger.
        o.AddComponent<engine::BoxCollider>()->setSize(glm::vec3(1.3f));
        auto* trigger = o.AddComponent<TeethTrigger>();
        trigger->look = look->handleAs<engine::MeshRenderer>();
        trigger->trueM = c.safe;
        trigger->falseM = c.dead;
        system->TeethTriggers.push_back(trigger->handleAs<TeethTrigger>());
    }

    const games::TurnBanners banners =
        games::BuildTurnBanners(world, root, c.red, c.blue, c.redBannerY, c.blueBannerY);
    system->RedTurnShow = banners.red->handle();
    system->BlueTurnShow = banners.blue->handle();

    engine::Object* botObj = world.CreateObject("CrodileDentistCOM", &root);
    system->bot = botObj->AddComponent<CrodileDentistCOM>()->handleAs<TurnDuelBot>();
    auto* manager = world.CreateObject("CrodileDentistGameManager", &root)
                        ->AddComponent<Brimo::CrodileDentistGameManager>();
    manager->system = system->handleAs<TurnDuelSystem>();
    manager->botObject = botObj->handle();
}

void RegisterCrocodileDentist3D(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildCrocodileDentist3D(w, root, CrocodileDentist3DConfig::Load());
    });
}
