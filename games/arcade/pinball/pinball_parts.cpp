/*
 * Runs a pinball duel from serve to final score. The controller starts the countdown; when it
 * ends, the ball waits out a short delay in FixedUpdate, turns dynamic and is pushed off the
 * middle line until it leaves the "Area" trigger past one end. That exit freezes the ball, gives
 * the point to the controller through its global instance and queues the next serve, which is
 * dropped once the match has ended. Bot zones drive flippers through PointDown and PointUp. Ball
 * and area are recognised by object name, so renaming either one stops the scoring.
 */
#include "games/arcade/pinball/pinball_parts.h"

#include "games/arcade/pinball/pinball_rules.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <cmath>
#include <vector>

namespace {

void PlaySound(const char* name) {
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

bool IsBall(engine::Collider2D& other) {
    return other.object().name() == "Ball";
}

Brimo::PinBallController* g_controller = nullptr;

} // namespace

// ---- flipper ----------------------------------------------------------------------

// The motor always runs: forwards while pressed, back to rest when let go.
void PinBallFireTap::PointDown() {
    PlaySound("FireTap");
    pressed_ = true;
    if (engine::HingeJoint2D* h = hinge.get())
        h->setMotor({swingSpeed, 100000.0f});
}

void PinBallFireTap::PointUp() {
    pressed_ = false;
    if (engine::HingeJoint2D* h = hinge.get())
        h->setMotor({-swingSpeed, 100000.0f});
}

// ---- bot zone ---------------------------------------------------------------------

void PinBallCom::SetBot(int level) {
    valueBot = pinball::BotValue(level);
}

void PinBallCom::OnTriggerEnter2D(engine::Collider2D& other) {
    // valueBot stays 0 until SetBot runs, and a draw from 0 to 0 would be an empty range, so such
    // a zone ignores the ball.
    if (!IsBall(other) || valueBot <= 0)
        return;
    PinBallFireTap* tap = fireTap.get();
    if (tap && pinball::BotFires(engine::Random::Range(0, valueBot), valueBot))
        tap->PointDown();
}

void PinBallCom::OnTriggerExit2D(engine::Collider2D& other) {
    // There is no check that the bot fired: PointUp only drives the flipper back to rest, so a
    // spare call does no more than that.
    if (!IsBall(other))
        return;
    if (PinBallFireTap* tap = fireTap.get())
        tap->PointUp();
}

// ---- bumper -----------------------------------------------------------------------

void PinBallBumper::OnTriggerStay2D(engine::Collider2D& other) {
    if (!IsBall(other))
        return;
    engine::Rigidbody2D* rb = other.attachedRigidbody();
    if (!rb)
        return;
    PlaySound("Bumper");
    // The force grows with distance: a ball 1 unit right of the centre gets (1500, 0), one exactly
    // on the centre gets none.
    rb->AddForce(pinball::BumperForce(rb->position(), glm::vec2(transform().position())));
}

// ---- ball -------------------------------------------------------------------------

engine::Rigidbody2D* PingBallBall::rb() const {
    return object().GetComponent<engine::Rigidbody2D>();
}

void PingBallBall::Start() {
    // The built position becomes the serve spot for every round, so it is read before the first
    // release moves the ball.
    defaultPos = glm::vec2(transform().position());
    match_.OnCountdownEnd([this] { StartGame(); });
}

void PingBallBall::StartGame() {
    wait_ = kReleaseDelay;
}

void PingBallBall::Hold() {
    inPlay_ = false;
    if (engine::Rigidbody2D* body = rb()) {
        // A kinematic body still moves by its own velocity, so this must be zeroed for the ball to
        // stay put until the next serve.
        body->setVelocity({0.0f, 0.0f});
        body->setBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

void PingBallBall::FixedUpdate() {
    engine::Rigidbody2D* body = rb();
    if (!body)
        return;
    if (wait_ > 0.0f) {
        wait_ -= engine::Time::fixedDeltaTime();
        if (wait_ > 0.0f)
            return;
        wait_ = -1.0f;
        Brimo::PinBallController* c = Brimo::PinBallController::Instance();
        // After the last point the ball stays frozen, since Hold already cleared inPlay_. With no
        // controller the serve goes ahead.
        if (c && c->ended())
            return;
        if (afterPoint_)
            PlaySound("Fischio");
        afterPoint_ = false;
        body->setVelocity({0.0f, 0.0f});
        body->setPosition(defaultPos);
        body->setBodyType(engine::RigidbodyType2D::Dynamic);
        inPlay_ = true;
        return;
    }
    if (!inPlay_)
        return;
    const float y = body->position().y;
    // A ball that slowed to a stop on the hump must not sleep there.
    body->WakeUp();
    // Multiplying by mass makes the pull an acceleration of 4 at the default hump, whatever the
    // ball weighs. It points up at y = 0.6 and down at y = -0.6; at exactly 0 neither end is
    // nearer, so there is no pull.
    if (std::abs(y) < pinball::kExitLine && y != 0.0f)
        body->AddForce({0.0f, (y > 0.0f ? 1.0f : -1.0f) * hump * body->mass()});
}

void PingBallBall::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.object().name() != "Area" || !inPlay_)
        return;
    // Without a body the height falls back to 0, which belongs to neither end, so no point is
    // given.
    const GamePlayer scorer = pinball::ExitScorer(rb() ? rb()->position().y : 0.0f);
    if (scorer == GamePlayer::None)
        return;
    // Clears inPlay_ before scoring, so another exit before the next serve cannot count twice.
    Hold();
    if (Brimo::PinBallController* c = Brimo::PinBallController::Instance())
        c->UpdateScore(scorer == GamePlayer::P2, 1);
    afterPoint_ = true;
    wait_ = kResetDelay;
}

void PingBallBall::OnCollisionEnter2D(const engine::Collision2D&) {
    PlaySound("Ball");
}

// ---- controller -------------------------------------------------------------------

namespace Brimo {

PinBallController* PinBallController::Instance() {
    return g_controller;
}

void PinBallController::Awake() {
    g_controller = this;
}

void PinBallController::OnDestroy() {
    // A newer controller may have taken the slot in its own Awake; that one must stay registered.
    if (g_controller == this)
        g_controller = nullptr;
}

void PinBallController::Start() {
    engine::Time::setTimeScale(1.0f);
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? 3 : 5;
    // Without a connection both ends are played by touch; the bot plays only in a connected match
    // that is not player against player.
    pvsP = MatchLink::PvsP() || !MatchLink::Connected();
    if (engine::Object* o = Player2Touch.get())
        o->SetActive(pvsP);
    if (engine::Object* o = ComCheck.get())
        o->SetActive(!pvsP);
    if (!pvsP)
        SetCom();
}

// Every zone gets the level, so none is left drawing from an empty range.
void PinBallController::SetCom() {
    const BotState s = MatchLink::Level();
    const int level = s == BotState::Normal ? 1 : s == BotState::Hard ? 2 : 0;
    if (engine::Object* zones = ComCheck.get())
        for (PinBallCom* com : zones->GetComponentsInChildren<PinBallCom>(true))
            com->SetBot(level);
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

// isRedPlayer names the end the ball left by: the other side gains.
void PinBallController::UpdateScore(bool isRedPlayer, int score) {
    if (match_.Ended())
        return;
    if (isRedPlayer) {
        bluePlayerScore = pinball::Gain(bluePlayerScore, score, maxScore);
        MatchLink::ReportScore(GamePlayer::P2, bluePlayerScore, MatchLink::NotiType::HasScore, true,
                               1);
    } else {
        redPlayerScore = pinball::Gain(redPlayerScore, score, maxScore);
        MatchLink::ReportScore(GamePlayer::P1, redPlayerScore, MatchLink::NotiType::HasScore, true,
                               1);
    }
    CheckWinLose();
}

void PinBallController::CheckWinLose() {
    // Against the bot, blue reaching the limit offers a revive instead of ending the match, and
    // OfferUp prevents a second offer while one is showing.
    if (redPlayerScore >= maxScore) {
        match_.End(GamePlayer::P1);
    } else if (bluePlayerScore >= maxScore) {
        if (pvsP)
            match_.End(GamePlayer::P2);
        else if (!match_.OfferUp())
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    } else if (pinball::BumpersShown(redPlayerScore, bluePlayerScore)) {
        if (engine::Object* b = Bumper.get())
            b->SetActive(true);
    }
}

void PinBallController::RevivalPlayerRed() {
    // Red keeps its points. With blue back at 0, the check below cannot take the blue-win branch
    // again.
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, bluePlayerScore, MatchLink::NotiType::NoScore, false, 1);
    CheckWinLose();
}

} // namespace Brimo
