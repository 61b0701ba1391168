#pragma once
// An animated hand of a wrestler: every push swings it to the other of its two
// poses a moment after the tap.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <array>
#include <glm/vec2.hpp>

class SumoHand : public engine::Component {
public:
    static constexpr float kSwingDelay = 0.06f;

    bool IsUpHand = true;
    glm::vec2 defaultPos{0.0f};
    // The two poses (objects under the wrestler): [0] when IsUpHand, else [1].
    std::array<engine::Handle<engine::Object>, 2> PositionHands;

    // Starts one swing.
    void CheckToMove();
    // Back to where it was created.
    void ResetGame();

protected:
    void Awake() override;

private:
    engine::Routine Swing();
};
