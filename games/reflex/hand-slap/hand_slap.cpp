/*
 * Carries a press from the finger to the score. PointDown, or the bot's loop, starts a timed
 * routine on a hand; halfway through a slap the referee is asked for a verdict and either has the
 * controller add a point or swaps the roles. The controller's Open and the referee's IsChange hold
 * off new presses. Update only glides the hands and the referee towards their targets: the verdict
 * rests on the routines' flags and times, not on where a hand is drawn.
 */
#include "games/reflex/hand-slap/hand_slap.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_renderer.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <glm/geometric.hpp>

// ---- the match -----------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

void HandSlapController::Awake() {
    instance_ = handleAs<HandSlapController>();
}

void HandSlapController::Start() {
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? 3 : 5;
    match_.OnCountdownEnd([this] {
        MatchLink::SetState(GameState::PLAY);
        countOver_ = true;
        CheckWinLose(); // a side may have reached the target during the count
        // SetStart does nothing on a hand that is not a bot, so SetPvPOrCom has to have called
        // SetCom before the count ends.
        if (!MatchLink::PvsP())
            if (HandSlapPlayer* bot = HandSlapPlayer2.get())
                bot->SetStart();
    });
    SetPvPOrCom();
}

void HandSlapController::SetPvPOrCom() {
    const bool twoPlayers = MatchLink::PvsP();
    if (engine::Object* input = Player2Input.get())
        input->SetActive(twoPlayers);
    if (twoPlayers)
        return;
    if (HandSlapPlayer* bot = HandSlapPlayer2.get()) {
        const BotState level = MatchLink::Level();
        bot->SetCom(level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0);
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void HandSlapController::OnDestroy() {
    // The countdown and revive callbacks hold a bare `this`, so the link has to be cut before the
    // object goes.
    match_.Disconnect();
}

bool HandSlapController::Open() const {
    return !match_.Ended() && !match_.OfferUp() && MatchLink::State() != GameState::END;
}

void HandSlapController::UpdateScore(bool isRedHand, int score) {
    if (match_.Ended())
        return;
    int& count = isRedHand ? redHandScore : blueHandScore;
    // Slaps landed during the count cannot run past the target: with a target of 3, a fourth one
    // leaves 3.
    count = std::clamp(count + score, 0, maxScore);
    MatchLink::ReportScore(isRedHand ? GamePlayer::P1 : GamePlayer::P2, count, NotiType::NoScore,
                           false, 1);
    CheckWinLose();
}

void HandSlapController::CheckWinLose() {
    if (!countOver_ || !Open())
        return;
    // Red is tested first, so if both sides reached the target during the count, red takes the
    // match.
    if (redHandScore >= maxScore) {
        if (match_.End(GamePlayer::P1))
            StopEverything();
    } else if (blueHandScore >= maxScore) {
        // Against the bot a lost match becomes a revive offer and nothing is stopped here: the
        // bot's loop runs on and skips its presses while Open is false.
        if (!MatchLink::PvsP())
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
        else if (match_.End(GamePlayer::P2))
            StopEverything();
    }
}

// After the result no routine of the game goes on.
void HandSlapController::StopEverything() {
    StopAllRoutines();
    // The controller sits beside the referee's object, not above it, so the search starts at their
    // common parent; `true` takes in inactive objects as well.
    if (engine::Object* root = object().parent() ? object().parent() : &object()) {
        for (HandSlapPlayer* hand : root->GetComponentsInChildren<HandSlapPlayer>(true))
            hand->StopPlay();
        for (HandSlapSystem* referee : root->GetComponentsInChildren<HandSlapSystem>(true))
            referee->StopPlay();
    }
}

// A watched revive: blue starts from nothing and red attacks.
void HandSlapController::RevivalPlayerRed() {
    // Cleared before UpdateScore, which ends in CheckWinLose: a blue score still at the target
    // could bring up another offer. Adding 0 just sends the new score out.
    blueHandScore = 0;
    UpdateScore(false, 0);
    if (engine::Object* root = object().parent() ? object().parent() : &object())
        if (HandSlapSystem* referee = root->GetComponentInChildren<HandSlapSystem>())
            referee->RevivalPlayerRed();
}

} // namespace Brimo

// ---- the hands -------------------------------------------------------------------

namespace {

// Slaps are taken while the match is open and no swap is shown.
bool Taking(const HandSlapSystem* referee) {
    const Brimo::HandSlapController* game = Brimo::HandSlapController::Instance();
    return (!game || game->Open()) && !(referee && referee->IsChange);
}

} // namespace

void HandSlapPlayer::Start() {
    engine::Time::setTimeScale(1.0f);
    // The resting place and size are whatever the transform holds now, so both must be set before
    // Start. The targets begin there too, or Update would draw the hand towards the fields'
    // defaults.
    const glm::vec3 p = transform().localPosition();
    defaultPos = {p.x, p.y};
    tempPos_ = defaultPos;
    defaultScale = transform().localScale();
    tempScale_ = defaultScale;
}

void HandSlapPlayer::Update() {
    const float dt = engine::Time::deltaTime();
    const glm::vec3 p = transform().localPosition();
    const glm::vec2 at{p.x, p.y};
    const glm::vec2 to = tempPos_ - at;
    const float step = speed_ * dt;
    const float left = glm::length(to);
    if (left > 0.0f)
        transform().setLocalPosition(
            glm::vec3(left <= std::max(step, 1e-4f) ? tempPos_ : at + to / left * step, 0.0f));
    const glm::vec3 s = transform().localScale();
    const glm::vec3 ds = tempScale_ - s;
    const float sLeft = glm::length(ds);
    // The rate is spent on the length over all three axes. In the 0.25 s before the turn that is
    // 0.1, or about 0.058 an axis, so a hand of 0.55 gets to about 0.61 on its way to 0.7.
    const float sStep = kScaleRate * dt;
    if (sLeft > 0.0f)
        transform().setLocalScale(sLeft <= std::max(sStep, 1e-4f) ? tempScale_
                                                                  : s + ds / sLeft * sStep);
}

void HandSlapPlayer::MoveTo(glm::vec2 target, float speed) {
    tempPos_ = target;
    speed_ = speed;
}

void HandSlapPlayer::ScaleTo(glm::vec3 target) {
    tempScale_ = target;
}

void HandSlapPlayer::PointDown() {
    if (isTouch || isCom || !Taking(System.get()))
        return;
    isTouch = true;
    StartRoutine(isSlapTurn ? Slap() : Dodge());
}

// The code keeps the press's time; the moves only show it.
engine::Routine HandSlapPlayer::Slap() {
    // The target mirrors the resting place across the centre line. From 2.6 to -2.6 is 5.2 units,
    // 0.13 s at speed 40, so the hand is across before the test at 0.25 s.
    MoveTo({defaultPos.x, -defaultPos.y}, kSlapSpeed);
    ScaleTo(glm::vec3(kSlapScale));
    co_await engine::WaitForSeconds{kMoveAt};
    IsMove = true;
    co_await engine::WaitForSeconds{kTurnAt - kMoveAt};
    if (HandSlapSystem* referee = System.get())
        referee->CheckSlap();
    MoveTo(defaultPos, kSlapSpeed);
    ScaleTo(defaultScale);
    co_await engine::WaitForSeconds{kMoveEnd - kTurnAt};
    IsMove = false;
    co_await engine::WaitForSeconds{kPressEnd - kMoveEnd};
    isTouch = false;
}

engine::Routine HandSlapPlayer::Dodge() {
    MoveTo(DodgePos, kDodgeSpeed);
    co_await engine::WaitForSeconds{kMoveAt};
    IsMove = true;
    co_await engine::WaitForSeconds{kTurnAt - kMoveAt};
    MoveTo(defaultPos, kDodgeSpeed);
    co_await engine::WaitForSeconds{kMoveEnd - kTurnAt};
    IsMove = false;
    co_await engine::WaitForSeconds{kPressEnd - kMoveEnd};
    isTouch = false;
}

void HandSlapPlayer::SetTurn(bool value) {
    isSlapTurn = value;
    if (engine::Object* info = AtackInfo.get())
        info->SetActive(value);
    // The attacker is drawn over the defender.
    if (value == drawnOnTop_)
        return;
    // The order is shifted, not set, so the flag has to remember it: a palm goes from 1 to 11 and
    // back, and a repeated SetTurn(true) would otherwise make it 21. Inactive children shift too,
    // so parts hidden just above stay in step.
    drawnOnTop_ = value;
    for (engine::Renderer2D* r : object().GetComponentsInChildren<engine::Renderer2D>(true))
        r->sortingOrder += value ? kOnTop : -kOnTop;
}

void HandSlapPlayer::SetEffect() {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(kSlapSound);
    if (engine::ParticleSystem* fx = slapParticles.get())
        fx->Play();
}

void HandSlapPlayer::SetCom(int state) {
    isCom = true;
    // Gives 7, 6 or 5 for Easy, Normal and Hard. This sets both the bot's longest wait, 1, 0.86 or
    // 0.71 s, and its chance to break the rule, about 2 in 7, 1 in 6 or practically none.
    randomTime = 7.0f - static_cast<float>(state == 1 || state == 2 ? state : 0);
}

void HandSlapPlayer::SetStart() {
    if (started_ || !isCom)
        return;
    started_ = true;
    StartRoutine(ComTap());
}

engine::Routine HandSlapPlayer::ComTap() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(0.5f, randomTime / 7.0f)};
        if (Taking(System.get()))
            ComPointDown();
    }
}

// The bot keeps to the rule, slapping an idle hand and dodging a running press,
// and breaks it on a draw of 5 or more from [0, randomTime].
void HandSlapPlayer::ComPointDown() {
    if (isTouch)
        return;
    const HandSlapPlayer* other = OtherPlayer.get();
    const bool otherPressing = other && other->isTouch;
    const bool byRule = isSlapTurn ? !otherPressing : otherPressing;
    if (!byRule && engine::Random::Range(0.0f, randomTime) < 5.0f)
        return;
    isTouch = true;
    StartRoutine(isSlapTurn ? Slap() : Dodge());
}

void HandSlapPlayer::StopPlay() {
    StopAllRoutines();
    started_ = false;
    isCom = false; // no more bot presses
}

// ---- the referee -------------------------------------------------------------------

void HandSlapSystem::Start() {
    SetTurn(IsPlayer1Turn);
}

void HandSlapSystem::Update() {
    const glm::vec3 p = transform().position();
    const glm::vec2 at{p.x, p.y};
    const glm::vec2 to = tempPos_ - at;
    const float left = glm::length(to);
    // Both hands are children of this object and lean with it. A swap takes it from 0.7 to -0.7,
    // which is 0.14 s at speed 10.
    const float step = kLeanSpeed * engine::Time::deltaTime();
    if (left > 0.0f)
        transform().setPosition(
            glm::vec3(left <= std::max(step, 1e-4f) ? tempPos_ : at + to / left * step, p.z));
}

void HandSlapSystem::CheckSlap() {
    const Brimo::HandSlapController* game = Brimo::HandSlapController::Instance();
    if (game && !game->Open())
        return;
    HandSlapPlayer* defender = (IsPlayer1Turn ? Player2 : Player1).get();
    if (!defender)
        return;
    // The defender's IsMove holds from 0.05 to 0.45 s after his press, and this test comes 0.25 s
    // after the attacker's. So a dodge counts when pressed from 0.2 s before the slap's press to
    // 0.2 s after it; at 0.3 s the slap lands.
    if (defender->IsMove) {
        ChangeTurn();
        return;
    }
    if (auto* g = Brimo::HandSlapController::Instance())
        g->UpdateScore(IsPlayer1Turn, 1);
    defender->SetEffect();
}

void HandSlapSystem::ChangeTurn() {
    SetTurn(!IsPlayer1Turn);
    // The swap refuses presses for 1 s, longer than a whole press of 0.5 s, so a press still
    // running is over before the next one is taken.
    StartRoutine(Swap());
}

engine::Routine HandSlapSystem::Swap() {
    IsChange = true;
    if (engine::Object* panel = PausePanel.get())
        panel->SetActive(true);
    co_await engine::WaitForSeconds{kSwapSeconds};
    if (engine::Object* panel = PausePanel.get())
        panel->SetActive(false);
    IsChange = false;
}

void HandSlapSystem::SetTurn(bool value) {
    IsPlayer1Turn = value;
    value ? Player1Turn() : Player2Turn();
}

void HandSlapSystem::Player1Turn() {
    tempPos_ = {0.0f, kLean};
    if (HandSlapPlayer* red = Player1.get())
        red->SetTurn(true);
    if (HandSlapPlayer* blue = Player2.get())
        blue->SetTurn(false);
}

void HandSlapSystem::Player2Turn() {
    tempPos_ = {0.0f, -kLean};
    if (HandSlapPlayer* red = Player1.get())
        red->SetTurn(false);
    if (HandSlapPlayer* blue = Player2.get())
        blue->SetTurn(true);
}

void HandSlapSystem::RevivalPlayerRed() {
    IsPlayer1Turn = true;
    Player1Turn();
}

void HandSlapSystem::StopPlay() {
    // Swap may be cut off halfway here, so its closing steps are done below; otherwise the panel
    // would stay up.
    StopAllRoutines();
    IsChange = false;
    if (engine::Object* panel = PausePanel.get())
        panel->SetActive(false);
}
