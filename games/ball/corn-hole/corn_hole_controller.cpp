/*
 * Runs the match from countdown to result. Start resets the scores and SetUp prepares the players,
 * camera and drag area before the countdown; its end leads to StartGame, which draws the first
 * side. From then on SwitchTurn drives the cycle: it counts towards the break, checks for the end
 * and announces the next side through OnChangeTurn. Time scale is shared state: the break panel
 * lowers it, and each way out of the break has to restore it.
 */
#include "games/ball/corn-hole/corn_hole_controller.h"

#include "games/ball/corn-hole/corn_hole_bag.h"
#include "games/ball/corn-hole/corn_hole_camera.h"
#include "games/ball/corn-hole/corn_hole_drag_area.h"
#include "games/ball/corn-hole/corn_hole_player.h"

#include "shell/audio_in_game.h"
#include "shell/sound_manager.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void CornHoleGameController::Awake() {
    instance_ = handleAs<CornHoleGameController>();
    glm::vec2 hole{0.0f};
    if (engine::Collider2D* h = HoleCollider.get())
        hole = glm::vec2(h->transform().position());
    else
        engine::Log::Error("CornHoleGameController: no hole collider; the hole sits at the origin");
    // The scoring area is a square around the hole: centre (0, 19.8) with a range of 1 gives x
    // from -1 to 1 and y from 18.8 to 20.8.
    minXCheckInHole = hole.x - rangeInHole;
    maxXCheckInHole = hole.x + rangeInHole;
    minYCheckInHole = hole.y - rangeInHole;
    maxYCheckInHole = hole.y + rangeInHole;
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
    if (engine::ui::Button* b = ButtonContinue.get())
        b->onClick.Add(this, [this] { OnClickContinue(); });
}

void CornHoleGameController::Start() {
    engine::Time::setTimeScale(1.0f);
    redPlayerScore = 0;
    bluePlayerScore = 0;
    SetUp();
    OnChangeTurn.Add(this, [this](GamePlayer side) { ChangeTurn(side); });
}

void CornHoleGameController::SetUp() {
    const bool pvsP = MatchLink::PvsP();
    for (CornHolePlayer* p : {RedPlayer.get(), BluePlayer.get()})
        if (p)
            p->SetUp(pvsP);
    if (!pvsP)
        match_.OnRevive([this] { RevivalPlayerRed(); });
    // The camera and drag area are set up once only; a second camera SetUp would subscribe its
    // handlers again.
    if (!cameraSetUp_) {
        cameraSetUp_ = true;
        if (CornHoleCamera* cam = cornHoleCamera.get())
            cam->SetUp();
        if (CornHoleDragArea* area = DragArea.get())
            area->SetUp();
    }
    // Must follow the camera's SetUp, which subscribes to this event to start its zoom.
    OnSetUp.Invoke();
    // The handler is in place before the countdown starts, so its end cannot be missed.
    match_.OnCountdownEnd([this] { StartGame(); });
    match_.StartCountdown();
}

void CornHoleGameController::OnDestroy() {
    match_.Disconnect();
    // A game left while its break panel slows time must not leave time slowed.
    if (BreakShowing())
        engine::Time::setTimeScale(1.0f);
    OnStartingGame.Clear();
    OnSetUp.Clear();
    OnBotThrow.Clear();
    OnCheckOutSide.Clear();
    OnChangeTurn.Clear();
}

// ---- turns -------------------------------------------------------------------

void CornHoleGameController::StartGame() {
    MatchLink::SetState(GameState::PLAY);
    OnStartingGame.Invoke();
    OnChangeTurn.Invoke(engine::Random::Range(0, 2) == 0 ? GamePlayer::P1 : GamePlayer::P2);
}

// Keeps PlayerTurn in step with OnChangeTurn, so a turn is changed by invoking the event, not by
// writing the field.
void CornHoleGameController::ChangeTurn(GamePlayer side) {
    PlayerTurn = side;
    MatchLink::AnnounceTurn(side);
}

void CornHoleGameController::SwitchTurn() {
    ++step;
    // While AdsCustom is not 0, step keeps growing without a reset, so the first switch after it
    // returns to 0 shows the panel at once.
    if (step >= kSwitchesPerBreak && MatchLink::AdsCustom() == 0) {
        step = 0;
        engine::Time::setTimeScale(kBreakTimeScale);
        if (engine::Object* panel = PauseForInterPanel.get())
            panel->SetActive(true);
    }
    // Checked after the break has been opened, so that a match ending on this very switch can take
    // the panel down again.
    CheckWinLose();
    OnChangeTurn.Invoke(PlayerTurn == GamePlayer::P1 ? GamePlayer::P2 : GamePlayer::P1);
    stateControlBag = StateControlBag::Allow;
}

// Every side other than P1 gets the blue player, None and Peace included.
CornHolePlayer* CornHoleGameController::PlayerOf(GamePlayer side) const {
    return side == GamePlayer::P1 ? RedPlayer.get() : BluePlayer.get();
}

// A player that is not set counts as having an empty tray.
bool CornHoleGameController::BothTraysEmpty() const {
    for (CornHolePlayer* p : {RedPlayer.get(), BluePlayer.get()})
        if (p && p->BagsLeft() > 0)
            return false;
    return true;
}

void CornHoleGameController::CheckWinLose() {
    if (!BothTraysEmpty())
        return;
    if (redPlayerScore > bluePlayerScore) {
        HideBreak();
        match_.End(GamePlayer::P1);
    } else if (bluePlayerScore > redPlayerScore) {
        // Blue ahead ends the match only between two people; against the bot the revive is offered
        // instead, and accepting it leads to RevivalPlayerRed.
        HideBreak();
        if (MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    } else {
        match_.End(GamePlayer::Peace);
        HideBreak();
    }
}

// Red keeps its score and only blue falls to 0. The players' SetUp gets false because this handler
// is registered solely for matches against the bot.
void CornHoleGameController::RevivalPlayerRed() {
    MatchLink::SetState(GameState::PLAY);
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, ScoreNotiType::HasScore, false);
    for (CornHolePlayer* p : {RedPlayer.get(), BluePlayer.get()})
        if (p)
            p->SetUp(false);
}

// ---- scores ------------------------------------------------------------------

void CornHoleGameController::UpdateScore(GamePlayer side, int scorePlus, bool isNoti) {
    int& score = side == GamePlayer::P1 ? redPlayerScore : bluePlayerScore;
    // The total is held within 0 and maxScore: 9 + 3 stays at 10, and a -1 at 0 stays at 0. The
    // report below still passes the unclamped scorePlus.
    score = std::clamp(score + scorePlus, 0, maxScore);
    MatchLink::ReportScore(side, score, ScoreNotiType::HasScore, isNoti, scorePlus);
}

bool CornHoleGameController::IsBagInHole(glm::vec2 p) const {
    // The bounds themselves are outside: with the hole at (0, 19.8), a bag at x = 0.9 can count
    // but one at x = 1 does not.
    return p.x > minXCheckInHole && p.x < maxXCheckInHole && p.y > minYCheckInHole &&
           p.y < maxYCheckInHole;
}

void CornHoleGameController::OnSpriteBagSortingOrderHasThrowed(CornHoleBag& bag) {
    // Raised before use, so the first bag gets 51 and each later one a higher order than those
    // before it.
    bag.SetLayerInOrder(++currentSortingOrderBag);
}

// ---- break panel -------------------------------------------------------------

bool CornHoleGameController::BreakShowing() const {
    engine::Object* panel = PauseForInterPanel.get();
    return panel && panel->activeSelf();
}

void CornHoleGameController::HideBreak() {
    // Without a showing panel the time scale is left as it is.
    if (!BreakShowing())
        return;
    engine::Time::setTimeScale(1.0f);
    PauseForInterPanel->SetActive(false);
}

void CornHoleGameController::OnClickContinue() {
    if (auto* sound = Brimo::SoundManager::Instance())
        sound->Play(SFX::Button);
    // Normal speed is restored before the interstitial is requested, and also when no panel is
    // set.
    engine::Time::setTimeScale(1.0f);
    MatchLink::ShowGameInterstitial();
    if (engine::Object* panel = PauseForInterPanel.get())
        panel->SetActive(false);
}

// ---- draw --------------------------------------------------------------------

void CornHoleGameController::ShowEffectInHole(GamePlayer side) {
    engine::Handle<engine::Object> effect =
        side == GamePlayer::P1 ? RedScoreEffect : BlueScoreEffect;
    if (engine::Object* e = effect.get())
        e->SetActive(true);
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("ScoreInHole");
    // The delayed call holds a handle and looks the effect up again, since it may be gone by then.
    Invoke(side == GamePlayer::P1 ? "HideRedEffect" : "HideBlueEffect", kEffectSeconds, [effect] {
        if (engine::Object* e = effect.get())
            e->SetActive(false);
    });
}
