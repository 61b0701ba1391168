/*
 * Computes sizes and positions for the children of layout groups. RebuildLayout first lets the
 * fitters resize elements from the leaves up, then lets the groups place their children from the
 * top down. Groups and fitters measure through LayoutSizesOf and PreferredSize, which call each
 * other for nested groups, so an outer group sees what its inner groups need. Positions are worked
 * out with y pointing down from the top-left corner, and Place alone converts them to anchors and
 * pivots.
 */
#include "engine/ui/layout.h"

#include "engine/core/object.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::ui {

namespace {

// 0 = start, 0.5 = middle, 1 = end of the spare room, per axis (x from the left,
// y from the top).
glm::vec2 AlignmentOf(TextAnchor a) {
    // Relies on the anchors being numbered row by row, three to a row: value 5 gives (2 * 0.5, 1 *
    // 0.5), the right edge at middle height.
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

bool Ignored(RectTransform& rt) {
    auto* le = rt.GetComponent<LayoutElement>();
    return le && le->enabled() && le->ignoreLayout;
}

// Places a child with its top-left corner at `topLeft` (x right, y down from the
// parent's top-left) and the given size.
void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    // With both anchors on one point, sizeDelta is the size itself and anchoredPosition is where
    // the pivot goes. A 100 x 40 child with a centred pivot at topLeft (10, 20) gets (60, -40); y
    // is negated because the rect's y axis points up.
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x,
                              -(topLeft.y + (1 - child.pivot.y) * size.y)};
}

} // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Object* ch : object().children()) {
        // Skipped children take no slot and no spacing, so the others close up.
        if (!ch->activeSelf() || ch->destroyed())
            continue;
        auto* rt = ch->GetComponent<RectTransform>();
        if (rt && !Ignored(*rt))
            out.push_back(rt);
    }
    return out;
}

LayoutSizes LayoutSizesOf(RectTransform& rt, Axis axis) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    LayoutSizes s;
    bool found = false;
    // The first source that applies gives the content size: an enabled group, then an enabled
    // text, then the current rect. A LayoutElement can override it below.
    if (auto* g = rt.GetComponent<LayoutGroup>(); g && g->enabled()) {
        s.preferred = g->PreferredSize()[i];
        found = true;
    } else if (auto* t = rt.GetComponent<Text>(); t && t->enabled()) {
        // A text's height is measured at its current width, so the width has to be settled before
        // the height is asked for.
        s.preferred = i == 0 ? t->PreferredSize().x : t->PreferredSize(rt.rect().w).y;
        found = true;
    }
    if (!found)
        s.preferred = i == 0 ? rt.rect().w : rt.rect().h;
    if (auto* le = rt.GetComponent<LayoutElement>(); le && le->enabled()) {
        float mn = i == 0 ? le->minWidth : le->minHeight;
        float pr = i == 0 ? le->preferredWidth : le->preferredHeight;
        float fl = i == 0 ? le->flexibleWidth : le->flexibleHeight;
        // A negative value means not set and keeps what was measured; zero is a real setting.
        if (mn >= 0)
            s.min = mn;
        if (pr >= 0)
            s.preferred = pr;
        if (fl >= 0)
            s.flexible = fl;
    }
    // The minimum wins over a smaller preferred size: 120 and 80 give 120. Shrinking in
    // ApplyLayout relies on this order.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

// ---- horizontal / vertical ---------------------------------------------------

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    // Adds sizes up along the main axis and takes the largest across it. In a horizontal group,
    // widths 50 and 70 with spacing 10 and padding 5 on both sides need 140. Without children only
    // the padding remains.
    auto kids = LayoutChildren();
    int main = vertical_ ? 1 : 0;
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    float sum = 0, cross = 0;
    for (auto* k : kids) {
        // Children whose size the group leaves alone count with their own size.
        sum += controlMain
                   ? LayoutSizesOf(*k, vertical_ ? Axis::Vertical : Axis::Horizontal).preferred
                   : k->size()[main];
        cross = std::max(
            cross, controlCross
                       ? LayoutSizesOf(*k, vertical_ ? Axis::Horizontal : Axis::Vertical).preferred
                       : k->size()[1 - main]);
    }
    // The test also keeps the unsigned size() - 1 from wrapping round when there are no children.
    if (kids.size() > 1)
        sum += spacing * static_cast<float>(kids.size() - 1);
    glm::vec2 out;
    out[main] = sum;
    out[1 - main] = cross;
    return out + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    auto kids = LayoutChildren();
    if (kids.empty())
        return;
    if (reverseArrangement)
        std::reverse(kids.begin(), kids.end());
    Rect r = RectOf(object()).rect();
    int main = vertical_ ? 1 : 0;
    glm::vec2 inner{r.w - padding.left - padding.right, r.h - padding.top - padding.bottom};
    // Padding larger than the rect leaves no room rather than a negative size.
    inner = glm::max(inner, glm::vec2(0.0f));
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    Axis mainAxis = vertical_ ? Axis::Vertical : Axis::Horizontal;
    Axis crossAxis = vertical_ ? Axis::Horizontal : Axis::Vertical;

    const std::size_t n = kids.size();
    std::vector<float> size(n), weight(n);
    float sumMin = 0, sumPref = 0, sumWeight = 0;
    std::vector<LayoutSizes> ls(n);
    for (std::size_t i = 0; i < n; ++i) {
        ls[i] = LayoutSizesOf(*kids[i], mainAxis);
        // An uncontrolled child counts with its present size as both minimum and preferred, so it
        // is never shrunk. Its flexible value still widens its slot.
        if (!controlMain)
            ls[i].min = ls[i].preferred = kids[i]->size()[main];
        sumMin += ls[i].min;
        sumPref += ls[i].preferred;
        // Forced expansion gives every child a weight of at least 1: flexible values 0 and 3
        // become 1 and 3.
        weight[i] = expandMain ? std::max(ls[i].flexible, 1.0f) : ls[i].flexible;
        sumWeight += weight[i];
    }
    float avail = inner[main] - spacing * static_cast<float>(n - 1);
    float spare = avail - sumPref;
    for (std::size_t i = 0; i < n; ++i) {
        if (spare >= 0) {
            size[i] = ls[i].preferred;
        } else {
            // When room is short, all controlled children move the same fraction from preferred
            // towards minimum. Two children with minimum 50 and preferred 100 in 150 units get t =
            // 0.5 and 75 each. Below the sum of the minimums t is 0 and the row overflows. The
            // test avoids dividing by zero when the two sums are equal.
            float t = sumPref > sumMin
                          ? std::clamp((avail - sumMin) / (sumPref - sumMin), 0.0f, 1.0f)
                          : 0.0f;
            size[i] = controlMain ? ls[i].min + (ls[i].preferred - ls[i].min) * t : ls[i].preferred;
        }
    }
    // Spare room: grows controlled children by weight; otherwise widens the slots.
    std::vector<float> slot = size;
    // Spare 60 with weights 1 and 2 adds 20 and 40 to the slots. An uncontrolled child keeps its
    // size and is aligned inside its wider slot.
    if (spare > 0 && sumWeight > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            slot[i] += spare * weight[i] / sumWeight;
            if (controlMain)
                size[i] = slot[i];
        }
        // The slots now use up all the room, so nothing is left for aligning the row as a whole.
        spare = 0;
    }
    glm::vec2 align = AlignmentOf(childAlignment);
    // An overflowing row starts at the leading padding and runs past the far edge, whatever the
    // alignment.
    float pos = std::max(0.0f, spare) * align[main];
    for (std::size_t i = 0; i < n; ++i) {
        RectTransform& k = *kids[i];
        float cross;
        if (controlCross) {
            LayoutSizes cs = LayoutSizesOf(k, crossAxis);
            // A child that does not fill the cross axis gets its preferred size, cut to the room
            // there is. The minimum is applied last, so it may still stick out.
            cross = (expandCross || cs.flexible > 0) ? inner[1 - main]
                                                     : std::min(cs.preferred, inner[1 - main]);
            cross = std::max(cross, cs.min);
        } else {
            cross = k.size()[1 - main];
        }
        // Turns negative for a child larger than the room: 100 - 140 at middle alignment gives
        // -20, the same overhang on both sides.
        float crossPos = (inner[1 - main] - cross) * align[1 - main];
        float inSlot = (slot[i] - size[i]) * align[main];
        glm::vec2 tl, sz;
        tl[main] = pos + inSlot;
        tl[1 - main] = crossPos;
        sz[main] = size[i];
        sz[1 - main] = cross;
        Place(k, tl + glm::vec2(padding.left, padding.top), sz);
        // Advances by the slot, not the child's size, so space shared out to an uncontrolled child
        // is kept.
        pos += slot[i] + spacing;
    }
}

// ---- grid --------------------------------------------------------------------

glm::ivec2 GridLayoutGroup::Grid(int count) const {
    int cols = 1, rows = 1;
    int fixed = std::max(1, constraintCount);
    Rect r = RectOf(const_cast<Object&>(object())).rect();
    switch (constraint) {
    case Constraint::FixedColumnCount:
        cols = fixed;
        // Rounds up, so 7 children in 3 columns need 3 rows.
        rows = (count + cols - 1) / cols;
        break;
    case Constraint::FixedRowCount:
        rows = fixed;
        cols = (count + rows - 1) / rows;
        break;
    case Constraint::Flexible: {
        // One extra spacing is added because n cells have only n - 1 gaps: 320 units with 100 wide
        // cells and spacing 10 give 330 / 110 = 3 columns.
        float w = r.w - padding.left - padding.right + spacing.x;
        float cw = cellSize.x + spacing.x;
        // The small term stops a quotient that rounding left just under a whole number from losing
        // a column. A cell step of zero or less falls back to one column.
        cols = cw > 0 ? std::max(1, static_cast<int>(std::floor(w / cw + 1e-3f))) : 1;
        rows = (count + cols - 1) / cols;
        break;
    }
    }
    return {std::max(cols, 1), std::max(rows, 1)};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    // An empty grid still asks for the room of one cell.
    glm::ivec2 g = Grid(std::max(n, 1));
    if (constraint == Constraint::Flexible)
        g.x = std::min(g.x, std::max(n, 1));
    return {padding.left + padding.right + g.x * cellSize.x + (g.x - 1) * spacing.x,
            padding.top + padding.bottom + g.y * cellSize.y + (g.y - 1) * spacing.y};
}

void GridLayoutGroup::ApplyLayout() {
    auto kids = LayoutChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0)
        return;
    glm::ivec2 g = Grid(n);
    // Columns that would stay empty are dropped, so alignment works on the block really filled.
    int cols = std::min(g.x, n), rows = g.y;
    // Filling downwards needs the row count first, and the columns follow from it. Five children
    // in a flexible grid 3 wide give 2 rows, then 3 columns. A fixed column count keeps its
    // columns and only the rows are worked out.
    if (startAxis == StartAxis::Vertical && constraint != Constraint::FixedColumnCount) {
        rows = constraint == Constraint::FixedRowCount ? g.y : (n + g.x - 1) / g.x;
        rows = std::max(1, std::min(rows, n));
        cols = (n + rows - 1) / rows;
    } else if (startAxis == StartAxis::Vertical) {
        rows = (n + cols - 1) / cols;
    }
    Rect r = RectOf(object()).rect();
    glm::vec2 block{cols * cellSize.x + (cols - 1) * spacing.x,
                    rows * cellSize.y + (rows - 1) * spacing.y};
    glm::vec2 inner{r.w - padding.left - padding.right, r.h - padding.top - padding.bottom};
    glm::vec2 start =
        glm::vec2(padding.left, padding.top) + (inner - block) * AlignmentOf(childAlignment);
    bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int col, row;
        if (startAxis == StartAxis::Horizontal) {
            col = i % cols;
            row = i / cols;
        } else {
            row = i % rows;
            col = i / rows;
        }
        // Mirrors the index, so column 0 of 3 becomes 2 and an incomplete row leaves its gap on
        // the left.
        if (flipX)
            col = cols - 1 - col;
        if (flipY)
            row = rows - 1 - row;
        Place(*kids[i],
              start + glm::vec2(col * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)),
              cellSize);
    }
}

// ---- fitter and rebuild ------------------------------------------------------

void ContentSizeFitter::Apply() {
    RectTransform& rt = RectOf(object());
    auto fit = [&](FitMode mode, Axis axis) {
        if (mode == FitMode::Unconstrained)
            return;
        int i = axis == Axis::Horizontal ? 0 : 1;
        float size;
        // An enabled group or text is asked directly, so a LayoutElement on the same object counts
        // only when there is neither.
        if (auto* g = GetComponent<LayoutGroup>(); g && g->enabled())
            size = mode == FitMode::MinSize ? 0.0f : g->PreferredSize()[i];
        else if (auto* t = GetComponent<Text>(); t && t->enabled())
            size =
                mode == FitMode::MinSize ? 0.0f
                : i == 0
                    ? t->PreferredSize().x
                    : t->PreferredSize(horizontalFit == FitMode::Unconstrained ? rt.rect().w : 0).y;
        else
            size = mode == FitMode::MinSize ? LayoutSizesOf(rt, axis).min
                                            : LayoutSizesOf(rt, axis).preferred;
        rt.SetSizeWithCurrentAnchors(axis, size);
    };
    // Width goes first because a flexible grid counts its columns from the current width, which
    // decides its preferred height.
    fit(horizontalFit, Axis::Horizontal);
    fit(verticalFit, Axis::Vertical);
}

void RebuildLayout(Object& root) {
    // Sizes from the leaves up, then positions from the top down.
    std::function<void(Object&)> fitters = [&](Object& o) {
        for (Object* ch : o.children())
            if (ch->activeSelf() && !ch->destroyed())
                fitters(*ch);
        // Runs after the children, so the content is measured at sizes already fitted.
        if (auto* f = o.GetComponent<ContentSizeFitter>(); f && f->enabled())
            f->Apply();
    };
    std::function<void(Object&)> groups = [&](Object& o) {
        // Runs before the descent, because a nested group lays out inside the rect its parent has
        // just given it.
        if (auto* g = o.GetComponent<LayoutGroup>(); g && g->enabled())
            g->ApplyLayout();
        for (Object* ch : o.children())
            if (ch->activeSelf() && !ch->destroyed())
                groups(*ch);
    };
    fitters(root);
    groups(root);
}

} // namespace engine::ui
