#pragma once
// The match of hot potato on the character game framework: a lost potato scores
// for the side that did not throw it, and resetDelay later the potato comes back
// to character 0 or 5 for a free, aimed throw. A revive after a lost bot match
// puts blue back to 0 and red keeps its points.
//
// The match holds while a score notice or the revive offer is up and stops at the
// first end: no one turns, throws or scores, the bot waits and the reset waits.
#include "shell/framework/basic_game_manager.h"

#include "engine/routine/routine.h"

#include <array>

class HotPotatoCharacter;

class HotPotatoGameManager : public BasicGameManager {
public:
    static constexpr int NUM_CHAR = 6;
    static constexpr float kLeastTimeScale = 0.15f;

    float resetDelay = 1.2f;
    // Shared by the ring, set again at every reset.
    bool firstShot = true;
    float currentRotateSpeed = 0.0f;

    static HotPotatoGameManager* Get();

    void InitGame() override;
    void RevivalPlayerRed() override;
    void StartGame() override;
    void ModifyScore(GamePlayer player, int amount, bool isNoti) override;

    HotPotatoCharacter* Character(int id) const;
    void AttachPotatoToCharacter(int id);
    void UpdateHandOfAllCharacters(int holderID);
    void ResetToFirstShot();
    void AccelRotateSpeed();
    // Nothing moves or counts: before the first throw, behind a notice or the
    // offer, and after the end.
    bool Holding() const;
    bool Stopped() const { return stopped_; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine ResetAfterDelay();
    std::array<engine::Handle<HotPotatoCharacter>, NUM_CHAR> characters_{};
    bool started_ = false;
    bool stopped_ = false;
};
