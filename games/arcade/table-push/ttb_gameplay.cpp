/*
 * Runs the cycle from one point to the next. PointCheck polls the table and reports a point to the
 * controller, whose SetRestart calls RestartGame; Rebuild then freezes the set, shows the banner,
 * swaps in a new set and starts the check again. GameInit holds the current set for the check, the
 * rebuild and the buttons, and is resolved anew at each use because the set behind it changes.
 */
#include "games/arcade/table-push/ttb_gameplay.h"

#include "games/arcade/table-push/ttb_com.h"
#include "games/arcade/table-push/ttb_controller.h"
#include "games/arcade/table-push/ttb_game_init.h"
#include "games/arcade/table-push/ttb_player.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

// ---- set-up -----------------------------------------------------------------------

void TTBGameplay::Init(float d) {
    isPvP = Brimo::MatchLink::PvsP();
    if (!isPvP) {
        if (Brimo::MatchLink::Connected()) {
            const int level = static_cast<int>(Brimo::MatchLink::Level());
            // A level outside the table's three entries keeps the setting passed in.
            if (level >= 0 && level <= 2)
                d = kBotSetting[level];
        }
    }
    dificult = d;
    if (TTBGameInit* set = GameInit.get())
        set->Init(isPvP, dificult);
    else
        engine::Log::Error("TTBGameplay: no set to play with");
}

// ---- the point check --------------------------------------------------------------

int TTBGameplay::PointFor(float tableX) {
    // Both limits are exclusive: 2.6 gives -1, -2.6 gives 1, and exactly 2.5 gives 0.
    if (tableX > kThreshold)
        return -1;
    if (tableX < -kThreshold)
        return 1;
    return 0;
}

void TTBGameplay::CheckWinLose() {
    // A check still running is replaced, so two loops cannot count the same point.
    if (check_)
        StopRoutine(check_);
    check_ = StartRoutine(PointCheck());
}

engine::Routine TTBGameplay::PointCheck() {
    for (;;) {
        co_await engine::WaitForSeconds{kCheckInterval};
        TTBGameInit* set = GameInit.get();
        const int point = set ? PointFor(set->TableLocalX()) : 0;
        if (point == 0)
            continue;
        // Cleared before the score is reported, so a CheckWinLose called from there on does not
        // stop this routine while it is still running.
        check_ = {};
        if (!pointSound.empty())
            if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
                audio->Play(pointSound);
        if (TTBController* c = Controller.get())
            c->UpdateScore(point > 0, 1, true);
        co_return;
    }
}

// ---- the rebuild ------------------------------------------------------------------

void TTBGameplay::RestartGame(engine::Object* ui, engine::Object* win) {
    // Handles, not pointers, go into the routine, because either object may be destroyed during
    // the banner wait.
    StartRoutine(Rebuild(ui ? ui->handle() : engine::Handle<engine::Object>(),
                         win ? win->handle() : engine::Handle<engine::Object>()));
}

engine::Routine TTBGameplay::Rebuild(engine::Handle<engine::Object> ui,
                                     engine::Handle<engine::Object> win) {
    rebuilding_ = true;
    if (engine::Object* o = ui.get())
        o->SetActive(false);
    if (engine::Object* o = win.get())
        o->SetActive(true);
    if (TTBGameInit* set = GameInit.get()) {
        if (!isPvP)
            if (TTBCom* com = set->Com.get())
                com->Pause();
        set->Freeze();
    }

    co_await engine::WaitForSeconds{kBannerSeconds};

    if (engine::Object* o = ui.get())
        o->SetActive(true);
    if (engine::Object* o = win.get())
        o->SetActive(false);
    if (TTBGameInit* old = GameInit.get())
        world().Destroy(&old->object());
    // Emptied first, so that if no new set is built the buttons find none and the check sees 0.
    GameInit = {};
    if (setTemplate) {
        engine::Object* fresh = world().Instantiate(setTemplate, &object(), true);
        TTBGameInit* set = fresh ? fresh->GetComponent<TTBGameInit>() : nullptr;
        if (set) {
            GameInit = set->handleAs<TTBGameInit>();
            // A fresh blue figure comes with its bot component off, so the stored match kind and
            // setting are applied again.
            set->Init(isPvP, dificult);
        } else {
            engine::Log::Error("TTBGameplay: the set template built no set");
        }
    } else {
        engine::Log::Error("TTBGameplay: no set template; play stops");
    }
    rebuilding_ = false;
    CheckWinLose();
}

// ---- buttons ----------------------------------------------------------------------

namespace {
// For blue this is the human component, not the bot's.
TTBPlayer* Figure(const engine::Handle<TTBGameInit>& set, bool red) {
    TTBGameInit* s = set.get();
    if (!s)
        return nullptr;
    return red ? s->RedPlayer.get() : s->BluePlayer.get();
}
} // namespace

void TTBGameplay::RedPlayerDown() {
    if (TTBPlayer* p = Figure(GameInit, true))
        p->OnButtonDown();
}
void TTBGameplay::RedPlayerUp() {
    if (TTBPlayer* p = Figure(GameInit, true))
        p->OnButtonUp();
}
void TTBGameplay::BluePlayerDown() {
    if (TTBPlayer* p = Figure(GameInit, false))
        p->OnButtonDown();
}
void TTBGameplay::BluePlayerUp() {
    if (TTBPlayer* p = Figure(GameInit, false))
        p->OnButtonUp();
}
