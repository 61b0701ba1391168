/*
 * Runs the match from the choice of opponent to its end. ShurikenGameManager sets up the mode,
 * starts the countdown and, after the delay, calls StartGame, which opens the star to touch and
 * places it. Canes report cuts to LoseLife, which passes through CheckScore to the end of the
 * match or the revive popup; a revive refills red's row and goes through the countdown to
 * StartGame again. ShurikenCameraAnim runs its opening zoom apart from all this.
 */
#include "games/arcade/shuriken/shuriken_system.h"

#include "games/arcade/shuriken/shuriken_bot.h"
#include "games/arcade/shuriken/shuriken_star.h"
#include "games/arcade/shuriken/shuriken_targets.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// ---- the match ---------------------------------------------------------------

void ShurikenSystem::Start() {
    P1Score = kLives;
    P2Score = kLives;
    MatchLink::ReportScore(GamePlayer::P1, P1Score, ScoreNotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, P2Score, ScoreNotiType::NoScore, false, 1);
}

void ShurikenSystem::OnDestroy() {
    match_.Disconnect();
}

void ShurikenSystem::SetUpPvP() {
    IsPvP = true;
    if (ShurikenBotPlay* b = bot.get())
        b->object().SetActive(false);
    if (ShurikenKnife* k = knife.get())
        k->isBotMatch = false;
}

void ShurikenSystem::SetUpPvsCom() {
    IsPvP = false;
    if (ShurikenKnife* k = knife.get())
        k->isBotMatch = true;
    // The difficulty is stored before the object is switched on, so whatever runs on activation
    // already finds this match's value.
    if (ShurikenBotPlay* b = bot.get()) {
        b->difficulty = difficulty;
        b->object().SetActive(true);
    }
    // The callback holds a bare this, so it must not be called once the system is gone.
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void ShurikenSystem::StartGame() {
    ShurikenKnife* k = knife.get();
    if (!k)
        return;
    k->CanTouch = true;
    // Against the bot the test stops at !IsPvP and no lot is drawn.
    const bool red = !IsPvP || engine::Random::Range(0, 2) == 0;
    k->SetDefault(red ? GamePlayer::P1 : GamePlayer::P2);
}

void ShurikenSystem::LoseLife(GamePlayer player) {
    int& lives = player == GamePlayer::P1 ? P1Score : P2Score;
    --lives;
    // Reported before CheckScore, so a last life shows as 0 before the match ends or the popup
    // comes.
    MatchLink::ReportScore(player, lives, ScoreNotiType::NoScore, false, 1);
    CheckScore();
}

void ShurikenSystem::CheckScore() {
    // Red is tested first, and its return keeps a single call from deciding both ways. Canes also
    // call this when a star passes without cutting, so it can run with the scores unchanged.
    if (P1Score <= 0) {
        if (IsPvP)
            match_.End(GamePlayer::P2);
        else if (match_.OfferRevive(StringPopupRevivalBotMode::ReviveInShuriken) ==
                 MatchLink::Offer::Shown)
            PopupShown();
        return;
    }
    if (P2Score <= 0)
        match_.End(GamePlayer::P1);
}

// The popup holds the star at red's place until the revive or the end.
void ShurikenSystem::PopupShown() {
    if (ShurikenKnife* k = knife.get()) {
        k->CanTouch = false;
        k->IsRedPlayer = true;
        // The cut that led here has just started a carry; this reset changes the star's move count
        // and so stops it. Otherwise the carry would take the star on to the wall behind the
        // popup.
        k->SetDefault(GamePlayer::P1);
    }
}

void ShurikenSystem::RevivalPlayerRed() {
    for (const auto& h : redCanes)
        if (ShurikenCanna* c = h.get())
            c->RevivalPlayerRed();
    // Only red is refilled; blue keeps the lives it had left.
    P1Score = kLives;
    MatchLink::ReportScore(GamePlayer::P1, P1Score, ScoreNotiType::NoScore, false, 1);
    StartRoutine(ReviveCountdown());
}

engine::Routine ShurikenSystem::ReviveCountdown() {
    match_.StartCountdown();
    // CanTouch stays false from the popup until StartGame, so nobody can take the star during the
    // count.
    co_await engine::WaitForSeconds{kStartDelay};
    StartGame();
}

// ---- start-up ----------------------------------------------------------------

void ShurikenGameManager::Start() {
    StartRoutine(Begin());
}

engine::Routine ShurikenGameManager::Begin() {
    SetPvPOrCom();
    if (ShurikenSystem* s = system.get())
        s->match().StartCountdown();
    co_await engine::WaitForSeconds{ShurikenSystem::kStartDelay};
    // Fetched again because the system may have gone during the wait.
    if (ShurikenSystem* s = system.get())
        s->StartGame();
}

void ShurikenGameManager::SetPvPOrCom() {
    // Without a connected match the game falls back to two players.
    if (!MatchLink::Connected() || MatchLink::PvsP())
        SetPvP();
    else
        SetCom();
}

void ShurikenGameManager::SetPvP() {
    IsPvP = true;
    if (ShurikenSystem* s = system.get())
        s->SetUpPvP();
}

void ShurikenGameManager::SetCom() {
    IsPvP = false;
    ShurikenSystem* s = system.get();
    if (!s)
        return;
    s->IsPvP = false;
    const ShurikenBotPlay* b = s->bot.get();
    const int level = static_cast<int>(MatchLink::Level());
    // The difficulty is a pause in seconds, so a smaller one means a faster bot: with the default
    // pauses level 1 gives 1.2. Without a bot, or with a level outside 0 to 2, it is 0.
    s->difficulty = b && level >= 0 && level <= 2 ? b->pauses[static_cast<size_t>(level)] : 0.0f;
    s->SetUpPvsCom();
}

// ---- opening zoom ------------------------------------------------------------

void ShurikenCameraAnim::Start() {
    StartRoutine(Zoom());
}

engine::Routine ShurikenCameraAnim::Zoom() {
    if (engine::Camera* c = MainCamera.get())
        c->orthographicSize = orthographicSizeStart;
    float passed = 0.0f;
    // The size falls by one unit a second, so 12 to 10 takes 2 s, less than the 3 s start delay.
    while (passed < orthographicSizeStart - orthographicSizeEnd) {
        co_await engine::WaitForEndOfFrame{};
        const float dt = engine::Time::deltaTime();
        passed += dt;
        // The max keeps the last frame from zooming past the end size.
        if (engine::Camera* c = MainCamera.get())
            c->orthographicSize = std::max(orthographicSizeEnd, c->orthographicSize - dt);
    }
}
