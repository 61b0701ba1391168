#pragma once
// The match adapter of paint the floor, on the round adapter base's start
// sequence: the floor is laid out and the sides set up at once, painting starts
// 2 s later (while the count is still on screen), the pick-ups from the base's
// 3 s on, and when the clock runs out the larger share of the floor wins; equal
// shares are a draw. There is no revive.
#include "shell/framework/brell_controller.h"

namespace engine {
class Object;
}
class PFBuffManager;
class PFFloor;
class PFPlayer;
class PFPlayerCom;
class PFSoundManagement;
class PFTimeCounter;

namespace Brimo {

class PFManager : public BrellController {
public:
    static constexpr float kDelayToStart = 2.0f;
    static constexpr const char* kMoveSound = "MovePlayer";

    engine::Handle<PFPlayer> redPlayer;
    engine::Handle<PFPlayer> bluePlayer;
    engine::Handle<PFPlayerCom> com;
    engine::Handle<PFTimeCounter> timeCounter;
    engine::Handle<PFFloor> floor;
    engine::Handle<PFBuffManager> buffManager;
    engine::Handle<PFSoundManagement> sound;
    // The joysticks' objects, shown for the sides people play.
    engine::Handle<engine::Object> redJoystick;
    engine::Handle<engine::Object> blueJoystick;

    // Painting, steering, the clock and the score reports run while this is set.
    bool isPlayingGame = false;
    // Set at set-up: one person against the bot.
    bool IsBot = false;

    void SetWinScoreAndStart() override;
    void SetUpData() override;
    void SetPvPEnviroment() override {}
    void SetComEnviroment() override {}
    void SetRestart(int) override {}
    void RevivalPlayerRed() override {}
    void ContinueToPlay() override {}

    // The end rule, run by the clock: the larger share wins, equal shares draw.
    void CheckWinLose();
    engine::Routine DelayToStart();

    void Update() override;
    void OnDisable() override;

private:
    PFSoundManagement* Sound() const;
};

} // namespace Brimo
