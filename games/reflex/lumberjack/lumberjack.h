#pragma once
// Lumberjack race: each player chops his own tree of trunk segments, each with a
// branch on the left or the right. A segment takes two chops (the first lowers the
// column by half a segment, the second knocks it off and a new one grows on top);
// a chop under the lowest branch once it has come down knocks the lumberjack out
// for a while. A chop away from the lowest branch scores; the first to the target
// wins. Both trees read one shared branch sequence, so both players meet the same
// tree. Blue is a second player or a bot chopping at its level's pace on the side
// away from the lowest branch.
#include "games/reflex/lumberjack/lumberjack_config.h"

#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Object;
class SpriteRenderer;
} // namespace engine

namespace Brimo {

enum class TreeState { Left = 0, Right = 1, None = 2 };
enum class PersonSide { Left = 0, Right = 1 };
enum class StateLumberjackGame { Start = 0, Playing = 1, End = 2 };

// The branch sides both trees read by index; an index past the end wraps.
class BranchSequence {
public:
    // `length` entries, each Left or Right with equal chance.
    static BranchSequence Random(int length);
    explicit BranchSequence(std::vector<TreeState> sides);
    TreeState At(int index) const;
    int Size() const { return static_cast<int>(sides_.size()); }

private:
    std::vector<TreeState> sides_;
};

// One tree's column of segments, lowest first, in tree units (y grows upwards
// from the foot of the tree).
class LumberjackTreeControl {
public:
    struct Segment {
        TreeState treeState = TreeState::None;
        int treeIndex = 0;
        float y = 0.0f;
        float targetY = 0.0f;
    };
    enum class Chop { Scored, NoScore, KnockedOut };
    // Below this height the lowest segment has come down.
    static constexpr float kDownY = 0.5f;

    void InitTree(std::shared_ptr<const BranchSequence> sequence, int count, float distance);
    // A chop from `side`. A segment knocked off is handed to `removed`.
    Chop Hit(PersonSide side, Segment* removed = nullptr);
    // Segments move towards their targets by a share of the distance left.
    void Step(float dt);
    TreeState OnCheckLowestTreeSide() const;
    const std::deque<Segment>& Segments() const { return currentTrees_; }
    int PassedIndex() const { return passedIndex_; }

private:
    void Retarget();

    std::shared_ptr<const BranchSequence> sequence_;
    std::deque<Segment> currentTrees_;
    float distance_ = 2.0f;
    int passedIndex_ = 0;
};

class LumberjackGameManager;

// One side: its tree, its lumberjack, his score and knock-out, and (blue in a bot
// match) the bot's clock. Draws its tree and figure.
class LumberjackPlayer : public engine::Component {
public:
    GamePlayer gamePlayer = GamePlayer::P1;
    LumberjackTreeControl tree;
    PersonSide currentPersonSide = PersonSide::Right;
    int Score = 0;
    bool CanTouch = false;
    bool IsSleeping = false;
    bool botEnabled = false;
    float difficulty = 1.0f; // the bot's seconds between chops

    // The drawing: the foot of the tree in the world, the tree's units per world
    // unit (x, y) and which way up it grows (+1 or -1).
    glm::vec2 foot{0.0f};
    glm::vec2 unit{0.6f, 0.3f};
    float up = 1.0f;
    LumberjackConfig look;
    engine::Handle<engine::Object> figurePart;
    engine::Handle<engine::SpriteRenderer> bodyPart;
    engine::Handle<engine::Object> axePart;

    // A chop from `side` (a tap, or the bot); ignored when it may not chop.
    void OnHittingBySide(PersonSide side);
    void AutoHittingBySide();
    // The world x of the trunk's middle.
    float CenterX() const { return foot.x; }
    float SleepLeft() const { return sleepLeft_; }

    LumberjackGameManager* manager = nullptr;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class LumberjackGameManager;
    struct Piece {
        engine::Handle<engine::Object> object;
        int treeIndex = 0;
    };
    struct Fall {
        engine::Handle<engine::Object> object;
        float dir = 1.0f;
        float t = 0.0f;
    };
    void SetUp(std::shared_ptr<const BranchSequence> sequence);
    void Chop(PersonSide side);
    void AddPiece(const LumberjackTreeControl::Segment& s);
    glm::vec2 World(glm::vec2 local) const;

    std::vector<Piece> pieces_;
    std::vector<Fall> falls_;
    float sleepLeft_ = 0.0f;
    float hitLeft_ = 0.0f;
    float botClock_ = 0.0f;
};

class LumberjackGameManager : public engine::Component {
public:
    static constexpr const char* kChopSound = "Chop";

    std::array<engine::Handle<LumberjackPlayer>, 2> players; // red, blue
    engine::Handle<engine::Camera> camera;
    LumberjackConfig config;
    StateLumberjackGame stateLumberjackGame = StateLumberjackGame::Start;
    int maxScore = 100;

    void OnEndCountdown();
    void SetScoreInGame(GamePlayer player, int score);
    void CheckScore();
    // Play holds before the count ends, after the end and while a notice or the
    // pause slows time.
    bool Holding() const;
    // A tap at a world point: the half it falls in picks the player, the side of
    // his trunk the chop. The line between the halves belongs to nobody.
    void OnTouch(glm::vec2 world);
    LumberjackPlayer* Player(GamePlayer p) const;
    const BranchSequence& Sequence() const { return *sequence_; }
    bool ended() const { return match_.Ended(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Brimo::MatchLink match_{"LumberjackGameManager"};
    std::shared_ptr<const BranchSequence> sequence_;
};

} // namespace Brimo
