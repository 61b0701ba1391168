/*
 * Runs the loading bar as one routine that adds scaled frame time to currentTime, passes it to
 * UpdateProcess for the fill and label, and calls OnLoadingFinish when countTime is reached.
 */
#include "shell/loading_mode_game_panel.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

void Jurn_LoadingModeGamePanel::Awake() {
    isCounting = false;
    currentTime = 0;
    fill = 0;
}

void Jurn_LoadingModeGamePanel::Init() {
    object().SetActive(true);
    currentTime = 0;
    fill = 0;
    isCounting = true;
    StartLoading();
}

void Jurn_LoadingModeGamePanel::StartLoading() {
    // One bar at a time: a second start must not make the first run twice as fast.
    if (routine_)
        StopRoutine(routine_);
    routine_ = StartRoutine(Loading());
}

// With countTime 3, a value of 1.5 gives fill 0.5 and 50%; 2.99 gives 99%, as the cast drops the
// fraction. Unusable input counts as full, which also keeps NaN away from the cast to int.
void Jurn_LoadingModeGamePanel::UpdateProcess(float value) {
    const bool usable = std::isfinite(value) && countTime > 0 && std::isfinite(countTime);
    const float ratio = usable ? value / countTime : 1.0f;
    fill = std::clamp(ratio, 0.0f, 1.0f);
    const int percent = static_cast<int>(std::clamp(ratio * 100.0f, 0.0f, 100.0f));
    text = "Loading... " + std::to_string(percent) + "%";
    if (onProgress)
        onProgress(fill, text);
}

engine::Routine Jurn_LoadingModeGamePanel::Loading() {
    isCounting = true;
    currentTime = 0;
    if (!(countTime > 0) || !std::isfinite(countTime))
        engine::Log::Warning("Jurn_LoadingModeGamePanel: countTime is not positive; the bar "
                             "fills at once");
    // A bar that cannot advance would hold the game back for good.
    const bool speedUsable = std::isfinite(speed) && speed > 0;
    if (!speedUsable)
        engine::Log::Warning("Jurn_LoadingModeGamePanel: speed is not positive; 1 is used");
    // Clearing isCounting from outside ends the loop at its next pass without calling
    // OnLoadingFinish.
    while (isCounting) {
        currentTime += (speedUsable ? speed : 1.0f) * engine::Time::deltaTime();
        UpdateProcess(currentTime);
        // Negated so that a NaN countTime also ends the loop on the first pass.
        if (!(currentTime < countTime)) {
            currentTime = countTime;
            isCounting = false;
            // Cleared before the handler runs, so a handler that calls Init starts a new bar
            // without stopping the routine it is called from.
            routine_ = {};
            if (OnLoadingFinish)
                OnLoadingFinish();
            engine::Log::Info("Loading Finish");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
