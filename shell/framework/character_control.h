#pragma once
// The controls of the character games. ControllerBase is everything that begins
// when the match starts; a CharacterControlBase feeds the character on its object
// with input once a frame after that; a bot control and a human control sit side
// by side on a character and the match keeps one of them (BotControlBase::InitBot).
//
// A control derives from BotControlBase or PlayerControlBase and fills GetInput()
// with what its character's OnInput expects.
#include "shell/types.h"

#include "engine/core/component.h"

#include <any>

class CharacterBase;

class ControllerBase : public engine::Component {
public:
    virtual void StartGame() {}
};

class CharacterControlBase : public ControllerBase {
public:
    bool isControl = false;
    engine::Handle<CharacterBase> thisCharacter;

    void StartGame() override;
    // Overridable, in this order; subclasses that override them call them.
    void Awake() override;  // takes the character on its object
    void Update() override; // while isControl: thisCharacter.OnInput(GetInput())
    virtual std::any GetInput() = 0;
};

class BotControlBase : public CharacterControlBase {
public:
    BotState Difficulty = BotState::Easy;

    // Stores the strength; a bot match removes the human control on this object,
    // a two-player match removes this bot control.
    virtual void InitBot(bool enableBot, BotState difficulty);
};

class PlayerControlBase : public CharacterControlBase {};
