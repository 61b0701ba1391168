#pragma once
// The play of table push: the point check every half second, the rebuild of the
// set after a point (banner for 2 s, then a fresh set), and the players' button
// handlers, which the scene binds to the press and release of each button.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

#include <string>

class TTBController;
class TTBGameInit;

class TTBGameplay : public engine::Component {
public:
    static constexpr float kThreshold = 2.5f;     // table travel that gives a point
    static constexpr float kCheckInterval = 0.5f; // seconds between checks
    static constexpr float kBannerSeconds = 2.0f;
    // The bot's setting for Easy, Normal and Hard (its waits run to 2 - this).
    static constexpr float kBotSetting[3] = {1.5f, 1.0f, 0.5f};

    engine::Handle<TTBController> Controller;
    float dificult = 1.0f;
    bool isPvP = true;
    engine::Template setTemplate; // a TTBGameInit set
    engine::Handle<TTBGameInit> GameInit;
    std::string pointSound; // played by name when a point is made

    // Reads the kind of match, picks the bot's setting and sets the current set up.
    void Init(float dificult);
    // The rebuild: `ui` hidden and `win` shown for 2 s, then a fresh set.
    void RestartGame(engine::Object* ui, engine::Object* win);
    // Starts the point check.
    void CheckWinLose();

    // Button bindings; each does nothing without a set.
    void RedPlayerDown();
    void RedPlayerUp();
    void BluePlayerDown();
    void BluePlayerUp();

    // The point check's verdict for a table at local x: +1 a point of P1 (pushed
    // past -2.5 into blue's side), -1 a point of P2, 0 none.
    static int PointFor(float tableX);

    bool IsRebuilding() const { return rebuilding_; }

private:
    engine::Routine PointCheck();
    engine::Routine Rebuild(engine::Handle<engine::Object> ui, engine::Handle<engine::Object> win);

    engine::RoutineId check_;
    bool rebuilding_ = false;
};
