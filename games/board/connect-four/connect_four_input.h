#pragma once
// One lane of the board as the finger sees it: its collider, its highlight and
// the count of pieces dropped into it. A full lane answers "full" to the held
// piece and takes no more drops.
#include "engine/core/component.h"
#include "engine/core/event.h"

class Connect4System;

class Connect4Input : public engine::Component {
public:
    static constexpr int kFull = 8;

    int lane = 0; // the lane index 0..6
    int Row = 0;  // the lane index, or kFull once the lane holds six pieces
    int countPiece = 0;
    engine::Handle<engine::Object> HighLight;

    explicit Connect4Input(int laneIndex) : lane(laneIndex), Row(laneIndex) {}

    // Hears every drop of `system` from now on (the lanes sleep while the bot plays,
    // so the system connects them itself).
    void Listen(Connect4System& system);
    // A drop into lane `x` (every lane hears every drop).
    void CheckFull(int x);
    void SetHighLight(bool on);
    void TurnOffHighLight() { SetHighLight(false); }

protected:
    void OnEnable() override { TurnOffHighLight(); }
    void OnDisable() override { TurnOffHighLight(); }

private:
    engine::Connection full_;
};
