/*
 * Keeps the score of a two-sided match and moves it from Start through Playing to End. Setting up
 * fixes the target, sends both zero scores and fires the setup event before the countdown begins,
 * whose end switches the state to Playing. Each point then goes through one method that plays the
 * sound, counts, reports, checks for the win and last tells the listeners.
 */
#include "games/arcade/water-game/water_game_manager.h"

#include "shell/audio_in_game.h"

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void WaterGame_Manager::Awake() {
    instance_ = handleAs<WaterGame_Manager>();
}

void WaterGame_Manager::Start() {
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
    SetPvPOrCom();
    match_.OnCountdownEnd([this] { stateWaterGame = StateWaterGame::Playing; });
    match_.StartCountdown();
    stateWaterGame = StateWaterGame::Start;
}

void WaterGame_Manager::SetPvPOrCom() {
    MatchLink::ReportScore(GamePlayer::P1, 0, ScoreNotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, 0, ScoreNotiType::NoScore, false, 1);
    OnSetUpPvPOrCom.Invoke();
}

void WaterGame_Manager::OnDestroy() {
    match_.Disconnect();
    OnSetUpPvPOrCom.Clear();
    OnScore.Clear();
    // Clears the shared handle only if it still names this manager, so one destroyed late does not
    // wipe out a successor that has already woken.
    if (instance_.get() == this)
        instance_ = {};
}

// ---- update ------------------------------------------------------------------

void WaterGame_Manager::AddScore(GamePlayer gamePlayer) {
    PlaySoundScore(gamePlayer);
    int& score = gamePlayer == GamePlayer::P1 ? P1Score : P2Score;
    ++score;
    MatchLink::ReportScore(gamePlayer, score, ScoreNotiType::NoScore, false, 1);
    // With a target of 7, the seventh point ends the match; a later one still counts and comes
    // through here again.
    if (score >= maxScore) {
        match_.End(gamePlayer);
        stateWaterGame = StateWaterGame::End;
    }
    // Invoked last, so listeners already see the new score and, on the winning point, the End
    // state.
    OnScore.Invoke(gamePlayer);
}

void WaterGame_Manager::PlaySoundButton(GamePlayer gamePlayer, Side side) {
    const bool red = gamePlayer == GamePlayer::P1;
    const bool left = side == Side::Left;
    if (Brimo::AudioInGame* a = audio.get())
        a->PlayImediately(red ? (left ? ButtonSoundRedLeft : ButtonSoundRedRight)
                              : (left ? ButtonSoundBlueLeft : ButtonSoundBlueRight));
}

void WaterGame_Manager::PlaySoundScore(GamePlayer gamePlayer) {
    if (Brimo::AudioInGame* a = audio.get())
        a->PlayImediately(gamePlayer == GamePlayer::P1 ? ScoreSoundRed : ScoreSoundBlue);
}
