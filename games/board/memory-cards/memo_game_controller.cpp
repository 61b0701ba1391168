/*
 * Joins the card table to the shared match: it picks the level and starts the deal, then turns the
 * table's two callbacks into score reports and one final result.
 */
#include "games/board/memory-cards/memo_game_controller.h"

#include "games/board/memory-cards/memo_card_controller.h"
#include "games/board/memory-cards/memory_cards_config.h"

void MemoGameController::SetUpData() {
    level = Brimo::MatchLink::PvsP()
                ? 1
                : MemoryCardsConfig::LevelFor(static_cast<int>(Brimo::MatchLink::Level()));
    MemoCardController* cards = cardController.get();
    if (!cards)
        return;
    // Both callbacks are in place before the deal starts; they capture this, so the adapter must
    // outlive their use.
    cards->OnHideSameCard = [this](bool isRed) { OnHideSameCard(isRed); };
    cards->OnGameCompleted = [this] { OnGameCompleted(); };
    cards->SetUpData(level);
}

void MemoGameController::SetPvPEnviroment() {
    if (MemoCardController* cards = cardController.get())
        cards->isBot = false;
}

void MemoGameController::SetComEnviroment() {
    if (MemoCardController* cards = cardController.get())
        cards->isBot = true;
}

void MemoGameController::OnHideSameCard(bool isRed) {
    // A reference, so the report carries the raised total: red's third pair sends P1 with 3.
    int& count = isRed ? redPlayerScore : bluePlayerScore;
    ++count;
    Brimo::MatchLink::ReportScore(isRed ? GamePlayer::P1 : GamePlayer::P2, count,
                                  Brimo::MatchLink::NotiType::NoScore, false);
}

void MemoGameController::OnGameCompleted() {
    if (isWin)
        return;
    // Set for a draw too; it keeps a second call from ending the match again.
    isWin = true;
    match.End(redPlayerScore > bluePlayerScore   ? GamePlayer::P1
              : bluePlayerScore > redPlayerScore ? GamePlayer::P2
                                                 : GamePlayer::Peace);
}
