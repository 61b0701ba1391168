/*
 * Runs a match as a loop of serves and goals, gated by the shared match state. A serve lays out
 * puck and paddles and sets the state to PLAY, the first one only once the countdown ends; a goal
 * pauses, scores and then either ends the match or schedules the next serve. While the state is
 * playing, each frame watches for a stuck puck and passes touches to the paddle that owns the
 * finger.
 */
#include "games/ball/air-hockey/air_hockey_controller.h"

#include "games/ball/air-hockey/ai_hockey_paddle.h"
#include "games/ball/air-hockey/hockey_paddle.h"
#include "games/ball/air-hockey/puck.h"

#include "shell/audio_in_game.h"
#include "shell/sound_manager.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <glm/geometric.hpp>
#include <string>

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// ---- match start -------------------------------------------------------------

void AirHockeyController::Start() {
    initGame();
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
    // The upper bound is excluded, so the draw is 0 or 1 and either side may serve first.
    turnOfPlayer = engine::Random::Range(0, 2) == 0 ? GamePlayer::P1 : GamePlayer::P2;
    OnStartGame();
}

void AirHockeyController::initGame() {
    _scoreP1 = 0;
    _scoreP2 = 0;
    // Without a connection the match is set up as for two players: the touch paddle stays enabled
    // and no revive handler is added.
    if (MatchLink::PvsP() || !MatchLink::Connected())
        return;
    // Both drivers sit on the same paddle, so the touch one is switched off before the bot takes
    // over. TopPaddleByTouch later reads this flag to tell the two modes apart.
    if (HockeyPaddle* touchPaddle = player2.get())
        touchPaddle->setEnabled(false);
    if (AIHockeyPaddle* bot = aIHockeyPaddle.get()) {
        bot->setEnabled(true);
        bot->Init(puck ? &puck->object() : nullptr, MatchLink::Level());
    } else {
        engine::Log::Error("AirHockeyController: no bot paddle; the top paddle stands still");
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

// Removed whenever they were added: the shell may have changed PvsP by now, and a
// game left during the count must not be called when the count ends.
void AirHockeyController::OnDestroy() {
    match_.Disconnect();
}

// ---- serves ------------------------------------------------------------------

void AirHockeyController::OnStartGame() {
    if (Puck* p = puck.get())
        p->SetPosition(turnOfPlayer);
    // Comes after the puck is placed, so that the watch is anchored at the serve position and not
    // where the last round ended.
    ResetStuckWatch();
    if (HockeyPaddle* bottom = player1.get())
        bottom->SetPosition();
    if (TopPaddleByTouch())
        player2->SetPosition();
    else if (AIHockeyPaddle* bot = aIHockeyPaddle.get())
        bot->SetPosition();

    // The first serve leaves the state alone until the countdown's callback sets PLAY; later
    // serves start play at once with a sound.
    if (isFirstRound) {
        match_.OnCountdownEnd([this] { OnEndCountDown(); });
        match_.StartCountdown();
        isFirstRound = false;
        return;
    }
    MatchLink::SetState(GameState::PLAY);
    Brimo::SoundManager::Instance()->Play(SFX::EndCountdown);
}

void AirHockeyController::OnEndCountDown() {
    MatchLink::SetState(GameState::PLAY);
}

void AirHockeyController::ServeLater() {
    Invoke("OnStartGame", kServeDelay, [this] { OnStartGame(); });
}

// ---- input -------------------------------------------------------------------

void AirHockeyController::Update() {
    if (!MatchLink::Playing())
        return;
    // Runs before the time scale check, so slowed time holds back only the touches.
    WatchForStuckPuck();
    if (engine::Time::timeScale() < HockeyPaddle::kMinTimeScale)
        return;
    HandleTouches();
}

// The bot can pin the puck in a corner of its half for ever, and nothing else
// would move it again: such a puck is laid back in play.
void AirHockeyController::WatchForStuckPuck() {
    Puck* p = puck.get();
    if (!p)
        return;
    const glm::vec2 at{p->transform().position()};
    // The anchor moves only when the puck gets further than 0.5 from it. From (4, 7) to (4.3, 7.3)
    // is about 0.42, so the time keeps adding up; a puck that jitters on the spot therefore still
    // counts as stuck.
    if (glm::distance(at, stuckAnchor_) > kStuckRadius) {
        ResetStuckWatch();
        return;
    }
    stuckTime_ += engine::Time::deltaTime();
    if (stuckTime_ < kStuckSeconds)
        return;
    engine::Log::Info("AirHockeyController: the puck has not moved for " +
                      std::to_string(static_cast<int>(kStuckSeconds)) + " s; served again");
    // Uses the half the puck lies in and leaves turnOfPlayer and the scores as they are, since no
    // goal was made.
    p->SetPosition(at.y < 0.0f ? GamePlayer::P1 : GamePlayer::P2);
    ResetStuckWatch();
}

void AirHockeyController::ResetStuckWatch() {
    stuckTime_ = 0.0f;
    if (Puck* p = puck.get())
        stuckAnchor_ = glm::vec2(p->transform().position());
}

void AirHockeyController::HandleTouches() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
        case engine::TouchPhase::Began: {
            if (engine::ui::UiSystem::IsPointerOverUI(touch.position))
                break;
            const glm::vec2 point = ScreenToWorld(touch.position);
            // The half matters only when the finger lands. After that the paddle is found by
            // finger id, so a finger may cross the middle line and keep its paddle, which its box
            // holds back.
            if (point.y < 0.0f) {
                if (HockeyPaddle* bottom = player1.get())
                    bottom->StartMove(touch.fingerId);
            } else if (TopPaddleByTouch()) {
                player2->StartMove(touch.fingerId);
            }
            break;
        }
        case engine::TouchPhase::Moved:
            if (HockeyPaddle* paddle = PaddleWithFinger(touch.fingerId))
                paddle->Move(ScreenToWorld(touch.position));
            break;
        // A cancelled finger (the system took the touch) lets go like a lifted one;
        // otherwise the paddle would keep it until the next serve.
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (HockeyPaddle* paddle = PaddleWithFinger(touch.fingerId))
                paddle->EndMove();
            break;
        case engine::TouchPhase::Stationary:
            break;
        }
    }
}

// A free paddle has touchID -1, so a finger that began over the UI, or that found its paddle
// taken, matches neither paddle and its moves are ignored.
HockeyPaddle* AirHockeyController::PaddleWithFinger(int fingerId) const {
    if (HockeyPaddle* bottom = player1.get(); bottom && bottom->touchID == fingerId)
        return bottom;
    if (HockeyPaddle* top = player2.get(); isPvP && top && top->touchID == fingerId)
        return top;
    return nullptr;
}

bool AirHockeyController::TopPaddleByTouch() const {
    HockeyPaddle* top = player2.get();
    return top && top->enabled();
}

glm::vec2 AirHockeyController::ScreenToWorld(glm::vec2 screen) const {
    if (engine::Camera* cam = _camera.get())
        return glm::vec2(cam->ScreenToWorldPoint({screen, 0.0f}));
    engine::Log::Warning("AirHockeyController: no camera; touches read as screen pixels");
    return screen;
}

void AirHockeyController::ReleaseFingers() {
    if (HockeyPaddle* bottom = player1.get())
        bottom->EndMove();
    if (TopPaddleByTouch())
        player2->EndMove();
}

// ---- rounds and the end ------------------------------------------------------

void AirHockeyController::OnEndRound(GamePlayer player) {
    // The state becomes PAUSE below, so a second trigger before the next serve is ignored and one
    // goal cannot count twice.
    if (!MatchLink::Playing())
        return;
    MatchLink::SetState(GameState::PAUSE);
    if (!goalSound.empty())
        if (auto* audio = Brimo::AudioInGame::Instance())
            audio->Play(goalSound);
    AddScore(player);
    // Equality is enough, because a round adds at most one point and play stops as soon as a side
    // reaches the target.
    if (_scoreP1 == maxScore || _scoreP2 == maxScore)
        EndGame();
    else
        ServeLater();
    // Touches are not handled during the pause, so a finger lifted then would go unnoticed.
    // Dropping it here keeps the paddle from holding on to a finger that has gone.
    ReleaseFingers();
}

void AirHockeyController::AddScore(GamePlayer player) {
    int* score = player == GamePlayer::P1   ? &_scoreP1
                 : player == GamePlayer::P2 ? &_scoreP2
                                            : nullptr;
    // A side other than P1 or P2 changes neither score nor server; the round is still served
    // again.
    if (!score)
        return;
    ++*score;
    MatchLink::ReportScore(player, *score, ScoreNotiType::HasScore, true);
    // The side that scored serves next, so the puck is laid in its half.
    turnOfPlayer = player;
}

// Rounds end by goals here, so the timed end has nothing to do.
void AirHockeyController::EndTimeRound() {}

void AirHockeyController::EndGame() {
    if (_scoreP1 == _scoreP2) {
        match_.End(GamePlayer::Peace);
        return;
    }
    if (_scoreP1 > _scoreP2) {
        match_.End(GamePlayer::P1);
        return;
    }
    if (MatchLink::PvsP()) {
        match_.End(GamePlayer::P2);
        return;
    }
    // Reached only when the bot has won: the player is offered a revive instead of an immediate
    // end.
    match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
}

// Player 1 keeps its goals, so 5 to 7 becomes 5 to 0. The state returns to PLAY at once, while the
// puck is laid out only after the serve delay.
void AirHockeyController::RevivalPlayerRed() {
    MatchLink::SetState(GameState::PLAY);
    _scoreP2 = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, ScoreNotiType::HasScore, false);
    turnOfPlayer = GamePlayer::P1;
    ServeLater();
    ReleaseFingers();
}
