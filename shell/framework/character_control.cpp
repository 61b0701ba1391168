/*
 * Feeds a character its control's input each frame once the match has begun, and leaves either the
 * bot or the human control on it.
 */
#include "shell/framework/character_control.h"

#include "shell/framework/character_base.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

void CharacterControlBase::Awake() {
    if (auto* c = GetComponent<CharacterBase>())
        thisCharacter = c->handleAs<CharacterBase>();
}

void CharacterControlBase::StartGame() {
    isControl = true;
}

void CharacterControlBase::Update() {
    if (!isControl)
        return;
    if (CharacterBase* c = thisCharacter.get())
        c->OnInput(GetInput());
}

void BotControlBase::InitBot(bool enableBot, BotState difficulty) {
    Difficulty = difficulty;
    if (!enableBot) {
        // The human control stays, and this component must not be used for play afterwards.
        world().Destroy(this);
        return;
    }
    if (auto* human = GetComponent<PlayerControlBase>())
        world().Destroy(human);
}
