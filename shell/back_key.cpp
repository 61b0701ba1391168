/*
 * Turns the Escape key into a click on a button that can really be pressed. Update polls the key,
 * Press looks for a named back button that passes Reachable, and the pause button is tried after
 * that search finds none. One press invokes at most one button.
 */
#include "shell/back_key.h"

#include "shell/brimo_manager.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

#include <array>

namespace Brimo {

bool BackKey::IsBackButtonName(std::string_view name) {
    // The names the panels, popups and decider tools give their way back.
    static constexpr std::array<std::string_view, 8> kNames{
        "backBtn",     "BackButton", "CloseButton",      "CloseBtn",
        "ButtonClose", "ButtonExit", "ExitConfirmNoBtn", "Close"};
    for (std::string_view n : kNames)
        if (n == name)
            return true;
    return false;
}

bool BackKey::Reachable(const engine::ui::Button& button) {
    if (!button.isActiveAndEnabled() || !button.IsInteractable())
        return false;
    auto* ui = engine::ui::UiSystem::Current();
    if (!ui)
        return false;
    const glm::vec2 centre = engine::ui::RectOf(button.object()).screenRect().Center();
    // The ray may hit a label or icon inside the button, so the walk climbs the parents until it
    // meets the button. A hit on something covering it ends at the root instead.
    for (engine::Object* o = ui->Raycast(centre); o; o = o->parent())
        if (o == &button.object())
            return true;
    return false;
}

bool BackKey::Press() {
    // Reachable works from screen rectangles, so the layout is brought up to date before the
    // search.
    if (auto* ui = engine::ui::UiSystem::Current())
        ui->UpdateLayout();
    for (engine::ui::Button* b : world().FindObjectsOfType<engine::ui::Button>())
        if (IsBackButtonName(b->object().name()) && Reachable(*b)) {
            b->onClick.Invoke();
            return true;
        }
    // In play: the pause button, which also takes the pause off again.
    const BrimoManager* m = BrimoManager::Instance();
    PauseButtonInGame* pause = PauseButtonInGame::Instance();
    // In START, for example during the countdown, or in END the pause button does not answer.
    if (!m || m->gameState != GameState::PLAY || !pause)
        return false;
    auto* button = pause->object().GetComponent<engine::ui::Button>();
    if (!button || !Reachable(*button))
        return false;
    button->onClick.Invoke();
    return true;
}

void BackKey::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        Press();
}

} // namespace Brimo
