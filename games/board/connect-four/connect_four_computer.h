#pragma once
// The bot of player 2: a second after its turn begins it asks the search for a
// lane, and drops there a second later. It lives and dies with the game, so no
// routine of an old match reaches a new one.
#include "engine/core/component.h"

class Connect4Computer : public engine::Component {
public:
    static constexpr float kThinkWait = 1.0f;
    static constexpr float kDropWait = 1.0f;

    static Connect4Computer* Instance() { return instance_.get(); }

    // The bot's turn: search, then drop.
    void CalculateSpawnPiece();
    // The search's lane, or -1 when no lane is open.
    int ChooseRow();
    // A random open lane, or -1.
    int RandomRow();
    // Strength comes from the search depth; nothing to set here.
    void SetBotState(int) {}

protected:
    void Awake() override;

private:
    engine::Routine Turn();

    inline static engine::Handle<Connect4Computer> instance_;
};
