#include "games/common/match_hold.h"

#include "games/common/touch_points.h"

#include "shell/framework/match_link.h"

#include "engine/core/time.h"
#include "services/revive/string_popup_revival_bot_mode.h"

namespace games {

bool MatchHolds(const Brimo::MatchLink& match) {
    return match.Ended() || match.OfferUp() || Brimo::MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < kMinTapTimeScale;
}

void EndAtTarget(Brimo::MatchLink& match, int red, int blue, int target) {
    if (red >= target) {
        match.End(GamePlayer::P1);
    } else if (blue >= target) {
        if (Brimo::MatchLink::PvsP())
            match.End(GamePlayer::P2);
        else
            match.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    }
}

} // namespace games
