#pragma once
// The one way a game reaches the shell: the central manager (match settings,
// countdown, scores, the end of the match, navigation of the decider tools) and
// the event hub (revive offer, turn notices). It never creates either, so a game
// built without the shell (a test, a preview) runs and simply reports nothing.
//
// The settings and one-shot reports are static. A game keeps one MatchLink per
// component that listens (to the end of the count or to a watched revive); the
// link removes what it added when it is disconnected or destroyed, and guards the
// end and the revive offer:
//   - End reports the first result only; later calls are ignored;
//   - OfferRevive raises the popup once until a revive arrives; when no popup
//     listens the bot wins at once instead of the match waiting for ever.
#include "shell/types.h"

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "services/common/game_info.h"
#include "services/notices/noti_for_inter_ads.h"

#include <glm/vec4.hpp>

#include <functional>
#include <optional>
#include <string>

namespace Brimo {

class BrimoManager;
class UIManagerBrimo;

class MatchLink {
public:
    using NotiType = NotiForInterAds::ScoreNotiType;

    // `who` names the game in the link's log lines.
    explicit MatchLink(std::string who = "game");
    ~MatchLink();
    MatchLink(const MatchLink&) = delete;
    MatchLink& operator=(const MatchLink&) = delete;

    // ---- the shell, when it is there --------------------------------------------
    static BrimoManager* Manager();
    static UIManagerBrimo* Hub();
    static bool Connected() { return Manager() != nullptr; }

    // ---- match settings; without a manager: one player, full target, Easy --------
    static bool PvsP();
    static BotState Level();
    static bool UseReduceWinPoint();
    // The manager's award for a player revived after a loss (read by games).
    static bool AwardedAfterDead();
    // A player's 8-bit colour as 0..1 channels; white without a manager.
    static glm::vec4 PlayerColor(bool p1);
    // The running entry (name, kind of match, level); nullopt without one.
    static std::optional<services::GameInfo> CurrentGame();
    // The running entry's catalogue name, the placement of its interstitials.
    static std::string GameName();
    // The in-game bar's layout for the running entry (Center with none chosen).
    static InGameLayout BarLayout();
    // The manager's state; HOME without a manager.
    static GameState State();
    static bool Playing() { return State() == GameState::PLAY; }
    static void SetState(GameState state);

    // ---- reports ------------------------------------------------------------------
    static void ReportScore(GamePlayer player, int score, NotiType type, bool isNoti,
                            int scorePlus = 1);
    static void AnnounceTurn(GamePlayer player);
    // An interstitial under the running entry's name (a game's own continue button).
    static void ShowGameInterstitial();
    // The remote "AdsCustom" value; 0 (its authored default) without the service.
    // At 0 a game may pause for its own interstitial.
    static int AdsCustom();
    // Shows or hides the in-game bar's pause and exit buttons (a game's own pause).
    static void ShowBarButtons(bool on);

    // ---- countdown ----------------------------------------------------------------
    // Raises the full count (3, 2, 1, 0) or the short one-step count. False
    // without a manager (a warning names the game: nothing will be reported).
    bool StartCountdown(bool shortCount = false);
    // `onEnd` runs when the next count ends; the count empties its list when it
    // fires, so add it again before every count it is to hear.
    void OnCountdownEnd(std::function<void()> onEnd);
    // Removes this link's countdown handlers (a game left during the count).
    void StopListeningToCountdown();

    // ---- the end ------------------------------------------------------------------
    // Reports the result once; false when it was not sent (already ended, or no
    // manager).
    bool End(GamePlayer winner);
    bool Ended() const { return ended_; }

    // ---- revive -------------------------------------------------------------------
    // `handler` runs after a watched revive video; removed with the link.
    void OnRevive(std::function<void()> handler);
    bool HasReviveHandler() const { return hasReviveHandler_ && reviveHub_.get(); }
    // Whether an offer would be answered: a popup listens to the hub.
    static bool RevivePopupListens();
    enum class Offer { Shown, AlreadyUp, BotWon };
    // The bot's win of a bot match, offered as a revive with `text`.
    Offer OfferRevive(const std::string& text);
    bool OfferUp() const { return offerUp_; }

    // ---- navigation of the decider tools -------------------------------------------
    static void LeaveTool();
    static void NextTool();
    static void OpenSettings();

    // ---- one-player modes ----------------------------------------------------------
    // The running entry's one-player result for the analytics.
    static void LogOnePlayerWin();
    // Ends the match without a result and opens the rival panel of the same entry
    // again (its full form when it has a bot, else its one-player form).
    bool Replay();
    // Leaves for another random entry.
    static void NextRandomGame();

    // Removes every handler this link added.
    void Disconnect();

private:
    std::string who_;
    engine::Handle<BrimoManager> countdownManager_;
    engine::Handle<UIManagerBrimo> reviveHub_;
    bool ended_ = false;
    bool offerUp_ = false;
    bool hasReviveHandler_ = false;
    bool watchingRevive_ = false; // any watched revive answers the offer
};

} // namespace Brimo
