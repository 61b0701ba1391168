/*
 * Tints a character's parts at start and passes its score changes to the running BasicGameManager
 * under its playerID.
 */
#include "shell/framework/character_base.h"

#include "shell/framework/basic_game_manager.h"
#include "shell/framework/match_link.h"
#include "shell/framework/sprite_tint.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

void CharacterBase::Start() {
    // Without the shell there is no player colour to ask for, so the parts keep their own.
    if (!Brimo::MatchLink::Connected())
        return;
    const glm::vec4 color = Brimo::MatchLink::PlayerColor(playerID == GamePlayer::P1);
    for (const engine::Handle<engine::Object>& part : partsToChangeColor)
        if (engine::Object* o = part.get())
            Brimo::detail::TintSprites(*o, changeColorChild, color);
}

void CharacterBase::ModifyScore(int amount, bool isNoti) {
    // With no manager the score change is dropped and only a warning is logged.
    if (BasicGameManager* m = BasicGameManager::Instance())
        m->ModifyScore(playerID, amount, isNoti);
    else
        engine::Log::Warning("CharacterBase: no BasicGameManager to score for '" + object().name() +
                             "'");
}
