#include "shell/countdown_panel.h"

#include "shell/brimo_manager.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Brimo {

void CountdownPanel::Awake() {
    if (auto* m = BrimoManager::Instance()) {
        manager_ = m->handleAs<BrimoManager>();
        m->OnStartCountdown.Add(this, &CountdownPanel::Countdown);
        m->OnStartCountdownP1.Add(this, &CountdownPanel::Countdown1P);
    }
    if (auto* hub = UIManagerBrimo::Instance()) {
        hub_ = hub->handleAs<UIManagerBrimo>();
        hub->OpenHome.Add(this, &CountdownPanel::Hide);
    }
}

// Hidden until a count is raised.
void CountdownPanel::Start() {
    if (!counted_)
        object().SetActive(false);
}

void CountdownPanel::OnDestroy() {
    if (auto* m = manager_.get()) {
        m->OnStartCountdown.RemoveAll(this);
        m->OnStartCountdownP1.RemoveAll(this);
    }
    if (auto* hub = hub_.get())
        hub->OpenHome.RemoveAll(this);
}

void CountdownPanel::Countdown() {
    counted_ = true;
    object().SetActive(true);
    ++running_;
    StartRoutine(Count(kFullFirst, kFullStep));
}

void CountdownPanel::Countdown1P() {
    counted_ = true;
    object().SetActive(true);
    ++running_;
    StartRoutine(Count(kShortFirst, kShortStep));
}

void CountdownPanel::Hide() {
    running_ = 0;
    object().SetActive(false);
}

void CountdownPanel::OnDisable() {
    running_ = 0;
}

void CountdownPanel::SetText(std::string text) {
    currentText = std::move(text);
    if (onTextChanged)
        onTextChanged(currentText);
}

engine::Routine CountdownPanel::Count(int first, float step) {
    // About one frame, so the game that raised the count has finished its frame.
    co_await engine::WaitForSeconds{engine::Time::deltaTime()};
    if (auto* m = manager_.get())
        m->gameState = GameState::START;
    for (int n = first;; --n) {
        SetText(std::to_string(n));
        if (n <= 0)
            break;
        if (auto* s = SoundManager::Instance())
            s->Play(SFX::Countdown);
        co_await engine::WaitForSeconds{step};
    }
    if (auto* s = SoundManager::Instance())
        s->Play(SFX::EndCountdown);
    co_await engine::WaitForEndOfFrame{};
    --running_;
    // Taken out before it runs: a handler that adds itself again for the next
    // count is kept for that count.
    if (auto* m = manager_.get(); m && !m->OnEndCountdown.Empty()) {
        engine::Event<> fire = std::move(m->OnEndCountdown);
        m->OnEndCountdown.Clear();
        fire.Invoke();
    }
    // End-of-frame routines run before render, so the panel stays up until the
    // next frame's update: "0" is drawn for its one frame. A count still running
    // beside this one (or raised by a start handler) keeps the panel up.
    co_await engine::NextFrame{};
    if (running_ <= 0)
        Hide();
}

} // namespace Brimo
