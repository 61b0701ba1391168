#pragma once
// The spin-wheel page's grid of decider tools: the same cards as the two-player
// grid, popped in one after another each time the page opens, and a one-time
// instruction panel on the first visit ever.
#include "shell/panels/home_panel.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <string_view>
#include <vector>

namespace engine {
class Transform;
namespace ui {
class Button;
class GridView;
} // namespace ui
} // namespace engine

class Jurn_ModeGameContent : public engine::Component {
public:
    // Stored (1) once the instruction panel was scheduled, opened or closed.
    static constexpr std::string_view kInstructionKey = "instructionPanel";

    engine::Handle<engine::ui::Button> btnInstruction, btnCloseInstruction;
    engine::Handle<engine::Object> instructionPanel;
    engine::Handle<engine::ui::GridView> gridView;
    std::vector<Brimo::ModeItemInfo> spinWheelItems;
    std::vector<engine::Handle<engine::Object>> gridItems;

    void SetContentSpinWheel(const Brimo::ModeItemInfo& mode);
    void InitGridView();
    engine::Transform* GetItemTransform(int index) const;
    void Init();
    void InstructionPanelActive(bool isActive);

protected:
    void OnEnable() override;

private:
    engine::Routine CellsEntrance();
    engine::Routine InstructionAfter(float seconds);
    void BindCell(engine::Object& cell, int index);
    engine::RoutineId entrance_;
};
