/*
 * Passes the start and pause taps on to GameController, which in turn uses the canvas to show the
 * timer, objective, tutorial and countdown. Screen references may be unset; the methods here then
 * skip that part.
 */
#include "template/game_canvas.h"

#include "template/game_controller.h"
#include "template/shown.h"

#include "shell/sound_manager.h"

#include "engine/app/app_info.h"

namespace Brimo {

void GameCanvas::StartGame() {
    if (SoundManager* s = SoundManager::Instance())
        s->Play(SFX::ClickStart);
    if (GameController* c = GameController::Instance())
        c->PostStartGame();
}

void GameCanvas::Pause() {
    if (GameController* c = GameController::Instance())
        c->OpenPausePanel();
}

void GameCanvas::RateUs() {
    if (SoundManager* s = SoundManager::Instance())
        s->Play(SFX::Button);
    // Without a store address the tap only makes its sound.
    if (storeUrl.empty())
        return;
    if (openStore)
        openStore(storeUrl);
    else
        engine::Application::OpenURL(storeUrl);
}

void GameCanvas::ShowObjective(bool state) {
    if (objectiveText)
        objectiveText->object().SetActive(state);
}

void GameCanvas::SetTimerUI() {
    if (timerUI)
        timerUI->object().SetActive(true);
}

void GameCanvas::ActivateTutorial(bool state) {
    SetShown(tutorialUI, state);
}

void GameCanvas::ActivateCountDown(bool state, float time, std::function<void()> callback) {
    CountDownUI* c = countDownUI.get();
    if (!c)
        return;
    c->object().SetActive(state);
    // The callback and the time are set before StartTimer, so the timer does not begin with those
    // of an earlier countdown. A null callback replaces the previous one.
    c->SetCallback(std::move(callback));
    c->SetTimer(time);
    c->StartTimer(state);
}

void GameCanvas::ShowStreak(const std::string& badge) {
    if (engine::ui::Text* t = streakText.get()) {
        t->text = badge;
        // An empty badge hides the text.
        t->object().SetActive(!badge.empty());
    }
}

} // namespace Brimo
