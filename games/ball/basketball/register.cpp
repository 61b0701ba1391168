/*
 * Registers a template that loads the config and builds the table under the root object: sound and
 * pooling, camera and light, courts, two baskets, the bot and the controller. Balls are not built
 * at that point; the controller is given a template name and a callback that turns an object into
 * a ball. Both ends come from the same code, with a sign s of -1 for red and +1 for blue applied
 * to z. Components are wired to each other by handles as they are created.
 */
#include "games/ball/basketball/register.h"

#include "games/common/ground_mark.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/party/shared/duel_look.h"

#include "games/ball/basketball/basket_ball.h"
#include "games/ball/basketball/basket_ball_com.h"
#include "games/ball/basketball/basket_ball_controller.h"
#include "games/ball/basketball/basket_ball_goal.h"
#include "games/ball/basketball/basketball_config.h"

#include "shell/audio_in_game.h"

#include "foundation/quov/quov_pooling.h"

#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace {

using engine::Meshes;
using games::Block;

// ---- types
constexpr const char* kTemplateName = "Basketball";
constexpr const char* kBallTemplate = "Basketball/Ball";
constexpr const char* kBallTag = "Ball";
constexpr const char* kMeshTag = "Mesh";
constexpr float kLine = 0.08f;
constexpr float kRimHeight = 0.5f; // the drawn part of the walls
constexpr int kRimSegments = 16;
constexpr float kPi = 3.14159265f;

// A null component gives an empty handle, so callers can pass a pointer on without a check of
// their own.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// An undrawn child with a box collider. The size goes to the collider and not to the object's
// scale, so blocks hung under it keep plain table units; the centre is relative to the parent.
engine::Object* Solid(engine::World& world, engine::Object& parent, const std::string& name,
                      glm::vec3 centre, glm::vec3 size) {
    engine::Object* o = world.CreateObject(name, &parent);
    o->transform().setLocalPosition(centre);
    o->AddComponent<engine::BoxCollider>()->setSize(size);
    return o;
}

// The numbered names of a group share one clip and differ in the last value, which climbs with i:
// BasketBall0 gets 0.9 and BasketBall5 gets 1.15.
games::SoundTable Sounds(const BasketballConfig& c) {
    games::SoundTable t("Basketball");
    for (int i = 0; i <= 1; ++i)
        t.Add({"Sneaker" + std::to_string(i), c.clipSneaker, 1.0f, 1.0f + 0.1f * i});
    for (int i = 0; i <= 5; ++i)
        t.Add({"BasketBall" + std::to_string(i), c.clipBounce, 0.8f, 0.9f + 0.05f * i});
    t.Add({"InGoal", c.clipGoal});
    return t;
}

// ---- set-up
void BuildCourts(engine::World& world, engine::Object& root, const BasketballConfig& c) {
    const glm::vec2 h = c.half;
    for (bool red : {true, false}) {
        const float s = red ? -1.0f : 1.0f;
        // The box is 1 thick and centred at y = -0.5, which puts its top at y = 0. With half.y =
        // 10 the centre is at z = -5 or 5, so the two courts meet exactly at the middle line.
        engine::Object* court = Solid(world, root, red ? "RedCourt" : "BlueCourt",
                                      {0, -0.5f, s * h.y / 2}, {2 * h.x, 1, h.y});
        court->setTag(red ? "Rosso" : "Blu");
        Block(world, *court, "Look", Meshes::Box(), {}, {2 * h.x, 1, h.y},
              red ? c.redCourt : c.blueCourt);
        games::OnFloorLayer(*court);
        // The key in front of each basket, drawn over the court.
        const float keyW = 2.4f, keyL = 3.2f;
        // The key reaches from the end line inwards: with half.y = 10 its centre is at 8.4 and it
        // covers 6.8 to 10, with the top line at 6.8. The lines are 0.004 thick and centred at
        // 0.002, so they lie on the court and not inside it.
        const float keyZ = s * (h.y - keyL / 2);
        Block(world, root, "KeySide", Meshes::Box(), {-keyW / 2, 0.002f, keyZ},
              {kLine, 0.004f, keyL}, c.line);
        Block(world, root, "KeySide", Meshes::Box(), {keyW / 2, 0.002f, keyZ},
              {kLine, 0.004f, keyL}, c.line);
        Block(world, root, "KeyTop", Meshes::Box(), {0, 0.002f, s * (h.y - keyL)},
              {keyW, 0.004f, kLine}, c.line);
    }
    Block(world, root, "MiddleLine", Meshes::Box(), {0, 0.002f, 0}, {2 * h.x, 0.004f, kLine},
          c.line);
    const int n = 24;
    const float r = 1.3f;
    for (int i = 0; i < n; ++i) {
        // The half step centres each piece within its own 15 degree share of the circle: the first
        // is at 7.5 degrees, the next at 22.5. A piece is about 0.34 long plus 0.02 of overlap,
        // which hides the gaps at the joints.
        const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / n;
        auto* seg = Block(world, root, "CentreCircle", Meshes::Box(),
                          {r * std::cos(a), 0.002f, r * std::sin(a)},
                          {kLine, 0.004f, 2 * kPi * r / n + 0.02f}, c.line);
        // Turning by -a about y lays the box's long z side along the tangent (-sin a, 0, cos a).
        // With +a the pieces would stand across the circle at most angles.
        seg->object().transform().setLocalEulerAngles({0, -glm::degrees(a), 0});
    }

    // Glass walls round the table, only their foot drawn.
    const float wy = c.wallHeight / 2;
    struct Side {
        const char* name;
        glm::vec3 at, size;
    };
    // The walls are 0.5 thick and centred 0.25 outside the table, so their inner faces lie on its
    // edge. The extra 1 in length closes the corners: with half.y = 10 a side wall runs from -10.5
    // to 10.5, as far as the outer faces of the end walls.
    const Side sides[] = {
        {"WallLeft", {-h.x - 0.25f, wy, 0}, {0.5f, c.wallHeight, 2 * h.y + 1}},
        {"WallRight", {h.x + 0.25f, wy, 0}, {0.5f, c.wallHeight, 2 * h.y + 1}},
        {"WallRed", {0, wy, -h.y - 0.25f}, {2 * h.x + 1, c.wallHeight, 0.5f}},
        {"WallBlue", {0, wy, h.y + 0.25f}, {2 * h.x + 1, c.wallHeight, 0.5f}},
    };
    for (const Side& s : sides) {
        engine::Object* wall = Solid(world, root, s.name, s.at, s.size);
        wall->setTag(kMeshTag);
        // The foot is placed from the wall's centre, so wy is taken off to get down to the table:
        // at height 7 that is 0.25 - 3.5 = -3.25, and the foot covers 0 to 0.5 above the table
        // top.
        Block(world, *wall, "Foot", Meshes::Box(), {0, kRimHeight / 2 - wy, 0},
              {s.size.x, kRimHeight, s.size.z}, c.wall);
    }
}

// The basket's origin is the centre of its hoop, so every position below is relative to that
// point; moving basketZ or hoopY moves board, rim, net and trigger together. `mark` colours only
// the square on the board.
void BuildBasket(engine::World& world, engine::Object& root, const BasketballConfig& c, bool red,
                 glm::vec4 mark) {
    const float s = red ? -1.0f : 1.0f;
    const float z = s * c.basketZ;
    engine::Object* basket = world.CreateObject(red ? "BasketRed" : "BasketBlue", &root);
    basket->transform().setLocalPosition({0, c.hoopY, z});
    // Board and pole behind the hoop.
    const float boardZ = s * (c.hoopRadius + 0.3f);
    // Keeps the board's lower edge 0.5 below the hoop whatever its height: at 3.4 the centre is
    // 1.2 up and the board covers -0.5 to 2.9 around the hoop.
    const float boardY = c.boardHeight / 2 - 0.5f;
    engine::Object* board =
        Solid(world, *basket, "Board", {0, boardY, boardZ}, {3.0f, c.boardHeight, 0.16f});
    board->setTag(kMeshTag);
    Block(world, *board, "Look", Meshes::Box(), {}, {3.0f, c.boardHeight, 0.16f}, c.board);
    // The board's half thickness is 0.08 and the square's 0.01, so an offset of 0.09 sets the
    // square on the face. The minus sign picks the face towards the court at both ends.
    Block(world, *board, "Square", Meshes::Box(), {0, -0.6f, -s * 0.09f}, {1.2f, 0.9f, 0.02f},
          mark);
    Block(world, *basket, "Pole", Meshes::Cylinder(), {0, -c.hoopY / 2, boardZ + s * 0.4f},
          {0.22f, c.hoopY / 2, 0.22f}, c.wall);
    // The rim: a ring of small solid beads that shakes when the ball hits it.
    engine::Object* rim = world.CreateObject("Rim", basket);
    for (int i = 0; i < kRimSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kRimSegments;
        // With the defaults the beads stand about 0.37 apart and are 0.14 across. The gaps of
        // about 0.23 are too narrow for a ball of radius 0.5, so the ring acts as a closed rim
        // while its middle stays open.
        const glm::vec3 at{c.hoopRadius * std::cos(a), 0, c.hoopRadius * std::sin(a)};
        engine::Object* bead = world.CreateObject("Bead", rim);
        bead->transform().setLocalPosition(at);
        bead->AddComponent<engine::SphereCollider>()->setRadius(0.07f);
        // Each bead has its own collider and so its own Basket, but all of them name the rim
        // object: a hit on one bead shakes the whole ring.
        bead->AddComponent<Basket>()->look = rim->handle();
        auto* seg = Block(world, *bead, "Look", Meshes::Box(), {},
                          {0.12f, 0.12f, 2 * kPi * c.hoopRadius / kRimSegments + 0.05f}, c.rim);
        seg->object().transform().setLocalEulerAngles({0, -glm::degrees(a), 0});
    }
    // The net hangs under the rim.
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 8;
        const float r = c.hoopRadius * 0.85f;
        Block(world, *basket, "Net", Meshes::Box(), {r * std::cos(a), -0.45f, r * std::sin(a)},
              {0.04f, 0.8f, 0.04f}, glm::vec4(0.95f, 0.95f, 0.95f, 1));
    }
    engine::Object* goal = world.CreateObject("Goal", basket);
    goal->transform().setLocalPosition({0, -0.45f, 0});
    auto* trigger = goal->AddComponent<engine::BoxCollider>();
    // The half side is 0.6 of the hoop's radius, so even a corner is only about 0.85 of the radius
    // from the centre. The trigger therefore stays inside the hoop, and a ball passing outside the
    // ring is less likely to touch it.
    trigger->setSize({1.2f * c.hoopRadius, 0.3f, 1.2f * c.hoopRadius});
    trigger->setIsTrigger(true);
    // This is the basket's owner, not the scorer: a ball in red's basket counts for blue.
    goal->AddComponent<BasketBallGoal>()->IsPlayerRed = red;
}

// Fills in an object handed over by the ball template. The body and the effect come before the
// BasketBall component because it is given handles to both.
void BuildBall(engine::World& world, engine::Object& ball, const BasketballConfig& c) {
    const float r = c.ballRadius;
    ball.setTag(kBallTag);
    auto* rb = ball.AddComponent<engine::Rigidbody>();
    rb->setMass(c.ballMass);
    // A fast ball could otherwise step over something as thin as the 0.16 board between two
    // physics steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* col = ball.AddComponent<engine::SphereCollider>();
    col->setRadius(r);
    engine::PhysicMaterial m;
    m.bounciness = c.ballBounce;
    col->setSharedMaterial(m);
    Block(world, ball, "Look", Meshes::Sphere(), {}, glm::vec3(2 * r), c.ball);
    // Each seam is a thin disc slightly wider than the ball, 2.03 r against 2 r, so only its edge
    // shows as a line. The three turns put the discs in planes at right angles to each other.
    for (glm::vec3 turn : {glm::vec3(0, 0, 0), glm::vec3(90, 0, 0), glm::vec3(0, 0, 90)}) {
        auto* seam = Block(world, ball, "Seam", Meshes::Cylinder(), {},
                           {2.03f * r, 0.02f, 2.03f * r}, glm::vec4(0.15f, 0.08f, 0.04f, 1));
        seam->object().transform().setLocalEulerAngles(turn);
    }

    engine::Object* fxObj = world.CreateObject("Effect", &ball);
    auto* fx = fxObj->AddComponent<BasketBallEffect>();
    fx->BallScale = ball.handle();
    fx->gradient1 = c.red;
    fx->gradient2 = c.blue;
    auto* halo =
        Block(world, *fxObj, "Outline", Meshes::Cylinder(), {}, {2.5f * r, 0.01f, 2.5f * r}, c.red);
    halo->material.shading = engine::gfx::Shading::Unlit;
    fx->Outline = H(halo);
    // The dots are made once with the ball and start hidden; the loop fills every slot of Trail,
    // so no handle in it is left empty.
    for (int i = 0; i < BasketBallEffect::kTrailLength; ++i) {
        auto* dot = Block(world, ball, "Trail", Meshes::Sphere(), {}, glm::vec3(0.5f), c.red);
        dot->material.shading = engine::gfx::Shading::Unlit;
        dot->setEnabled(false);
        fx->Trail[static_cast<std::size_t>(i)] = H(dot);
    }
    games::AddGroundMark(world, ball, ball, 0.0f, 2.0f * r, c.mark)->fadeHeight = 8.0f;

    auto* drag = ball.AddComponent<DragVelocityBasket>();
    drag->Rb = H(rb);
    drag->radius = r;
    auto* target = ball.AddComponent<engine::MonkeyTarget>();
    target->spread = 0.6f;
    target->setEnabled(false);
    auto* b = ball.AddComponent<BasketBall>();
    b->Rb = H(rb);
    b->BallEffect = H(fx);
    b->DragVelocityBasket = H(drag);
    b->mark = H(target);
    b->Force = c.force;
    b->radius = r;
    b->tableHalf = c.half;
    b->outMargin = c.outMargin;
}

} // namespace

void BuildBasketball(engine::World& world, engine::Object& root, const BasketballConfig& c) {
    engine::Physics3D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    root.AddComponent<QuovPoolingGameManager>();

    engine::Object* camObj = world.CreateObject("Main Camera", &root);
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition({0, c.cameraHeight, 0});
    // Looking straight down, red's end at the bottom of the screen.
    camObj->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = c.fieldOfView;
    camera->backgroundColor = c.background;
    games::AddFloorCamera(world, *camera);
    engine::Object* sun = world.CreateObject("Light", &root);
    sun->transform().setLocalEulerAngles({65, -20, 0});
    sun->AddComponent<engine::Light>();

    BuildCourts(world, root, c);
    BuildBasket(world, root, c, true, c.red);
    BuildBasket(world, root, c, false, c.blue);

    engine::Object* comObj = world.CreateObject("BasketBallCom", &root);
    auto* com = comObj->AddComponent<BasketBallCom>();
    com->ShotPoint = c.shotPoint;
    // The bot starts switched off; the controller gets its handle below.
    com->setEnabled(false);

    auto* controller = world.CreateObject("BasketBallController", &root)
                           ->AddComponent<Brimo::BasketBallController>();
    controller->winScore = Brimo::BasketBallController::kWinScore;
    controller->UseRevivalBotMode = true;
    controller->BasketBallCom = H(com);
    controller->InitRed = c.initRed;
    controller->InitBlue = c.initBlue;
    controller->table = root.handle();
    // The config is captured by copy because balls can be built after this function has returned,
    // when the reference c may be gone: the registered template passes a temporary.
    controller->BasketBall = {
        kBallTemplate, [c](engine::World& w, engine::Object& ball) { BuildBall(w, ball, c); }};
}

// Registering builds nothing. The record is loaded inside the callback, so every table built reads
// it afresh.
void RegisterBasketball(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildBasketball(w, root, BasketballConfig::Load());
    });
}
