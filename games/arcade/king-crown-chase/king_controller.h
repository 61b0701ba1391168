#pragma once
// The crown chase's match adapter: the count, the blue stick or the bowling bot
// that still stands in for the rival, the totals held within the target (50, 25
// in the shorter match) and the end once a side reaches it. Play runs at 1.5x.
// No template starts it: this game's components wait for a field to join them.
#include "shell/framework/match_link.h"

#include "foundation/utils/singleton.h"

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Object;
}

namespace Brimo {

class KingController : public Tools::Singleton<KingController> {
public:
    static constexpr int kMaxScore = 50;
    static constexpr int kReducedMaxScore = 25;
    static constexpr float kTimeScale = 1.5f;
    static constexpr float kCheckSeconds = 4.0f;

    // Authored.
    engine::Handle<engine::Object> Player2Input, ComInput;

    // State.
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int difficulty = 0;
    bool isCom = false;
    int maxScore = kMaxScore;

    // Hands the throw just made to the bowling scorer after the check wait.
    void CheckScore();
    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    bool ended() const { return match_.Ended(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckAfterWait();
    Brimo::MatchLink match_{"KingController"};
};

} // namespace Brimo
