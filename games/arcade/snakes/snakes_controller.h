#pragma once
// The snakes match: a point for the other side whenever a head runs into a
// snake's body; both snakes start again after a point; the first to 3 wins, in the
// shorter match too. Against the bot a beaten red player may be revived: blue's
// points go back to 0 and the red snake starts again.
#include "shell/framework/zorv_controller.h"

class SnakesCom;
class SnakesHead;

namespace Brimo {

class SnakesController : public ZorvController {
public:
    static constexpr int kWinScore = 3;

    engine::Handle<engine::Object> Players[2]; // red and blue snake, shown when the count ends
    engine::Handle<engine::Object> Player2Input;
    engine::Handle<engine::Object> ComInput;
    engine::Handle<::SnakesCom> snakesCom;

    void SetWinScoreAndStart() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    // Both snakes start afresh.
    void SetRestart(bool winPlayer) override;
    // Reports and decides, but leaves the restart to the dying head.
    void UpdateScore(bool isRedPlayer, int score, bool isNoti) override;

    void SetStart();
    void RevivalPlayerRed();

private:
    ::SnakesHead* Head(int side) const;
};

} // namespace Brimo
