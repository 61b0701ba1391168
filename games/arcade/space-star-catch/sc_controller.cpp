/*
 * Runs the match as a small state machine: Start on enabling, Playing once the countdown ends or a
 * mode is set up, End when a side reaches winScore or the controller is disabled. Ships read State
 * before they count a catch. The set-up methods choose between a second stick and the bot, and a
 * revival leads from End back to Playing.
 */
#include "games/arcade/space-star-catch/sc_controller.h"

#include "games/arcade/space-star-catch/sc_input.h"
#include "games/arcade/space-star-catch/sc_spawner.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/selectable.h"
#include "services/notices/noti_for_inter_ads.h"

namespace Brimo {
namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get())
        obj->SetActive(on);
}

bool Shown(const engine::Handle<engine::Object>& o) {
    const engine::Object* obj = o.get();
    return obj && obj->activeSelf();
}

} // namespace

void SCController::Start() {
    // The loops play from the start, silent until a ship moves or a hole shows.
    if (AudioInGame* audio = AudioInGame::Instance())
        for (const char* loop : {"SpaceShipRed", "SpaceShipBlue", "BlackHole"})
            audio->Play(loop, true);
    ZorvController::Start();
}

void SCController::OnEnable() {
    State = SCState::Start;
    countEnd_.OnCountdownEnd([this] { State = SCState::Playing; });
    if (auto* noti = world().FindObjectOfType<NotiForInterAds>(true)) {
        // The callbacks hold `this` and are added on each enabling, so OnDisable clears them;
        // otherwise a second enabling would answer one press twice.
        if (engine::ui::Button* red = noti->ContinueBtnRed.get())
            listeners_.push_back(red->onClick.Connect([this] { OnContinue(true); }));
        if (engine::ui::Button* blue = noti->ContinueBtnBlue.get())
            listeners_.push_back(blue->onClick.Connect([this] { OnContinue(false); }));
    }
}

void SCController::OnDisable() {
    State = SCState::End;
    countEnd_.StopListeningToCountdown();
    listeners_.clear();
}

// Between two players both sticks come back whichever button was pressed. State is not changed
// here.
void SCController::OnContinue(bool red) {
    Show(red ? Player1Input : Player2Input, true);
    if (MatchLink::PvsP())
        Show(red ? Player2Input : Player1Input, true);
    if (::SCSpawner* spawner = Spawner.get())
        spawner->SpawnStar();
}

void SCController::SetWinScoreAndStart() {
    isIncreasePoint = true;
    winScore = MatchLink::UseReduceWinPoint() ? kShortWinScore : kWinScore;
    Show(Player1Input, true);
    if (MatchLink::PvsP()) {
        // Blue gets either a stick or the bot, so two sources never push the same ship.
        Show(Player2Input, true);
    } else if (::SCCom* com = Com.get()) {
        com->Go();
    }
}

void SCController::SetPvPEnviroment() {
    State = SCState::Playing;
    if (::SCCom* com = Com.get())
        com->setEnabled(false);
}

void SCController::SetComEnviroment() {
    State = SCState::Playing;
    if (::SCCom* com = Com.get()) {
        com->setEnabled(true);
        com->SetBot(difficulty);
    }
    match.OnRevive([this] { RevivalPlayerRed(); });
}

void SCController::CheckWinLose() {
    ZorvController::CheckWinLose();
    if (redPlayerScore < winScore && bluePlayerScore < winScore)
        return;
    State = SCState::End;
    // With winScore 7, red 5 and blue 7 against the bot, red may still be revived, so the sticks
    // are hidden just once. CloseSticks could hide Player1Input again after a revival has shown
    // it.
    if (isPvP || bluePlayerScore < winScore) {
        StartRoutine(CloseSticks());
    } else {
        Show(Player1Input, false);
        Show(Player2Input, false);
    }
}

// Hides the sticks at least once, then repeats every 0.25 s until both read as hidden; an empty
// handle counts as hidden.
engine::Routine SCController::CloseSticks() {
    do {
        engine::Time::setTimeScale(1.0f);
        Show(Player1Input, false);
        Show(Player2Input, false);
        co_await engine::WaitForSeconds{kCloseEvery};
    } while (Shown(Player1Input) || Shown(Player2Input));
}

void SCController::RevivalPlayerRed() {
    isWin = false;
    // Has to be cleared before play resumes, or CheckWinLose would still find blue at winScore.
    // Red keeps its points: 5 to 7 becomes 5 to 0.
    bluePlayerScore = 0;
    State = SCState::Playing;
    UpdateScore(false, 0, false);
    Show(Player1Input, true);
}

} // namespace Brimo
