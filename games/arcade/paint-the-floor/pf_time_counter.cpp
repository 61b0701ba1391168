#include "games/arcade/paint-the-floor/pf_time_counter.h"

#include "games/arcade/paint-the-floor/pf_manager.h"

#include "shell/framework/match_link.h"

#include "engine/core/time.h"
#include "engine/render/world_text.h"

#include <cmath>
#include <string>

// The authored value gives way to the match length the shell asks for.
void PFTimeCounter::Start() {
    SecondsToPlay = Brimo::MatchLink::UseReduceWinPoint() ? kShortSeconds : kSeconds;
    Show();
}

void PFTimeCounter::Update() {
    Brimo::PFManager* m = manager.get();
    if (!m || !m->isPlayingGame)
        return;
    if (SecondsToPlay > 0) {
        SecondsToPlay -= engine::Time::deltaTime();
        Show();
        return;
    }
    m->isPlayingGame = false;
    GameOver.Invoke();
}

void PFTimeCounter::Show() {
    engine::WorldText* t = CounterText.get();
    if (!t)
        return;
    // A last frame may overshoot zero; the clock never shows a negative second.
    const int whole = static_cast<int>(std::ceil(SecondsToPlay));
    t->text = std::to_string(whole < 0 ? 0 : whole);
}
