#pragma once
// The one beach ball. It scores when it enters a goal trigger: for red when it is
// in the top half, for blue otherwise, through the match's BeachBallGameManager,
// which then puts it back on its spawn point.
#include "foundation/utils/irresolute_mono_singleton.h"

#include "engine/core/handle.h"

namespace engine {
class Collider2D;
class Object;
} // namespace engine

class BeachBall : public IrresoluteMonoSingleton<BeachBall> {
public:
    static constexpr const char* kObjectName = "BeachBall";
    static constexpr const char* kTag = "Palla";
    static constexpr const char* kWinSound = "Win";

    engine::Handle<engine::Object> spawnPos;

    void ResetPosition();

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
