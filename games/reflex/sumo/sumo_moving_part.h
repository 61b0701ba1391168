#pragma once
// One wrestler on its 2D body: a tap's push (a one-step force towards the rival),
// the hands' swing, the round test on the wrestler's own position, the reset
// between rounds and the revive boost of red's pushes.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Rigidbody2D;
}
namespace Brimo {
class SumoController;
} // namespace Brimo
class SumoHand;

class SumoMovingPart : public engine::Component {
public:
    // A wrestler wins its round by its own player's tap beyond this line.
    static constexpr float kWinLine = 3.7f;
    static constexpr float kPushSpeed = 90.0f;
    static constexpr float kPushScale = -100.0f;
    static constexpr float kPushDelay = 0.02f;

    engine::Handle<Brimo::SumoController> sumoController;
    std::vector<engine::Handle<SumoHand>> sumoHands;
    engine::Handle<engine::Rigidbody2D> rb;
    glm::vec2 defaultPos{0.0f};
    int power = 1;
    glm::vec2 tempPos{0.0f};

    // One push of a tap; nothing while the round is decided.
    void MovingPart(bool isRedPlayer);
    void RedPlayerMove();
    void BluePlayerMove();
    void MoveTo(float x, float y, float speed);
    // Scores the round when this wrestler is beyond the far line on its own
    // player's tap (the comparisons are strict).
    void CheckWinLose(bool isRedPlayer);
    // Back to the start for the next round; taps count again when its count ends.
    void ResetGame();
    void SetStartComAgain();
    // Revive boost: every red push twice as strong.
    void RevivalPlayerRed();

    // The round-decided flag both wrestlers share (kept by the adapter).
    bool isWin() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine MovePosition(glm::vec2 direction, float speed);

    Brimo::MatchLink match_{"SumoMovingPart"};
};
