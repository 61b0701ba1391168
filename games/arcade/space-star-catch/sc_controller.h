#pragma once
// The space star catch match: a point for each star a ship catches, the first to
// 7 (4 in the shorter match) wins; stars count only while the state is Playing.
// Against the bot a beaten red player may be revived with blue's points back to 0.
#include "shell/framework/zorv_controller.h"

#include "engine/core/event.h"

#include <string>
#include <vector>

class SCCom;
class SCSpawner;

namespace Brimo {

class SCController : public ZorvController {
public:
    enum class SCState { Start = 0, Playing = 1, End = 2 };
    static constexpr int kWinScore = 7;
    static constexpr int kShortWinScore = 4;
    static constexpr float kCloseEvery = 0.25f;

    engine::Handle<::SCCom> Com;
    engine::Handle<::SCSpawner> Spawner;
    engine::Handle<engine::Object> Player1Input;
    engine::Handle<engine::Object> Player2Input;
    SCState State = SCState::Start;

    void SetWinScoreAndStart() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetRestart(bool) override {}
    void CheckWinLose() override;

    void RevivalPlayerRed();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnContinue(bool red);
    engine::Routine CloseSticks();
    std::vector<engine::Connection> listeners_;
    MatchLink countEnd_{"SCController"};
};

} // namespace Brimo
