#pragma once
// A virtualised vertical grid on a ScrollRect: only the cells in (or near) the
// viewport exist; scrolling hands cells that leave the view to items that enter
// it. Items are laid out left to right, then top to bottom, `columns` per row.
#include "engine/tween/tween.h"
#include "engine/ui/scroll_rect.h"

#include <functional>
#include <vector>

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class GridView : public Component {
public:
    enum class Alignment { Top, Center };

    glm::vec2 cellSize{300.0f, 300.0f};
    glm::vec2 spacing{0.0f};
    int columns = 2;
    Padding padding;
    // Extra rows kept alive above and below the viewport.
    int overscanRows = 1;
    // Makes a cell's object under `content` (it is sized and placed by the grid).
    std::function<Object*(RectTransform& content)> cellFactory;
    // Gives a cell an item index (each time the cell shows another item).
    std::function<void(Object& cell, int index)> bindCell;

    ScrollRect* scrollRect() const; // the ScrollRect on this object

    void SetItemCount(int count); // rebuilds content size, rebinds visible cells
    int itemCount() const { return count_; }
    // Rebinds every visible cell (item data changed).
    void Refresh();
    // Scrolls so the item's row is at the top or centre of the viewport, clamped
    // to the content; duration 0 jumps at once.
    void ScrollToIndex(int index, float duration = 0.0f, Ease ease = Ease::InOutQuint,
                       Alignment alignment = Alignment::Top);
    // Content position (anchoredPosition.y) that ScrollToIndex would reach.
    float ScrollTargetFor(int index, Alignment alignment) const;
    // Items with a live cell: [first, last], or (-1, -1) when none.
    std::pair<int, int> visibleRange() const;
    Object* CellFor(int index) const; // null when that item has no cell now
    int cellCount() const { return static_cast<int>(cells_.size()); } // made so far
    // Top-left of an item in content units (y down from the content's top).
    glm::vec2 ItemOffset(int index) const;

    void LateUpdate() override;
    // Lays the cells out for the current scroll position now.
    void UpdateCells();

private:
    struct Cell {
        Handle<Object> obj;
        int index = -1;
    };
    void ApplyContentSize();
    int rows() const;

    int count_ = 0;
    std::vector<Cell> cells_;
    bool dirty_ = true;
    Tween tween_;
};

} // namespace engine::ui
