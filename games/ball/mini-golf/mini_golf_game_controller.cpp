/*
 * Runs the match through events, four of which the controller answers itself: a turn event records
 * the player and counts steps, a round event picks the next course, and the showing and hiding
 * events animate that course and open or close aiming. Start checks the courses and sets up both
 * sides; the end of the countdown then raises the first turn and the first round. The two chains
 * meet in stepTurn, which goes from -1 to 0 at the opening and changes the course when it reaches
 * 2. Points come in through UpdateScore, which can end the match or offer a revive.
 */
#include "games/ball/mini-golf/mini_golf_game_controller.h"

#include "games/ball/mini-golf/mini_golf_pista.h"
#include "games/ball/mini-golf/mini_golf_player.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace {

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// The one controller of the running mini-golf match.
engine::Handle<MiniGolfGameController>& Current() {
    static engine::Handle<MiniGolfGameController> current;
    return current;
}

// Bot levels 1..3 for Easy, Normal, Hard; 0 for anything else.
int LevelOf(BotState state) {
    switch (state) {
    case BotState::Easy:
        return 1;
    case BotState::Normal:
        return 2;
    case BotState::Hard:
        return 3;
    }
    return 0;
}

} // namespace

MiniGolfGameController* MiniGolfGameController::Instance() {
    return Current().get();
}

// Anything but P1, GamePlayer::None included, gives P1.
GamePlayer MiniGolfGameController::GetOtherPlayer(GamePlayer player) {
    return player == GamePlayer::P1 ? GamePlayer::P2 : GamePlayer::P1;
}

// Null before the first round, while the index is still -1, so callers have to check the result.
MiniGoftPista* MiniGolfGameController::GetCurrentPista() const {
    if (indexPistaCurrent < 0 || indexPistaCurrent >= static_cast<int>(Pista.size()))
        return nullptr;
    return Pista[static_cast<std::size_t>(indexPistaCurrent)].get();
}

void MiniGolfGameController::SetStateTrigger(bool allow) {
    StateTrigger = allow ? StateAllowTrigger::Allow : StateAllowTrigger::NotAllow;
}

// ---- set-up ------------------------------------------------------------------

void MiniGolfGameController::Awake() {
    // The instance is published in Awake because the players look it up through Instance() when
    // Start sets them up.
    Current() = handleAs<MiniGolfGameController>();
    OnChangePlayerTurn.Add(this, &MiniGolfGameController::ChangePlayerTurn);
    OnShowingPista.Add(this, &MiniGolfGameController::ShowingPista);
    OnHidingPista.Add(this, &MiniGolfGameController::HidingPista);
    OnChangeRound.Add(this, &MiniGolfGameController::ChangeRound);
    adPauseAllowed_ = MatchLink::AdsCustom() == 0;
    if (engine::ui::Button* b = ButtonContinue.get()) {
        b->object().SetActive(false);
        if (adPauseAllowed_)
            b->onClick.Add(this, &MiniGolfGameController::ButtonContinueOnClick);
    }
}

void MiniGolfGameController::Start() {
    // Empty handles are dropped first, so the check below counts real courses. ChangeRound takes a
    // modulo by this size and relies on it not being zero.
    std::erase_if(Pista, [](const engine::Handle<MiniGoftPista>& p) { return !p.get(); });
    if (Pista.empty()) {
        // Every pair of shots is played on a course: without one there is no match.
        refused_ = true;
        engine::Log::Error("MiniGolfGameController: no courses; the match does not start");
        match_.End(GamePlayer::None);
        return;
    }
    engine::Time::setTimeScale(1.0f);
    if (match_.StartCountdown())
        match_.OnCountdownEnd([this] { StartGame(); });
    redPlayerScore = 0;
    bluePlayerScore = 0;
    // Each obstacle records its full size here and shrinks to nothing, so this has to happen
    // before the first Show.
    for (const engine::Handle<MiniGoftPista>& p : Pista)
        p->SetUp(timeShowingPista);
    SetUpSides();
}

void MiniGolfGameController::SetUpSides() {
    botMatch_ = MatchLink::Connected() && !MatchLink::PvsP();
    const int level = botMatch_ ? LevelOf(MatchLink::Level()) : 0;
    if (MiniGolfPlayer* red = RedPlayer.get())
        red->SetUp(false, 0);
    if (MiniGolfPlayer* blue = BluePlayer.get())
        blue->SetUp(botMatch_, level);
    if (botMatch_)
        match_.OnRevive([this] { RevivalPlayerRed(); });
}

// A game left during its own pause gives the normal speed back.
void MiniGolfGameController::OnDestroy() {
    match_.Disconnect();
    if (pauseShowing_)
        engine::Time::setTimeScale(1.0f);
    // If another controller has taken the slot since, its entry stays.
    if (Current().get() == this)
        Current().reset();
}

// ---- turns and courses ---------------------------------------------------------

void MiniGolfGameController::StartGame() {
    MatchLink::SetState(GameState::PLAY);
    // The turn goes before the round because ChangeRound passes PlayerTurn on with the course. It
    // also lifts stepTurn from -1 to 0, so the opening course gets its two shots like the later
    // ones.
    OnChangePlayerTurn.Invoke(engine::Random::Range(0, 2) == 0 ? GamePlayer::P1 : GamePlayer::P2);
    OnChangeRound.Invoke();
}

void MiniGolfGameController::ChangePlayerTurn(GamePlayer player) {
    PlayerTurn = player;
    if (engine::SpriteRenderer* board = MeshBoard.get())
        board->color = player == GamePlayer::P1 ? MaterialBoardRed : MaterialBoardBlue;
    MatchLink::AnnounceTurn(player);
    ++stepTurn;
    // With the default 0.35 s this is 0.525 s, just after ShowingPista opens aiming at about 0.467
    // s.
    float d = 1.5f * timeShowingPista;
    if (!isFistRound)
        Invoke("ChangeTurn", d, [] {
            if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
                audio->Play("ChangeTurn");
        });
    if (stepTurn == 2) {
        // While hasShowPopupRevival is set the pause is held back, so the Continue button does not
        // come up together with a win or a fresh revive offer.
        if (adPauseAllowed_ && !hasShowPopupRevival) {
            engine::Time::setTimeScale(kPauseTimeScale);
            if (engine::ui::Button* b = ButtonContinue.get())
                b->object().SetActive(true);
            pauseShowing_ = true;
            MatchLink::ShowBarButtons(false);
        }
        StartRoutine(EnumChangeRound());
        // The extra second covers the course change: 0.5 s of hiding plus about 0.467 s until
        // aiming opens is 0.967 s, well inside 1.525 s.
        d = 1.5f * timeShowingPista + 1.0f;
    }
    Invoke("AIShoot", d, [this] { AIShoot(); });
    isFistRound = false;
}

void MiniGolfGameController::AIShoot() {
    // The turn is tested when the delay runs out, not when the call is scheduled, so it does
    // nothing if the turn is red's by then.
    if (botMatch_ && PlayerTurn == GamePlayer::P2)
        OnAIShoot.Invoke();
}

engine::Routine MiniGolfGameController::EnumChangeRound() {
    // The index still names the old course here; ChangeRound moves it on after the wait.
    OnHidingPista.Invoke(indexPistaCurrent, PlayerTurn);
    co_await engine::WaitForSeconds{kHideCourseWait};
    stepTurn = 0;
    OnChangeRound.Invoke();
}

void MiniGolfGameController::ChangeRound() {
    // The start value -1 makes the first course 0; with three courses the order is 0, 1, 2, 0.
    indexPistaCurrent = (indexPistaCurrent + 1) % static_cast<int>(Pista.size());
    OnShowingPista.Invoke(indexPistaCurrent, PlayerTurn);
}

void MiniGolfGameController::ShowingPista(int index, GamePlayer) {
    if (index < 0 || index >= static_cast<int>(Pista.size()))
        return;
    if (MiniGoftPista* p = Pista[static_cast<std::size_t>(index)].get())
        p->Show();
    Invoke("AllowTrigger", timeShowingPista + timeShowingPista / 3.0f,
           [this] { SetStateTrigger(true); });
}

void MiniGolfGameController::HidingPista(int index, GamePlayer) {
    // Aiming closes before the index is checked, so it closes even when there is no course to
    // hide.
    SetStateTrigger(false);
    if (index < 0 || index >= static_cast<int>(Pista.size()))
        return;
    if (MiniGoftPista* p = Pista[static_cast<std::size_t>(index)].get())
        p->Hide();
}

void MiniGolfGameController::ButtonContinueOnClick() {
    // A click outside a pause, or a second one after it ended, must not show another interstitial.
    if (!pauseShowing_)
        return;
    pauseShowing_ = false;
    engine::Time::setTimeScale(1.0f);
    if (engine::ui::Button* b = ButtonContinue.get())
        b->object().SetActive(false);
    MatchLink::ShowBarButtons(true);
    MatchLink::ShowGameInterstitial();
}

// ---- scores and the end ------------------------------------------------------

void MiniGolfGameController::UpdateScore(GamePlayer player, int points) {
    int& score = player == GamePlayer::P1 ? redPlayerScore : bluePlayerScore;
    // Negative points cannot take a score below zero, and points past the cap are lost.
    score = std::clamp(score + points, 0, maxScore);
    MatchLink::ReportScore(player, score, ScoreNotiType::NoScore, false, 1);
    CheckWinLose();
}

// A two-point lead wins. Both scores stop at maxScore, where a two-point lead may
// no longer be reachable: a match that gets there ends with the higher score, a
// draw when they are equal.
void MiniGolfGameController::CheckWinLose() {
    const int red = redPlayerScore, blue = bluePlayerScore;
    // 2-0 and 5-3 win here, while 1-0 and 5-4 play on.
    if (red >= 2 && red >= blue + 2) {
        hasShowPopupRevival = true;
        match_.End(GamePlayer::P1);
    } else if (blue >= red + 2 && blue >= 2) {
        BlueReachedTheWin();
    } else if (red >= maxScore || blue >= maxScore) {
        // With a cap of 10, 9-9 is still open; the next point makes it 10-9 and ends the match
        // here.
        if (red > blue) {
            hasShowPopupRevival = true;
            match_.End(GamePlayer::P1);
        } else if (blue > red) {
            BlueReachedTheWin();
        } else {
            match_.End(GamePlayer::Peace);
        }
    }
}

void MiniGolfGameController::BlueReachedTheWin() {
    hasShowPopupRevival = true;
    if (!botMatch_) {
        match_.End(GamePlayer::P2);
        return;
    }
    match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    Invoke("ClearRevivalFlag", kRevivalFlagSeconds, [this] { hasShowPopupRevival = false; });
}

void MiniGolfGameController::RevivalPlayerRed() {
    // 3-5 becomes 4-3 and play goes on. Near the cap the swing can decide the match: 9-10 becomes
    // 10-8, which CheckWinLose ends as a red win.
    redPlayerScore = std::clamp(redPlayerScore + 1, 0, maxScore);
    bluePlayerScore = std::max(bluePlayerScore - 2, 0);
    CheckWinLose();
    MatchLink::ReportScore(GamePlayer::P1, redPlayerScore, ScoreNotiType::HasScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, bluePlayerScore, ScoreNotiType::HasScore, false, 1);
}
