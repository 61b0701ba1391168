#pragma once
// The trap scheduler: from its creation (not the end of the countdown) it raises a
// wave every trapInterval + 5.5 s, each turret slot a cannon (1/4), a laser (1/4)
// or nothing, each blade slot a blade (1/2). Every trap and bullet is its child.
// It also holds the continue pause.
#include "shell/framework/character_control.h"

#include "engine/routine/routine.h"
#include "engine/ui/selectable.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class World;
class Object;
} // namespace engine

class RobotTrapBase;

class RobotTrapManager : public ControllerBase {
public:
    enum class Pos {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Left = 3,
        Center = 4,
        Right = 5,
        BottomLeft = 6,
        Bottom = 7,
        BottomRight = 8
    };
    // Builds a trap of one kind under `parent` (in its local frame at the origin).
    using TrapFactory = std::function<RobotTrapBase*(engine::World&, engine::Object& parent)>;
    // A slot dictionary in its authored order: key and slot object.
    using Slots = std::vector<std::pair<Pos, engine::Handle<engine::Object>>>;

    float trapInterval = 2.0f;
    TrapFactory bladePrefab, cannonPrefab, lazerPrefab;
    Slots bladePositions;
    Slots turretPositions;
    engine::Handle<engine::Object> btnContinue;

    void ShowBlade(Pos position);
    void ShowCannon(Pos position);
    void ShowLazer(Pos position);
    void ShowButtonContinue();
    void ContinueOnclick();
    void StartGame() override {}

protected:
    void Awake() override;

private:
    engine::Routine Waves();
    void Show(const Slots& slots, Pos position, const TrapFactory& prefab, const char* kind);
    void ShowBarButtons(bool on);
};
