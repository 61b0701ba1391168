/*
 * Builds the table-tennis scene under one root object and offers it to the world as a named
 * template. The sound, table, steering surfaces and ball come first, then three paddles, and the
 * controller last. The parts do not look each other up: the builder hands out handles once both
 * ends of a link exist. The ball and the controller point at each other, so the ball's last two
 * links are set at the very end.
 */
#include "games/ball/ping-pong/register.h"

#include "games/ball/ping-pong/ping_pong_ball.h"
#include "games/ball/ping-pong/ping_pong_config.h"
#include "games/ball/ping-pong/ping_pong_controller.h"
#include "games/ball/ping-pong/ping_pong_look.h"
#include "games/ball/ping-pong/ping_pong_paddles.h"
#include "games/common/sound_table.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"

namespace {

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "PingPong";

// ---- set-up ------------------------------------------------------------------

template <class Paddle>
Paddle* BuildPaddle(engine::World& world, engine::Object& root, const std::string& name,
                    glm::vec3 at, glm::vec4 colour, const PingPongConfig& c) {
    engine::Object* o = ping_pong::PaddleBody(world, root, name, at, c.paddleTrigger);
    // The last argument tells the look which half the paddle starts on: true for a start beyond
    // the net at z 0, false at or before it.
    ping_pong::PaddleLook(world, *o, c.paddleRadius, colour, c.handle, at.z > 0.0f);
    return o->AddComponent<Paddle>();
}

// The person's and the computer's paddle share no base that holds these four handles, so this
// template relies on both classes spelling the field names alike. A renamed field in one of them
// stops the build here.
template <class Paddle>
void WirePaddle(Paddle& p, BallPingPong& ball, engine::Rigidbody& ballRb, PingPongSound& sound) {
    p.BallTranform = ball.object().handle();
    p.ballRb = ballRb.template handleAs<engine::Rigidbody>();
    p.Ball = ball.template handleAs<BallPingPong>();
    p.Sound = sound.template handleAs<PingPongSound>();
}

// The returned callback keeps a handle instead of the reference, because it is stored by the touch
// areas and may be called after the paddle is gone. A press whose handle yields null is dropped.
std::function<void(bool)> PressOf(PingPongPlayer& side) {
    engine::Handle<PingPongPlayer> h = side.handleAs<PingPongPlayer>();
    return [h](bool down) {
        if (PingPongPlayer* p = h.get())
            down ? p->PointDown() : p->PointUp();
    };
}

} // namespace

void BuildPingPong(engine::World& world, engine::Object& root, const PingPongConfig& c) {
    // Called for its effect on the world alone, before the first body or collider is made.
    engine::Physics3D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("PingPong", {{ping_pong::kPaddle1, c.paddle1Clip},
                                       {ping_pong::kPaddle2, c.paddle2Clip},
                                       {ping_pong::kTableSound, c.tableClip}})
            .ShellSounds());
    auto* sound = root.AddComponent<PingPongSound>();
    ping_pong::LookAtTable(world, root, c.cameraAt, c.cameraLookAt, c.fieldOfView, c.background);
    ping_pong::BuildTable(world, root, c);
    ping_pong::Surfaces(world, root, c.surface, c.paddleHeight);

    // BuildBall hands back several objects in one struct: the ball, its effect, its shadow and its
    // burst. The components below are added to them or given handles to them.
    const ping_pong::BallParts ballParts =
        ping_pong::BuildBall(world, root, c.ballStart, c.ballRadius, c.ballBounciness, c.ball,
                             c.glow, c.shadow, c.tableTop);
    auto* ball = ballParts.ball->AddComponent<BallPingPong>();
    ball->BallInit1 = c.ballInit1;
    ball->BallInit2 = c.ballInit2;
    ball->ParticleSystem = ballParts.burst;
    ball->Sound = sound->handleAs<PingPongSound>();
    auto* effect = ballParts.effect->AddComponent<PingPongBallEffect>();
    effect->BallScale = ballParts.ball->handle();
    auto* shadow = root.AddComponent<PingPongOmbraController>();
    shadow->Ball = ballParts.ball->handle();
    shadow->Ombra = ballParts.shadow->handle();
    shadow->maxOffset = c.shadowMaxOffset;

    auto* red = BuildPaddle<PingPongPlayer>(world, root, "Player1", c.redStart, c.red, c);
    red->Name = "Player1";
    auto* blue = BuildPaddle<PingPongPlayer>(world, root, "Player2", c.blueStart, c.blue, c);
    blue->Name = "Player2";
    // The computer shares the blue player's start and colour. Both are built and wired, and the
    // controller gets both objects, so either can face red without a rebuild.
    auto* computer = BuildPaddle<PingPongComputer>(world, root, "Computer", c.blueStart, c.blue, c);
    // The pointer is dereferenced at once, so BuildBall must have left a Rigidbody on the ball.
    engine::Rigidbody& ballRb = *ballParts.ball->GetComponent<engine::Rigidbody>();
    WirePaddle(*red, *ball, ballRb, *sound);
    WirePaddle(*blue, *ball, ballRb, *sound);
    WirePaddle(*computer, *ball, ballRb, *sound);
    ping_pong::TouchAreas(world, root, PressOf(*red), PressOf(*blue));

    auto* controller = root.AddComponent<Brimo::PingPongController>();
    controller->maxScore = c.maxScore;
    controller->Player2 = blue->object().handle();
    controller->Computer = computer->object().handle();
    controller->Ball = ball->handleAs<BallPingPong>();
    ball->Controller = controller->handleAs<Brimo::PingPongController>();
    ball->Computer = computer->handleAs<PingPongComputer>();
}

void RegisterPingPong(engine::World& world) {
    // Only the builder is stored here. The config is loaded inside it, when a scene is built, not
    // at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildPingPong(w, root, PingPongConfig::Load());
    });
}
