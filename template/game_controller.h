#pragma once
// The level controller of the single-player template: the level's goal and time
// limit, the start sequence (fade, camera move, weapon panel, countdown), the win
// check, win and lose with their screens, the revive, kill streaks and the events
// the level's other parts listen to. Leaving a level always goes through a scene
// load: "Loading" (replay, next level) or the active scene again.
#include "template/level_config.h"

#include "foundation/utils/humble_singleton.h"

#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace Brimo {

class GameController : public Tools::HumbleSingleton<GameController> {
public:
    // ---- events for the level's other parts
    engine::Event<> OnEnemyKill;
    engine::Event<> OnEnemyKillByPlayer;
    engine::Event<> OnGameStart;
    engine::Event<> OnFirePutOut;
    engine::Event<> OnObjectSmashed;
    engine::Event<> OnEndGame;
    engine::Event<> OnRevive;

    // ---- authored
    GameMode gameMode = GameMode::Fire;
    float limitedTime = 20;
    std::vector<std::string> singleStreaks;
    std::string doubleStreak;
    std::string multiKill;
    float killStreakTime = 2;
    float fadeDuration = 1;
    float countDownDuration = 3;
    glm::vec3 _camZoomTo{-136.0f, 6.25f, -13.93f};
    float winDuration = 3.5f;
    float loseDuration = 2.5f;
    glm::vec3 LevelCameraOffset{0.0f, 13.0f, -17.0f};
    glm::vec3 LevelCameraRotation{35.0f, 0.0f, 0.0f};

    // ---- read-only state
    GameMode Mode() const { return gameMode; }
    float LimitedTimer() const { return _limitedTimer; }
    bool KeyAcquired() const { return _keyAcquired; }
    bool ChestOpened() const { return _chestOpened; }
    bool WaterDiverted() const { return _waterDiverted; }
    std::int16_t AliveCrew() const { return _aliveCrew; }
    std::int16_t AliveFire() const { return _aliveFire; }
    bool GameEnded() const { return _gameEnded; }
    bool Ingame() const { return _ingame; }
    bool TimerStarted() const { return _timerStarted; }
    bool Won() const { return _won; }
    int CurrentKillStreak() const { return _currentKillStreak; }

    // ---- set by the level's parts at its start
    void SetCrew(int count);
    void SetFires(int count);
    void AcquireKey() { _keyAcquired = true; }

    // ---- start and end
    void PostStartGame();
    // The countdown that starts play; later calls do nothing.
    void StartGame();
    void WinGame();
    void LoseGame();
    void ActualLose();
    void PlayerRevive();

    // ---- the level's goals
    void CrewMateKilled();
    void FirePutOut();
    void ObjectSmashed();
    void OpenChest();
    void DivertWater();
    void ResetKillStreakTimer() { _killStreakTimer = 0; }
    // Streak 2: the double badge; 1: any of the single badges; otherwise the multi badge.
    std::string GetKillStreakSprite() const;

    // ---- screens
    void OpenPausePanel();
    void OpenWeaponRandomPanel();
    void DisplayCountDown(bool state);
    void DisplayTutorial();
    void ActiveJoystick(bool active);

    // ---- scene loads; false (logged) when the load cannot start, leaving the
    // current screen and its buttons as they are
    bool LoadLevel();
    // The next level number is stored, then the loading scene opens it.
    bool NextLevel();
    bool Reload();

    void* GetPlayer();

    // Hooks for the level's other parts.
    void StopEnemies() {}
    void StopPlayer() {}
    void ShieldCharacters(bool) {}
    void StartSmashables() {}
    void StartFires() {}
    void StartEnemies() {}
    void StartPlayer() {}
    void CameraSpeedBoost(bool) {}
    void RandomizeEnemiesWeapons() {}
    void LoseCheck() {}
    void LogLevel(int, const std::string&) {}
    void GetAllEnemies() {}
    void GetAllReferences() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine PostStartRoutine();
    engine::Routine StartRoutineSequence();
    engine::Routine WinRoutine();
    engine::Routine LoseRoutine();
    engine::Routine ReviveRoutine();
    void CheckWin();

    engine::Handle<engine::ui::Image> fadeImage;
    bool _timerStarted = false;
    bool _startAsked = false;
    float _limitedTimer = 0;
    bool _keyAcquired = false;
    bool _chestOpened = false;
    bool _waterDiverted = false;
    float _killStreakTimer = 0;
    int _currentKillStreak = 0;
    std::int16_t _aliveFire = 0;
    std::int16_t _aliveCrew = 0;
    std::int16_t _crewCount = 0;
    bool _gameEnded = false;
    bool _ingame = false;
    bool _won = false;
};

} // namespace Brimo
