/*
 * Keeps a selected index in step with its caption and shows the options as a popup list. Show
 * builds two objects under the root canvas, a screen-wide blocker and the scrolling list above it,
 * and holds them by handle. Tapping an item sets the value and then hides the list; tapping the
 * blocker only hides it. Hide, OnDisable and OnDestroy all release both objects, because they are
 * not children of the dropdown and would otherwise outlive it.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/make.h"

#include <algorithm>

namespace engine::ui {

void Dropdown::SetValueWithoutNotify(int v) {
    int n = static_cast<int>(options.size());
    // The index is kept within the options; with no options it is 0, which RefreshShownValue
    // treats as nothing selected.
    value_ = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    int n = static_cast<int>(options.size());
    int nv = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (n > 0 && nv != v)
        Log::Warning("Dropdown: option " + std::to_string(v) + " out of range, clamped");
    // Compared after clamping: with three options and 2 selected, SetValue(9) clamps to 2 and
    // raises no event. The caption is still refreshed, since the option's text may have changed.
    if (nv == value_) {
        RefreshShownValue();
        return;
    }
    value_ = nv;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets the index without invoking onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size())
                              ? &options[static_cast<std::size_t>(value_)]
                              : nullptr;
    if (captionText)
        captionText->text = o ? o->text : std::string();
    if (captionImage) {
        captionImage->sprite = o ? o->image : Sprite{};
        // Disabled when the option has no picture, so no blank image is left in the caption.
        captionImage->setEnabled(o && !o->image.empty());
    }
}

void Dropdown::OnPointerClick(const PointerEventData& e) {
    Button::OnPointerClick(e);
    if (!IsInteractable())
        return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable())
        return;
    Canvas* root = RectOf(object()).rootCanvas();
    if (!root) {
        Log::Warning("Dropdown: not under a canvas, list not shown");
        return;
    }
    RectTransform& rootRt = root->rectTransform();
    RectTransform& self = RectOf(object());
    int top = 30000; // over every authored canvas

    // A screen-wide blocker: a tap anywhere off the list closes it.
    RectTransform* blocker = MakeRect(root->object(), "Blocker");
    blocker->Stretch();
    auto* bc = blocker->object().AddComponent<Canvas>();
    bc->overrideSorting = true;
    // One below the list, so the list stays above the blocker and its items can be tapped.
    bc->sortingOrder = top - 1;
    blocker->object().AddComponent<Image>()->color = glm::vec4(0.0f);
    auto* close = blocker->object().AddComponent<Button>();
    close->transition = Selectable::Transition::None;
    // The callbacks capture a handle instead of this, so a click that arrives after the dropdown
    // is gone finds nothing and does nothing.
    Handle<Component> me = handle();
    close->onClick.Add([me] {
        if (auto* d = dynamic_cast<Dropdown*>(me.get()))
            d->Hide();
    });
    blocker_ = blocker->object().handle();

    // The list, just under the dropdown, in the root canvas's units.
    auto corners = self.GetScreenCorners();
    glm::vec2 bl = rootRt.ScreenToLocal(corners[0]);
    glm::vec2 br = rootRt.ScreenToLocal(corners[3]);
    int n = static_cast<int>(options.size());
    // The height is at least one row, even with no options: 20 options with maxVisibleItems 6 show
    // 6 rows, and 0 options show 1.
    int shown = std::max(1, std::min(n, std::max(1, maxVisibleItems)));
    float h = shown * itemHeight;
    float w = br.x - bl.x;
    ScrollRect* scroll = MakeScrollView(root->object(), "Dropdown List", true, {w, h});
    RectTransform& list = RectOf(scroll->object());
    Rect rr = rootRt.rect();
    list.anchorMin = list.anchorMax = {0, 0};
    // The pivot is the top left corner, so the list hangs down from yTop, measured from the root
    // rect's bottom.
    list.pivot = {0, 1};
    // Below the dropdown, or above it when the screen bottom is too close.
    float yTop = bl.y - rr.y;
    // With the dropdown's bottom at 100, its height 80 and h 300, 100 - 300 is negative, so yTop
    // becomes 100 + 80 + 300 = 480. The list then spans 180 to 480, resting on the dropdown's top
    // edge.
    if (yTop - h < 0)
        yTop = bl.y - rr.y + self.rect().h + h;
    list.anchoredPosition = {bl.x - rr.x, yTop};
    auto* lc = scroll->object().AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = top;
    auto* bg = scroll->object().AddComponent<Image>();
    bg->sprite = Sprite::RoundedRect(16);
    bg->color = listColor;
    scroll->horizontal = false;
    // The content takes the height of all rows, while the view shows only h of it; the rest is
    // reached by scrolling.
    scroll->content->sizeDelta.y = n * itemHeight;
    for (int i = 0; i < n; ++i) {
        Button* item = MakeButton(*scroll->content, "Item " + std::to_string(i),
                                  options[static_cast<std::size_t>(i)].text, {w, itemHeight},
                                  glm::vec4(1, 1, 1, i == value_ ? 0.12f : 0.0f));
        RectTransform& irt = RectOf(item->object());
        // Anchored along the content's top edge with no extra width, each row fills the content's
        // width and sits i rows down: row 2 at height 80 starts at -160.
        irt.anchorMin = {0, 1};
        irt.anchorMax = {1, 1};
        irt.pivot = {0.5f, 1};
        irt.sizeDelta = {0, itemHeight};
        irt.anchoredPosition = {0, -i * itemHeight};
        if (auto* label = item->object().Find("Text"))
            if (auto* t = label->GetComponent<Text>()) {
                t->fontSize = itemFontSize;
                t->color = itemTextColor;
            }
        item->onClick.Add([me, i] {
            if (auto* d = dynamic_cast<Dropdown*>(me.get())) {
                // Picking the option already selected raises no event but still closes the list.
                d->SetValue(i);
                d->Hide();
            }
        });
    }
    list_ = scroll->object().handle();
}

void Dropdown::Hide() {
    for (Handle<Object>* h : {&list_, &blocker_}) {
        if (Object* o = h->get()) {
            o->SetActive(false);
            o->world().Destroy(o);
        }
        // Cleared even when the object is already gone, so a repeated Hide has nothing left to do.
        h->reset();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the root canvas, so disabling the dropdown would not take it off the
    // screen by itself.
    Hide();
}

void Dropdown::OnDestroy() {
    // No deactivation here: the list may be going down with the world.
    for (Handle<Object>* h : {&list_, &blocker_}) {
        if (Object* o = h->get())
            o->world().Destroy(o);
        h->reset();
    }
}

} // namespace engine::ui
