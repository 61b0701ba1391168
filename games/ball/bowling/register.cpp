/*
 * Builds the whole bowling scene in code from a config: sounds, camera, light, lane, pins, ball,
 * both sides' inputs, the bot and the controller, joined by handles. The order counts. The camera
 * and its turn component come before the ball, because BuildBall looks that component up and gives
 * it the two coloured balls. The scorer comes before the pins, so that each pin can be added to
 * its list as it is made. RegisterBowling ties all this to a template name.
 */
#include "games/ball/bowling/register.h"

#include "games/common/ground_mark.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/party/shared/duel_look.h"

#include "games/ball/bowling/bowling_ball.h"
#include "games/ball/bowling/bowling_camera_turn.h"
#include "games/ball/bowling/bowling_config.h"
#include "games/ball/bowling/bowling_controller.h"
#include "games/ball/bowling/bowling_input.h"
#include "games/ball/bowling/bowling_player.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

#include <cmath>
#include <string>

namespace {

using engine::Meshes;
using games::Block;

// ---- types
constexpr const char* kTemplateName = "Bowling";
constexpr const char* kPinsTag = "Pins";
constexpr const char* kLaneTag = "Lane";
constexpr const char* kMeshTag = "Mesh";
constexpr float kRailWidth = 0.3f;
constexpr float kBackWallHeight = 2.4f;
constexpr float kFoulLineZ = -6.7f;

// A null pointer becomes an empty handle, so callers needn't test first.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// A solid box at `centre`, drawn in `colour` unless the colour is clear.
engine::Object* Solid(engine::World& world, engine::Object& parent, const std::string& name,
                      glm::vec3 centre, glm::vec3 size, glm::vec4 colour, bool floor) {
    engine::Object* o = world.CreateObject(name, &parent);
    o->transform().setLocalPosition(centre);
    o->AddComponent<engine::BoxCollider>()->setSize(size);
    if (colour.a > 0.0f)
        Block(world, *o, name + "Look", Meshes::Box(), glm::vec3(0.0f), size, colour);
    if (floor)
        games::OnFloorLayer(*o);
    return o;
}

// ---- set-up
void BuildLane(engine::World& world, engine::Object& root, const BowlingConfig& c) {
    const float hw = c.laneHalfWidth;
    const float length = c.laneEndZ - c.laneStartZ;
    const float midZ = (c.laneStartZ + c.laneEndZ) / 2;
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. The pins' bases, the marks
    // and the scorer's default laneTopY all count on that height.
    engine::Object* lane =
        Solid(world, root, "Lane", {0, -0.5f, midZ}, {2 * hw, 1, length}, glm::vec4(0.0f), true);
    lane->setTag(kLaneTag);
    // The boards, side by side (overlapping faces would fight in the depth sort).
    const int boards = 8;
    // With a half width of 1 each board is 0.25 wide, and their centres run from -0.875 to 0.875,
    // filling the lane edge to edge.
    const float bw = 2 * hw / boards;
    for (int i = 0; i < boards; ++i)
        Block(world, *lane, "Board", Meshes::Box(), {-hw + (i + 0.5f) * bw, 0, 0}, {bw, 1, length},
              i % 2 ? c.laneBoard : c.lane);
    // Solid has done this once already, but before the boards were children of the lane.
    games::OnFloorLayer(*lane);

    // Marks on the lane, drawn over it: the foul line and the aiming arrows.
    Block(world, root, "FoulLine", Meshes::Box(), {0, 0.004f, kFoulLineZ}, {2 * hw, 0.004f, 0.08f},
          c.mark);
    // Seven arrows form a V: the middle one at z = -1.6 is nearest the foul line, and the outer
    // two sit at -0.55.
    for (int i = -3; i <= 3; ++i) {
        auto* arrow = Block(world, root, "Arrow", Meshes::Box(),
                            {i * hw / 4, 0.004f, -1.6f + std::abs(i) * 0.35f},
                            {0.09f, 0.004f, 0.35f}, c.mark);
        arrow->object().transform().setLocalEulerAngles({0, 45, 0});
    }

    // Each rail's inner face meets the lane's edge. It reaches from 0.6 below the lane's top up to
    // railHeight, and in z from the lane's start to the far end of the pit, so that it closes the
    // pit's sides too.
    for (float side : {-1.0f, 1.0f}) {
        engine::Object* rail =
            Solid(world, root, side < 0 ? "RailLeft" : "RailRight",
                  {side * (hw + kRailWidth / 2), c.railHeight / 2 - 0.3f, midZ + c.pitLength / 2},
                  {kRailWidth, c.railHeight + 0.6f, length + c.pitLength}, c.rail, false);
        rail->setTag(kMeshTag);
    }
    // The pit behind the pins and its back wall.
    const float pitZ = c.laneEndZ + c.pitLength / 2;
    // The top of this floor is pitDepth below the lane. A pin that comes to rest there upright is
    // still down by the scorer's height test, as long as the pit is deep enough for the pin's
    // middle to sink past kGoneBelow.
    Solid(world, root, "Pit", {0, -c.pitDepth - 0.5f, pitZ}, {2 * hw, 1, c.pitLength}, c.pit, true)
        ->setTag(kMeshTag);
    // The wall stands on the pit's floor, so its top is at 2.4 - pitDepth, and it is wide enough
    // to cover the ends of both rails.
    Solid(world, root, "PitWall", {0, kBackWallHeight / 2 - c.pitDepth, c.laneEndZ + c.pitLength},
          {2 * hw + 2 * kRailWidth, kBackWallHeight, 0.3f}, games::Shade(c.pit, 1.6f), false)
        ->setTag(kMeshTag);
    // Anything thrown off the lane lands here, out of sight, until it is reset.
    Solid(world, root, "Catch", {0, -6, midZ}, {60, 1, 80}, glm::vec4(0.0f), false);
}

// `base` is the point on the lane where the pin stands, and `index` counts from 0 while the names
// count from 1.
engine::Object* BuildPin(engine::World& world, engine::Object& parent, const BowlingConfig& c,
                         int index, glm::vec3 base) {
    const float r = c.pinRadius;
    const float h = c.pinHeight;
    engine::Object* pin = world.CreateObject("Pin " + std::to_string(index + 1), &parent);
    pin->setTag(kPinsTag);
    // The body's origin is its centre of mass, so the pin's middle.
    pin->transform().setLocalPosition(base + glm::vec3(0, h / 2, 0));
    auto* body = pin->AddComponent<engine::Rigidbody>();
    body->setMass(c.pinMass);
    // One plain cylinder of the full height is the pin's own collider. The shaped parts hang from
    // a separate child, which BowlingPins can shrink to nothing without scaling that collider.
    auto* col = pin->AddComponent<engine::CylinderCollider>();
    col->setRadius(r);
    col->setHeight(h);
    engine::Object* look = world.CreateObject("Look", pin);
    // The parts are placed from the pin's middle in fractions of its height and radius, so a
    // config with other sizes keeps the shape.
    Block(world, *look, "Belly", Meshes::Cylinder(), {0, -h * 0.18f, 0}, {2 * r, h * 0.32f, 2 * r},
          c.pin);
    Block(world, *look, "Neck", Meshes::Cylinder(), {0, h * 0.2f, 0},
          {1.1f * r, h * 0.1f, 1.1f * r}, c.pin);
    Block(world, *look, "Stripe", Meshes::Cylinder(), {0, h * 0.17f, 0},
          {1.25f * r, h * 0.03f, 1.25f * r}, c.pinStripe);
    Block(world, *look, "Head", Meshes::Sphere(), {0, h * 0.36f, 0}, glm::vec3(1.3f * r), c.pin);
    pin->AddComponent<BowlingPins>()->look = look->handle();
    return pin;
}

// The camera's object must already carry a BowlingCameraTurn, since the end of this function
// stores both coloured balls in it.
void BuildBall(engine::World& world, engine::Object& ball, const BowlingConfig& c,
               const engine::Camera& camera) {
    const float r = c.ballRadius;
    auto* body = ball.AddComponent<engine::Rigidbody>();
    body->setMass(c.ballMass);
    // At the bot's 15 units per second the ball covers 0.3 in a fiftieth of a second. Continuous
    // detection tests the path between steps, so the ball can't jump past a pin.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    ball.AddComponent<engine::SphereCollider>()->setRadius(r);
    // Both colours hang on the same body and differ only in which one is shown. Red bowls first,
    // so blue starts hidden.
    auto* red = Block(world, ball, "BallRed", Meshes::Sphere(), {}, glm::vec3(2 * r), c.red);
    auto* blue = Block(world, ball, "BallBlue", Meshes::Sphere(), {}, glm::vec3(2 * r), c.blue);
    blue->object().SetActive(false);
    // Finger holes, so the roll shows.
    const glm::vec3 holes[] = {{-0.12f, 0.3f, -0.28f}, {0.12f, 0.3f, -0.28f}, {0, 0.16f, -0.37f}};
    // The positions are laid out for a radius of 0.42 and scaled to the real one. The first hole
    // is about 0.43 from the centre, so it sits right at the surface.
    for (const glm::vec3& at : holes)
        Block(world, ball, "Hole", Meshes::Sphere(), at * (r / 0.42f), glm::vec3(0.12f),
              glm::vec4(0.05f, 0.05f, 0.07f, 1));
    auto* b = ball.AddComponent<BowlingBall>();
    b->rb = H(body);
    b->camera = camera.handleAs<engine::Camera>();
    b->touchDepth = c.touchDepth;
    b->radius = r;
    // Where a player's finger goes: on the ball, then up the screen.
    const glm::quat look = camera.transform().rotation();
    auto* mark = ball.AddComponent<engine::MonkeyTarget>();
    // Turned by the camera's rotation, so that the 1.6 units run up the screen even though the
    // camera is pitched.
    mark->drag = look * glm::vec3(0, 1.6f, 0);
    mark->spread = 0.25f;
    mark->setEnabled(false);
    b->mark = H(mark);
    auto* turn = camera.object().GetComponent<BowlingCameraTurn>();
    turn->BallRed = red->object().handle();
    turn->BallBlue = blue->object().handle();
}

} // namespace

void BuildBowling(engine::World& world, engine::Object& root, const BowlingConfig& c) {
    engine::Physics3D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(games::SoundTable("Bowling", {{"bowling", c.clipBowl},
                                                                        {"pin", c.clipPin},
                                                                        {"bowlingroll", c.clipRoll},
                                                                        {"Fischio", c.clipWhistle}})
                                              .ShellSounds());

    engine::Object* camObj = world.CreateObject("Main Camera", &root);
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition(c.cameraPosition);
    camObj->transform().setLocalEulerAngles({BowlingCameraTurn::kPitch, 0, 0});
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = c.fieldOfView;
    camera->backgroundColor = c.background;
    auto* turn = camObj->AddComponent<BowlingCameraTurn>();
    games::AddFloorCamera(world, *camera);
    engine::Object* sun = world.CreateObject("Light", &root);
    sun->transform().setLocalEulerAngles({60, -30, 0});
    sun->AddComponent<engine::Light>();

    BuildLane(world, root, c);
    engine::Object* marks = world.CreateObject("Marks", &root);
    const glm::vec4 shadow = games::Shade(c.lane, 0.55f);

    engine::Object* rack = world.CreateObject("Pins", &root);
    auto* scorer = world.CreateObject("BowlingPlayer", &root)->AddComponent<BowlingPlayer>();
    int index = 0;
    // The factor is half the square root of 3, the height of an equilateral triangle with side 1.
    // With a spacing of 1, the second row is 0.866 back and 0.5 to either side, which leaves each
    // of its pins exactly 1 from the head pin.
    const float rowStep = c.pinSpacing * 0.8660254f;
    // Rows of 1, 2, 3 and 4 make the ten pins that BowlingPlayer::kPins expects. The last row
    // stands at -1.5, -0.5, 0.5 and 1.5 spacings.
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k <= row; ++k) {
            const glm::vec3 base{(static_cast<float>(k) - row / 2.0f) * c.pinSpacing, 0.0f,
                                 c.headPinZ + row * rowStep};
            engine::Object* pin = BuildPin(world, *rack, c, index++, base);
            // Since the list is filled here, head pin first, BowlingPlayer::Start skips its search
            // by tag.
            scorer->pins.push_back(pin->handle());
            games::AddGroundMark(world, *marks, *pin, 0.0f, 2.6f * c.pinRadius, shadow)
                ->fadeHeight = c.pinHeight;
        }

    engine::Object* ball = world.CreateObject("Ball", &root);
    ball->transform().setLocalPosition({0, BowlingBall::kHoldY, BowlingBall::kLineZ});
    BuildBall(world, *ball, c, *camera);
    games::AddGroundMark(world, *marks, *ball, 0.0f, 2.2f * c.ballRadius, shadow);
    scorer->ball = ball->handle();

    engine::Object* redIn = world.CreateObject("RedPlayerInput", &root);
    auto* red = redIn->AddComponent<BowlingInput>();
    // Red is on turn from the start; blue keeps the default of false.
    red->IsKickBallTurn = true;
    engine::Object* blueIn = world.CreateObject("Player2Input", &root);
    auto* blue = blueIn->AddComponent<BowlingInput>();
    engine::Object* com = world.CreateObject("ComInput", &root);
    auto* bot = com->AddComponent<BowlingBot>();
    // The bot waits switched off. Its OnEnable puts it in the second player's place once the
    // object is activated.
    com->SetActive(false);
    scorer->bowlingBot = H(bot);
    turn->RedPlayerInput = H<BowlingInput>(red);
    // Assigned after the bot was added, so even if the bot's OnEnable has already run, the second
    // player's input is the one in place at the start.
    turn->BluePlayerInput = H<BowlingInput>(blue);

    auto* controller =
        world.CreateObject("BowlingController", &root)->AddComponent<Brimo::BowlingController>();
    controller->Player2Input = blueIn->handle();
    controller->ComInput = com->handle();
}

void RegisterBowling(engine::World& world) {
    // The config is loaded inside the lambda, so it is read each time the template is built and
    // not once at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildBowling(w, root, BowlingConfig::Load());
    });
}
