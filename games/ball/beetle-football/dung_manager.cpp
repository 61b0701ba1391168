/*
 * Sets up the match as two-player or against the bot, counts goals and decides the result. Goals
 * arrive from DungBall through UpdateScore, which reports the new score and then lets CheckWin end
 * the match or offer a revive. An accepted revive comes back through the callback registered in
 * Start.
 */
#include "games/ball/beetle-football/dung_manager.h"

#include "games/ball/beetle-football/dung_ball.h"
#include "games/ball/beetle-football/dung_player.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/core/object.h"

using Brimo::MatchLink;
using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void DungManager::Start() {
    match_.StartCountdown();
    const bool twoPlayers = MatchLink::PvsP();
    if (DungPlayer* top = dungPlayer.get())
        top->setEnabled(twoPlayers);
    if (engine::Object* stick = blueStick.get())
        stick->SetActive(twoPlayers);
    // The top beetle carries both a stick driver and a bot, so exactly one of the two is enabled.
    if (DungCom* bot = dungCom.get()) {
        bot->setEnabled(!twoPlayers);
        if (!twoPlayers) {
            const BotState level = MatchLink::Level();
            bot->SetDifficulty(level == BotState::Easy ? 0 : level == BotState::Hard ? 2 : 1);
            match_.OnRevive([this] { RevivalPlayerRed(); });
        }
    }
}

void DungManager::OnDestroy() {
    match_.Disconnect();
}

// ---- goals -------------------------------------------------------------------

void DungManager::UpdateScore(bool isTopPlayer, int score) {
    if (match_.Ended())
        return;
    if (isTopPlayer) {
        blueCarScore += score;
        MatchLink::ReportScore(GamePlayer::P1, blueCarScore, NotiType::NoScore, false, 1);
    } else {
        redCarScore += score;
        MatchLink::ReportScore(GamePlayer::P2, redCarScore, NotiType::NoScore, false, 1);
    }
    CheckWin();
}

void DungManager::CheckWin() {
    // Player 1 is tested first, so a goal there ends the match whatever player 2 has.
    if (blueCarScore >= 1) {
        match_.End(GamePlayer::P1);
    } else if (redCarScore >= 1) {
        if (MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveInDungBattle);
    }
}

void DungManager::RevivalPlayerRed() {
    // The count is cleared before UpdateScore runs, because CheckWin would otherwise see the old
    // goal and offer another revive. Adding 0 just reports the cleared score.
    redCarScore = 0;
    UpdateScore(false, 0);
    if (DungBall* b = ball.get())
        b->RevivalPlayerRed();
    for (auto& p : players)
        if (DungPlayer* beetle = p.get(); beetle && beetle->started())
            beetle->RevivalPlayerRed();
    if (DungCom* bot = dungCom.get())
        bot->SlowDown();
}
