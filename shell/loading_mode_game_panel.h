#pragma once
// The game-loading bar shown between a game's choice and its arrival: it fills in
// `countTime` seconds of game time while the label counts "Loading... 0%" to
// "Loading... 100%"; the game is instantiated once it is full. The fill amount and
// label are kept in `fill` and `text`; the panel's look binds to `onProgress`.
#include "engine/core/component.h"

#include <functional>
#include <string>

class Jurn_LoadingModeGamePanel : public engine::Component {
public:
    float countTime = 3;
    float currentTime = 0;
    bool isCounting = true;
    float speed = 1;
    float fill = 0; // 0..1
    std::string text;
    std::function<void(float fill, const std::string& text)> onProgress;
    // One handler; raised once when the bar is full.
    std::function<void()> OnLoadingFinish;

    // Shows the panel and restarts the bar from 0; a bar still running stops.
    void Init();
    // Starts the bar without resetting the panel.
    void StartLoading();
    void UpdateProcess(float value);

protected:
    void Awake() override;

private:
    engine::Routine Loading();
    engine::RoutineId routine_;
};
