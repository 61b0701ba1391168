#pragma once
// The dice on the table: one to six, taken from the pool and given back to it,
// and placed on a grid of two columns and three rows (one die alone sits in the
// middle) whenever the count changes.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

class DIG_Dice;

class DIG_DiceManager : public engine::Component {
public:
    engine::Template dice;
    engine::Handle<engine::Object> diceParent;
    std::vector<engine::Handle<DIG_Dice>> diceList;
    int maxDice = 6;
    // Two columns of three rows in the table plane.
    std::array<glm::vec3, 6> dicePositions{glm::vec3{-1, 0, 2},  glm::vec3{1, 0, 2},
                                           glm::vec3{-1, 0, 0},  glm::vec3{1, 0, 0},
                                           glm::vec3{-1, 0, -2}, glm::vec3{1, 0, -2}};
    int currentDice = 0;
    engine::Event<int> callback_UpdateDice;

    void AddDice();
    void MinusDice();
    // Every die in the list, in the order added.
    std::vector<DIG_Dice*> Dice() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Changed();
    void Place();
};
