/*
 * Runs the duel as a chain of routines: BeginTurn resets both sides and starts CountDown, which
 * locks the rows and starts EndTurn, which judges the picks and calls BeginTurn again. The chain
 * stops when BeginTurn finds a side at `WinScore` and hands over to EndGame. `Player2` stands for
 * blue throughout, whether a person or the bot, so the turn code needs `com` just for drawing the
 * bot's pick and for the choice of ending.
 */
#include "games/party/rock-paper-scissors-a/rps_game_controller.h"

#include "games/party/rock-paper-scissors-a/rps_player_controller.h"

#include "games/common/hand_signs.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <string>

namespace Brimo {

using ScoreNotiType = NotiForInterAds::ScoreNotiType;

namespace {

void Play(const char* sound) {
    if (AudioInGame* audio = AudioInGame::Instance())
        audio->Play(sound);
}

} // namespace

// ---- set-up --------------------------------------------------------------------

void RPS_GameController::Awake() {
    instance_ = handleAs<RPS_GameController>();
}

void RPS_GameController::Start() {
    SetPvPOrCom();
    stateGame = StateGame::Start;
    ShowCount(false, 0);
    // The rows open with the first turn: a pick made during the shell's count would
    // be wiped by that turn's reset.
    for (RPS_PlayerController* p : {Player1.get(), Player2.get()})
        if (p)
            p->DisableChoose();
    // The callback is set before the countdown starts. If there is no countdown it is dropped
    // again, so that BeginTurn can't run twice and leave two chains of turns going.
    match_.OnCountdownEnd([this] { BeginTurn(); });
    if (!match_.StartCountdown()) {
        match_.StopListeningToCountdown();
        BeginTurn(); // no shell to count: a preview plays at once
    }
}

void RPS_GameController::OnDestroy() {
    match_.Disconnect();
    // Clears the slot only if it still points here, so a newer duel that has taken it stays
    // reachable.
    if (instance_.get() == this)
        instance_.reset();
}

// Without a connected shell the duel is also set up for two players.
void RPS_GameController::SetPvPOrCom() {
    if (MatchLink::PvsP() || !MatchLink::Connected())
        SetPvP();
    else
        SetCom();
}

void RPS_GameController::SetPvP() {
    com = false;
    if (Player2)
        Player2->object().SetActive(true);
    if (RPS_ComputerController* bot = Computer.get()) {
        bot->HideButton();
        bot->object().SetActive(false);
    }
}

// The original `Player2` has to be hidden before the handle is pointed at the bot; afterwards it
// can't be reached through `Player2`. With no bot the duel falls back to `com` false and keeps
// `Player2`.
void RPS_GameController::SetCom() {
    com = true;
    RPS_ComputerController* bot = Computer.get();
    if (!bot) {
        com = false;
        return;
    }
    bot->HideButton();
    const int level = static_cast<int>(MatchLink::Level());
    // A level outside 0 to 2 gives a rate of 0: the bot then never aims to beat a pick, but still
    // loses or draws by chance.
    bot->SetWinRate(level >= 0 && level <= 2 ? winRates[static_cast<std::size_t>(level)] : 0.0f);
    if (Player2) {
        Player2->HideButton();
        Player2->object().SetActive(false);
    }
    bot->object().SetActive(true);
    bot->competitor = Player1;
    Player2 = Computer;
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

// ---- the turn ------------------------------------------------------------------

void RPS_GameController::BeginTurn() {
    stateGame = StateGame::Playing;
    if (CheckWinnerOfGame()) {
        EndGame();
        return;
    }
    ResetTurn();
    StartRoutine(CountDown(3));
}

void RPS_GameController::ResetTurn() {
    for (RPS_PlayerController* p : {Player1.get(), Player2.get()})
        if (p)
            p->resetHand();
}

// At the default 40, a step lasts 40 / 60 = 0.67 s, so the count takes about 2 s after its lead of
// a third of a second.
engine::Routine RPS_GameController::CountDown(int countdownTime) {
    co_await engine::WaitForSeconds{kCountLead};
    while (countdownTime > 0) {
        Play("ArrowThrow");
        ShowCount(true, countdownTime);
        co_await engine::WaitForSeconds{timePerTurn / 60.0f};
        --countdownTime;
    }
    ShowCount(false, 0);
    Play("ArrowThrow");
    stateGame = StateGame::End;
    // Locking comes before EndTurn because the bot draws from red's pick, which must not change
    // any more.
    for (RPS_PlayerController* p : {Player1.get(), Player2.get()})
        if (p)
            p->DisableChoose();
    StartRoutine(EndTurn());
}

// The bot's pick has to be drawn before showResult, which shows `Result` on the hand.
engine::Routine RPS_GameController::EndTurn() {
    if (com)
        if (RPS_ComputerController* bot = Computer.get())
            bot->Result = bot->RandomResult();
    for (RPS_PlayerController* p : {Player1.get(), Player2.get()})
        if (p)
            p->showResult();
    co_await engine::WaitForSeconds{doiShowAnim};

    RPS_PlayerController* winner = CheckWinnerOfTurn();
    ++turns_;
    if (!winner) {
        BeginTurn();
        co_return;
    }
    StartRoutine(UpdateScore(winner));
    winner->PlayWinAnim();
    winner->PlayWinSound(winner->GetResult());
    // The pause of 1.5 s outlasts the 1.4 s after which UpdateScore reports, so the point is
    // reported before the next turn or the end of the match.
    co_await engine::WaitForSeconds{kWinPause};
    BeginTurn();
}

// More than a query: a draw also starts both idle animations, so call it once a turn. A missing
// side gives null without them, and EndTurn treats that as a draw too.
RPS_PlayerController* RPS_GameController::CheckWinnerOfTurn() const {
    RPS_PlayerController* red = Player1.get();
    RPS_PlayerController* blue = Player2.get();
    if (!red || !blue)
        return nullptr;
    switch (games::SignDuel(red->Result, blue->Result)) {
    case games::TurnWinner::First:
        return red;
    case games::TurnWinner::Second:
        return blue;
    case games::TurnWinner::None:
        break;
    }
    red->PlayIdelAnim();
    blue->PlayIdelAnim();
    return nullptr;
}

// Equality is enough because a score rises by one and is checked before each turn. `WinScore` must
// be above 0, or the match would end before its first turn.
RPS_PlayerController* RPS_GameController::CheckWinnerOfGame() const {
    if (Score1 == WinScore)
        return Player1.get();
    if (Score2 == WinScore)
        return Player2.get();
    return nullptr;
}

// The score rises at once; the particle and the bar's notice follow.
engine::Routine RPS_GameController::UpdateScore(RPS_PlayerController* winner) {
    const bool red = winner == Player1.get();
    engine::Object* hit = red ? RedHit.get() : BlueHit.get();
    // The conditional yields the member itself, so the increment lands on the score and not on a
    // copy.
    ++(red ? Score1 : Score2);
    co_await engine::WaitForSeconds{kParticleDelay};
    if (engine::ParticleSystem* burst = winParticle.get(); burst && hit) {
        burst->transform().setPosition(hit->transform().position());
        burst->Play();
    }
    // Waits the remainder, 1.4 - 0.55 = 0.85 s, so the report time counts from the point and not
    // from the particle.
    co_await engine::WaitForSeconds{kReportDelay - kParticleDelay};
    if (red)
        ShowPlayer1ScorePopup();
    else
        ShowPlayer2ScorePopup();
}

void RPS_GameController::ShowPlayer1ScorePopup() {
    MatchLink::ReportScore(GamePlayer::P1, Score1, ScoreNotiType::HasScore, true, 1);
}

void RPS_GameController::ShowPlayer2ScorePopup() {
    MatchLink::ReportScore(GamePlayer::P2, Score2, ScoreNotiType::HasScore, true, 1);
}

// ---- the end -------------------------------------------------------------------

void RPS_GameController::EndGame() {
    RPS_PlayerController* winner = CheckWinnerOfGame();
    if (!winner)
        return;
    if (winner == Player1.get()) {
        match_.End(GamePlayer::P1);
        return;
    }
    if (!com) {
        match_.End(GamePlayer::P2);
        return;
    }
    match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
}

// `Score2` must be cleared before BeginTurn, which would otherwise find blue still at the target
// and end the match again. `Score1` is kept.
void RPS_GameController::RevivalPlayerRed() {
    Score2 = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, ScoreNotiType::HasScore, false, 1);
    BeginTurn();
}

// ---- draw ----------------------------------------------------------------------

void RPS_GameController::ShowCount(bool on, int value) {
    engine::ui::Text* text = myText.get();
    if (!text)
        return;
    text->object().SetActive(on);
    if (on)
        text->text = std::to_string(value);
}

} // namespace Brimo
