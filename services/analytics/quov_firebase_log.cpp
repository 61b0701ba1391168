#include "services/analytics/quov_firebase_log.h"

#include "services/ads/ad_assignment.h"
#include "services/analytics/fb_day.h"
#include "services/remote/firebase_init.h"

#include "engine/log/log.h"
#include "platform/analytics/analytics.h"

namespace {

bool Ready() {
    const FirebaseInit* remote = FirebaseInit::Instance();
    return remote && remote->isFirebaseReady;
}

const char* LevelLetter(int botState) {
    switch (botState) {
    case 0:
        return "E";
    case 1:
        return "N";
    case 2:
        return "H";
    default:
        return "";
    }
}

} // namespace

void QuovFirebaseLog::Configure(platform::Analytics* analytics,
                                services::CurrentGameProvider currentGame) {
    analytics_ = analytics;
    currentGame_ = std::move(currentGame);
}

void QuovFirebaseLog::LogEvent(const std::string& name) {
    const std::string clean = AdAssignment::RemoveSpaces(name);
    if (EnableDebug)
        engine::Log::Warning("LogEvent: " + clean);
    if (analytics_ && Ready())
        analytics_->LogEvent(clean);
}

void QuovFirebaseLog::LogEventForDMS(const std::string& name) {
    LogEvent(name);
    FBDay* day = FBDay::Instance();
    if (!day) {
        if (!missingDayLogged_)
            engine::Log::Warning("QuovFirebaseLog: no FBDay; events go out without variants");
        missingDayLogged_ = true;
        return;
    }
    LogEvent(day->GetDayString() + "_" + name);
    if (!day->IsEmptyGetM15OrM30String())
        LogEvent(day->GetM15OrM30String() + "_" + name);
    LogEvent(day->GetSectionPlayGameTimeString() + "_" + name);
}

void QuovFirebaseLog::LogEventForModeGame(const std::string& prefix, const std::string& nameMode,
                                          bool pvsP, int botState, bool onePlayer) {
    const std::string kind = onePlayer ? "ONE" : pvsP ? "PvP" : "BOT";
    LogEventForDMS(prefix + nameMode);
    LogEventForDMS(prefix + nameMode + kind);
    bool strengths = false;
    if (onePlayer && currentGame_)
        if (auto game = currentGame_())
            strengths = game->onePlayerHasEasyNormalHard;
    if ((!pvsP && !onePlayer) || (onePlayer && strengths))
        LogEventForDMS(prefix + nameMode + kind + LevelLetter(botState));
}

void QuovFirebaseLog::LogLAUNCHGAME() {
    LogEventForDMS("LAUNCHGAME");
}
void QuovFirebaseLog::LogLAUNCHHOME() {
    LogEventForDMS("LAUNCHHOME");
}

void QuovFirebaseLog::LogCLICKMENU(const std::string& nameMode) {
    LogEventForDMS("CLICKMENU");
    LogEventForDMS("CLICKMENU_" + nameMode);
}

void QuovFirebaseLog::LogTUTORIAL(const std::string& nameMode) {
    LogEventForDMS("TUR_" + nameMode);
}

void QuovFirebaseLog::LogPLAY_MENU(const std::string& n, bool p, int b, bool o) {
    LogEventForModeGame("PLAY_", n, p, b, o);
}
void QuovFirebaseLog::LogNEXT_MENU(const std::string& n, bool p, int b, bool o) {
    LogEventForModeGame("NEXT_", n, p, b, o);
}
void QuovFirebaseLog::LogPLAYGAME_AFTERCOUNTDOWN(const std::string& n, bool p, int b, bool o) {
    LogEventForModeGame("RPLAY_", n, p, b, o);
}
void QuovFirebaseLog::LogREPLAY(const std::string& n, bool p, int b, bool o) {
    LogEventForModeGame("REPLAY_", n, p, b, o);
}
void QuovFirebaseLog::LogREVIVE(const std::string& n, bool p, int b, bool o) {
    LogEventForModeGame("REVIVE_", n, p, b, o);
}
void QuovFirebaseLog::LogEXITMODE(const std::string& n, bool p, int b, bool o) {
    LogEventForModeGame("EXIT_", n, p, b, o);
}

void QuovFirebaseLog::LogWINLOSE_INBOT(GamePlayer gamePlayer, const std::string& n, bool p, int b,
                                       bool o) {
    switch (gamePlayer) {
    case GamePlayer::P1:
        LogEventForModeGame("WIN_", n, p, b, o);
        break;
    case GamePlayer::P2:
        LogEventForModeGame("LOSE_", n, p, b, o);
        break;
    case GamePlayer::Peace:
        LogEventForModeGame("DRAW_", n, p, b, o);
        break;
    default:
        break;
    }
}

void QuovFirebaseLog::LogWINLOSE_INONE(bool win, const std::string& n, bool p, int b, bool o) {
    LogEventForModeGame(win ? "WIN_" : "LOSE_", n, p, b, o);
}

// Advertising events: the plain name with no current game, else its game forms.
void QuovFirebaseLog::LogForCurrentGame(const std::string& prefix) {
    std::optional<services::GameInfo> game;
    if (currentGame_)
        game = currentGame_();
    if (!game)
        LogEventForDMS(prefix);
    else
        LogEventForModeGame(prefix, game->name, game->pvsP, game->botState, !game->hasBot);
}

void QuovFirebaseLog::LogADSINTER() {
    LogForCurrentGame("ADSInter_");
}
void QuovFirebaseLog::LogADSINTER_PASS() {
    LogForCurrentGame("ADSInter_pass");
}
void QuovFirebaseLog::LogADSINTER_SHOW() {
    LogForCurrentGame("ADSInter_show");
}
void QuovFirebaseLog::LogADSINTER_INTERLOADED(bool loaded) {
    LogForCurrentGame(std::string("ADSInter_") + (loaded ? "TRUE" : "FALSE"));
}
void QuovFirebaseLog::LogADSREWARD() {
    LogForCurrentGame("ADSReward_");
}
void QuovFirebaseLog::LogADSREWARD_PASS() {
    LogForCurrentGame("ADSReward_pass");
}
void QuovFirebaseLog::LogADSREWARD_SHOW() {
    LogForCurrentGame("ADSReward_show");
}
void QuovFirebaseLog::LogADSREWARD_LOADED(bool loaded) {
    LogForCurrentGame(std::string("ADSReward_") + (loaded ? "TRUE" : "FALSE"));
}
