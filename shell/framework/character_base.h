#pragma once
// A player's character in the character games: tinted in its player's colour when
// it starts, fed by its control through OnInput, and scoring through the match's
// BasicGameManager.
//
// A character derives from it and fills OnInput(input) with what its controls send
// (CharacterMoveRotate takes a glm::vec2 direction).
#include "shell/types.h"

#include "engine/core/component.h"

#include <any>
#include <vector>

class CharacterBase : public engine::Component {
public:
    GamePlayer playerID = GamePlayer::P1;
    bool changeColorChild = true;
    std::vector<engine::Handle<engine::Object>> partsToChangeColor;

    // Overridable, in this order. Start tints the listed parts; a subclass that
    // overrides it calls it.
    void Start() override;
    virtual void OnInput(const std::any& input) = 0;
    // Forwards to the manager's ModifyScore with this character's side.
    virtual void ModifyScore(int amount, bool isNoti);
};
