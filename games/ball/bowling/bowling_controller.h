#pragma once
// The bowling match: the count, two players or the bot, the 5-s check of every
// ball, the frame totals held within the target (60, 24 in the shorter match) and
// the end, decided after blue's frame once a side has reached the target.
#include "shell/framework/match_link.h"

#include "foundation/utils/singleton.h"

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Object;
}
class BowlingBot;

namespace Brimo {

class BowlingController : public Tools::Singleton<BowlingController> {
public:
    static constexpr int kMaxScore = 60;
    static constexpr int kReducedMaxScore = 24;
    static constexpr float kSettleSeconds = 3.0f; // the ball's roll before the pins are read
    static constexpr float kFallSeconds = 2.0f;   // the fallen pins' animation before scoring

    // Authored.
    engine::Handle<engine::Object> Player2Input, ComInput;

    // State.
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int difficulty = 0;
    bool isCom = false;
    int maxScore = kMaxScore;

    // Starts the check of the ball just bowled.
    void CheckScore();
    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    bool ended() const { return match_.Ended(); }
    BowlingBot* Bot() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckBall();
    Brimo::MatchLink match_{"BowlingController"};
};

} // namespace Brimo
