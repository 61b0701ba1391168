/*
 * Keeps the list of dice in play, borrowing them from the pool and returning them to it. AddDice
 * and MinusDice both end in Changed, which updates currentDice, tells the listeners and then has
 * Place lay the dice out again. Start adds the first die, so the tool opens with one.
 */
#include "games/party/dice/dig_dice_manager.h"

#include "games/party/dice/dig_dice.h"

#include "foundation/quov/quov_pooling.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics3d/rigidbody.h"

#include <string>

namespace {

std::string Text(glm::vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

} // namespace

// ---- set-up

void DIG_DiceManager::Start() {
    AddDice();
}

void DIG_DiceManager::OnDestroy() {
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance())
        for (DIG_Dice* d : Dice())
            pool->DestroyObject(&d->object());
    diceList.clear();
}

// ---- update

std::vector<DIG_Dice*> DIG_DiceManager::Dice() const {
    std::vector<DIG_Dice*> out;
    // Handles whose die is gone are skipped, so the result can be shorter than diceList.
    for (const auto& h : diceList)
        if (DIG_Dice* d = h.get())
            out.push_back(d);
    return out;
}

void DIG_DiceManager::AddDice() {
    QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance();
    // maxDice must stay within the six entries of dicePositions, which Place indexes by die.
    if (static_cast<int>(diceList.size()) >= maxDice) {
        engine::Log::Info("Max dice");
    } else if (pool && diceParent) {
        if (engine::Object* o = pool->GenerateObject(dice, diceParent.get()))
            if (DIG_Dice* d = o->GetComponent<DIG_Dice>()) {
                d->Init();
                diceList.push_back(d->handleAs<DIG_Dice>());
            }
    }
    Changed();
}

void DIG_DiceManager::MinusDice() {
    if (diceList.size() > 1) {
        // Fetched before pop_back, which removes the handle it comes from.
        DIG_Dice* last = diceList.back().get();
        diceList.pop_back();
        // Back to the pool, so the next add reuses it.
        if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance(); pool && last)
            pool->DestroyObject(&last->object());
    } else {
        engine::Log::Info("Min dice");
    }
    Changed();
}

// Runs after a refused add or remove as well, so the dice return to their places even when the
// count stays the same.
void DIG_DiceManager::Changed() {
    currentDice = static_cast<int>(diceList.size());
    callback_UpdateDice.Invoke(currentDice);
    Place();
}

void DIG_DiceManager::Place() {
    const std::vector<DIG_Dice*> dice = Dice();
    for (std::size_t i = 0; i < dice.size(); ++i) {
        engine::Transform& t = dice[i]->object().transform();
        // A lone die goes to the world origin; several use the grid in their parent's space, so
        // the second of two sits at local (1, 0, 2).
        const glm::vec3 target = dice.size() == 1 ? glm::vec3(0.0f) : dicePositions[i];
        engine::Log::Info(Text(t.position()) + "_" + Text(target) + "_" + std::to_string(i));
        if (dice.size() == 1)
            t.setPosition(target);
        else
            t.setLocalPosition(target);
        if (engine::Rigidbody* rb = dice[i]->rb.get()) {
            // The body gets the new position too, and its speeds are cleared so a die caught in
            // flight doesn't carry them along.
            rb->setPosition(t.position());
            rb->setVelocity(glm::vec3(0.0f));
            rb->setAngularVelocity(glm::vec3(0.0f));
        }
    }
}
