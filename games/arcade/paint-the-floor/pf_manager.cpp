/*
 * Runs one match from set-up to result. SetUpData lays out the floor, hooks the clock's GameOver
 * to CheckWinLose and enables either the human or the bot driver for blue. The DelayToStart
 * routine then raises isPlayingGame, which the painters and the clock test before they act. When
 * the time is up, CheckWinLose silences the sounds, copies the floor's percentages and ends the
 * match.
 */
#include "games/arcade/paint-the-floor/pf_manager.h"

#include "games/arcade/paint-the-floor/pf_buff_manager.h"
#include "games/arcade/paint-the-floor/pf_floor.h"
#include "games/arcade/paint-the-floor/pf_player_com.h"
#include "games/arcade/paint-the-floor/pf_sound_management.h"
#include "games/arcade/paint-the-floor/pf_time_counter.h"

#include "engine/core/object.h"

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

void PFManager::SetUpData() {
    // Must come before the bot's Init below, which copies the path points' positions once; laid
    // out later, the bot would keep heading for the old places.
    if (PFFloor* f = floor.get())
        f->InitFloor();
    StartRoutine(DelayToStart());
    if (PFTimeCounter* clock = timeCounter.get())
        clock->GameOver.Set([this] { CheckWinLose(); });

    // Without a connected match this is false, so blue then goes to a second person.
    IsBot = MatchLink::Connected() && !MatchLink::PvsP();
    if (PFPlayer* red = redPlayer.get())
        red->setEnabled(true);
    if (engine::Object* stick = redJoystick.get())
        stick->SetActive(true);
    if (!IsBot) {
        if (PFPlayer* blue = bluePlayer.get())
            blue->setEnabled(true);
        if (PFPlayerCom* bot = com.get())
            bot->setEnabled(false);
        if (engine::Object* stick = blueJoystick.get())
            stick->SetActive(true);
        return;
    }
    if (PFPlayer* blue = bluePlayer.get())
        blue->setEnabled(false);
    if (engine::Object* stick = blueJoystick.get())
        stick->SetActive(false);
    if (PFPlayerCom* bot = com.get()) {
        bot->setEnabled(true);
        bot->Init();
        bot->SetDifficulty(static_cast<int>(MatchLink::Level()));
    }
}

// The looping move sound starts with painting, muted until someone moves.
engine::Routine PFManager::DelayToStart() {
    co_await engine::WaitForSeconds{kDelayToStart};
    isPlayingGame = true;
    if (PFSoundManagement* s = Sound()) {
        s->Mute(kMoveSound, true);
        s->Play(kMoveSound);
    }
}

void PFManager::SetWinScoreAndStart() {
    if (PFBuffManager* b = buffManager.get())
        b->SpawnBuff();
}

// ---- play -------------------------------------------------------------------------

void PFManager::Update() {
    // Against the bot, the painters switch the mute themselves in their physics steps; writing it
    // here each frame would override the bot's choice.
    if (IsBot)
        return;
    const PFPlayer* red = redPlayer.get();
    const PFPlayer* blue = bluePlayer.get();
    const bool moving = (red && red->isMoving) || (blue && blue->isMoving);
    if (PFSoundManagement* s = Sound())
        s->Mute(kMoveSound, !moving);
}

void PFManager::CheckWinLose() {
    if (PFSoundManagement* s = Sound())
        s->StopAll();
    if (const PFFloor* f = floor.get()) {
        redPlayerScore = f->RedScore;
        bluePlayerScore = f->BlueScore;
    }
    // The scores are whole percents, so 40.9 against 40.2 compares as 40 to 40 and is a draw.
    if (redPlayerScore > bluePlayerScore)
        match.End(GamePlayer::P1);
    else if (redPlayerScore < bluePlayerScore)
        match.End(GamePlayer::P2);
    else
        match.End(GamePlayer::Peace);
}

void PFManager::OnDisable() {
    isPlayingGame = false;
    if (PFSoundManagement* s = Sound())
        s->Stop(kMoveSound);
}

// An assigned table wins over the one found in the world. Either may be null, so callers test the
// result.
PFSoundManagement* PFManager::Sound() const {
    return sound ? sound.get() : PFSoundManagement::instance();
}

} // namespace Brimo
