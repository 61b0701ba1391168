/*
 * Carries a match of two sides from set-up through score changes to its result. Start prepares
 * scores and controls, then waits for the countdown before the controls begin. Later score changes
 * go through ModifyScore, which clamps, reports and then asks CheckWin for a result. isEnded is
 * the shared gate: once EndGame sets it, score changes and result checks do nothing until a revive
 * action clears it.
 */
#include "shell/framework/basic_game_manager.h"

#include "shell/framework/character_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <algorithm>

using Brimo::MatchLink;

// ---- set-up -----------------------------------------------------------------------

void BasicGameManager::Start() {
    if (isDestroyedBySingleton)
        return;
    StopAllRoutines();
    InitGame();
    // InitGame has already set the scores and chosen the controls by now; when no countdown
    // starts, StartGame is not hooked up here either.
    if (!match.StartCountdown())
        return;
    match.OnCountdownEnd([this] { StartGame(); });
}

void BasicGameManager::InitGame() {
    // Halving comes before the scores are set because Clamped reads both fields. Integer division
    // drops the remainder, so a target of 15 becomes 7.
    if (MatchLink::UseReduceWinPoint()) {
        scoreToWinOrLose /= 2;
        startScore /= 2;
    }
    SetP2Score(startScore);
    SetP1Score(startScore);

    const std::vector<BotControlBase*> bots = world().FindObjectsOfType<BotControlBase>();
    if (MatchLink::PvsP()) {
        for (BotControlBase* bot : bots)
            bot->InitBot(false, BotState::Easy);
        // With two humans no revive handler is added; BotWins ends such a match directly.
        return;
    }
    const BotState level = MatchLink::Level();
    for (BotControlBase* bot : bots)
        bot->InitBot(true, level);

    // A revive passes through match to RevivalPlayerRed, which invokes this event, so the action
    // picked here decides which side is reset.
    if (game == Game::KingYard)
        ActionRobotRevivalPlayerRed.Add(this, &BasicGameManager::KingYardRevivalPlayerRed);
    else
        ActionRobotRevivalPlayerRed.Add(this, &BasicGameManager::RobotRevivalPlayerRed);
    match.OnRevive([this] { RevivalPlayerRed(); });
}

// Only what this manager added goes: other games' and panels' handlers stay.
void BasicGameManager::OnDestroy() {
    match.Disconnect();
}

void BasicGameManager::StartGame() {
    for (ControllerBase* c : world().FindObjectsOfType<ControllerBase>())
        c->StartGame();
}

// ---- scores -----------------------------------------------------------------------

int BasicGameManager::Clamped(int value) const {
    // std::clamp needs its lower bound first, and a game that counts down starts above its target.
    // With start 10 and target 0, a value of -3 becomes 0.
    return std::clamp(value, std::min(startScore, scoreToWinOrLose),
                      std::max(startScore, scoreToWinOrLose));
}

void BasicGameManager::Report(GamePlayer player, int score, bool hasScore, bool isNoti) {
    MatchLink::ReportScore(player, score,
                           hasScore ? MatchLink::NotiType::HasScore : MatchLink::NotiType::NoScore,
                           isNoti);
}

void BasicGameManager::SetP1Score(int value) {
    p1Score = Clamped(value);
    Report(GamePlayer::P1, p1Score, false, false);
}

void BasicGameManager::SetP2Score(int value) {
    p2Score = Clamped(value);
    Report(GamePlayer::P2, p2Score, false, false);
}

void BasicGameManager::ModifyScore(GamePlayer player, int amount, bool isNoti) {
    if (isEnded)
        return;
    if (player == GamePlayer::P1) {
        // The setter already reports the new score as NoScore; the second report marks it as a
        // scoring change and carries the notice flag.
        SetP1Score(p1Score + amount);
        Report(GamePlayer::P1, p1Score, true, isNoti);
    } else {
        SetP2Score(p2Score + amount);
        Report(GamePlayer::P2, p2Score, true, isNoti);
    }
    CheckWin();
}

// ---- result -----------------------------------------------------------------------

void BasicGameManager::CheckWin() {
    if (isEnded)
        return;
    if (winCondition == WinCondition::SelfGainScore) {
        // P1 is tested first, so P1 wins if both sides are at the target.
        if (p1Score >= scoreToWinOrLose)
            EndGame(GamePlayer::P1);
        else if (p2Score >= scoreToWinOrLose)
            BotWins();
    } else {
        if (p2Score <= scoreToWinOrLose)
            EndGame(GamePlayer::P1);
        else if (p1Score <= scoreToWinOrLose)
            BotWins();
    }
}

// The match stays open behind the offer; the hits that keep coming while it is
// up must not raise it again.
void BasicGameManager::BotWins() {
    if (MatchLink::PvsP()) {
        EndGame(GamePlayer::P2);
        return;
    }
    if (match.OfferRevive(TitlePopupRevivalBotMode) == MatchLink::Offer::BotWon)
        EndGame(GamePlayer::P2);
}

void BasicGameManager::EndGame(GamePlayer winner) {
    if (isEnded)
        return;
    // Set before match.End, so a call that comes back here meanwhile returns at the guard.
    isEnded = true;
    match.End(winner);
    StopOwnSounds();
}

// The game's own tree only: the home music the manager has just restarted plays on.
void BasicGameManager::StopOwnSounds() {
    engine::Object* root = &object();
    while (root->parent())
        root = root->parent();
    for (engine::AudioSource* s : root->GetComponentsInChildren<engine::AudioSource>(true))
        s->Stop();
}

// ---- revive -----------------------------------------------------------------------

void BasicGameManager::RevivalPlayerRed() {
    ActionRobotRevivalPlayerRed.Invoke();
}

void BasicGameManager::RobotRevivalPlayerRed() {
    // The start score is itself one of the clamp bounds, so it is stored without clamping.
    p1Score = startScore;
    Report(GamePlayer::P1, p1Score, false, false);
    isEnded = false;
}

void BasicGameManager::KingYardRevivalPlayerRed() {
    // Resets P2 instead of P1: under SelfGainScore a bot win means P2 stands at the target, and
    // this takes it back.
    p2Score = startScore;
    Report(GamePlayer::P2, p2Score, false, false);
    isEnded = false;
}
