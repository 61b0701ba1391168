#pragma once
// The corn-hole bot (always blue): 2.5 s after its bag arrives it lifts it, and
// 0.5 s later launches it straight up the field with a speed drawn from its
// level's range.
#include "shell/types.h"

#include "engine/core/component.h"

#include <glm/vec2.hpp>

class CornHoleGameController;
class CornHoleDragArea;
class CornHolePlayer;

class CornHoleBot : public engine::Component {
public:
    static constexpr float kLiftWait = 2.5f;
    static constexpr float kThrowWait = 0.5f;
    struct Range {
        float minY, maxY;
    };
    static Range RangeFor(BotState level);

    GamePlayer gamePlayer = GamePlayer::P2;
    float rangeMinY = -22.3f, rangeMaxY = -22.7f;
    glm::vec2 startPos{0.0f};

    void SetUp(CornHolePlayer& player);
    void AIThrow();
    bool Throwing() const { return static_cast<bool>(throwing_); }

    void OnDestroy() override;

private:
    engine::Routine ThrowRoutine();

    engine::Handle<CornHoleGameController> controller_;
    engine::Handle<CornHoleDragArea> dragArea_;
    engine::Handle<CornHolePlayer> player_;
    engine::RoutineId throwing_;
};
