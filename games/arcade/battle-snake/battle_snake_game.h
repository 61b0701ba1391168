#pragma once
// Battle snake's frame: the game controller with its four events and play state,
// the level controller that builds level n from its record (the stored level held
// to 1..20, an unusable level logged and level 1 played instead), the level root
// that counts its cubes down to the level's completion, and the four panels with
// their buttons. The game opens in PLAY, keeps no score in the bar and never ends
// the match itself: the player leaves through the bar's exit.
#include "games/arcade/battle-snake/battle_snake_config.h"

#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BattleSnake_Snake;
class BattleSnake_Cube;
class BattleSnake_CubeContainer;
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

enum class StateGame { Playing = 0, Pause = 1 };

class BattleSnakeGameController : public engine::Component {
public:
    static BattleSnakeGameController* Instance() { return instance_.get(); }
    // True while the snake, guns and bullets act.
    static bool IsPlaying();

    engine::Handle<BattleSnake_Snake> Snake;
    engine::Event<> OnSetupGame;
    engine::Event<> OnStartingGame;
    engine::Event<> OnGameOver;
    engine::Event<> OnLevelCompleted;
    StateGame stateGame = StateGame::Pause;
    float setupDelay = 0.05f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SetupAfterStart();
    std::vector<engine::Connection> own_;
    inline static engine::Handle<BattleSnakeGameController> instance_;
};

class BattleSnakeLevelItem : public engine::Component {
public:
    int level = 0;
    std::vector<engine::Handle<BattleSnake_Cube>> cubes;
    std::vector<engine::Handle<BattleSnake_CubeContainer>> groups;
    engine::Event<BattleSnake_Cube*> OnDestroyedCube;

    void DestroyCube(BattleSnake_Cube* cube);

protected:
    void Awake() override;
};

class BattleSnakeLevelController : public engine::Component {
public:
    static BattleSnakeLevelController* Instance() { return instance_.get(); }

    std::shared_ptr<const BattleSnakeConfig> config;
    std::vector<glm::vec4> materialsOfCubes;
    engine::Handle<BattleSnakeLevelItem> currentLevel;
    int minLevel = battle_snake::kMinLevel;
    int maxLevel = battle_snake::kMaxLevel;

    // The stored level to play, held to minLevel..maxLevel (a stored value outside
    // is logged and put right).
    int CurrentLevelIndex() const;
    void SetCurrentLevelIndex(int level);

    // Builds level `n` from its record and makes it current; false (logged, nothing
    // built) when the record is missing or refused.
    bool LoadLevel(int n, const std::function<void()>& completed = {});
    // The current level, or the first when it cannot be played; when not even the
    // first can, the match ends without a result.
    void LoadCurrentLevel(const std::function<void()>& completed = {});
    void LoadNextLevel();
    void RestartLevelToFirst();
    void SetupGame();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DestroyCurrent();
    engine::Connection onSetup_;
    inline static engine::Handle<BattleSnakeLevelController> instance_;
};

class BattleSnakeUIController : public engine::Component {
public:
    static BattleSnakeUIController* Instance() { return instance_.get(); }

    engine::Handle<engine::Object> ContainerStarting, ContainerPlaying, ContainerGameOver,
        ContainerLevelCompleted;
    engine::Handle<engine::ui::Button> ButtonStart, ButtonRevive, ButtonPlayAgain, ButtonNextLevel;
    engine::Handle<engine::ui::Text> TextLevelInStart, TextLevelInPlaying;
    std::string startText = "Let's play level ";
    std::string playingText = "Level ";
    float reviveStartDelay = 0.5f;

    void OnClickStart();
    void OnClickRevive();
    void OnClickPlayAgain();
    void OnClickNextLevel();
    // What a watched revive video does; only while the game-over panel is up.
    void Revive();

    void SetupGame();
    void StartingGame();
    void GameOver();
    void LevelCompleted();

    // Which panel shows (for tests and the monkey): 0 start, 1 playing, 2 game
    // over, 3 level complete, -1 none.
    int ShownPanel() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(int panel);
    void PlayStartAction();
    engine::Routine StartAfterRevive();
    std::vector<engine::Connection> links_;
    bool reviving_ = false;
    inline static engine::Handle<BattleSnakeUIController> instance_;
};

namespace battle_snake {
// Plays a sound of the game's table by name.
void Play(const char* sound);
// An interstitial under the running entry's name.
void Interstitial();
} // namespace battle_snake
