/*
 * Builds the whole 2D game from one config record and registers that build as a world template.
 * BuildCrocodileDentist makes the camera, swamp and open and closed heads first, because the
 * controller and the teeth take handles to them. Each tooth is then added to the controller's
 * list, and the touch system comes last, tied to the controller both ways. The drawn parts are
 * placed from the config's tooth row and layered by the Order values.
 */
#include "games/party/crocodile-dentist/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/party/crocodile-dentist/cd_config.h"
#include "games/party/crocodile-dentist/cd_controller.h"
#include "games/party/crocodile-dentist/cd_tooth.h"
#include "games/party/crocodile-dentist/cd_touch_system.h"

#include "shell/framework/change_turn_camera.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types
constexpr const char* kTemplateName = "CrocodileDentist";
constexpr float kJawWidth = 9.8f;

// Higher values draw in front. The gaps leave room for details set one step above their base, such
// as the nostrils at kJaw + 1 and the pupils at kEye + 1.
enum Order {
    kSwamp = -100,
    kMouth = -60,
    kOutline = -58, // a sunk tooth goes behind the jaw
    kTooth = -57,
    kUpperTeeth = -55,
    kJaw = -50,
    kEye = -45,
    kClosed = 20,
    kOverlay = 200,
};

// A lower tooth: a square base with a pointed top (0..1 of its box).
engine::Sprite2D ToothShape() {
    return engine::Sprite2D::Polygon(
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.55f}, {0.5f, 1.0f}, {0.0f, 0.55f}});
}

// ---- set-up
void BuildHead(engine::World& world, engine::Object& mouth, const CrocodileDentistConfig& c) {
    // The bottom edge of the lower teeth, from which the head's heights are measured. The lower
    // jaw spans base - 2.5 to base + 0.1, so it overlaps the roots by 0.1; the mouth's inside
    // spans base - 0.2 to base + 4.6 and reaches behind both jaws, leaving no gap between them.
    const float base = c.teethCentre.y - c.toothSize.y * 0.5f;
    Sprite(world, mouth, "MouthInside", {0.0f, base + 2.2f}, {kJawWidth - 0.6f, 4.8f},
           games::Radial(engine::Sprite2D::RoundedRect(0.8f), games::Lighten(c.mouth, 0.1f),
                         games::Shade(c.mouth, 0.55f)),
           glm::vec4(1.0f), kMouth);
    Sprite(world, mouth, "LowerJaw", {0.0f, base - 1.2f}, {kJawWidth, 2.6f},
           games::Linear(engine::Sprite2D::RoundedRect(1.1f), games::Shade(c.skin, 0.7f), c.skin,
                         90.0f),
           glm::vec4(1.0f), kJaw);
    const float upper = base + 4.4f;
    Sprite(world, mouth, "UpperJaw", {0.0f, upper + 1.5f}, {kJawWidth, 3.4f},
           games::Linear(engine::Sprite2D::RoundedRect(1.1f), c.skin, games::Shade(c.skin, 0.75f),
                         90.0f),
           glm::vec4(1.0f), kJaw);
    // The upper teeth only frame the mouth; the lower row is the one pressed.
    const int n = c.toothCount;
    for (int i = 0; i < n; ++i) {
        // Centres the row on x = 0: four teeth stand at -1.5, -0.5, 0.5 and 1.5 spacings. The
        // lower row uses the same formula, so each upper tooth stands over a lower one.
        const float x = (static_cast<float>(i) - (n - 1) * 0.5f) * c.toothSpacing;
        auto* t = Sprite(world, mouth, "UpperTooth", {x, upper - 0.35f},
                         {c.toothSize.x * 0.8f, c.toothSize.y * 0.7f}, ToothShape(),
                         games::Shade(c.tooth, 0.92f), kUpperTeeth);
        // ToothShape points up, so half a turn makes it hang.
        t->object().transform().setLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
    // The sockets reach from upper + 2.2 to upper + 4.0 and so bulge 0.8 above the jaw's top edge
    // at upper + 3.2.
    for (float x : {-2.6f, 2.6f}) {
        Sprite(world, mouth, "Eye", {x, upper + 3.1f}, {1.8f, 1.8f}, engine::Sprite2D::Circle(),
               games::Shade(c.skin, 0.8f), kJaw);
        Sprite(world, mouth, "EyeBall", {x, upper + 3.2f}, {1.3f, 1.3f}, engine::Sprite2D::Circle(),
               c.eye, kEye);
        Sprite(world, mouth, "Pupil", {x, upper + 3.2f}, {0.35f, 1.0f},
               engine::Sprite2D::RoundedRect(0.17f), glm::vec4(0.05f, 0.05f, 0.05f, 1.0f),
               kEye + 1);
    }
    // Measured from base, not upper: the nostrils lie on the lower jaw.
    for (float x : {-0.8f, 0.8f})
        Sprite(world, mouth, "Nostril", {x, base - 1.8f}, {0.45f, 0.3f}, engine::Sprite2D::Circle(),
               games::Shade(c.skin, 0.4f), kJaw + 1);
}

engine::Object* BuildClosedMouth(engine::World& world, engine::Object& root,
                                 const CrocodileDentistConfig& c) {
    // The same base as in BuildHead, so both heads follow the tooth row when the config moves it.
    const float base = c.teethCentre.y - c.toothSize.y * 0.5f;
    // A child of the root rather than of the open mouth, so turning or hiding that one leaves this
    // untouched.
    engine::Object* closed = Child(world, root, "CloseMouth");
    Sprite(world, *closed, "Jaws", {0.0f, base + 0.9f}, {kJawWidth, 4.6f},
           games::Linear(engine::Sprite2D::RoundedRect(1.2f), games::Shade(c.skin, 0.7f), c.skin,
                         90.0f),
           glm::vec4(1.0f), kClosed);
    Sprite(world, *closed, "Lips", {0.0f, base + 0.9f}, {kJawWidth - 1.0f, 0.16f},
           engine::Sprite2D::Rect(), games::Shade(c.skin, 0.35f), kClosed + 1);
    for (float x : {-2.6f, 2.6f})
        Sprite(world, *closed, "ShutEye", {x, base + 2.4f}, {1.4f, 0.25f},
               engine::Sprite2D::RoundedRect(0.12f), games::Shade(c.skin, 0.3f), kClosed + 1);
    closed->SetActive(false);
    return closed;
}

} // namespace

// The config is read only during the build; components receive their values and handles here, so a
// new setting must be passed on by hand.
void BuildCrocodileDentist(engine::World& world, engine::Object& root,
                           const CrocodileDentistConfig& c) {
    engine::Physics2D::Of(world);
    root.AddComponent<QuovSoundManagement>(
        games::SoundTable("CrocodileDentist", {{"Push", c.clipPush},
                                               {"Right", c.clipRight},
                                               {"Teeth", c.clipTeeth},
                                               {"Bite", c.clipBite},
                                               {"Lose", c.clipLose}})
            .QuovSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.background);
    auto* turn = camera->object().AddComponent<ChangeTurnCamera>();
    turn->Colors = engine::Gradient::Linear(c.turnRed, c.turnBlue);
    turn->mainCamera = camera->handleAs<engine::Camera>();

    // The swamp leaves the turn's colour showing above and below the head.
    engine::Object* bg = Child(world, root, "BG", {0.0f, 0.4f});
    games::Draw(*bg,
                games::Radial(engine::Sprite2D::RoundedRect(1.0f), games::Lighten(c.swamp, 0.15f),
                              games::Shade(c.swamp, 0.6f)),
                {10.8f, 12.8f}, glm::vec4(1.0f), kSwamp);

    engine::Object* mouth = Child(world, root, "OpenMouth");
    BuildHead(world, *mouth, c);
    engine::Object* closed = BuildClosedMouth(world, root, c);

    auto* controller = Child(world, root, "CDController")->AddComponent<Brimo::CDController>();
    controller->winScore = c.winScore;
    // The teeth get this same time and angle below, which keeps the controller's settings and
    // theirs equal.
    controller->RotationTime = c.rotationTime;
    controller->joltDegrees = c.joltDegrees;
    controller->darkAlpha = c.darkAlpha;
    controller->openMouth = mouth->handle();
    controller->closeMouth = closed->handle();
    controller->BG = bg->handle();

    const int n = c.toothCount;
    for (int i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i) - (n - 1) * 0.5f) * c.toothSpacing;
        // Hung under the open mouth, so a jolt of the jaw carries the teeth along.
        engine::Object* o =
            Child(world, *mouth, "Tooth " + std::to_string(i + 1), {x, c.teethCentre.y});
        // The outline is the tooth's first child.
        engine::Object* outline = Child(world, *o, "Outline");
        // Larger than the tooth by 0.3 in width and height and one order behind it, so only a rim
        // shows.
        games::Draw(*outline, ToothShape(), c.toothSize + glm::vec2(0.3f), c.outline, kOutline);
        outline->SetActive(false);
        auto* look = games::Draw(*o, ToothShape(), c.toothSize, c.tooth, kTooth);
        // On the same object as CDTooth, because the touch system's RayCast looks for that
        // component on the object whose collider was hit.
        o->AddComponent<engine::BoxCollider2D>()->setSize(c.toothSize);
        auto* tooth = o->AddComponent<CDTooth>();
        // A middle tooth at x = 0 counts as Right: five teeth give two Left and three Right.
        tooth->toothDirection =
            x < 0.0f ? CDTooth::ToothDirection::Left : CDTooth::ToothDirection::Right;
        tooth->openMouth = mouth->handle();
        tooth->BG = bg->handle();
        tooth->RotationTime = c.rotationTime;
        tooth->joltDegrees = c.joltDegrees;
        tooth->pressDepth = c.pressDepth;
        tooth->pressTime = c.pressTime;
        tooth->look = look->handleAs<engine::SpriteRenderer>();
        controller->tooths.push_back(tooth->handleAs<CDTooth>());
    }

    engine::Object* overlay = Child(world, root, "IMG");
    // Starts at alpha 0 and so unseen, in front of the other layers. Twice the field's size puts
    // its edges well outside the view.
    auto* dark =
        games::Draw(*overlay, engine::Sprite2D::Rect(), games::FieldSize(c.cameraSize) * 2.0f,
                    glm::vec4(0.0f, 0.0f, 0.0f, 0.0f), kOverlay);
    controller->IMG = dark->handleAs<engine::SpriteRenderer>();

    auto* touch = Child(world, root, "CDTouchSystem")->AddComponent<CDTouchSystem>();
    touch->Camera = camera->handleAs<engine::Camera>();
    engine::Handle<Brimo::CDController> link = controller->handleAs<Brimo::CDController>();
    // Holds a handle, not a pointer, so the question can still be asked when the controller is
    // gone; the answer is then no and touch stays closed. The inner c is the controller, not the
    // config.
    touch->mayResume = [link] {
        const Brimo::CDController* c = link.get();
        return c && c->HumanMayPress();
    };
    controller->touchSystem = touch->handleAs<CDTouchSystem>();
}

void RegisterCrocodileDentist(engine::World& world) {
    // Load is called inside the lambda, so the record is fetched at each build and not at
    // registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildCrocodileDentist(w, root, CrocodileDentistConfig::Load());
    });
}
