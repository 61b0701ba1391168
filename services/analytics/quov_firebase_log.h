#pragma once
// Builds and sends the analytics events. Every event goes out under its plain
// name and again with the day, fresh-install and launch-count prefixes; game
// events also carry the game's name, the kind of match and the bot level.
// Nothing is sent before the remote configuration has been activated.
#include "foundation/utils/mono_singleton.h"
#include "services/common/game_info.h"
#include "services/common/game_player.h"

#include <string>

namespace platform {
class Analytics;
}

class QuovFirebaseLog : public MonoSingleton<QuovFirebaseLog> {
public:
    bool EnableDebug = false;

    // `analytics` may be null (events are dropped). `currentGame` is the central
    // manager's current entry and match settings, wired by the shell.
    void Configure(platform::Analytics* analytics, services::CurrentGameProvider currentGame);

    void LogEvent(const std::string& name);
    void LogEventForDMS(const std::string& name);
    void LogEventForModeGame(const std::string& prefix, const std::string& nameMode, bool pvsP,
                             int botState, bool onePlayer);

    void LogLAUNCHGAME();
    void LogLAUNCHHOME();
    void LogCLICKMENU(const std::string& nameMode);
    void LogTUTORIAL(const std::string& nameMode);

    void LogPLAY_MENU(const std::string& nameMode, bool pvsP, int botState, bool onePlayer);
    void LogNEXT_MENU(const std::string& nameMode, bool pvsP, int botState, bool onePlayer);
    void LogPLAYGAME_AFTERCOUNTDOWN(const std::string& nameMode, bool pvsP, int botState,
                                    bool onePlayer);
    void LogREPLAY(const std::string& nameMode, bool pvsP, int botState, bool onePlayer);
    void LogREVIVE(const std::string& nameMode, bool pvsP, int botState, bool onePlayer);
    void LogEXITMODE(const std::string& nameMode, bool pvsP, int botState, bool onePlayer);
    void LogWINLOSE_INBOT(GamePlayer gamePlayer, const std::string& nameMode, bool pvsP,
                          int botState, bool onePlayer);
    void LogWINLOSE_INONE(bool win, const std::string& nameMode, bool pvsP, int botState,
                          bool onePlayer);

    void LogADSINTER();
    void LogADSINTER_PASS();
    void LogADSINTER_SHOW();
    void LogADSINTER_INTERLOADED(bool loaded);
    void LogADSREWARD();
    void LogADSREWARD_PASS();
    void LogADSREWARD_SHOW();
    void LogADSREWARD_LOADED(bool loaded);

    static std::string KFormat(const std::string& text) { return text; }

private:
    void LogForCurrentGame(const std::string& prefix);

    platform::Analytics* analytics_ = nullptr;
    services::CurrentGameProvider currentGame_;
    bool missingDayLogged_ = false;
};
