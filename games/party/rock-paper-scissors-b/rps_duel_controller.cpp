/*
 * Runs the quick duel's turns between red and either a second person or the bot. Start picks the
 * opponent; BeginTurn, EndTurn, EndGame and ResetTurn are then called from outside, in step with
 * the count. EndTurn settles and shows the choices and starts a routine that adds the point, so
 * the score changes a moment after the reveal. Against the bot, Player2 is pointed at the bot's
 * hand, which lets most of the turn code treat both kinds of opponent alike.
 */
#include "games/party/rock-paper-scissors-b/rps_duel_controller.h"

#include "games/party/rock-paper-scissors-b/hand_controller.h"
#include "games/party/rock-paper-scissors-b/rock_button.h"

#include "games/common/hand_signs.h"

#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace Brimo {

// ---- set-up --------------------------------------------------------------------

void RPSGameController::Awake() {
    instance_ = handleAs<RPSGameController>();
}

void RPSGameController::Start() {
    // The shell's count is shown over the first wait; the turns keep their own count.
    match_.StartCountdown();
    SetPvPOrCom();
    if (HandComputer* bot = Computer.get())
        bot->Result = 0;
    ScoreP1 = 0;
    ScoreP2 = 0;
}

void RPSGameController::OnDestroy() {
    match_.Disconnect();
    // Clears the shared handle only while it still names this object, so destroying an old
    // controller can't drop a newer one.
    if (instance_.get() == this)
        instance_.reset();
}

void RPSGameController::SetPvPOrCom() {
    // Without a shell connection or a bot hand the duel falls back to two people, which is why
    // SetCom can use Computer unchecked.
    if (MatchLink::PvsP() || !MatchLink::Connected() || !Computer)
        SetPvP();
    else
        SetCom();
}

void RPSGameController::SetPvP() {
    com = false;
    if (Player2)
        Player2->object().SetActive(true);
    if (Computer)
        Computer->object().SetActive(false);
}

// Player 2's bar leaves the screen and the bot's hand takes its place.
void RPSGameController::SetCom() {
    com = true;
    const int level = static_cast<int>(MatchLink::Level());
    // Level 1 takes the second entry, 0.04 by default; a level outside 0..2 gets a chance of 0.
    difficulty = level >= 0 && level <= 2 ? difficulties[static_cast<std::size_t>(level)] : 0.0f;
    if (TopBar)
        TopBar->SetActive(false);
    if (Player2)
        Player2->object().SetActive(false);
    Computer->object().SetActive(true);
    // From here on blue is the bot's hand, so its result, picture and win go through the same code
    // as a person's.
    Player2 = Computer;
}

// ---- the turn ------------------------------------------------------------------

void RPSGameController::BeginTurn() {
    if (HandComputer* bot = Computer.get(); bot && com)
        bot->Result = 0;
    for (HandController* h : {Player1.get(), Player2.get()})
        if (h)
            h->Play();
}

void RPSGameController::EndTurn() {
    HandController* red = Player1.get();
    HandController* blue = Player2.get();
    if (!red || !blue)
        return;
    // The bot has to choose before blue->Result is read below, since blue is the bot's hand in
    // this mode.
    if (com)
        if (HandComputer* bot = Computer.get())
            bot->RandomResult(difficulty, red->Result);
    if (RockButtonController* row = Button1.get())
        row->ShowResult(red->Result);
    if (RockButtonController* row = Button2.get(); row && !com)
        row->ShowResult(blue->Result);
    for (HandController* h : {red, blue}) {
        if (h->Result == HandController::kNone)
            h->NoSelect();
        h->ShowPicture(h->Result);
    }
    ++turns_;
    HandController* winner = CheckWiner(red->Result, blue->Result);
    if (winner) {
        winner->PlayWinAnim();
        (winner == red ? blue : red)->Idle();
        // With the default timing the point lands 0.5 s after the reveal, inside the 1 s pause
        // before the next turn.
        StartRoutine(DelayForUpdateScore(scoreDelay, winner));
    } else if (red->Result != HandController::kNone) {
        red->Idle();
        blue->Idle();
    }
}

HandController* RPSGameController::CheckWiner(int R1, int R2) const {
    switch (games::SignDuel(R1, R2)) {
    case games::TurnWinner::First:
        return Player1.get();
    case games::TurnWinner::Second:
        return Player2.get();
    case games::TurnWinner::None:
        break;
    }
    return nullptr;
}

engine::Routine RPSGameController::DelayForUpdateScore(float sec, HandController* winner) {
    co_await engine::WaitForSeconds{sec};
    UpdateScore(winner);
}

void RPSGameController::UpdateScore(HandController* winner) {
    if (engine::ParticleSystem* burst = WinAttack.get()) {
        if (winner)
            burst->transform().setPosition(winner->transform().position());
        burst->Play();
    }
    const bool red = winner == Player1.get();
    // A reference, so the member itself is raised and its new value reported: red at 1 becomes 2,
    // and 2 goes to the shell.
    int& score = red ? ScoreP1 : ScoreP2;
    ++score;
    MatchLink::ReportScore(red ? GamePlayer::P1 : GamePlayer::P2, score,
                           NotiForInterAds::ScoreNotiType::HasScore, true, 1);
}

int RPSGameController::EndGame() {
    // Points come one at a time, so a check after each of them meets exactly 3 and equality is
    // enough.
    if (ScoreP1 == kWinScore) {
        match_.End(GamePlayer::P1);
        return 1;
    }
    if (ScoreP2 == kWinScore) {
        match_.End(GamePlayer::P2);
        return 2;
    }
    return 0;
}

void RPSGameController::ResetTurn() {
    for (HandController* h : {Player1.get(), Player2.get()})
        if (h)
            h->Reset();
    for (RockButtonController* row : {Button1.get(), Button2.get()})
        if (row)
            row->ResetState();
}

} // namespace Brimo
