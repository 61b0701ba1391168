/*
 * Builds the volleyball scene from the ping-pong parts: the same config type, ball builder,
 * steering surfaces and touch areas, with a sand court, a net and crabs in place of the table and
 * paddles. Components of the volley classes are added to those objects, but the links between them
 * are stored as handles to the ping-pong base classes, so the shared code reaches the volley
 * behaviour through virtual calls. Objects are made first and wired after. The object names given
 * to the court and the ground matter, because the ball decides a point by the name of what it
 * touches.
 */
#include "games/ball/volley/register.h"

#include "games/ball/crab-volley/crabby_player.h"
#include "games/ball/ping-pong/ping_pong_config.h"
#include "games/ball/ping-pong/ping_pong_look.h"
#include "games/ball/volley/volley_parts.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/party/shared/duel_look.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"

namespace {

using games::Block;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "Volley";

// ---- set-up ------------------------------------------------------------------

// The sand court "Table" inside the ground "OutTable", whose top lies 0.3 lower, past
// the contact margin, so a ball landing in the court meets the court alone; the net
// on its posts.
void BuildCourt(engine::World& world, engine::Object& root, const PingPongConfig& c) {
    // The ground's visible part is a frame around the court (never under it); its
    // collider is one box.
    engine::Object* ground = world.CreateObject(volley::kOutTable, &root);
    // The box is 1 thick, so its top lies at tableTop - 0.8 + 0.5 = tableTop - 0.3.
    ground->transform().setLocalPosition({0.0f, c.tableTop - 0.8f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->setSize({60.0f, 1.0f, 70.0f});
    const glm::vec2 h = c.tableHalf;
    // The strip fills the space from the court's edge to the collider's edge at x 30. With a court
    // half-width of 7 it is 23 wide and centred at 18.5, so it spans 7 to 30. The court must stay
    // narrower than 60, or the width is no longer positive.
    const float sideW = 30.0f - h.x;
    for (float sx : {-1.0f, 1.0f})
        Block(world, *ground, "Grass", engine::Meshes::Box(),
              {sx * (h.x + sideW * 0.5f), 0.0f, 0.0f}, {sideW, 1.0f, 70.0f}, c.floor);
    // The end strips are only as wide as the court, so they fit between the side strips without
    // overlapping them. With a half-length of 12 each is 23 long, from z 12 to z 35.
    const float endL = 35.0f - h.y;
    for (float sz : {-1.0f, 1.0f})
        Block(world, *ground, "Grass", engine::Meshes::Box(),
              {0.0f, 0.0f, sz * (h.y + endL * 0.5f)}, {2.0f * h.x, 1.0f, endL}, c.floor);

    const float line = 0.25f;
    ping_pong::Slab top;
    // Centred half a thickness down, so that the upper face lies exactly at tableTop.
    top.centre = {0.0f, c.tableTop - c.tableThickness * 0.5f, 0.0f};
    top.half = h;
    top.thickness = c.tableThickness;
    top.lineWidth = line;
    // Each border line is moved in by half its width, which keeps its outer edge flush with the
    // court's. With a half-width of 7 the line is centred at 6.875 and covers 6.75 to 7.
    top.linesX = {-h.x + line * 0.5f, h.x - line * 0.5f};
    // The middle entry is the line under the net.
    top.linesZ = {-h.y + line * 0.5f, 0.0f, h.y - line * 0.5f};
    top.fill = c.table;
    top.line = c.line;
    engine::Object* court = ping_pong::PaintedSlab(world, root, ping_pong::kTable, top);
    court->AddComponent<engine::BoxCollider>()->setSize({2.0f * h.x, c.tableThickness, 2.0f * h.y});
    const float w = 2.0f * h.x;
    // The mesh covers only the upper half of the net's height: centred at 0.75 and half as tall,
    // it runs from 0.5 to 1.0 of netHeight. For a height of 4 that is 2 to 4 above the court, with
    // a gap below.
    Block(world, root, "Net", engine::Meshes::Box(), {0.0f, c.tableTop + c.netHeight * 0.75f, 0.0f},
          {w + 1.0f, c.netHeight * 0.5f, 0.06f}, c.net);
    Block(world, root, "NetTape", engine::Meshes::Box(), {0.0f, c.tableTop + c.netHeight, 0.0f},
          {w + 1.0f, 0.15f, 0.12f}, c.line);
    // The net is 1 wider than the court, so a post 0.5 beyond each edge stands exactly at its end.
    for (float sx : {-1.0f, 1.0f})
        Block(world, root, "NetPost", engine::Meshes::Cylinder(),
              {sx * (c.tableHalf.x + 0.5f), c.tableTop + c.netHeight * 0.5f, 0.0f},
              {0.25f, c.netHeight * 0.5f, 0.25f}, c.leg);
    ping_pong::NetTrigger(world, root);
}

// A crab: its "Body" (shell, eyes, claws) waddles and breathes by the two clips.
engine::Object* BuildCrab(engine::World& world, engine::Object& root, const std::string& name,
                          glm::vec3 at, glm::vec4 colour, const PingPongConfig& c) {
    engine::Object* o = ping_pong::PaddleBody(world, root, name, at, c.paddleTrigger);
    // The visible shape hangs on a child, so the clips can move it while the parent's position
    // stays with the physics body.
    engine::Object* body = world.CreateObject("Body", o);
    body->transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    const float r = c.paddleRadius;
    Block(world, *body, "Shell", engine::Meshes::Sphere(), {0.0f, 0.0f, 0.0f},
          {2.0f * r, r, 1.5f * r}, colour);
    // Eyes and claws point at the net, which stands at z 0. A crab at z 12 gets -1, so its eyes
    // sit at -0.5 r.
    const float face = at.z > 0.0f ? -1.0f : 1.0f;
    for (float sx : {-1.0f, 1.0f}) {
        Block(world, *body, "Eye", engine::Meshes::Sphere(),
              {sx * 0.35f * r, 0.55f * r, face * 0.5f * r}, glm::vec3(0.3f * r), glm::vec4(1.0f));
        Block(world, *body, "Claw", engine::Meshes::Sphere(),
              {sx * 1.15f * r, 0.1f * r, face * 0.6f * r}, {0.6f * r, 0.45f * r, 0.6f * r},
              games::Shade(colour, 0.8f));
    }
    o->AddComponent<engine::Animation>(crab_volley::CrabClips(), crab_volley::kIdleClip);
    return o;
}

template <class Side>
void Wire(Side& side, BallPingPong& ball, engine::Rigidbody& ballRb, PingPongSound& sound) {
    side.BallTranform = ball.object().handle();
    side.ballRb = ballRb.template handleAs<engine::Rigidbody>();
    side.Ball = ball.template handleAs<BallPingPong>();
    side.Sound = sound.template handleAs<PingPongSound>();
    // The animation is optional: without the component the side keeps an empty handle. The lookup
    // is on the side's own object, which is where BuildCrab puts the Animation, not on "Body".
    if (auto* anim = side.object().template GetComponent<engine::Animation>())
        side.animation = anim->template handleAs<engine::Animation>();
}

std::function<void(bool)> PressOf(VolleyPlayer& side) {
    // A handle is captured because the touch areas keep the callback, and the character may be
    // gone when a press arrives.
    engine::Handle<VolleyPlayer> h = side.handleAs<VolleyPlayer>();
    return [h](bool down) {
        if (VolleyPlayer* p = h.get())
            down ? p->PointDown() : p->PointUp();
    };
}

} // namespace

void BuildVolley(engine::World& world, engine::Object& root, const PingPongConfig& c) {
    engine::Physics3D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("Volley", {{ping_pong::kPaddle1, c.paddle1Clip},
                                     {ping_pong::kPaddle2, c.paddle2Clip},
                                     {ping_pong::kTableSound, c.tableClip}})
            .ShellSounds());
    auto* sound = root.AddComponent<VolleySound>();
    ping_pong::LookAtTable(world, root, c.cameraAt, c.cameraLookAt, c.fieldOfView, c.background);
    BuildCourt(world, root, c);
    ping_pong::Surfaces(world, root, c.surface, c.paddleHeight);

    const ping_pong::BallParts parts =
        ping_pong::BuildBall(world, root, c.ballStart, c.ballRadius, c.ballBounciness, c.ball,
                             c.glow, c.shadow, c.tableTop);
    // Volley has no shadow component; the mark under the ball stays where it was put.
    parts.shadow->SetActive(false);
    auto* ball = parts.ball->AddComponent<BallVolley>();
    ball->BallInit1 = c.ballInit1;
    ball->BallInit2 = c.ballInit2;
    ball->ParticleSystem = parts.burst;
    ball->Sound = sound->handleAs<PingPongSound>();
    ball->serveApproach = 0.7f;
    auto& ballRb = *parts.ball->GetComponent<engine::Rigidbody>();
    auto* effect = parts.effect->AddComponent<VolleyBallEffect>();
    effect->BallScale = parts.ball->handle();
    effect->Rb = ballRb.handleAs<engine::Rigidbody>();

    // The crab must be complete before the character is added, and Wire runs later still, since it
    // needs the ball, its body and the sound.
    auto* red =
        BuildCrab(world, root, "Player1", c.redStart, c.red, c)->AddComponent<VolleyPlayer>();
    red->Name = "Player1";
    auto* blue =
        BuildCrab(world, root, "Player2", c.blueStart, c.blue, c)->AddComponent<VolleyPlayer>();
    blue->Name = "Player2";
    // The computer does not use blue's start: its x and z are those of VolleyComputer's
    // defaultPos, and only the height comes from the config.
    auto* computer = BuildCrab(world, root, "Computer", {0.0f, c.paddleHeight, 12.0f}, c.blue, c)
                         ->AddComponent<VolleyComputer>();
    Wire(*red, *ball, ballRb, *sound);
    Wire(*blue, *ball, ballRb, *sound);
    Wire(*computer, *ball, ballRb, *sound);
    ping_pong::TouchAreas(world, root, PressOf(*red), PressOf(*blue));

    // No maxScore is copied from the config here, unlike in ping pong, because VolleyController
    // sets its own target in SetUpMatch.
    auto* controller = root.AddComponent<Brimo::VolleyController>();
    controller->Player2 = blue->object().handle();
    controller->Computer = computer->object().handle();
    controller->Ball = ball->handleAs<BallPingPong>();
    ball->Controller = controller->handleAs<Brimo::PingPongController>();
    ball->Computer = computer->handleAs<PingPongComputer>();
}

void RegisterVolley(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The same config type is filled from the record named "Volley", so the two games are
        // tuned apart.
        BuildVolley(w, root, PingPongConfig::Load("Volley"));
    });
}
