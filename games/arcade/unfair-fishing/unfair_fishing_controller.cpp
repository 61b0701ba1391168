/*
 * Runs the fishing match from countdown to result. Start zeroes the scores, picks the winning
 * score and sets both anglers up for two players or for a bot; the countdown's end then switches
 * the match state to PLAY. Points come in through UpdateScore, which clamps, reports and at once
 * looks for a winner. Against the bot a blue win becomes a revive offer, and its callback leads to
 * RevivalPlayerRed.
 */
#include "games/arcade/unfair-fishing/unfair_fishing_controller.h"

#include "games/arcade/unfair-fishing/unfair_fishing_angler.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace {

engine::Handle<UnfairFishingGameController>& Current() {
    static engine::Handle<UnfairFishingGameController> current;
    return current;
}

using Brimo::MatchLink;

} // namespace

UnfairFishingGameController* UnfairFishingGameController::Instance() {
    return Current().get();
}

void UnfairFishingGameController::Awake() {
    Current() = handleAs<UnfairFishingGameController>();
}

void UnfairFishingGameController::Start() {
    engine::Time::setTimeScale(1.0f);
    const bool counting = match_.StartCountdown();
    redPlayerScore = bluePlayerScore = 0;
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
    if (!RedPlayer || !BluePlayer) {
        engine::Log::Error("UnfairFishingGameController: an angler is missing from the scene");
        return;
    }
    SetPvPOrCom();
    if (counting)
        match_.OnCountdownEnd([this] { StartGame(); });
}

void UnfairFishingGameController::OnDestroy() {
    match_.Disconnect();
    // Only the registered controller clears the handle; if another has already taken over in
    // Awake, this one's end must not unregister it.
    if (Current().get() == this)
        Current().reset();
}

void UnfairFishingGameController::SetPvPOrCom() {
    // Without a connected match the game counts as two players, and the link's mode is not asked.
    isPvsP = !MatchLink::Connected() || MatchLink::PvsP();
    if (isPvsP)
        SetPvP();
    else
        SetCom();
}

void UnfairFishingGameController::SetPvP() {
    RedPlayer->SetUp(true);
    BluePlayer->SetUp(true);
}

void UnfairFishingGameController::SetCom() {
    float difficulty = 0.0f;
    switch (MatchLink::Level()) {
    case BotState::Easy:
        difficulty = 1.0f;
        break;
    case BotState::Normal:
        difficulty = 2.0f;
        break;
    case BotState::Hard:
        difficulty = 3.0f;
        break;
    }
    RedPlayer->SetUp(false);
    BluePlayer->SetUp(false);
    BluePlayer->ShowBot(false, difficulty);
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void UnfairFishingGameController::StartGame() {
    MatchLink::SetState(GameState::PLAY);
}

void UnfairFishingGameController::UpdateScore(GamePlayer player, int score) {
    const bool red = player == GamePlayer::P1;
    int& s = red ? redPlayerScore : bluePlayerScore;
    // With a limit of 25, 24 + 1 gives 25 and wins; a negative score stops at 0.
    s = std::clamp(s + score, 0, maxScore);
    MatchLink::ReportScore(red ? GamePlayer::P1 : GamePlayer::P2, s,
                           NotiForInterAds::ScoreNotiType::NoScore, false);
    CheckWinLose();
}

void UnfairFishingGameController::CheckWinLose() {
    if (redPlayerScore >= maxScore) {
        match_.End(GamePlayer::P1);
    } else if (bluePlayerScore >= maxScore) {
        if (!isPvsP)
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
        else
            match_.End(GamePlayer::P2);
    }
}

void UnfairFishingGameController::RevivalPlayerRed() {
    // Red keeps its points: 20 to 25 becomes 20 to 0.
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiForInterAds::ScoreNotiType::HasScore, false);
    CheckWinLose();
}
