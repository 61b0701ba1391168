/*
 * Chooses the set-up by asking the match link on each call, so a later SetPvPOrCom follows the
 * setting of that moment.
 */
#include "games/common/duel_adapter.h"

namespace games {

void DuelAdapter::Awake() {
    match_.StartCountdown();
}

void DuelAdapter::Start() {
    SetPvPOrCom();
}

void DuelAdapter::SetPvPOrCom() {
    if (Brimo::MatchLink::PvsP())
        SetPvP();
    else
        SetCom();
}

} // namespace games
