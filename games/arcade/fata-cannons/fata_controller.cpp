/*
 * Keeps both sides' health and decides the match. Start sets the health and wakes either the
 * second player's cannon or the bot. From then on creep blows come in through UpdateScore, which
 * reports the new health and checks for a loser.
 */
#include "games/arcade/fata-cannons/fata_controller.h"

#include "games/arcade/fata-cannons/fata_cannone.h"

#include "engine/core/object.h"
#include "services/revive/string_popup_revival_bot_mode.h"

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// idBot divides the creep's distance to give the shortest hold; distanceForceBot is both the wait
// before the press and the spread of the hold. For a creep at y 0 the distance is 6: Easy waits 2
// s and holds 0.3 to 2.3 s, Hard holds 0.5 s with no spread.
FataController::BotLevel FataController::LevelFor(BotState level) {
    switch (level) {
    case BotState::Easy:
        return {20.0f, 2.0f};
    case BotState::Hard:
        return {12.0f, 0.0f};
    default:
        return {10.0f, 1.5f};
    }
}

// ---- set-up ------------------------------------------------------------------

void FataController::Start() {
    match_.StartCountdown();
    startHealth = MatchLink::UseReduceWinPoint() ? kReducedHealth : kHealth;
    redScore = blueScore = startHealth;
    const bool pvsP = MatchLink::PvsP();
    if (FataCannone* p2 = FataPlayer2.get())
        p2->setEnabled(pvsP);
    if (FataBot* bot = fataBot.get()) {
        bot->setEnabled(!pvsP);
        if (!pvsP) {
            const BotLevel l = LevelFor(MatchLink::Level());
            bot->idBot = l.idBot;
            bot->distanceForceBot = l.distanceForceBot;
        }
    }
    if (!pvsP) {
        // The touch area goes too: its presses would still fire the shared bullet through the
        // disabled cannon.
        if (engine::Object* blue = PlayerBlue.get())
            blue->SetActive(false);
        match_.OnRevive([this] { RevivalPlayerRed(); });
    }
    MatchLink::ReportScore(GamePlayer::P1, redScore, ScoreNotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, blueScore, ScoreNotiType::NoScore, false, 1);
}

void FataController::OnDestroy() {
    match_.Disconnect();
}

// ---- update ------------------------------------------------------------------

void FataController::UpdateScore(bool isRedPlayer, int score) {
    int& health = isRedPlayer ? redScore : blueScore;
    health -= score;
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, health,
                           ScoreNotiType::NoScore, false, 1);
    CheckWinLose();
}

void FataController::CheckWinLose() {
    // Red is looked at first, so red loses when both are at 0.
    if (redScore <= 0) {
        if (MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else if (!match_.OfferUp())
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveWithFullHealth);
    } else if (blueScore <= 0) {
        match_.End(GamePlayer::P1);
    }
}

// Red is back at the health this match started with, not above it.
void FataController::RevivalPlayerRed() {
    redScore = startHealth;
    // Takes nothing off, but reports the health and ends the match if blue fell to 0 during the
    // offer.
    UpdateScore(true, 0);
}
