/*
 * Fills the spin-wheel grid from a stored list of items, plays the cells' staggered entrance and
 * shows the instruction panel unasked while its preference key is absent. SetContentSpinWheel
 * collects the items, InitGridView sizes the grid from them and keeps handles to the cells, and
 * Init then animates those handles, so the calls belong in that order. Callbacks hold a handle to
 * the component and resolve it when they run, so one that outlives the page does nothing to it.
 */
#include "shell/home/mode_game_content.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/routine/routine.h"
#include "engine/storage/prefs.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/selectable.h"

#include <string>

namespace {

const std::string& InstructionKey() {
    static const std::string key(Jurn_ModeGameContent::kInstructionKey);
    return key;
}

void StoreInstructionSeen() {
    engine::Prefs::Shared().SetInt(InstructionKey(), 1);
}

} // namespace

// Only extends the list; the grid learns the new count at the next InitGridView.
void Jurn_ModeGameContent::SetContentSpinWheel(const Brimo::ModeItemInfo& mode) {
    spinWheelItems.push_back(mode);
}

void Jurn_ModeGameContent::BindCell(engine::Object& cell, int index) {
    auto* item = cell.GetComponent<Brimo::ModeItem>();
    // A negative index has to be refused before the cast to size_t, which would turn it into a
    // huge position.
    if (!item || !item->enabled() || index < 0 || index >= static_cast<int>(spinWheelItems.size()))
        return;
    item->ConfigureCell(spinWheelItems[static_cast<size_t>(index)], index);
}

void Jurn_ModeGameContent::InitGridView() {
    gridItems.clear();
    engine::ui::GridView* grid = gridView.get();
    if (!grid)
        return;
    // The binder is installed once and reads spinWheelItems when called, so repeated calls need
    // only pass the new count.
    if (!grid->bindCell) {
        auto self = handleAs<Jurn_ModeGameContent>();
        grid->bindCell = [self](engine::Object& cell, int index) {
            if (Jurn_ModeGameContent* content = self.get())
                content->BindCell(cell, index);
        };
    }
    grid->SetItemCount(static_cast<int>(spinWheelItems.size()));
    grid->UpdateCells();
    grid->Refresh();
    // The cells are the grid content's direct children.
    engine::ui::ScrollRect* scroll = grid->scrollRect();
    if (!scroll || !scroll->content)
        return;
    // Child order becomes the index that GetItemTransform takes and the order of the entrance.
    for (engine::Object* cell : scroll->content->object().children())
        gridItems.push_back(cell->handle());
}

engine::Transform* Jurn_ModeGameContent::GetItemTransform(int index) const {
    if (index < 0 || index >= static_cast<int>(gridItems.size()))
        return nullptr;
    engine::Object* cell = gridItems[static_cast<size_t>(index)].get();
    return cell ? &cell->transform() : nullptr;
}

void Jurn_ModeGameContent::OnEnable() {
    if (engine::ui::GridView* grid = gridView.get())
        if (grid->itemCount() > 0)
            grid->ScrollToIndex(0, 0.05f, engine::Ease::InBack,
                                engine::ui::GridView::Alignment::Center);
}

void Jurn_ModeGameContent::Init() {
    if (Brimo::HomePanel* home = Brimo::HomePanel::Instance())
        if (!home->callback_TopContent.Empty())
            home->callback_TopContent.Invoke(true, 0, true);
    for (const auto& cell : gridItems)
        if (engine::Object* o = cell.get()) {
            // A scale tween left from an earlier opening would overwrite the zero set next.
            engine::KillTweens(*o);
            o->transform().setLocalScale(glm::vec3(0.0f));
            o->SetActive(true);
        }
    object().SetActive(true);
    StopRoutine(entrance_);
    entrance_ = StartRoutine(CellsEntrance());

    // The key is stored when the panel is scheduled, so a second Init within the two seconds does
    // not schedule another.
    if (!engine::Prefs::Shared().HasKey(InstructionKey())) {
        StartRoutine(InstructionAfter(2.0f));
        StoreInstructionSeen();
    }
    auto self = handleAs<Jurn_ModeGameContent>();
    if (engine::ui::Button* open = btnInstruction.get()) {
        // Init runs again on later openings; without the clear, handlers would pile up on the
        // button.
        open->onClick.Clear();
        open->onClick.Add(this, [self] {
            if (Jurn_ModeGameContent* c = self.get())
                c->InstructionPanelActive(true);
            StoreInstructionSeen();
        });
    }
    if (engine::ui::Button* close = btnCloseInstruction.get()) {
        close->onClick.Clear();
        close->onClick.Add(this, [self] {
            if (Jurn_ModeGameContent* c = self.get())
                c->InstructionPanelActive(false);
            StoreInstructionSeen();
        });
    }
}

void Jurn_ModeGameContent::InstructionPanelActive(bool isActive) {
    if (engine::Object* panel = instructionPanel.get())
        panel->SetActive(isActive);
}

// Cell i starts growing at 0.5 + 0.1 * i seconds: cell 3 at 0.8, full size at 1.05. The size is
// read again after each wait, so a list rebuilt meanwhile is not overrun.
engine::Routine Jurn_ModeGameContent::CellsEntrance() {
    co_await engine::WaitForSeconds{0.5f};
    for (size_t i = 0; i < gridItems.size(); ++i) {
        if (engine::Object* cell = gridItems[i].get())
            engine::DOScale(cell->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutSine);
        co_await engine::WaitForSeconds{0.1f};
    }
}

engine::Routine Jurn_ModeGameContent::InstructionAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    InstructionPanelActive(true);
}
