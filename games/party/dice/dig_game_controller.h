#pragma once
// The dice tool: a tap on the table (or the space key in the desktop window)
// throws every die once all of them rest, and the sum of the faces that point up
// is shown while they rest (0 while any moves).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

class DIG_DiceManager;

class DIG_GameController : public engine::Component {
public:
    engine::Handle<DIG_DiceManager> diceManager;
    engine::Event<int> callback_UpdateDice;
    int dice = 1;

    void AddDice();
    void MinusDice();
    // The sum of the top faces, read now, when every die rests; 0 otherwise.
    int DetermineFace() const;
    bool AllStopped() const;
    void ThrowAll();
    int throws() const { return throws_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int throws_ = 0;
};
