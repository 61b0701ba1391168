/*
 * Keeps the offer sentences in one place as string literals, which stay valid for the whole
 * program and need no instance of the struct.
 */
#pragma once
// The revive offers that games pass to the hub's RevivalBotModeShowPopup.
struct StringPopupRevivalBotMode {
    // The text reaches the player unchanged, since ShowPopupRevivalBotMode assigns it straight to
    // TextPopup.
    static constexpr const char* ReviveSamePoint = "Revive with the same point before losing.";
    static constexpr const char* ReviveWithFullHealth = "Revive with full health.";
    static constexpr const char* ReviveInShuriken = "Revive with full bamboos.";
    static constexpr const char* ReviveInFingerBattle = "Revive in faster finger.";
    static constexpr const char* ReviveInDiscoDance =
        "Revive with timer reset and the same point before losing.";
    static constexpr const char* ReviveInDungBattle = "Revive with bot beetle slower movement.";
    static constexpr const char* ReviveWithFasterMovement = "Revive with faster movement.";
    static constexpr const char* ReviveWithMorePowerful = "Revive with more powerful.";
};
