#pragma once
// Random pulls pocket the striker about as often as a puck, and every striker in a
// pocket costs a point, so two random players never reach the target. This shows
// headless random fingers the pull a player would make: from the striker, back
// from the puck of his colour that lies best for a pocket.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <optional>

class CarromStriker;

class CarromMonkeyMark : public engine::Component {
public:
    static constexpr float kPull = 6.0f;   // world units behind the striker
    static constexpr float kSpread = 0.4f; // world units
    engine::Handle<CarromStriker> striker;
    float puckRadius = 0.52f;
    float strikerRadius = 0.75f;
    float boardHalf = 8.4f;

    // The way to send the striker: at the point behind the best puck of its
    // colour (or the queen) as seen from a pocket; none when no such puck is left.
    std::optional<glm::vec2> Shot() const;

protected:
    void LateUpdate() override;
};
