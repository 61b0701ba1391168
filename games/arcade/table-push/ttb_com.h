#pragma once
// The bot's blue figure: it presses and releases its own button after random
// waits of 0 to `botStage` seconds, over and over, while its loop runs.
#include "games/arcade/table-push/ttb_player.h"

class TTBCom : public TTBPlayer {
public:
    float botStage = 1.0f; // upper bound of each wait, seconds

    void Run();   // starts the loop again from its first wait
    void Pause(); // stops it where it is
    void SetBot(float value) { botStage = 2.0f - value; }

    bool IsRunning() const { return static_cast<bool>(loop_); }

private:
    engine::Routine Loop();

    engine::RoutineId loop_;
};
