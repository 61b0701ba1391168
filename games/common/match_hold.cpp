/*
 * Small match rules that read and drive the shell's match link. A game adds points with
 * AddWithinTarget, then passes both totals to EndAtTarget, and can ask MatchHolds whether to stand
 * still.
 */
#include "games/common/match_hold.h"

#include "games/common/touch_points.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace games {

bool MatchHolds(const Brimo::MatchLink& match) {
    return match.Ended() || match.OfferUp() || Brimo::MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < kMinTapTimeScale;
}

void EndAtTarget(Brimo::MatchLink& match, int red, int blue, int target) {
    // Red is tested first, so if both sides are at the target red takes the match.
    if (red >= target) {
        match.End(GamePlayer::P1);
    } else if (blue >= target) {
        if (Brimo::MatchLink::PvsP())
            match.End(GamePlayer::P2);
        else
            match.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    }
}

void AddWithinTarget(int& total, int points, int target, bool red) {
    // With a target of 10, a total of 9 plus 3 stops at 10, and a loss of points stops at 0. The
    // held total is what gets reported.
    total = std::clamp(total + points, 0, target);
    Brimo::MatchLink::ReportScore(red ? GamePlayer::P1 : GamePlayer::P2, total,
                                  Brimo::MatchLink::NotiType::NoScore, false, 1);
}

void ShowRivalInput(engine::Object* player2, engine::Object* bot, bool twoPlayers) {
    if (twoPlayers) {
        // Either object may be null and is then skipped.
        if (player2)
            player2->SetActive(true);
        if (bot)
            bot->SetActive(false);
    } else {
        if (player2)
            player2->SetActive(false);
        if (bot)
            bot->SetActive(true);
    }
}

} // namespace games
