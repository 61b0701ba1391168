#pragma once
// A cannon's bullet: flies along its own up direction and is gone after 30 units
// or at the first robot it meets, which loses `damage`.
#include "engine/core/component.h"

class CannonBullet : public engine::Component {
public:
    static constexpr float DISTANCE_REMOVE = 30.0f;

    int damage = 1;
    float speed = 8.0f;
    float totalDistance = 0.0f;

    void InitStat(int damage, float speed);

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool spent_ = false; // one robot per bullet, even when two meet it at once
};
