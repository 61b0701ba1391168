/*
 * Keeps at most one press-and-release loop running for the bot, driving the button handlers of its
 * TTBPlayer base.
 */
#include "games/arcade/table-push/ttb_com.h"

#include "engine/random/random.h"

#include <algorithm>

void TTBCom::Run() {
    Pause();
    loop_ = StartRoutine(Loop());
}

void TTBCom::Pause() {
    if (loop_)
        StopRoutine(loop_);
    loop_ = {};
}

engine::Routine TTBCom::Loop() {
    for (;;) {
        // SetBot with a value above 2 makes botStage negative; the wait is then 0.
        const float stage = std::max(0.0f, botStage);
        co_await engine::WaitForSeconds{engine::Random::Range(0.0f, stage)};
        OnButtonDown();
        co_await engine::WaitForSeconds{engine::Random::Range(0.0f, stage)};
        OnButtonUp();
    }
}
