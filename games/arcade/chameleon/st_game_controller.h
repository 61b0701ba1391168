#pragma once
// The chameleon and dragonfly match: turns in which one player licks and the other
// flies, points that work as lives, the change of sides with the camera's turn, the
// decision at a turn's end and the revive of a bot match.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <array>

class ST_Camaleonte;
class ST_Camaleonte_Bot;
class ST_Libellula;
class ST_Libellula_Bot;
namespace engine {
class Object;
namespace ui {
class Joystick;
}
} // namespace engine

namespace Brimo {

class ST_GameController : public engine::Component {
public:
    static constexpr int kMaxPoint = 8;
    static constexpr int kReducedMaxPoint = 4;

    static ST_GameController* Instance();

    engine::Handle<engine::Object> cam;
    engine::Handle<engine::Object> chameleonObject;
    engine::Handle<ST_Camaleonte> player1;
    engine::Handle<ST_Libellula> player2;
    // The template's four components; two of them are current at any time.
    engine::Handle<ST_Camaleonte> humanChameleon;
    engine::Handle<ST_Camaleonte_Bot> botChameleon;
    engine::Handle<ST_Libellula> humanDragonfly;
    engine::Handle<ST_Libellula_Bot> botDragonfly;
    std::array<int, 2> points{0, 0};
    std::array<engine::Handle<engine::ui::Joystick>, 2> joySticks;
    int maxPoint = kMaxPoint;
    bool state = false;
    int difficulty = -1;
    bool RedPlayerTurn = true;
    float cameraTurnSeconds = 0.6f;

    void UpdateScore(int player, int score);
    // -1 undecided, 0 red has won, 1 red has lost (or the revive offer opened).
    int CheckWinLose();
    void ResetGame(int point);
    void RevivalPlayerRed();
    void SwapPlayerAndBot();

    bool PvsP() const { return difficulty < 0; }
    int turns() const { return turns_; }
    bool ended() const { return match_.Ended(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BeginTurn();
    engine::Routine EndTurn();
    engine::Routine SwapJoyStick();
    void PlayCamera(bool down);

    int turns_ = 0;
    MatchLink match_{"ST_GameController"};
};

} // namespace Brimo
