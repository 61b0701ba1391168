/*
 * Runs the match as a chain of routines: BeginTurn shows the chameleon and waits for its licks,
 * EndTurn decides, turns the camera, swaps sides and starts the next BeginTurn. player1 is the
 * current chameleon and player2 the current dragonfly; in a bot match both are re-pointed between
 * turns. UpdateScore gathers the outcome of the licks in points and state, which the decision then
 * reads. A decided turn breaks the chain, and the revive starts it again.
 */
#include "games/arcade/chameleon/st_game_controller.h"

#include "games/arcade/chameleon/chameleon_rules.h"
#include "games/arcade/chameleon/st_camaleonte.h"
#include "games/arcade/chameleon/st_libellula.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/joystick.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <cmath>

namespace Brimo {

namespace {

engine::Handle<ST_GameController>& Current() {
    static engine::Handle<ST_GameController> current;
    return current;
}

void Show(const engine::Handle<engine::ui::Joystick>& stick, bool on) {
    if (engine::ui::Joystick* s = stick.get())
        s->object().SetActive(on);
}

} // namespace

ST_GameController* ST_GameController::Instance() {
    return Current().get();
}

// The newest controller wins: the earlier one's whole object is destroyed before this one takes
// its place in Current().
void ST_GameController::Awake() {
    if (ST_GameController* earlier = Current().get(); earlier && earlier != this)
        world().Destroy(&earlier->object());
    Current() = handleAs<ST_GameController>();
}

void ST_GameController::OnDestroy() {
    match_.Disconnect();
    // An earlier controller can be destroyed after its successor has registered, so the handle is
    // cleared only while it still points here.
    if (Current().get() == this)
        Current().reset();
}

void ST_GameController::Start() {
    if (match_.StartCountdown())
        match_.OnCountdownEnd([] { MatchLink::SetState(GameState::PLAY); });
    maxPoint = MatchLink::UseReduceWinPoint() ? kReducedMaxPoint : kMaxPoint;
    ST_Camaleonte* hc = humanChameleon.get();
    ST_Camaleonte_Bot* bc = botChameleon.get();
    ST_Libellula* hd = humanDragonfly.get();
    ST_Libellula_Bot* bd = botDragonfly.get();
    if (!hc || !bc || !hd || !bd) {
        engine::Log::Error("ST_GameController: a chameleon or dragonfly is missing; no match");
        return;
    }
    const int level = static_cast<int>(MatchLink::Level());
    // difficulty stays -1 unless a level from 0 to 2 is taken here, and PvsP() goes by that sign.
    // The revive is hooked up on the same path, so it belongs to bot matches.
    if (!MatchLink::PvsP() && level >= 0 && level <= 2) {
        difficulty = level;
        bc->difficulty = level;
        bd->difficulty = level;
        match_.OnRevive([this] { RevivalPlayerRed(); });
    }
    // The two humans are the starting pair. Against the bot, SwapPlayerAndBot below finds a human
    // in player2 and so opens with the human chameleon and the bot dragonfly; with two players it
    // returns at once and this pair stays.
    hc->setEnabled(true);
    hd->setEnabled(true);
    bc->setEnabled(false);
    bd->setEnabled(false);
    player1 = humanChameleon;
    player2 = humanDragonfly;

    ResetGame(maxPoint);
    SwapPlayerAndBot();
    StartRoutine(BeginTurn());
}

void ST_GameController::ResetGame(int point) {
    points = {point, point};
    MatchLink::ReportScore(GamePlayer::P1, point, MatchLink::NotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, point, MatchLink::NotiType::NoScore, false, 1);
}

void ST_GameController::SwapPlayerAndBot() {
    if (PvsP())
        return;
    // The old pair is switched off before the handles are re-pointed, as player1 and player2 no
    // longer lead to it afterwards.
    if (ST_Camaleonte* c = player1.get())
        c->setEnabled(false);
    if (ST_Libellula* d = player2.get())
        d->setEnabled(false);
    if (player2.get() == botDragonfly.get()) {
        player1 = botChameleon;
        player2 = humanDragonfly;
    } else {
        player1 = humanChameleon;
        player2 = botDragonfly;
    }
    if (ST_Camaleonte* c = player1.get())
        c->setEnabled(true);
    if (ST_Libellula* d = player2.get()) {
        d->setEnabled(true);
        if (d == botDragonfly.get())
            d->HideJoyStick();
    }
}

// ---- turns ---------------------------------------------------------------------

engine::Routine ST_GameController::BeginTurn() {
    ++turns_;
    // Cleared here and not in EndTurn, because the dragonfly's Init still reads the last turn's
    // state during the hand-over.
    state = false;
    if (ST_Libellula* d = player2.get())
        d->AuthorizationToMove();
    if (ST_Camaleonte* c = player1.get())
        co_await c->Show();
    const int hunter = ST_Camaleonte::playerID == 0 ? 0 : 1;
    // A hunter with fewer points than kMaxLicks gets only as many licks as points left.
    if (ST_Camaleonte* c = player1.get())
        co_await c->Play(std::min(points[static_cast<std::size_t>(hunter)], chameleon::kMaxLicks));
    StartRoutine(EndTurn());
}

engine::Routine ST_GameController::EndTurn() {
    // The decision comes before the reset below, which overwrites both players' points.
    if (CheckWinLose() != -1)
        co_return;
    if (chameleon::NeedsReset(state, points[0], points[1]))
        ResetGame(chameleon::ResetPoints(maxPoint));
    for (const auto& stick : joySticks)
        if (engine::ui::Joystick* s = stick.get())
            ScaleStick(*s, 0.0f, 0.3f);
    RedPlayerTurn = !RedPlayerTurn;
    co_await engine::WaitForSeconds{1.0f};
    if (engine::Object* o = chameleonObject.get())
        o->SetActive(false);
    bool down = false;
    // Tells which way the view is turned now, whether the angle reads 180 or -180, with a degree
    // of slack: -179.5 gives 0.5, so down is true and the camera goes back to 0.
    if (engine::Object* c = cam.get())
        down = std::fabs(std::fabs(c->transform().eulerAngles().z) - 180.0f) < 1.0f;
    PlayCamera(down);
    SwapPlayerAndBot();
    co_await SwapJoyStick();
    // Must follow SwapJoyStick, which picks the stick by the hunter of the turn just ended.
    if (ST_Camaleonte* c = player1.get())
        c->SwapID();
    StartRoutine(BeginTurn());
}

void ST_GameController::PlayCamera(bool down) {
    // "RotationDown" turns the view back to red's side, "RotationUp" to blue's.
    if (engine::Object* c = cam.get()) {
        engine::KillTweens(*c);
        engine::DORotate(c->transform(), {0.0f, 0.0f, down ? 0.0f : 180.0f}, cameraTurnSeconds);
    }
}

engine::Routine ST_GameController::SwapJoyStick() {
    co_await engine::WaitForSeconds{0.5f};
    ST_Libellula* d = player2.get();
    if (!d)
        co_return;
    d->Init();
    engine::Handle<engine::ui::Joystick> next;
    if (PvsP()) {
        // Comes after Init, which activates the last used stick whoever flies next; these calls
        // then leave on only the stick of the coming flier.
        Show(joySticks[0], !RedPlayerTurn);
        Show(joySticks[1], RedPlayerTurn);
        // playerID still names the last hunter, who now flies: after red's licks it is 0, so red's
        // stick 0 steers.
        next = joySticks[ST_Camaleonte::playerID == 0 ? 0 : 1];
    } else {
        Show(joySticks[0], !RedPlayerTurn);
        Show(joySticks[1], false);
        next = joySticks[0];
    }
    co_await d->GetJoyStick(next);
}

// ---- points and the decision ---------------------------------------------------------

void ST_GameController::UpdateScore(int player, int score) {
    if (player < 0 || player > 1)
        return;
    // A score of 0 or more marks the turn; a negative one leaves state alone, so it can't undo an
    // earlier mark in the same turn.
    if (score >= 0)
        state = true;
    int& p = points[static_cast<std::size_t>(player)];
    p = chameleon::AddPoints(p, score, maxPoint);
    MatchLink::ReportScore(player == 0 ? GamePlayer::P1 : GamePlayer::P2, p,
                           MatchLink::NotiType::NoScore, false, 1);
}

// Not a plain query: a decided result also ends the match or opens the revive offer.
int ST_GameController::CheckWinLose() {
    switch (chameleon::Decide(state, points[0], points[1])) {
    case chameleon::Decision::Undecided:
        return -1;
    case chameleon::Decision::RedWins:
        match_.End(GamePlayer::P1);
        return 0;
    case chameleon::Decision::RedLoses:
        if (PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveWithFullHealth);
        return 1;
    }
    return -1;
}

void ST_GameController::RevivalPlayerRed() {
    points[0] = maxPoint;
    MatchLink::ReportScore(GamePlayer::P1, points[0], MatchLink::NotiType::NoScore, false, 1);
    CheckWinLose();
    // EndTurn returned early when the offer opened, so running it again performs the skipped
    // change of sides and carries the match on.
    StartRoutine(EndTurn());
}

} // namespace Brimo
