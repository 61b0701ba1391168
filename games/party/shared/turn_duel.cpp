/*
 * Keeps the turn order of the two-sided duels, from the manager's opening wait to the decided
 * result. TurnDuelManager::Start sets the mode and the bot's level, and WaitStart then lets the
 * system begin. Each ChangePlayer swaps the side, shows its banner and either wakes the bot or
 * turns the camera. CanTouch is shared by the system, the manager and the banners, and the last
 * writer wins, so people's input must be tested with PeopleMayTouch. Decide fixes the winner at
 * the press, and EndMatch reports it later.
 */
#include "games/party/shared/turn_duel.h"

#include "shell/audio_in_game.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

// ---- the bot ----------------------------------------------------------------------

int TurnDuelBot::Pick(int count, int fatal, int difficulty, bool lastIsKept, engine::Rng& rng) {
    // A bad level or an empty field gives place 0 without drawing from the generator.
    if (difficulty < 1 || difficulty > 3 || count <= 0)
        return 0;
    int i = rng.Index(count);
    // Easy has no redraw, Normal one and Hard two, each over all the places, so a redraw can hit
    // the fatal one again. With five places and no kept last place the fatal one comes up 1 time
    // in 5, 25 and 125.
    for (int redraw = 1; redraw < difficulty; ++redraw) {
        if (i != fatal || (lastIsKept && difficulty == 3 && i == count - 1))
            break;
        i = rng.Index(count);
    }
    return i;
}

// ---- the system -------------------------------------------------------------------

void TurnDuelSystem::OnDestroy() {
    match.Disconnect();
}

void TurnDuelSystem::StartGame() {
    IsRedPlayer = true;
    if (!IsPvP && engine::Random::Engine().Index(2) == 1) {
        IsRedPlayer = false;
        ShowBanners(false);
        if (engine::Object* o = bot.get() ? &bot->object() : nullptr)
            o->SetActive(true);
        CanTouch = false;
        StartBot();
        return;
    }
    ShowBanners(true);
}

void TurnDuelSystem::ChangePlayer() {
    // A decided match stops passing turns unless turnsAfterResult is set; then the side and
    // banners still change, but the winner stays.
    if (Decided() && !turnsAfterResult)
        return;
    IsRedPlayer = !IsRedPlayer;
    if (!IsRedPlayer) {
        CanTouch = false;
        ShowBanners(false);
        // The camera stays put against the bot, as there is no second person to turn it to.
        if (!IsPvP) {
            StartBot();
            return;
        }
        TurnCamera(180.0f);
        return;
    }
    ShowBanners(true);
    if (IsPvP)
        TurnCamera(0.0f);
}

bool TurnDuelSystem::PeopleMayTouch() const {
    // CanTouch alone is not enough: the manager's start and a banner's end set it true even on the
    // bot's turn or after the result.
    return CanTouch && !Decided() && (IsPvP || IsRedPlayer) &&
           engine::Time::timeScale() >= kMinTimeScale;
}

void TurnDuelSystem::Decide() {
    if (Decided())
        return;
    // The player on turn loses, so red's deciding press gives P2 the win. Call this before
    // ChangePlayer, which would swap the sides; a second call changes nothing.
    winner_ = IsRedPlayer ? GamePlayer::P2 : GamePlayer::P1;
    CanTouch = false;
}

void TurnDuelSystem::EndMatch() {
    // Does nothing until Decide has run, so a match can't end without a winner.
    if (Decided())
        match.End(winner_);
}

engine::Collider* TurnDuelSystem::HitUnder(glm::vec2 screen) const {
    const engine::Camera* cam = engine::Camera::Main(world());
    if (!cam)
        return nullptr;
    const engine::gfx::Ray ray = cam->ScreenPointToRay(screen);
    return engine::Physics3D::Of(world()).scene().Raycast({ray.origin, ray.direction}).collider;
}

void TurnDuelSystem::ShowBanners(bool red) {
    if (engine::Object* r = RedTurnShow.get())
        r->SetActive(red);
    if (engine::Object* b = BlueTurnShow.get())
        b->SetActive(!red);
}

void TurnDuelSystem::TurnCamera(float degrees) {
    if (engine::Object* cam = CamTrans.get())
        engine::DOLocalRotate(cam->transform(), {0.0f, 0.0f, degrees}, CamTime);
}

// ---- the manager ------------------------------------------------------------------

void TurnDuelManager::Start() {
    // No score: the bar's score panel goes.
    if (auto* bar = world().FindObjectOfType<Brimo::InGamePanel>(true))
        bar->OnDisabeScorePanel.Invoke();
    TurnDuelSystem* s = system.get();
    if (!s)
        return;
    // The mode and the bot's level are set before WaitStart runs, because StartGame reads IsPvP to
    // decide who begins.
    s->IsPvP = Brimo::MatchLink::PvsP();
    engine::Object* b = botObject.get();
    if (b)
        b->SetActive(!s->IsPvP);
    if (!s->IsPvP)
        if (TurnDuelBot* com = s->bot.get())
            com->difficulty = TurnDuelBot::LevelOf(static_cast<int>(Brimo::MatchLink::Level()));
    StartRoutine(WaitStart());
}

engine::Routine TurnDuelManager::WaitStart() {
    if (TurnDuelSystem* s = system.get()) {
        s->CanTouch = false;
        s->match.StartCountdown();
    }
    Opening();
    co_await engine::WaitForSeconds{kStartWait};
    // The handle is read again after the wait, since the system may have gone during those three
    // seconds.
    if (TurnDuelSystem* s = system.get()) {
        s->StartGame();
        s->CanTouch = true;
    }
}

// ---- the banners ------------------------------------------------------------------

void TurnNoti::OnEnable() {
    SetCanTouch(false);
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("PowerUp_Ingrandimento");
    StartRoutine(AutoTurnOff());
}

engine::Routine TurnNoti::AutoTurnOff() {
    co_await engine::WaitForSeconds{kShowTime};
    SetCanTouch(true);
    object().SetActive(false);
}

// A banner holds no handle to its duel, so it writes the gate of every TurnDuelSystem found in the
// world.
void TurnNoti::SetCanTouch(bool on) {
    for (TurnDuelSystem* s : world().FindObjectsOfType<TurnDuelSystem>())
        s->CanTouch = on;
}
