#pragma once
// The ping-pong match: who holds the far paddle (player 2 or the computer at its
// level), the two scores, the target reached two points ahead and the revive the
// bot's win offers. It sets real time and the game's strong gravity while it lives.
// The volley adapter derives from it with its own target and no two-point lead.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

class BallPingPong;

namespace Brimo {

class PingPongController : public engine::Component {
public:
    static constexpr glm::vec3 kGravity{0.0f, -39.24f, 0.0f};

    engine::Handle<engine::Object> Player2;
    engine::Handle<engine::Object> Computer;
    engine::Handle<BallPingPong> Ball;
    int player1Score = 0;
    int player2OrComScore = 0;
    int maxScore = 11;

    void SetScore(bool isPlayer1, int points);
    void CheckWinLose();
    void RevivalPlayerRed();

protected:
    void Start() override;
    void OnDestroy() override;

    // What changes at creation before the count: ping pong sets real time.
    virtual void SetUpMatch();
    // Whether `mine` points against `theirs` win the match.
    virtual bool Wins(int mine, int theirs) const;

    // Ping pong sets real time at its start and end; volley leaves it alone.
    bool ownsTimeScale = true;

private:
    void SetPvPOrCom();

    MatchLink match_{"PingPongController"};
};

} // namespace Brimo
