#pragma once
// Bird arena: two birds share one arena, red falling toward the floor and blue
// (mirrored) toward the ceiling. Both drift sideways in step; a tap flaps a bird.
// When red reaches a wall both turn round and, 0.2 s later, 2 or 3 spike places
// (never the middle three) show on both walls. A bird that meets a spike, the floor
// or the ceiling dies and the other scores; after the fall and a pause the game's
// own count starts the next stage. First to 3 (2 in the shorter match) wins. The
// bot answers red's flaps after a delay its level decides and flaps away from its
// own floor.
//
// Positions are set directly each physics step (the flight is an arc from the last
// flap); contacts are decided against the arena's walls, traps and spikes. The game
// keeps every time itself; while the revive offer or a notice is up, or after the
// end, nothing moves.
#include "shell/framework/brell_controller.h"

#include "engine/core/handle.h"
#include "engine/random/random.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
class RecordReader;
namespace ui {
class Text;
}
} // namespace engine

struct HBPlayerData {
    float vx = 2.0f;
    float vy = 5.0f;
    int dirX = 1;
    int dirY = 1;
    float gravityScale = 13.0f;
};

struct HBPlayerConfig {
    HBPlayerData redBird{};
    HBPlayerData blueBird{2.0f, 5.0f, 1, -1, 13.0f};
    HBPlayerData botBird{2.0f, 5.0f, 1, -1, 13.0f};
    std::array<float, 3> tapRates{0.3f, 0.5f, 0.7f}; // Easy, Normal, Hard
    int winScore = 3;
    float restartGameTime = 1.0f;
    float birdRadius = 0.3f;
    float birdStartY = 1.6f;  // red at -y, blue at +y
    float trapHeight = 0.45f; // of the ceiling and floor traps
    float wallWidth = 0.12f;
    float spikeDepth = 0.4f;
    float spikeHeight = 0.55f;
    float spikeSpan = 8.4f; // the twelve places of a wall spread over this height
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 spike{0.35f, 0.37f, 0.42f, 1.0f};
    glm::vec4 sky{0.62f, 0.84f, 0.95f, 1.0f};
    glm::vec4 background{0.16f, 0.2f, 0.28f, 1.0f};
    std::string singClip = "pop";
    std::string wallClip = "bounce";
    std::string deadClip = "hit_hard";

    static HBPlayerConfig Load();
    static HBPlayerConfig FromRecord(const engine::RecordReader& record);
};

namespace Brimo {

class HBManager : public BrellController {
public:
    static constexpr int kSpikes = 12;
    static constexpr float kSpikeChangeDelay = 0.2f;
    static constexpr float kSpikeMoveSeconds = 0.5f;
    static constexpr float kSingSeconds = 0.1f;
    static constexpr float kSafetyDelay = 0.1f;
    static constexpr float kCountStep = 0.5f;
    static constexpr const char* kSingSound = "Sing";
    static constexpr const char* kWallSound = "TouchWall";
    static constexpr const char* kDeadSound = "Dead";

    // 2 or 3 of the twelve places, never 5, 6 or 7, each allowed place as likely.
    static std::array<bool, kSpikes> ChosenSpike(engine::Rng& rng, int quantity);
    // The bot's delay after a red flap: quick (0..0.05 s) with probability `tapRate`,
    // else 0.1..0.15 s.
    static float ReactionDelay(engine::Rng& rng, float tapRate);

    enum class State { Fly, Sing, Dead };
    struct HBPlayer {
        PlayerTagEnum tag = PlayerTagEnum::Red;
        HBPlayerData data;
        glm::vec2 initPos{0.0f};
        glm::vec2 pos{0.0f};
        float y0 = 0.0f;
        float T = 0.0f;
        int dirX = 1;
        State state = State::Fly;
        float singLeft = 0.0f;
        bool tapLatched = false;
        glm::vec2 fallVelocity{0.0f};
        float fallSpin = 0.0f;
        engine::Handle<engine::Object> object;
        std::array<engine::Handle<engine::Object>, 3> looks; // fly, sing, dead
    };
    struct Spike {
        bool chosen = false;
        float shown = 0.0f; // 0 hidden in the wall .. 1 out
        float y = 0.0f;
        std::array<engine::Handle<engine::Object>, 2> objects; // left, right
    };

    HBPlayerConfig playerConfig;
    std::array<HBPlayer, 2> birds; // red; blue (a player or the bot)
    std::array<Spike, kSpikes> spikes;
    engine::Handle<engine::Object> countdownPanel;
    std::array<engine::Handle<engine::ui::Text>, 2> countdownTexts;
    glm::vec2 arenaHalf{2.8125f, 5.0f};

    // A tap on a player's half: latched, read at the next physics step.
    void OnTapArea(bool red);
    // Flaps a bird now (the bot flaps through this too).
    void Flap(bool red);
    void OnStageEnd(PlayerTagEnum dead, glm::vec2 point);
    void OnTouchWall();

    bool isPlaying() const { return isPlaying_; }
    PlayerTagEnum deadCurrent() const { return deadCurrent_; }
    int stage() const { return stage_; }
    bool spikeChangePending() const { return spikeChangeLeft_.has_value(); }
    int botReactionsPending() const { return static_cast<int>(botReactions_.size()); }
    float edgeY() const { return arenaHalf.y - playerConfig.trapHeight; }
    bool holding() const;
    const HBPlayer& bird(bool red) const { return birds[red ? 0 : 1]; }
    HBPlayer& bird(bool red) { return birds[red ? 0 : 1]; }
    void ChangeStateSpike();
    engine::Rng& rng() { return rng_; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void SetUpData() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetWinScoreAndStart() override;
    void SetRestart(int) override {}
    void RevivalPlayerRed() override;
    void ContinueToPlay() override {}

private:
    enum class After { None, Fall, Count };
    void OnStartGame();
    void ResetBird(HBPlayer& b);
    void Move(HBPlayer& b, float dt);
    void Contacts(HBPlayer& b);
    void StepBot(float dt);
    void ShowBirds();
    void ShowSpikes();
    void SetCountText(const std::string& text);

    engine::Rng rng_;
    bool isPlaying_ = false;
    bool botOn_ = false;
    float tapRate_ = 0.3f;
    int stage_ = 0;
    PlayerTagEnum deadCurrent_ = PlayerTagEnum::None;
    std::optional<float> spikeChangeLeft_;
    std::vector<float> botReactions_;
    std::optional<float> safetyLeft_; // isTap: a safety flap is pending
    After after_ = After::None;
    float afterLeft_ = 0.0f;
    int countShown_ = 0;
};

} // namespace Brimo
