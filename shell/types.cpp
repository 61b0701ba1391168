/*
 * Maps the shell's enums to fixed names, layouts to the band left for the playing field, and plain
 * integers to bot levels. Each function also answers for values outside its enum or range with a
 * fallback. The names are string literals, so the returned views stay valid for the whole run.
 */
#include "shell/types.h"

namespace Brimo {

std::string_view ToString(GamePlayer v) {
    switch (v) {
    case GamePlayer::None:
        return "None";
    case GamePlayer::P1:
        return "P1";
    case GamePlayer::P2:
        return "P2";
    case GamePlayer::Peace:
        return "Peace";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a bad
    // integer. The switch has no default, which lets compilers warn when a new enumerator is left
    // out.
    return "None";
}

std::string_view ToString(GameState v) {
    switch (v) {
    case GameState::LOADING:
        return "LOADING";
    case GameState::HOME:
        return "HOME";
    case GameState::CHOOSE:
        return "CHOOSE";
    case GameState::START:
        return "START";
    case GameState::PLAY:
        return "PLAY";
    case GameState::PAUSE:
        return "PAUSE";
    case GameState::END:
        return "END";
    }
    return "LOADING";
}

std::string_view ToString(BotState v) {
    switch (v) {
    case BotState::Easy:
        return "Easy";
    case BotState::Normal:
        return "Normal";
    case BotState::Hard:
        return "Hard";
    }
    return "Easy";
}

// SoundManager puts this name in its log line when an id has no row. It is not the clip name:
// Peace gives "Peace", while its clip in the shell table is "draw".
std::string_view ToString(SFX v) {
    switch (v) {
    case SFX::None:
        return "None";
    case SFX::Button:
        return "Button";
    case SFX::Win:
        return "Win";
    case SFX::Lose:
        return "Lose";
    case SFX::Peace:
        return "Peace";
    case SFX::Countdown:
        return "Countdown";
    case SFX::EndCountdown:
        return "EndCountdown";
    case SFX::ClickStart:
        return "ClickStart";
    }
    return "None";
}

std::string_view ToString(InGameLayout v) {
    switch (v) {
    case InGameLayout::Center:
        return "Center";
    case InGameLayout::Border:
        return "Border";
    case InGameLayout::Border_HidenScore:
        return "Border_HidenScore";
    case InGameLayout::Bottom_Right:
        return "Bottom_Right";
    case InGameLayout::Score_Top_Exit_Bottom:
        return "Score_Top_Exit_Bottom";
    case InGameLayout::SpinWheel:
        return "SpinWheel";
    }
    return "Center";
}

FieldBand FieldBandOf(InGameLayout layout) {
    switch (layout) {
    case InGameLayout::Border:
        // The first number is the lower edge, the second the upper: the field starts at 0.2 and
        // ends at 0.9.
        return {0.2f, 0.9f};
    case InGameLayout::Border_HidenScore:
        // Same upper edge as Border, but the field reaches down to 0.
        return {0.0f, 0.9f};
    case InGameLayout::Bottom_Right:
        // The exit hangs below 0.15; the score panel stays where an earlier
        // layout put it, at most 0.2 up.
        return {0.2f, 1.0f};
    case InGameLayout::Score_Top_Exit_Bottom:
        return {0.2f, 1.0f};
    case InGameLayout::Center:
    case InGameLayout::SpinWheel:
        // These two take the default band of FieldBand, as does a value outside the enum.
        break;
    }
    return {};
}

BotState BotStateFromInt(int value) {
    // Only 1 and 2 are tested, so 0, -1 and 7 all give Easy and no invalid BotState can result.
    if (value == 1)
        return BotState::Normal;
    if (value == 2)
        return BotState::Hard;
    return BotState::Easy;
}

} // namespace Brimo
