/*
 * Keeps one hand of the quick duel: its pick, its picture and its animation. Picks pass through
 * SetResult, which asks CountDown whether they are still open, while HandComputer writes `Result`
 * directly. ShowPicture is separate from setting the pick, so choosing a sign doesn't reveal it.
 */
#include "games/party/rock-paper-scissors-b/hand_controller.h"

#include "games/party/rock-paper-scissors-b/count_down.h"
#include "games/party/rock-paper-scissors-b/rock_button.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/random/random.h"

// ---- set-up --------------------------------------------------------------------

void HandController::Start() {
    // Rebuilds the list from the row's children; those without a RockButtonITem are left out.
    Buttons.clear();
    if (engine::Object* row = Button.get())
        for (engine::Object* child : row->children())
            if (auto* item = child->GetComponent<RockButtonITem>())
                Buttons.push_back(item->handleAs<RockButtonITem>());
    layers_.Collect(pictures);
    ShowPicture(games::kRock);
}

// ---- the turn ------------------------------------------------------------------

void HandController::Reset() {
    games::PlayFromStart(Anim.get(), "Empty");
    layers_.SetOrder(kRestOrder);
    Result = kNone;
    ShowPicture(games::kRock);
}

void HandController::Idle() {
    games::PlayFromStart(Anim.get(), "Empty");
}

void HandController::PlayWinAnim() {
    layers_.SetOrder(kWinOrder);
    games::PlayFromStart(Anim.get(), "RPS_BigHandScale");
}

// A plain hand draws nothing; HandComputer has its own version.
void HandController::RandomResult(float, int) {}

void HandController::Play() {
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play("Rotation");
    games::PlayFromStart(Anim.get(), "RPS_Rotation");
}

// A later press replaces an earlier one until the count locks.
void HandController::SetResult(int res) {
    if (CountDown::Locked() || res < 0 || res >= games::kSignCount)
        return;
    Result = res;
}

void HandController::NoSelect() {
    for (auto& item : Buttons)
        if (item)
            item->TurnOff();
    games::PlayFromStart(Anim.get(), "RPS_HandScale");
}

// Any value that isn't a sign shows the no-sign picture.
void HandController::ShowPicture(int res) {
    const int shown = res >= 0 && res < games::kSignCount ? res : games::kNoSignPicture;
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
        if (engine::Object* p = pictures[static_cast<std::size_t>(i)].get())
            p->SetActive(i == shown);
}

// ---- the bot -------------------------------------------------------------------

void HandComputer::RandomResult(float probability, int res) {
    if (engine::Random::Value() < probability) {
        if (res >= 0 && res < games::kSignCount)
            Result = games::SignBeating(res);
        return;
    }
    // This draw is uniform and can still beat `res`, so the real odds exceed `probability`: 0.4
    // gives 0.4 + 0.6 / 3 = 0.6.
    Result = engine::Random::Range(0, games::kSignCount);
}
