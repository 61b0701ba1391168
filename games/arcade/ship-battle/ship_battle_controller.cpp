#include "games/arcade/ship-battle/ship_battle_controller.h"

#include "games/arcade/ship-battle/ship_battle_ships.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "services/revive/string_popup_revival_bot_mode.h"

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// ---- start -------------------------------------------------------------------

void ShipBattleController::Start() {
    // The count is shown on top of play, which has been on since the game came.
    match_.StartCountdown();
    maxHealth = MatchLink::UseReduceWinPoint() ? kReducedHealth : kHealth;
    redScore = blueScore = maxHealth;
    SetPvPOrCom();
    MatchLink::ReportScore(GamePlayer::P1, redScore, ScoreNotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, blueScore, ScoreNotiType::NoScore, false, 1);
}

void ShipBattleController::OnDestroy() {
    match_.Disconnect();
}

void ShipBattleController::SetPvPOrCom() {
    if (!MatchLink::Connected() || MatchLink::PvsP())
        SetPvP();
    else
        SetCom();
}

void ShipBattleController::SetPvP() {
    if (ShipBattlePlayer* b = blueShip.get())
        b->setEnabled(true);
    if (ShipBattleBot* b = aIShip.get())
        b->setEnabled(false);
}

void ShipBattleController::SetCom() {
    if (ShipBattlePlayer* b = blueShip.get())
        b->setEnabled(false);
    if (ShipBattleBot* b = aIShip.get()) {
        b->setEnabled(true);
        const int level = static_cast<int>(MatchLink::Level());
        b->SetBot(level >= 0 && level <= 2 ? level + 1 : 0);
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

// ---- touches -----------------------------------------------------------------

glm::vec2 ShipBattleController::ToWorld(glm::vec2 screen) const {
    if (const engine::Camera* cam = engine::Camera::Main(world())) {
        const glm::vec3 p = cam->ScreenToWorldPoint({screen, 0.0f});
        return {p.x, p.y};
    }
    return screen;
}

void ShipBattleController::Update() {
    // Slowed time (the revive popup) takes no new finger and moves no ship, but a
    // finger lifted then still lets its ship go.
    const bool slowed = engine::Time::timeScale() < kMinTouchTimeScale;
    if (ShipBattlePlayer* red = redShip.get())
        Route(redFinger_, *red, false, slowed);
    if (ShipBattlePlayer* blue = blueShip.get(); blue && blue->enabled())
        Route(blueFinger_, *blue, true, slowed);
}

void ShipBattleController::Route(engine::FingerClaim& claim, ShipBattlePlayer& ship, bool top,
                                 bool slowed) {
    const auto onHalf = [&](glm::vec2 screen) {
        return !slowed && (ToWorld(screen).y >= 0.0f) == top;
    };
    const engine::FingerClaim::Result r = claim.Read(world().input().touches(), onHalf);
    using Step = engine::FingerClaim::Step;
    switch (r.step) {
    case Step::None:
        return;
    case Step::Took:
        ship.touchID = r.touch.fingerId;
        return;
    case Step::Moved:
        if (slowed)
            return;
        posTouch = {ToWorld(r.touch.position).x, kTouchY};
        ship.Rotate(posTouch);
        ship.DragMove(posTouch);
        return;
    case Step::Released:
    case Step::Lost:
        ship.EndMove();
        ship.RotateToDefault();
        return;
    }
}

// ---- health and the end ------------------------------------------------------

void ShipBattleController::UpdateScore(bool isRedPlayer, int score) {
    int& health = isRedPlayer ? redScore : blueScore;
    health -= score;
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, health,
                           ScoreNotiType::NoScore, false, 1);
    CheckWinLose();
}

void ShipBattleController::CheckWinLose() {
    // While the revive offer is open the popup decides: a revive brings red back
    // (and the next check may give him the win), a refusal gives the bot its win.
    if (match_.OfferUp())
        return;
    if (redScore == 0 && blueScore == 0) {
        match_.End(GamePlayer::Peace);
        return;
    }
    if (redScore <= 0) {
        if (const ShipBattleBot* bot = aIShip.get(); bot && bot->enabled())
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveWithFullHealth);
        else
            match_.End(GamePlayer::P2);
        return;
    }
    if (blueScore <= 0)
        match_.End(GamePlayer::P1);
}

void ShipBattleController::RevivalPlayerRed() {
    // Full health of this match: 10 in the shorter one.
    redScore = maxHealth;
    UpdateScore(true, 0);
}
