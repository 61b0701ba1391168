#pragma once
// Enumerations shared by the shell, the panels and every game. Values are fixed:
// they are stored, logged and compared by number.
#include "services/common/game_player.h"

#include <string_view>

// The shell's state (kept by Brimo::BrimoManager::gameState).
enum class GameState { LOADING = 0, HOME = 1, CHOOSE = 2, START = 3, PLAY = 4, PAUSE = 5, END = 6 };

// Bot strength; games index their own bot tables with it.
enum class BotState { Easy = 0, Normal = 1, Hard = 2 };

// The shell's interface sound ids.
enum class SFX {
    None = 0,
    Button = 1,
    Win = 2,
    Lose = 3,
    Peace = 4,
    Countdown = 5,
    EndCountdown = 6,
    ClickStart = 7
};

// How the in-game bar is laid out for a game.
enum class InGameLayout {
    Center = 0,
    Border = 1,
    Border_HidenScore = 2,
    Bottom_Right = 3,
    Score_Top_Exit_Bottom = 4,
    SpinWheel = 5
};

enum class PlayerTagEnum { None = 0, Red = 1, Blue = 2, Bot = 3 };

// SelfGainScore: first to the target wins. OtherLoseScore: a player loses when his
// own score falls to the target.
enum class WinCondition { SelfGainScore = 0, OtherLoseScore = 1 };

namespace Brimo {

// Enumerator names, as log lines and the run report print them ("P1", "Countdown").
std::string_view ToString(GamePlayer v);
std::string_view ToString(GameState v);
std::string_view ToString(BotState v);
std::string_view ToString(SFX v);
std::string_view ToString(InGameLayout v);

// Any stored or authored number read back as a bot strength: 1 and 2 keep their
// meaning, everything else is Easy.
BotState BotStateFromInt(int value);

// The part of the screen's height (from the bottom, 0..1) that the in-game bar
// leaves clear in a layout: its parts sit in the bands below `bottom` and above
// `top`. A game whose field must not lie under the bar draws into this band.
struct FieldBand {
    float bottom = 0.0f;
    float top = 1.0f;
};
FieldBand FieldBandOf(InGameLayout layout);

} // namespace Brimo
