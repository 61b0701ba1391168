/*
 * Drives two tops through the physics step and turns their falls into points, a win or a revive
 * offer. The arithmetic sits in free functions that touch no engine state. Both kinds of control
 * push their body only while isStart is set and isOutStage is clear. A fall runs from
 * OnTriggerExit through FallOff to UpdateScore and CheckWinLose, while the top's own ReSpawn
 * routine brings it back. The controller chooses blue's control at its Start, and a revive reaches
 * the controller and the bot through separate MatchLink members.
 */
#include "games/arcade/spin-war/spin_war.h"

#include "services/revive/string_popup_revival_bot_mode.h"
#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// ---- rules ---------------------------------------------------------------------

spin_war::Outcome spin_war::Decide(int red, int blue, int maxScore) {
    // Scores of 4 and 4 with a limit of 4 give RedWins.
    if (red >= maxScore)
        return Outcome::RedWins;
    if (blue >= maxScore)
        return Outcome::BlueWins;
    return Outcome::None;
}

float spin_war::ChaseRange(int state) {
    // Levels 0, 1 and 2 give 0.75, 1.25 and 1.75.
    return (static_cast<float>(state) + 1.5f) * 0.5f;
}

int spin_war::LevelIndex(int botState) {
    return botState == 2 ? 2 : botState == 1 ? 1 : 0;
}

glm::vec3 spin_war::Centring(glm::vec3 position, float power) {
    // The pull grows with distance and vanishes at the centre: at x = 2 it is -0.25 for power 1
    // and -0.375 for power 1.5.
    return -position / (kCentring / power);
}

glm::vec3 spin_war::Chase(glm::vec3 own, glm::vec3 target, float range, float power) {
    // The test uses the target's own coordinates, not its distance from the bot; a target exactly
    // on the edge counts as outside.
    if (std::abs(target.x) >= range || std::abs(target.z) >= range)
        return glm::vec3(0.0f);
    // Together with Centring at power 1 this sums to (target - 2 * own) / 8, which is zero halfway
    // between the centre and the target.
    return (target - own) / (kCentring / power);
}

spin_war::Shrunk spin_war::ShrinkStep(glm::vec3 scale, glm::vec3 change, glm::vec3 to) {
    // Starting from true lets a change of all zeros finish on the first step instead of looping
    // for ever.
    bool done = true;
    for (int i = 0; i < 3; ++i) {
        if (change[i] == 0.0f)
            continue;
        // From 0.005 a change of -0.01 gives -0.005, which is past a target of 0, so the axis is
        // set to 0.
        const float next = scale[i] + change[i];
        // Past the target the top would turn inside out: it stops there.
        const bool reached = change[i] < 0.0f ? next <= to[i] : next >= to[i];
        scale[i] = reached ? to[i] : next;
        done = done && reached;
    }
    return {scale, done};
}

// ---- a top ---------------------------------------------------------------------

void SpinWarTop::TakeBodyAndSpawn() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        rb = body->handleAs<engine::Rigidbody>();
    // The respawn point is wherever the top stands when this runs, so it must already be on its
    // spawn.
    defaultPos = transform().position();
    isRedPlayer = object().name() == spin_war::kRedName;
}

void SpinWarTop::OnTriggerExit(engine::Collider& other) {
    // The blue top carries both controls; only the one in play counts its fall.
    if (!enabled() || isOutStage || other.object().name() != spin_war::kStageName)
        return;
    FallOff();
}

void SpinWarTop::FallOff() {
    // Set first: it stops the pushes in FixedUpdate and keeps a second trigger exit from scoring
    // the same fall again.
    isOutStage = true;
    ShowTrail(false);
    // From full size x and y need about 100 steps to reach 0; z has no change and keeps its scale.
    LocalScale(glm::vec3(0.0f), {-0.01f, -0.01f, 0.0f});
    CallToController();
}

void SpinWarTop::OnCollisionEnter(const engine::Collision& collision) {
    if (!enabled())
        return;
    const engine::Object* other = collision.gameObject();
    if (!other || other->tag() != spin_war::kTopTag)
        return;
    // The push follows the top's own position vector: 100 along x at x = 0.5, nothing at the
    // centre.
    if (engine::Rigidbody* body = rb.get())
        body->AddForce(transform().position() * spin_war::kClashForce, engine::ForceMode::Force);
    // Each top handles its own contact; the red one plays the one effect of a clash.
    if (isRedPlayer)
        if (SpinWarEffect* fx = effect.get())
            fx->PlayEffect();
}

// The point goes to the opponent: a red fall passes false and raises blue's score. The respawn
// starts even if that point decided the match or the controller handle is empty.
void SpinWarTop::CallToController() {
    if (Brimo::SpinWarController* c = controller.get())
        c->UpdateScore(!isRedPlayer, 1);
    StartRoutine(ReSpawn());
}

void SpinWarTop::LocalScale(glm::vec3 tempScale, glm::vec3 scaleChange) {
    // Two shrinks running together would take twice the change from the same scale, so the earlier
    // one is stopped.
    if (shrinking_)
        StopRoutine(shrink_);
    shrinking_ = true;
    shrink_ = StartRoutine(Shrink(tempScale, scaleChange));
}

engine::Routine SpinWarTop::Shrink(glm::vec3 tempScale, glm::vec3 scaleChange) {
    for (;;) {
        co_await engine::WaitForSeconds{spin_war::kShrinkEvery};
        const spin_war::Shrunk s =
            spin_war::ShrinkStep(transform().localScale(), scaleChange, tempScale);
        transform().setLocalScale(s.scale);
        if (s.done)
            break;
    }
    // A stopped shrink does not get this far, which is why ReSpawn clears the flag itself.
    shrinking_ = false;
}

engine::Routine SpinWarTop::ReSpawn() {
    co_await engine::WaitForSeconds{spin_war::kRespawnSeconds};
    // A shrink that lags past the respawn delay would go on reducing the restored scale, so it is
    // stopped before the scale is reset.
    if (shrinking_) {
        shrinking_ = false;
        StopRoutine(shrink_);
    }
    transform().setLocalScale(glm::vec3(1.0f));
    if (engine::Rigidbody* body = rb.get()) {
        // A top keeping its fall's speed would fly off again at once.
        body->setPosition(defaultPos);
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    } else {
        transform().setPosition(defaultPos);
    }
    // Cleared after the move, so the pushes and the fall test resume from the spawn point.
    isOutStage = false;
    ShowTrail(true);
}

void SpinWarTop::ShowTrail(bool on) {
    if (engine::TrailRenderer* trail = TrailRenderer.get()) {
        // Clearing drops the old points, so no streak is drawn from the place of the fall to the
        // spawn.
        trail->Clear();
        trail->setEnabled(on);
    }
}

// ---- the stick's top -------------------------------------------------------------

void SpinWarPlayer::Start() {
    TakeBodyAndSpawn();
    link().OnCountdownEnd([this] { SetStart(); });
}

void SpinWarPlayer::FixedUpdate() {
    if (!isStart || isOutStage)
        return;
    CentripetalForce();
    JoystickControl();
}

void SpinWarPlayer::CentripetalForce() {
    if (engine::Rigidbody* body = rb.get())
        body->AddForce(spin_war::Centring(transform().position(), 1.0f),
                       engine::ForceMode::Impulse);
}

void SpinWarPlayer::JoystickControl() {
    engine::Rigidbody* body = rb.get();
    ::SpinWarInput* input = SpinWarInput.get();
    // A stick value of length 1 gives about 0.29, which balances the centring pull about 2.29
    // units from the centre.
    if (body && input)
        body->AddForce(input->GetValueJoystick() / spin_war::kStickDivisor,
                       engine::ForceMode::Impulse);
}

// ---- the bot's top -----------------------------------------------------------------

void SpinWarCom::Start() {
    TakeBodyAndSpawn();
    // The revive belongs to a match against the bot, so a red top or a two-player match does not
    // listen for it.
    if (isRedPlayer || MatchLink::PvsP())
        return;
    link().OnRevive([this] { RevivalPlayerRed(); });
}

void SpinWarCom::SetCom(int state) {
    // Until this is set range is 0, and Chase gives no impulse because every coordinate counts as
    // outside.
    range = spin_war::ChaseRange(state);
    link().OnCountdownEnd([this] { SetStart(); });
}

void SpinWarCom::SetStart() {
    power = 1.0f;
    isStart = true;
}

void SpinWarCom::FixedUpdate() {
    if (!isStart || isOutStage)
        return;
    CentripetalForce();
    ComControl();
}

void SpinWarCom::CentripetalForce() {
    if (engine::Rigidbody* body = rb.get())
        body->AddForce(spin_war::Centring(transform().position(), power),
                       engine::ForceMode::Impulse);
}

void SpinWarCom::ComControl() {
    engine::Rigidbody* body = rb.get();
    const engine::Object* target = Target.get();
    if (!body || !target)
        return;
    body->AddForce(
        spin_war::Chase(transform().position(), target->transform().position(), range, power),
        engine::ForceMode::Impulse);
}

void SpinWarCom::RevivalPlayerRed() {
    StartRoutine(EnumRevivalPlayerRed());
}

engine::Routine SpinWarCom::EnumRevivalPlayerRed() {
    // The count is shown again; nothing waits for its end.
    link().StartCountdown();
    power = spin_war::kRevivePower;
    co_await engine::WaitForSeconds{spin_war::kReviveWait};
    // The popup had cleared this flag; setting it lets FixedUpdate push again.
    isStart = true;
}

// ---- the match -----------------------------------------------------------------------

namespace Brimo {

void SpinWarController::Start() {
    engine::Time::setTimeScale(1.0f);
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? spin_war::kReducedMaxScore : spin_war::kMaxScore;
    SetPvPOrCom();
}

void SpinWarController::SetPvPOrCom() {
    if (MatchLink::PvsP())
        SetPvP();
    else
        SetCom();
}

void SpinWarController::SetPvP() {
    // Blue's top keeps one control: the stick is enabled here and the bot component destroyed,
    // while SetCom does the reverse.
    if (::SpinWarPlayer* p2 = SpinWarPlayer2.get())
        p2->setEnabled(true);
    if (::SpinWarCom* com = SpinWarCom.get())
        world().Destroy(com);
}

void SpinWarController::SetCom() {
    const int level = spin_war::LevelIndex(static_cast<int>(MatchLink::Level()));
    ::SpinWarCom* com = SpinWarCom.get();
    if (com)
        com->setEnabled(true);
    if (engine::Object* touch = Player2Touch.get())
        touch->SetActive(false);
    if (::SpinWarPlayer* p2 = SpinWarPlayer2.get())
        world().Destroy(p2);
    if (com)
        com->SetCom(level);
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void SpinWarController::UpdateScore(bool isRedPlayer, int score) {
    int& s = isRedPlayer ? redPlayerScore : bluePlayerScore;
    // The score stays within 0 and maxScore, so a point beyond 4 still reads 4. maxScore must not
    // be negative, because std::clamp needs ordered bounds.
    s = std::clamp(s + score, 0, maxScore);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, s, ScoreNotiType::NoScore,
                           true, 1);
    CheckWinLose();
}

void SpinWarController::CheckWinLose() {
    switch (spin_war::Decide(redPlayerScore, bluePlayerScore, maxScore)) {
    case spin_war::Outcome::None:
        return;
    case spin_war::Outcome::RedWins:
        match_.End(GamePlayer::P1);
        return;
    case spin_war::Outcome::BlueWins:
        if (MatchLink::PvsP()) {
            match_.End(GamePlayer::P2);
            return;
        }
        // The bot hears the offer first: it stops pushing while the popup is up.
        if (::SpinWarCom* com = SpinWarCom.get(); com && !match_.Ended())
            com->RevivalBotModeShowPopup();
        // The match is not ended here; if the revive is taken, RevivalPlayerRed carries it on.
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveWithMorePowerful);
        return;
    }
}

void SpinWarController::RevivalPlayerRed() {
    // Red keeps its points: 3 to 4 becomes 3 to 0, and the check below then finds no winner.
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, ScoreNotiType::NoScore, false, 1);
    CheckWinLose();
}

} // namespace Brimo

// ---- effects -----------------------------------------------------------------------

void SpinWarEffect::PlayEffect() {
    const engine::Object* a = SpinPos[0].get();
    const engine::Object* b = SpinPos[1].get();
    // With either top missing the burst plays where the effect last stood.
    if (a && b)
        transform().setPosition((a->transform().position() + b->transform().position()) * 0.5f);
    if (engine::ParticleSystem* ps = ParticleSystem.get())
        ps->Play();
    ++played;
    static const char* const kClangs[] = {"Clang_1", "Clang_2", "Clang_3"};
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play(kClangs[engine::Random::Range(0, 3)]);
}

void SpinRotate::Update() {
    // An angle of 23 makes 1380 degrees a second at 60 frames and 690 at 30.
    transform().Rotate(Eulers);
}
