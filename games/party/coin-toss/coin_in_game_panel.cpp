/*
 * Connects the tutorial button to the controller and writes the two point values.
 */
#include "games/party/coin-toss/coin_in_game_panel.h"

#include "games/party/coin-toss/coin_roulette_controller.h"

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

// ---- set-up

void Coin_InGamePanel::Start() {
    if (btn_Tutorial)
        btn_Tutorial->onClick.Add(this, &Coin_InGamePanel::OnClickTutorial);
}

// ---- update

void Coin_InGamePanel::OnClickTutorial() {
    // Tested at the click, not in Start, so the controller may be set after the panel starts.
    if (controller)
        controller->ShowTutorial();
}

// ---- draw

void Coin_InGamePanel::UpdatePointFace(int pointFace0, int pointFace1) {
    if (txt_PointFace0)
        txt_PointFace0->text = std::to_string(pointFace0);
    if (txt_PointFace1)
        txt_PointFace1->text = std::to_string(pointFace1);
}
