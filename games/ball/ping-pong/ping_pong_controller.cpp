/*
 * Runs the match around the two scores. Start sets time and gravity, begins the countdown and then
 * picks the far side's holder. From then on points arrive through SetScore, which reports them and
 * lets CheckWinLose end the match or, against the computer, offer a revive that leads back through
 * RevivalPlayerRed.
 */
#include "games/ball/ping-pong/ping_pong_controller.h"

#include "games/ball/ping-pong/ping_pong_ball.h"
#include "games/ball/ping-pong/ping_pong_paddles.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void PingPongController::SetUpMatch() {
    engine::Time::setTimeScale(1.0f);
}

void PingPongController::Start() {
    SetUpMatch();
    engine::Physics3D::Of(world()).scene().setGravity(kGravity);
    match_.StartCountdown();
    SetPvPOrCom();
}

void PingPongController::SetPvPOrCom() {
    const bool twoPlayers = MatchLink::PvsP();
    if (BallPingPong* ball = Ball.get())
        ball->is2Player = twoPlayers;
    if (engine::Object* p2 = Player2.get())
        p2->SetActive(twoPlayers);
    if (engine::Object* com = Computer.get()) {
        com->SetActive(!twoPlayers);
        if (!twoPlayers) {
            const BotState level = MatchLink::Level();
            // Levels become the indices 0 to 2 that SetDifficulty takes; whatever is neither Hard
            // nor Normal plays as 0.
            const int l = level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0;
            if (auto* computer = com->GetComponent<PingPongComputer>())
                computer->SetDifficulty(l);
        }
    }
    if (!twoPlayers)
        match_.OnRevive([this] { RevivalPlayerRed(); });
}

void PingPongController::OnDestroy() {
    if (ownsTimeScale)
        engine::Time::setTimeScale(1.0f);
    // Gravity belongs to the world's physics scene, not to this component, so it has to be put
    // back for whatever runs there next.
    engine::Physics3D::Of(world()).scene().setGravity(engine::Physics3D::kDefaultGravity);
    match_.Disconnect();
}

// ---- update ------------------------------------------------------------------

// The ball flies on after the last point; nothing counts once the match is over.
void PingPongController::SetScore(bool isPlayer1, int points) {
    if (match_.Ended())
        return;
    // A reference, so the total reported below already includes the new points.
    int& score = isPlayer1 ? player1Score : player2OrComScore;
    score += points;
    MatchLink::ReportScore(isPlayer1 ? GamePlayer::P1 : GamePlayer::P2, score, NotiType::HasScore,
                           true, 1);
    CheckWinLose();
}

bool PingPongController::Wins(int mine, int theirs) const {
    // With a target of 11, 11 to 10 plays on and 12 to 10 wins.
    return mine >= maxScore && mine - theirs >= 2;
}

void PingPongController::CheckWinLose() {
    if (Wins(player1Score, player2OrComScore)) {
        match_.End(GamePlayer::P1);
        return;
    }
    if (!Wins(player2OrComScore, player1Score))
        return;
    if (MatchLink::PvsP())
        match_.End(GamePlayer::P2);
    else
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
}

void PingPongController::RevivalPlayerRed() {
    player2OrComScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::HasScore, false, 1);
    // Clearing the far score can itself complete the lead: at 11 to 13 the reset leaves 11 to 0,
    // and player 1 wins at once.
    CheckWinLose();
}

} // namespace Brimo
