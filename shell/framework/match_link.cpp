/*
 * Connects a game to the central manager and the event hub. The static calls look the shell up
 * afresh and fall back to a default, or do nothing, when it is not there. A link object adds state
 * of its own: handles to the manager and hub it listens to, and flags for the end and the revive
 * offer. OfferRevive raises the popup, the hub's completion event clears the offer, and End closes
 * the match for this link. Handlers are added under the link's address, which is also the key for
 * their removal.
 */
#include "shell/framework/match_link.h"

#include "engine/core/lookup_cache.h"

#include "shell/brimo_manager.h"
#include "shell/panels/in_game_panel.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/selectable.h"
#include "services/ads/ad_assignment.h"
#include "services/analytics/quov_firebase_log.h"
#include "services/remote/firebase_init.h"

#include <utility>

namespace Brimo {
namespace {

// Adds `fn` to an event of `owner` under `key`, keeping `owner` for the removal.
template <class T>
void Listen(T& owner, engine::Handle<T>& kept, engine::Event<>& event, const void* key,
            std::function<void()> fn) {
    // The handle lets the removal reach the very object that holds the handler, even if a later
    // lookup finds another one or none.
    kept = owner.template handleAs<T>();
    event.Add(key, std::move(fn));
}

} // namespace

MatchLink::MatchLink(std::string who) : who_(std::move(who)) {}

MatchLink::~MatchLink() {
    // The handlers capture this link, so they have to leave the events before it is gone.
    Disconnect();
}

// ---- the shell ----------------------------------------------------------------------

namespace {

// The accessors keep the first copy; a lookup first makes sure there is one at
// all, so the link never gets to create it. Games ask several times a frame: the
// lookup is kept until the current world changes what it would find.
template <class T> T* Existing() {
    // Being static in a template, there is one cache for the manager and another for the hub, each
    // shared by all links.
    static engine::LookupCache<T> any(true);
    engine::World* w = engine::World::Current();
    if (!w || !any.Find(*w))
        return nullptr;
    return T::Instance();
}

} // namespace

BrimoManager* MatchLink::Manager() {
    return Existing<BrimoManager>();
}

UIManagerBrimo* MatchLink::Hub() {
    return Existing<UIManagerBrimo>();
}

// ---- settings -----------------------------------------------------------------------

bool MatchLink::PvsP() {
    BrimoManager* m = Manager();
    return m && m->PvsP;
}

BotState MatchLink::Level() {
    BrimoManager* m = Manager();
    return m ? m->botState : BotState::Easy;
}

bool MatchLink::UseReduceWinPoint() {
    BrimoManager* m = Manager();
    return m && m->UseReduceWinPoint;
}

bool MatchLink::AwardedAfterDead() {
    BrimoManager* m = Manager();
    return m && m->isAwardedAfterDead;
}

glm::vec4 MatchLink::PlayerColor(bool p1) {
    BrimoManager* m = Manager();
    if (!m)
        return glm::vec4(1.0f);
    // Alpha is scaled like the other channels: 255 becomes 1.0 and 51 becomes 0.2.
    return glm::vec4(p1 ? m->colorP1 : m->colorP2) / 255.0f;
}

std::optional<services::GameInfo> MatchLink::CurrentGame() {
    if (!Manager())
        return std::nullopt;
    // The provider is fetched and then called, so the answer is its own and may differ from what
    // currentMode holds.
    return BrimoManager::CurrentGameProvider()();
}

std::string MatchLink::GameName() {
    BrimoManager* m = Manager();
    // A manager with no entry chosen gives an empty name, just as a missing manager does.
    return m && m->currentMode ? m->currentMode->name : std::string();
}

InGameLayout MatchLink::BarLayout() {
    BrimoManager* m = Manager();
    return m && m->currentMode ? m->currentMode->layout : InGameLayout::Center;
}

GameState MatchLink::State() {
    BrimoManager* m = Manager();
    return m ? m->gameState : GameState::HOME;
}

void MatchLink::SetState(GameState state) {
    if (BrimoManager* m = Manager())
        m->gameState = state;
}

// ---- reports ------------------------------------------------------------------------

void MatchLink::ReportScore(GamePlayer player, int score, NotiType type, bool isNoti,
                            int scorePlus) {
    if (BrimoManager* m = Manager())
        m->SetScoreInModeGame(player, score, type, isNoti, scorePlus);
}

void MatchLink::AnnounceTurn(GamePlayer player) {
    if (UIManagerBrimo* hub = Hub())
        hub->OnTurnOfPlayer.Invoke(player);
}

void MatchLink::ShowGameInterstitial() {
    if (AdAssignment* ads = AdAssignment::Instance())
        ads->ShowInterstitial(GameName(), BrimoManager::kInterstitialLevel);
}

int MatchLink::AdsCustom() {
    FirebaseInit* remote = FirebaseInit::Instance();
    return remote ? remote->AdsCustom() : 0;
}

void MatchLink::ShowBarButtons(bool on) {
    engine::World* w = engine::World::Current();
    // The bar is looked up on each call and no pointer to it is kept, so there is nothing to go
    // stale when the scene changes.
    InGamePanel* bar = w ? w->FindObjectOfType<InGamePanel>(true) : nullptr;
    if (!bar)
        return;
    for (engine::ui::Button* b : {bar->PauseButton.get(), bar->exitBtn.get()})
        if (b)
            b->object().SetActive(on);
}

// ---- countdown ----------------------------------------------------------------------

bool MatchLink::StartCountdown(bool shortCount) {
    BrimoManager* m = Manager();
    if (!m) {
        engine::Log::Warning(who_ + ": no central manager; the match is not reported");
        return false;
    }
    if (shortCount)
        m->OnStartCountdownP1.Invoke();
    else
        m->OnStartCountdown.Invoke();
    return true;
}

void MatchLink::OnCountdownEnd(std::function<void()> onEnd) {
    // Without a manager the callback is dropped, not kept for one that appears later.
    if (BrimoManager* m = Manager())
        Listen(*m, countdownManager_, m->OnEndCountdown, this, std::move(onEnd));
}

void MatchLink::StopListeningToCountdown() {
    // Goes through the kept handle, not Manager(), so it does nothing when no handler was added or
    // that manager is gone.
    if (BrimoManager* m = countdownManager_.get())
        m->OnEndCountdown.RemoveAll(this);
    countdownManager_.reset();
}

// ---- the end ------------------------------------------------------------------------

bool MatchLink::End(GamePlayer winner) {
    if (ended_)
        return false;
    // Set before the manager is looked up and told. A call to End made from inside OnEndModeGame
    // is therefore refused, and a link without a manager still counts as ended although it returns
    // false.
    ended_ = true;
    offerUp_ = false;
    BrimoManager* m = Manager();
    if (!m)
        return false;
    m->OnEndModeGame(winner);
    return true;
}

// ---- revive -------------------------------------------------------------------------

void MatchLink::OnRevive(std::function<void()> handler) {
    UIManagerBrimo* hub = Hub();
    if (!hub)
        return;
    // One revive handler a link: a second call replaces the first.
    // (The offer's own watcher goes too; this handler answers the offer as well.)
    if (UIManagerBrimo* kept = reviveHub_.get())
        kept->RevivalBotModeCompletedFunc.RemoveAll(this);
    // The removal above also took the offer's watcher, which shares the key, so the next offer has
    // to add it again.
    watchingRevive_ = false;
    hasReviveHandler_ = true;
    Listen(*hub, reviveHub_, hub->RevivalBotModeCompletedFunc, this,
           [this, handler = std::move(handler)] {
               // The answer to an offer: a later bot win may offer again.
               offerUp_ = false;
               if (handler)
                   handler();
           });
}

bool MatchLink::RevivePopupListens() {
    UIManagerBrimo* hub = Hub();
    return hub && !hub->RevivalBotModeShowPopup.Empty();
}

// Games raise the offer on every step their losing condition holds; an offer
// nobody can answer would hold the match for ever.
MatchLink::Offer MatchLink::OfferRevive(const std::string& text) {
    if (ended_)
        return Offer::BotWon;
    if (offerUp_)
        return Offer::AlreadyUp;
    // Checked after the two flags, so an ended match or an open offer returns without looking for
    // the popup again.
    if (!RevivePopupListens()) {
        engine::Log::Warning(who_ + ": no revive popup listens; the bot wins");
        // This sets ended_, so further calls leave at the first check and the warning is logged
        // once.
        End(GamePlayer::P2);
        return Offer::BotWon;
    }
    // Raised before the popup is invoked: a listener that answers at once clears the flag, and
    // setting it afterwards would leave the offer open.
    offerUp_ = true;
    // Needs no null check, since RevivePopupListens has just found the hub.
    UIManagerBrimo* hub = Hub();
    // A revive handler the game added on its own answers the offer too.
    if (!watchingRevive_) {
        // Keeps repeated offers from stacking watchers; OnRevive and Disconnect clear it when they
        // remove the watcher.
        watchingRevive_ = true;
        Listen(*hub, reviveHub_, hub->RevivalBotModeCompletedFunc, this,
               [this] { offerUp_ = false; });
    }
    hub->RevivalBotModeShowPopup.Invoke(text);
    return Offer::Shown;
}

// ---- navigation ---------------------------------------------------------------------

void MatchLink::LeaveTool() {
    if (BrimoManager* m = Manager())
        m->ExitModeSpinWheel();
}

void MatchLink::NextTool() {
    if (BrimoManager* m = Manager())
        m->PlayNextSpinMode();
}

void MatchLink::OpenSettings() {
    if (UIManagerBrimo* hub = Hub())
        hub->OpenSettings.Invoke();
}

// ---- one-player modes ---------------------------------------------------------------

void MatchLink::LogOnePlayerWin() {
    BrimoManager* m = Manager();
    if (!m || !m->currentMode)
        return;
    // The last argument is the reverse of Bot: true for an entry that has no bot.
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogWINLOSE_INONE(true, m->currentMode->name, m->PvsP, static_cast<int>(m->botState),
                              !m->currentMode->Bot);
}

bool MatchLink::Replay() {
    BrimoManager* m = Manager();
    if (!m || !m->currentMode)
        return false;
    // The entry that is running, whatever ending the match does to the manager's.
    const ModeGameSheet::Ptr entry = m->currentMode;
    // Does nothing if the link has already ended, but the panel is still opened and the replay
    // logged.
    End(GamePlayer::None);
    // Put back before the hub is told, so that listeners opening the rival panel find the same
    // entry as the current one.
    m->currentMode = entry;
    if (UIManagerBrimo* hub = Hub()) {
        if (entry->Bot)
            hub->OpenChooseRival.Invoke();
        else
            hub->OpenChooseRivalOnePlayer.Invoke();
    }
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogREPLAY(entry->name, m->PvsP, static_cast<int>(m->botState), !entry->Bot);
    return true;
}

void MatchLink::NextRandomGame() {
    if (BrimoManager* m = Manager())
        m->PlayNextRandomMode();
}

// ---- teardown -----------------------------------------------------------------------

void MatchLink::Disconnect() {
    // Can be called repeatedly, as the handles are empty after the first time. ended_ and offerUp_
    // are left alone, so a disconnected link still refuses a second result.
    StopListeningToCountdown();
    if (UIManagerBrimo* hub = reviveHub_.get())
        hub->RevivalBotModeCompletedFunc.RemoveAll(this);
    reviveHub_.reset();
    hasReviveHandler_ = false;
    watchingRevive_ = false;
}

} // namespace Brimo
