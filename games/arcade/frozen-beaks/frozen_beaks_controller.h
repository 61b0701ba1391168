#pragma once
// The penguin duel's match: sets up two players or the bot, spawns fish at a rate
// that grows with the time played, counts the fish each penguin eats, pauses once
// at half the target, offers a revive when the bot gets there and ends the match.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>

class FrozenBeaksPinguino;
class FrozenBeaksPoolPesci;
namespace engine {
class ParticleSystem;
namespace ui {
class Button;
}
} // namespace engine

class FrozenBeaksGameController : public engine::Component {
public:
    static constexpr int kMaxScore = 30;
    static constexpr int kReducedMaxScore = 15;
    static constexpr float kBreakTimeScale = 0.01f;
    static constexpr float kSpawnTick = 2.0f;

    static FrozenBeaksGameController* Instance();

    engine::Handle<FrozenBeaksPinguino> RedPinguino;
    engine::Handle<FrozenBeaksPinguino> BluePinguino;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    // Builds one fish under `parent` at the spawn point (the fish template).
    std::function<FrozenBeaksPoolPesci*(engine::Object& parent)> makeFish;
    // Builds one wall-hit effect at a point under `parent` (the effect template).
    std::function<void(engine::Object& parent, glm::vec3 at)> makeEffectHit;
    engine::Handle<engine::ParticleSystem> EffectSpawn;
    engine::Handle<engine::ParticleSystem> EffectFalling;
    engine::Handle<engine::ui::Button> btnContinue;
    glm::vec3 StartingPosSpawnPesci{0.0f};
    int maxScore = kMaxScore;
    int timeInGame = 0;
    bool hasShowedContinue = false;
    int maxPesci = 30;
    int currentPesci = 0;
    int timesForSpawnPesci = 0;
    bool isPvP = true;

    void UpdateScore(GamePlayer player, int score);
    void PlayEffectFalling();
    void SpawnPesci();
    void InitEffectHit(glm::vec3 at);
    void btnContinueOnClick();
    void RevivalPlayerRed();
    void StartGame();
    // One spawner tick: counts the play time and schedules the fish it calls for.
    void SpawnerTick();
    bool continueShowing() const { return continueShowing_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowButtonContinue();
    void CheckWinLose();
    engine::Routine Spawner();
    engine::Routine SpawnAfter(float delay);

    bool continueShowing_ = false;
    Brimo::MatchLink match_{"FrozenBeaksGameController"};
};
