#pragma once
// The court's edges: side walls that push the ball back in, and the two floors,
// where every new contact of the ball gives the other side a point.
#include "engine/core/component.h"

#include <string>

class BouncySurface : public engine::Component {
public:
    float bouncySurface = 5.0f;

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// The bottom floor: a ball on it is a point for blue.
class ScoreCrabbyRed : public engine::Component {
public:
    static constexpr const char* kSound = "LoseCrabbyRed";

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// The top floor: a ball on it is a point for red.
class ScoreCrabbyBlue : public engine::Component {
public:
    static constexpr const char* kSound = "LoseCrabbyBlue";

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
