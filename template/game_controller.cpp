/*
 * Runs a level from the start tap to its win or lose screen. PostStartGame fades to black, moves
 * the camera and swaps the home screen for the game screen; StartGame then counts down, raises
 * OnGameStart and lets the clock and the win check run. The level's parts report progress through
 * the goal methods, which mostly change counters and flags, and Update compares these with the
 * game mode's goal every frame. The first ending sets _gameEnded, which shuts out further endings
 * until PlayerRevive clears it.
 */
#include "template/game_controller.h"

#include "template/game_canvas.h"
#include "template/in_game_ui_stack.h"
#include "template/level_progress.h"
#include "template/shown.h"

#include "shell/game_const.h"
#include "shell/game_data_handler.h"
#include "shell/sound_manager.h"

#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/ui_tweens.h"

namespace Brimo {

namespace {

void Play(SFX sfx) {
    if (SoundManager* s = SoundManager::Instance())
        s->Play(sfx);
}

void Blocker(bool on) {
    if (RaycastBlocker* b = RaycastBlocker::Instance())
        b->Active(on);
}

} // namespace

// ---- set-up

void GameController::Awake() {
    HumbleSingleton::Awake();
    // Starts at the full time, which means that no streak is running.
    _killStreakTimer = killStreakTime;
    OnEnemyKillByPlayer.Add(this, &GameController::ResetKillStreakTimer);
}

void GameController::Start() {
    GameDataHandler::Instance();
    if (GameCanvas* canvas = GameCanvas::Instance()) {
        fadeImage = canvas->fade;
        SetShown(canvas->offScreenIndicator, false);
    }
}

void GameController::OnDestroy() {
    OnEnemyKillByPlayer.Remove(this, &GameController::ResetKillStreakTimer);
    StopAllRoutines();
}

void GameController::SetCrew(int count) {
    // The starting count is kept beside the living one, so that CheckWin can tell a crew that was
    // beaten from a level that never had one. Both are 16-bit, so the count must fit in that
    // range.
    _crewCount = static_cast<std::int16_t>(count);
    _aliveCrew = _crewCount;
}

void GameController::SetFires(int count) {
    _aliveFire = static_cast<std::int16_t>(count);
}

// ---- update

void GameController::Update() {
    // Main mode has no clock. In the others the last step may carry the timer a little past
    // limitedTime, which is why CheckWin compares with >= and not for equality.
    if (!_gameEnded && gameMode != GameMode::Main && _timerStarted && _limitedTimer < limitedTime)
        _limitedTimer += engine::Time::deltaTime();
    // Only once play has begun: a goal met before the start waits for the player.
    if (_timerStarted)
        CheckWin();
}

void GameController::CheckWin() {
    if (_gameEnded)
        return;
    const bool timeUp = _limitedTimer >= limitedTime;
    bool won = false;
    switch (gameMode) {
    case GameMode::Main:
        // With no crew set, the living count is 0 from the beginning; the first test keeps such a
        // level from being won at once.
        won = _crewCount >= 1 && _aliveCrew <= 0;
        break;
    case GameMode::Kill:
        // Time alone does not win while crew are alive. It counts only in a level without crew,
        // which is won when the clock runs out.
        won = _aliveCrew <= 0 && (_crewCount > 0 || timeUp);
        break;
    case GameMode::Fire:
        // Putting out the last fire or lasting out the time both win. With no fires set, the level
        // is won at the first check after the countdown.
        won = _aliveFire <= 0 || timeUp;
        break;
    case GameMode::Key:
        won = _chestOpened || timeUp;
        break;
    case GameMode::Pipe:
        won = _waterDiverted || timeUp;
        break;
    default:
        break;
    }
    if (won)
        WinGame();
}

void GameController::FixedUpdate() {
    // The streak lives for killStreakTime after the last restart of this timer. With 2 s, a kill
    // 1.5 s after that restart still adds to the streak, while after 2 s the count drops to 0.
    if (_killStreakTimer >= killStreakTime)
        _currentKillStreak = 0;
    else
        _killStreakTimer += engine::Time::fixedDeltaTime();
}

void GameController::OnApplicationPause(bool paused) {
    // The panel opens on the return to the application, not on leaving it, and only between the
    // start tap and the end of the level.
    if (!paused && _ingame)
        OpenPausePanel();
}

// ---- start sequence

void GameController::PostStartGame() {
    _ingame = true;
    StartRoutine(PostStartRoutine());
}

// Two fades of fadeDuration each, with the screens swapped while the image is opaque. Fire mode
// goes on to StartGame by itself; with the default times its play begins about 5 s after the tap,
// 2 s of fades and 3 s of countdown. The other modes open the weapon panel instead, and this
// routine does not start their countdown.
engine::Routine GameController::PostStartRoutine() {
    GameCanvas* canvas = GameCanvas::Instance();
    if (canvas && canvas->homeUI)
        canvas->homeUI->object().SetActive(false);
    if (engine::ui::Image* fade = fadeImage.get()) {
        fade->color = {0.0f, 0.0f, 0.0f, 0.0f};
        fade->object().SetActive(true);
        engine::ui::DOFade(*fade, 1.0f, fadeDuration);
    }
    if (engine::Camera* cam = engine::Camera::main())
        engine::DOLocalMove(cam->transform(), _camZoomTo, fadeDuration);
    if (gameMode != GameMode::Fire)
        OpenWeaponRandomPanel();
    co_await engine::WaitForSeconds{fadeDuration};
    // Looked up again, because the canvas may have gone during the wait.
    canvas = GameCanvas::Instance();
    if (canvas) {
        SetShown(canvas->gameUI, true);
        if (gameMode != GameMode::Main)
            canvas->SetTimerUI();
    }
    if (engine::ui::Image* fade = fadeImage.get())
        engine::ui::DOFade(*fade, 0.0f, fadeDuration);
    co_await engine::WaitForSeconds{fadeDuration};
    if (gameMode == GameMode::Fire)
        StartGame();
}

void GameController::StartGame() {
    // The flag is not cleared again, so a controller runs its countdown once, even after a revive.
    if (_startAsked)
        return;
    _startAsked = true;
    StartRoutine(StartRoutineSequence());
}

engine::Routine GameController::StartRoutineSequence() {
    if (GameCanvas* canvas = GameCanvas::Instance())
        SetShown(canvas->offScreenIndicator, true);
    if (engine::ui::Image* fade = fadeImage.get())
        fade->object().SetActive(false);
    DisplayCountDown(true);
    DisplayTutorial();
    if (gameMode != GameMode::Main)
        if (GameCanvas* canvas = GameCanvas::Instance())
            canvas->ShowObjective(true);
    co_await engine::WaitForSeconds{countDownDuration};
    // Handlers run before _timerStarted is set, so crew or fire counts they set are in place for
    // the first win check.
    OnGameStart.Invoke();
    DisplayCountDown(false);
    _timerStarted = true;
    GameCanvas* canvas = GameCanvas::Instance();
    if (gameMode != GameMode::Main && canvas) {
        if (canvas->timerUI)
            canvas->timerUI->StartTimer();
        canvas->ShowObjective(false);
    }
    // The weapon chooser stays hidden while the stored level number is 0.
    if (canvas && LevelProgress::Current() > 0)
        SetShown(canvas->weaponChooseUI, true);
}

// ---- win and lose

void GameController::WinGame() {
    _ingame = false;
    if (_gameEnded)
        return;
    Play(SFX::Win);
    engine::Log::Info("Win");
    // Set before the event goes out, so a handler that calls WinGame or LoseGame in turn finds the
    // level already ended.
    _gameEnded = true;
    _won = true;
    // Drops routines still waiting. It must come before WinRoutine is started, or it would stop
    // that one too.
    StopAllRoutines();
    OnEndGame.Invoke();
    StartRoutine(WinRoutine());
}

engine::Routine GameController::WinRoutine() {
    Blocker(true);
    if (GameCanvas* canvas = GameCanvas::Instance())
        SetShown(canvas->offScreenIndicator, false);
    co_await engine::WaitForSeconds{winDuration};
    if (GameCanvas* canvas = GameCanvas::Instance()) {
        SetShown(canvas->gameUI, false);
        SetShown(canvas->weaponChooseUI, false);
        SetShown(canvas->winScene, true);
    }
    // Lifted only after the win screen is up, so the blocker covers the whole wait before it.
    Blocker(false);
}

void GameController::LoseGame() {
    _ingame = false;
    if (_gameEnded)
        return;
    engine::Log::Info("Lose");
    _gameEnded = true;
    OnEndGame.Invoke();
    StartRoutine(LoseRoutine());
}

engine::Routine GameController::LoseRoutine() {
    Blocker(true);
    if (GameCanvas* canvas = GameCanvas::Instance())
        SetShown(canvas->offScreenIndicator, false);
    co_await engine::WaitForSeconds{loseDuration};
    if (GameCanvas* canvas = GameCanvas::Instance()) {
        SetShown(canvas->loseScene, true);
        // The lose sound waits for its screen, unlike the win sound, which plays at the moment of
        // winning.
        Play(SFX::Lose);
        SetShown(canvas->gameUI, false);
        SetShown(canvas->weaponChooseUI, false);
    }
}

void GameController::ActualLose() {
    // This includes a LoseRoutine still in its wait, whose lose screen then no longer appears.
    StopAllRoutines();
}

void GameController::PlayerRevive() {
    // The timer, the goal counts and _timerStarted keep their values, so the clock and the win
    // check go on from where they stopped at the next Update.
    _gameEnded = false;
    Blocker(false);
    if (GameCanvas* canvas = GameCanvas::Instance()) {
        SetShown(canvas->offScreenIndicator, true);
        SetShown(canvas->loseScene, false);
        SetShown(canvas->gameUI, true);
        SetShown(canvas->weaponChooseUI, true);
    }
    OnRevive.Invoke();
    StartRoutine(ReviveRoutine());
}

engine::Routine GameController::ReviveRoutine() {
    co_await engine::WaitForSeconds{countDownDuration};
}

// ---- goals

void GameController::CrewMateKilled() {
    --_aliveCrew;
    // Raised before the event, so handlers that ask for the streak or its badge see this kill
    // included. The streak's timer is not restarted here; OnEnemyKillByPlayer does that.
    ++_currentKillStreak;
    OnEnemyKill.Invoke();
}

void GameController::FirePutOut() {
    --_aliveFire;
    OnFirePutOut.Invoke();
}

void GameController::ObjectSmashed() {
    OnObjectSmashed.Invoke();
}

void GameController::OpenChest() {
    // Without the key the call has no effect and is not remembered: the chest must be opened again
    // after AcquireKey.
    if (_keyAcquired)
        _chestOpened = true;
}

void GameController::DivertWater() {
    _waterDiverted = true;
}

std::string GameController::GetKillStreakSprite() const {
    if (_currentKillStreak == 2)
        return doubleStreak;
    if (_currentKillStreak == 1) {
        // Every single badge can come up, the last one too.
        if (singleStreaks.empty())
            return {};
        return singleStreaks[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(singleStreaks.size())))];
    }
    return multiKill;
}

// ---- screens

void GameController::OpenPausePanel() {
    if (InGameUIStack* stack = InGameUIStack::Instance())
        stack->OpenPanel(GameConst::PANEL_PAUSE);
}

void GameController::OpenWeaponRandomPanel() {
    if (InGameUIStack* stack = InGameUIStack::Instance())
        stack->OpenPanel(GameConst::PANEL_WEAPON_RANDOM);
}

void GameController::DisplayCountDown(bool state) {
    // No callback is passed, because StartRoutineSequence waits out the same duration itself and
    // begins play from there.
    if (GameCanvas* canvas = GameCanvas::Instance())
        canvas->ActivateCountDown(state, countDownDuration, nullptr);
}

void GameController::DisplayTutorial() {
    if (GameCanvas* canvas = GameCanvas::Instance())
        canvas->ActivateTutorial(true);
}

void GameController::ActiveJoystick(bool active) {
    if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->joystick)
        canvas->joystick->object().SetActive(active);
}

// ---- scene loads

bool GameController::LoadLevel() {
    const std::string name(GameConst::SCENE_LOADING);
    if (world().SceneIndex(name) < 0) {
        engine::Log::Error("GameController: no scene named " + name + "; the level stays open");
        return false;
    }
    world().LoadScene(name);
    return true;
}

bool GameController::NextLevel() {
    GameDataHandler::Instance();
    LevelProgress::Advance();
    return LoadLevel();
}

bool GameController::Reload() {
    // Reload asks for the active scene directly, without the loading scene, and leaves the stored
    // level number alone.
    const std::string name = world().activeScene().name;
    if (world().SceneIndex(name) < 0) {
        engine::Log::Error("GameController: the scene " + name + " cannot be loaded again");
        return false;
    }
    world().LoadScene(name);
    return true;
}

void* GameController::GetPlayer() {
    engine::Log::Error("GetPlayer");
    return nullptr;
}

} // namespace Brimo
