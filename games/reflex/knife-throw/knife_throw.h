#pragma once
// Knife throw duel: a round board turns in the middle; red (bottom) and blue (top)
// each throw seven knives a round by tapping their own half. A knife that sticks
// scores; one that meets a stuck knife or an obstacle bounces off and fails. When
// both have thrown seven and no knife is still flying, the board is carried off and
// a new one slides in. First to the target (20, 10 in the shorter match) wins; in a
// bot match the bot throws for blue and its win is offered as a revive.
//
// Contacts are decided on the board's circle: a knife meets the rim at the angle it
// comes from, and what stands there in the board's own turn decides (see Meet). The
// game keeps every time itself; while the revive offer or a notice is up, or after
// the end, nothing moves, scores or throws.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Object;
class RecordReader;
class SpriteRenderer;
} // namespace engine

// One authored board: its look, its turn and its obstacles.
struct KnifeBoardLook {
    float radius = 1.2f;
    float degreesPerSecond = 120.0f;
    float reverseSeconds = 0.0f;  // 0: turns one way for ever
    std::vector<float> obstacles; // board angles of the obstacles, degrees
    glm::vec4 wood{0.72f, 0.5f, 0.3f, 1.0f};
};

struct KnifeThrowConfig {
    std::vector<KnifeBoardLook> boards{KnifeBoardLook{}};
    float knifeSpeed = 22.0f; // world units a second
    float knifeLength = 0.9f;
    float knifeGapDegrees = 11.0f; // two knives closer than this on the rim meet
    float obstacleDegrees = 9.0f;  // half the arc an obstacle covers
    float spawnDistance = 3.6f;    // of the knives' spawn points from the middle
    float idleSeconds = 6.0f;      // a round waits this long for the one still to throw
    std::array<float, 3> botSeconds{1.5f, 1.0f, 0.5f}; // Easy, Normal, Hard
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 steel{0.86f, 0.88f, 0.92f, 1.0f};
    glm::vec4 obstacle{0.35f, 0.36f, 0.4f, 1.0f};
    glm::vec4 background{0.16f, 0.18f, 0.24f, 1.0f};
    std::string throwClip = "whoosh";
    std::string tableClip = "hit";
    std::string knifeClip = "hit_hard";

    static KnifeThrowConfig Load();
    static KnifeThrowConfig FromRecord(const engine::RecordReader& record);
};

namespace engine {
class World;
}

// A knife's picture on `knife`, drawn from its tip (the object's origin) back: the
// blade, then the handle in the thrower's colour.
void DrawKnife(engine::World& world, engine::Object& knife, const KnifeThrowConfig& c,
               glm::vec4 handle);

namespace Brimo {

class KTBoardController : public engine::Component {
public:
    static constexpr int kKnives = 7;
    static constexpr float kStartSeconds = 3.0f; // the mode is chosen after the count
    static constexpr float kBotWakeSeconds = 3.0f;
    static constexpr float kTouchLockSeconds = 0.15f;
    static constexpr float kCheckSeconds = 0.25f;
    static constexpr const char* kThrowSound = "Throw";
    static constexpr const char* kTableSound = "HitTable";
    static constexpr const char* kKnifeSound = "HitKnife";

    // What a knife meets on the rim at board angle `at`.
    enum class Meet { Table, Knife, Box };
    static Meet MeetAt(float at, const std::vector<float>& stuck, const std::vector<float>& boxes,
                       float knifeGap, float boxHalf);
    // The difference of two angles, in -180..180.
    static float AngleBetween(float a, float b);

    enum class Mark { Default, Success, Fail };
    struct KTPlayerController {
        bool IsRedPlayer = true;
        int PlayerScore = 0;
        int CountThrow = 0;
        int maxScore = 20;
        bool _isTouched = false;
        bool active = false;
        float lockLeft = 0.0f;
        float idleLeft = 0.0f; // running while the other has thrown all seven
        std::array<Mark, kKnives> marks{};
        std::array<engine::Handle<engine::SpriteRenderer>, kKnives> indicators;
        engine::Handle<engine::Object> areaSprite; // the knife waiting at the spawn point
    };

    enum class Phase { Waiting, Play, RoundEnd, Effect, Leave, Enter };

    KnifeThrowConfig config;
    std::array<KTPlayerController, 2> players; // red, blue
    engine::Handle<engine::Object> boardRoot;  // the knives' and boards' parent

    // A tap on a player's own half (the bot never taps).
    void OnTap(bool red);
    // Throws one knife for a player when he has one left this round.
    void OnDetectKnife(bool red);
    void RevivalPlayerRed();
    void SetPlayerActive(bool red, bool on);

    const KTPlayerController& player(bool red) const { return players[red ? 0 : 1]; }
    Phase phase() const { return phase_; }
    int round() const { return round_; }
    int flying() const;
    bool hasBoard() const { return board_.object.get() != nullptr; }
    float boardAngle() const { return board_.angle; }
    int boardIndex() const { return board_.look; }
    const std::vector<float>& stuckAngles() const { return board_.stuck; }
    bool botOn() const { return botOn_; }
    int botCount() const { return botCount_; }
    bool ended() const;
    // Turns the board so that the next red (or blue) knife meets board angle `at`.
    void AimBoard(bool red, float at);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Board {
        engine::Handle<engine::Object> object;
        int look = 0;
        float angle = 0.0f;
        float turn = 0.0f; // the turn's direction, +1 or -1
        float turnClock = 0.0f;
        bool turning = true;
        std::vector<float> stuck; // board angles of the stuck knives
        std::vector<float> boxes;
    };
    struct Knife {
        engine::Handle<engine::Object> object;
        bool red = true;
        int index = 0; // its throw of the round, 0..6: its indicator
        float y = 0.0f;
        bool bouncing = false;
        float bounceLeft = 0.0f;
    };

    static std::size_t Index(bool red) { return red ? 0 : 1; }
    bool Holding() const;
    void StepBoard(float dt);
    void StepKnives(float dt);
    void StepRounds(float dt);
    void StepBot(float dt);
    void StepIdle(float dt);
    void Resolve(Knife& k, Meet meet, float at);
    void OnCheckThrowCount(bool red, int index, bool success);
    void CheckWin();
    void CreateBoards();
    void ResetRound();
    void SetMark(bool red, int index, Mark m);
    void ShowBoard();
    glm::vec2 BoardPos() const;

    MatchLink match_{"KnifeThrow"};
    bool pvp_ = true;
    bool countOver_ = false;
    float startLeft_ = kStartSeconds;
    bool started_ = false;
    Phase phase_ = Phase::Waiting;
    float phaseLeft_ = 0.0f;
    float checkLeft_ = kCheckSeconds;
    int round_ = 0;
    Board board_;
    glm::vec2 slideFrom_{0.0f};
    glm::vec2 slideTo_{0.0f};
    float slideT_ = 1.0f; // 0..1 of the board's slide
    std::vector<Knife> knives_;
    bool botOn_ = false;
    float botWait_ = kBotWakeSeconds;
    float botClock_ = 0.0f;
    int botCount_ = 0;
    float difficulty_ = 1.0f;
    float shake_ = 0.0f;
};

} // namespace Brimo
