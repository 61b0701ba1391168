/*
 * Shows a long list of items through a small pool of cells. UpdateCells, run from LateUpdate and
 * after direct changes, works out the rows near the viewport from the content's position, frees
 * cells outside them and binds free cells to items that lack one. An index of -1 marks a cell as
 * free, which is also how a rebind is forced. Scrolling to an item just moves the content, at once
 * or by a tween, and the cells follow.
 */
#include "engine/ui/grid_view.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

ScrollRect* GridView::scrollRect() const {
    return GetComponent<ScrollRect>();
}

int GridView::rows() const {
    int c = std::max(1, columns);
    return (count_ + c - 1) / c;
}

glm::vec2 GridView::ItemOffset(int index) const {
    int c = std::max(1, columns);
    float contentW = 0;
    if (ScrollRect* s = scrollRect(); s && s->content)
        contentW = s->content->rect().w;
    float rowW = c * cellSize.x + (c - 1) * spacing.x;
    // Width left over centres the columns: two 300 wide cells in 700 units, without spacing or
    // padding, start at 50, so item 3 sits at (350, 300). When the content is too narrow, the row
    // starts at the left padding.
    float free = contentW - padding.left - padding.right - rowW;
    float x0 = padding.left + std::max(0.0f, free * 0.5f);
    return {x0 + (index % c) * (cellSize.x + spacing.x),
            padding.top + (index / c) * (cellSize.y + spacing.y)};
}

void GridView::ApplyContentSize() {
    ScrollRect* s = scrollRect();
    if (!s || !s->content)
        return;
    RectTransform& c = *s->content;
    int r = rows();
    float h = padding.top + padding.bottom + r * cellSize.y + std::max(0, r - 1) * spacing.y;
    c.anchorMin = {0, 1};
    c.anchorMax = {1, 1};
    c.pivot = {0.5f, 1};
    c.sizeDelta.x = 0;
    c.sizeDelta.y = h;
}

void GridView::SetItemCount(int count) {
    if (count < 0) {
        Log::Warning("GridView: negative item count " + std::to_string(count) + ", using 0");
        count = 0;
    }
    count_ = count;
    for (auto& cell : cells_)
        cell.index = -1; // every cell gets bound again
    dirty_ = true;
    UpdateCells();
}

void GridView::Refresh() {
    // Freed cells are handed out again in pool order, so an item may end up in a different cell
    // than before.
    for (auto& cell : cells_)
        cell.index = -1;
    UpdateCells();
}

float GridView::ScrollTargetFor(int index, Alignment alignment) const {
    ScrollRect* s = scrollRect();
    if (!s || !s->content)
        return 0;
    RectTransform& c = *s->content;
    Rect view = s->viewRect().rect();
    Rect b = s->ContentBounds();
    // How far the content's top sits above the view's top now.
    float scrolled = (b.y + b.h) - (view.y + view.h);
    // The content position at which nothing is scrolled; targets are measured from it.
    float base = c.anchoredPosition.y - scrolled;
    index = std::clamp(index, 0, std::max(0, count_ - 1));
    float top = ItemOffset(index).y;
    // For a row at 300 with cells 300 high and a view of 500, Center wants 300 + 150 - 250 = 200.
    // The clamp below then keeps the view within the content.
    float want = alignment == Alignment::Center ? top + cellSize.y * 0.5f - view.h * 0.5f : top;
    float maxScroll = std::max(0.0f, c.rect().h - view.h);
    return base + std::clamp(want, 0.0f, maxScroll);
}

void GridView::ScrollToIndex(int index, float duration, Ease ease, Alignment alignment) {
    ScrollRect* s = scrollRect();
    if (!s || !s->content) {
        Log::Warning("GridView: ScrollToIndex needs a ScrollRect with content");
        return;
    }
    // This only warns; ScrollTargetFor does the clamping.
    if (index < 0 || index >= count_) {
        Log::Warning("GridView: ScrollToIndex(" + std::to_string(index) + ") outside 0.." +
                     std::to_string(count_ - 1) + ", clamped");
    }
    ApplyContentSize();
    float target = ScrollTargetFor(index, alignment);
    s->StopMovement();
    RectTransform* c = s->content;
    Handle<Component> ch = c->handle();
    // Has to come before the immediate jumps too, or a running tween would move the content away
    // again.
    if (tween_.IsActive())
        tween_.Kill();
    if (duration <= 0) {
        c->anchoredPosition.y = target;
        UpdateCells();
        return;
    }
    TweenEngine* e = TweenEngine::Current();
    if (!e) {
        c->anchoredPosition.y = target;
        UpdateCells();
        return;
    }
    // The tween can outlive the content, so both callbacks test the handle before they use the raw
    // pointer.
    tween_ = e->To(Getter<float>([ch, c] { return ch ? c->anchoredPosition.y : 0.0f; }),
                   Setter<float>([ch, c](float v) {
                       if (ch)
                           c->anchoredPosition.y = v;
                   }),
                   target, duration);
    tween_.SetEase(ease).SetUpdate(true);
    BindTo(tween_, c->object());
}

std::pair<int, int> GridView::visibleRange() const {
    int lo = -1, hi = -1;
    for (auto& cell : cells_) {
        if (cell.index < 0 || !cell.obj)
            continue;
        lo = lo < 0 ? cell.index : std::min(lo, cell.index);
        hi = std::max(hi, cell.index);
    }
    return {lo, hi};
}

Object* GridView::CellFor(int index) const {
    for (auto& cell : cells_)
        if (cell.index == index && index >= 0)
            return cell.obj.get();
    return nullptr;
}

void GridView::UpdateCells() {
    ScrollRect* s = scrollRect();
    if (!s || !s->content)
        return;
    ApplyContentSize();
    std::erase_if(cells_, [](const Cell& c) { return !c.obj; });
    RectTransform& content = *s->content;
    Rect view = s->viewRect().rect();
    Rect b = s->ContentBounds();
    float scrolled = (b.y + b.h) - (view.y + view.h);
    float rowH = cellSize.y + spacing.y;
    int first = 0, last = -1;
    if (count_ > 0 && rowH > 0) {
        // With rows of 300, a view of 500, 650 scrolled, no padding and one overscan row, this
        // gives rows 1 to 4. floor, unlike a cast, also rounds down when the content is pulled
        // below the view's top and the value is negative.
        first = static_cast<int>(std::floor((scrolled - padding.top) / rowH)) - overscanRows;
        last =
            static_cast<int>(std::floor((scrolled + view.h - padding.top) / rowH)) + overscanRows;
        first = std::clamp(first, 0, rows() - 1);
        last = std::clamp(last, 0, rows() - 1);
    }
    int c = std::max(1, columns);
    // With no items, last stays -1 and the window is empty, so all cells become free.
    int lo = first * c, hi = std::min(count_, (last + 1) * c); // items [lo, hi)
    // Cells whose item left the window become free.
    std::vector<Cell*> freeCells;
    for (auto& cell : cells_)
        if (cell.index < lo || cell.index >= hi) {
            cell.index = -1;
            freeCells.push_back(&cell);
        }
    std::vector<int> missing;
    for (int i = lo; i < hi; ++i) {
        bool has = std::any_of(cells_.begin(), cells_.end(),
                               [i](const Cell& cl) { return cl.index == i; });
        if (!has)
            missing.push_back(i);
    }
    // New cells are made only when no free one is left.
    std::size_t made = 0;
    for (std::size_t k = freeCells.size(); k < missing.size(); ++k) {
        if (!cellFactory)
            break;
        Object* o = cellFactory(content);
        if (!o) {
            Log::Warning("GridView: the cell factory made no cell");
            break;
        }
        if (o->parent() != &content.object())
            o->SetParent(&content.object(), false);
        cells_.push_back({o->handle(), -1});
        ++made;
    }
    // push_back may have moved the cells, which would leave the collected pointers dangling, so
    // the list is built anew and takes in the new cells.
    if (made) {
        freeCells.clear();
        for (auto& cell : cells_)
            if (cell.index < 0)
                freeCells.push_back(&cell);
    }
    std::size_t next = 0;
    for (int i : missing) {
        if (next >= freeCells.size())
            break;
        Cell& cell = *freeCells[next++];
        cell.index = i;
        if (Object* o = cell.obj.get()) {
            RectTransform& rt = RectOf(*o);
            glm::vec2 off = ItemOffset(i);
            rt.anchorMin = rt.anchorMax = {0, 1};
            rt.sizeDelta = cellSize;
            // The anchor is the top-left corner and y runs up, hence the minus sign. A 300 by 300
            // cell with a centred pivot at offset (0, 300) goes to (150, -450).
            rt.anchoredPosition = {off.x + rt.pivot.x * cellSize.x,
                                   -(off.y + (1 - rt.pivot.y) * cellSize.y)};
            if (!o->activeSelf())
                o->SetActive(true);
            // Runs while freeCells points into cells_, so the callback must not make this grid add
            // or remove cells.
            if (bindCell)
                bindCell(*o, i);
        }
    }
    // Spare cells are switched off, not destroyed, and wait for later items.
    for (std::size_t k = next; k < freeCells.size(); ++k)
        if (Object* o = freeCells[k]->obj.get(); o && o->activeSelf())
            o->SetActive(false);
    // Placement of live cells follows width changes of the content.
    for (auto& cell : cells_) {
        if (cell.index < 0)
            continue;
        if (Object* o = cell.obj.get()) {
            RectTransform& rt = RectOf(*o);
            glm::vec2 off = ItemOffset(cell.index);
            rt.anchoredPosition = {off.x + rt.pivot.x * cellSize.x,
                                   -(off.y + (1 - rt.pivot.y) * cellSize.y)};
        }
    }
    dirty_ = false;
}

void GridView::LateUpdate() {
    // A drag takes over from a running scroll animation, which would otherwise keep setting the
    // position.
    if (ScrollRect* s = scrollRect(); s && s->isDragging() && tween_.IsActive())
        tween_.Kill();
    UpdateCells();
}

} // namespace engine::ui
