#pragma once
// Score and result keeper of the character games: both sides start at
// `startScore`, every change is clamped between the start and the target and
// reported, and a side wins by reaching the target (SelfGainScore) or loses when
// its own score falls to it (OtherLoseScore). At start it keeps either the human or
// the bot control on every character; the controls begin when the countdown ends.
// Against the bot a bot win offers the revive popup instead of ending.
//
// A game uses it as it is or derives from it, overriding InitGame, RevivalPlayerRed,
// StartGame or ModifyScore (calling the base's where it keeps its work), and sets
// startScore, winCondition, scoreToWinOrLose, TitlePopupRevivalBotMode and `game`.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "foundation/utils/irresolute_mono_singleton.h"

#include "engine/core/event.h"

#include <string>

class BasicGameManager : public IrresoluteMonoSingleton<BasicGameManager> {
public:
    // Which character game it serves; chooses the revive action.
    enum class Game { RobotTrap = 0, KingYard = 1 };

    int startScore = 0;
    WinCondition winCondition = WinCondition::SelfGainScore;
    int scoreToWinOrLose = 0;
    int p1Score = 0;
    int p2Score = 0;
    bool isEnded = false;
    std::string TitlePopupRevivalBotMode;
    engine::Event<> ActionRobotRevivalPlayerRed; // the revive action, set at start
    Game game = Game::RobotTrap;
    Brimo::MatchLink match{"BasicGameManager"}; // the shell: settings, reports, revive

    // The scores; a set is clamped between startScore and scoreToWinOrLose and
    // reported without a notice.
    int P1Score() const { return p1Score; }
    int P2Score() const { return p2Score; }
    void SetP1Score(int value);
    void SetP2Score(int value);

    // Overridable, in this order. Start sets the match up, raises the count and
    // starts the controls when it ends; a subclass that overrides it calls it.
    void Start() override;
    virtual void InitGame();
    virtual void RevivalPlayerRed();
    // Every control of the scene begins.
    virtual void StartGame();
    // Changes a side's score (P1, any other value P2) and checks the result.
    virtual void ModifyScore(GamePlayer player, int amount, bool isNoti);

    void CheckWin();
    // Once only: ends the match and silences the game's own sounds.
    void EndGame(GamePlayer winner);

    // The two revive actions: the named side back to the start score.
    void RobotRevivalPlayerRed();
    void KingYardRevivalPlayerRed();

    void OnDestroy() override;

private:
    void Report(GamePlayer player, int score, bool hasScore, bool isNoti);
    int Clamped(int value) const;
    void BotWins();
    void StopOwnSounds();
};
