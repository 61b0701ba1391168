/*
 * Connects the buttons and texts to the controller: clicks go down as AddDice and MinusDice, and
 * the count comes back through callback_UpdateDice. The sum is polled in Update instead.
 */
#include "games/party/dice/dig_in_game_panel.h"

#include "games/party/dice/dig_game_controller.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <string>

// ---- set-up

void DIG_InGamePanel::Start() {
    if (btn_Tutorial)
        btn_Tutorial->onClick.Add(this, [this] {
            engine::Log::Info("OnClick_Tutorial");
            if (tutorialPanel)
                tutorialPanel->SetActive(true);
        });
    if (btn_Add)
        btn_Add->onClick.Add(this, [this] {
            engine::Log::Info("OnClick_Add");
            if (controller)
                controller->AddDice();
        });
    if (btn_Minus)
        btn_Minus->onClick.Add(this, [this] {
            engine::Log::Info("OnClick_Minus");
            if (controller)
                controller->MinusDice();
        });
    if (DIG_GameController* c = controller.get()) {
        // Shows the count the controller already holds, since changes made before the listener is
        // added are not reported to it.
        UpdateDice(c->dice);
        c->callback_UpdateDice.Add(this, &DIG_InGamePanel::UpdateDice);
    }
}

void DIG_InGamePanel::OnDestroy() {
    // Leaves no callback into this panel in a controller that outlives it.
    if (DIG_GameController* c = controller.get())
        c->callback_UpdateDice.RemoveAll(this);
}

// ---- update

void DIG_InGamePanel::UpdateDice(int count) {
    if (txt_Dice)
        txt_Dice->text = std::to_string(count) + "D";
}

// ---- draw

void DIG_InGamePanel::Update() {
    // Asked every frame because no event tells when the dice come to rest.
    if (txt_Value && controller)
        txt_Value->text = std::to_string(controller->DetermineFace());
}
