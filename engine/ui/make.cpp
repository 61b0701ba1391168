/*
 * Builds ready-to-use UI elements as small object trees: each maker creates the objects, sets
 * their rects and connects the parts to the controlling component. Apart from MakeCanvas, they all
 * go through MakeRect, which returns null when there is neither a parent nor a current world. That
 * null is passed on to the caller. The makers check only their outermost object, since the inner
 * parts are created under a parent that already exists.
 */
#include "engine/ui/make.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

Object& NewChild(Parent parent, std::string name) {
    Object* p = parent.obj;
    if (!p)
        Log::Warning("UI: " + name + " made without a parent");
    // Without a parent the current world must exist; MakeRect checks this before calling.
    World& w = p ? p->world() : *World::Current();
    return *w.CreateObject(std::move(name), p);
}

Text* Label(Object& parent, std::string text, float size, glm::vec4 color) {
    Text* t = MakeText(parent, "Text", std::move(text), size, color);
    RectOf(t->object()).Stretch();
    return t;
}

} // namespace

Canvas* MakeCanvas(World& world, std::string name, int sortingOrder, Object* parent) {
    UiSystem::Ensure(world);
    Object* o = world.CreateObject(std::move(name), parent);
    // Called for its effect: it gives the new object its RectTransform, and the result is not
    // needed here.
    RectOf(*o);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    // Looks for a canvas anywhere up the parent chain. A canvas whose parent lies outside any
    // canvas still counts as a root and gets its own scaler.
    if (parent && parent->GetComponentInParent<Canvas>()) {
        // Nested: a full-size child that sorts by itself.
        c->overrideSorting = true;
        RectOf(*o).Stretch();
    } else {
        o->AddComponent<CanvasScaler>();
    }
    return c;
}

RectTransform* MakeRect(Parent parent, std::string name) {
    if (!parent.obj && !World::Current()) {
        Log::Error("UI: MakeRect without a parent or a current world");
        return nullptr;
    }
    return &RectOf(NewChild(parent, std::move(name)));
}

Image* MakeImage(Parent parent, std::string name, Sprite sprite, glm::vec4 color) {
    RectTransform* rt = MakeRect(parent, std::move(name));
    if (!rt)
        return nullptr;
    auto* img = rt->object().AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    return img;
}

Image* MakePanel(Parent parent, std::string name, glm::vec4 color, float cornerRadius) {
    Image* img = MakeImage(parent, std::move(name), Sprite::RoundedRect(cornerRadius), color);
    // Sliced drawing keeps the rounded corners at their own size when the panel is stretched.
    if (img)
        img->type = Image::Type::Sliced;
    return img;
}

Text* MakeText(Parent parent, std::string name, std::string text, float fontSize, glm::vec4 color) {
    RectTransform* rt = MakeRect(parent, std::move(name));
    if (!rt)
        return nullptr;
    // A starting size only; makers that use the text as a part replace it through its
    // RectTransform.
    rt->sizeDelta = {600, 100};
    auto* t = rt->object().AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    // Every text made here carries this soft shadow, including button labels and placeholders.
    auto* sh = rt->object().AddComponent<Shadow>();
    sh->effectColor = {0, 0, 0, 0.35f};
    sh->effectDistance = {0, -3};
    return t;
}

Button* MakeButton(Parent parent, std::string name, std::string label, glm::vec2 size,
                   glm::vec4 color) {
    Image* bg = MakePanel(parent, std::move(name), color, style::kCorner);
    if (!bg)
        return nullptr;
    // Panel, touch target and button share one object, so this size is also the area that reacts.
    RectOf(bg->object()).sizeDelta = size;
    auto* b = bg->object().AddComponent<Button>();
    b->targetGraphic = bg;
    // The label follows the height up to a cap: a height of 100 gives font size 42, while 200
    // would give 84 and is held at 56.
    Label(bg->object(), std::move(label), std::min(56.0f, size.y * 0.42f), style::kText);
    return b;
}

Toggle* MakeToggle(Parent parent, std::string name, std::string label, bool isOn) {
    RectTransform* root = MakeRect(parent, std::move(name));
    if (!root)
        return nullptr;
    root->sizeDelta = {600, 100};
    // The whole row is the touch area.
    auto* hit = root->object().AddComponent<Image>();
    // Alpha 0 makes the image invisible, yet it remains as the graphic that touches can hit.
    hit->color = glm::vec4(0.0f);
    Image* box = MakePanel(*root, "Background", style::kTrack, 18);
    RectTransform& brt = RectOf(box->object());
    brt.SetAnchors(AnchorPreset::Left);
    brt.sizeDelta = {80, 80};
    brt.anchoredPosition = {0, 0};
    // The mark is a child of the box, so it moves and scales with it.
    Image* check = MakePanel(box->object(), "Checkmark", style::kButton, 12);
    RectOf(check->object()).Stretch(12);
    Text* t = MakeText(*root, "Label", std::move(label), 44);
    RectTransform& trt = RectOf(t->object());
    trt.Stretch();
    // The left offset of 110 keeps the label clear of the 80 wide box.
    trt.setOffsetMin({110, 0});
    t->alignment = TextAnchor::MiddleLeft;
    auto* tg = root->object().AddComponent<Toggle>();
    tg->targetGraphic = box;
    tg->graphic = check;
    // Sets the starting state without sending a change event; the mark is then switched to match.
    tg->SetIsOnWithoutNotify(isOn);
    check->setEnabled(isOn);
    return tg;
}

Slider* MakeSlider(Parent parent, std::string name, glm::vec2 size) {
    RectTransform* root = MakeRect(parent, std::move(name));
    if (!root)
        return nullptr;
    root->sizeDelta = size;
    auto* hit = root->object().AddComponent<Image>();
    hit->color = glm::vec4(0.0f); // touch area over the whole slider
    // The corner radius is half the track's height, which makes the ends fully round: for a height
    // of 40 the track is 20 high with radius 10.
    Image* track = MakePanel(*root, "Background", style::kTrack, size.y * 0.25f);
    RectTransform& trt = RectOf(track->object());
    trt.SetAnchors(AnchorPreset::StretchMiddle);
    trt.sizeDelta = {0, size.y * 0.5f};
    // Has the same anchors and height as the track, so the fill inside it lines up with the track
    // exactly.
    RectTransform* fillArea = MakeRect(*root, "Fill Area");
    fillArea->SetAnchors(AnchorPreset::StretchMiddle);
    fillArea->sizeDelta = {0, size.y * 0.5f};
    Image* fill = MakePanel(*fillArea, "Fill", style::kButton, size.y * 0.25f);
    RectTransform& frt = RectOf(fill->object());
    frt.Stretch();
    RectTransform* handleArea = MakeRect(*root, "Handle Slide Area");
    handleArea->Stretch();
    Image* handle = MakeImage(*handleArea, "Handle", Sprite::Circle(), glm::vec4(1.0f));
    RectTransform& hrt = RectOf(handle->object());
    // Slightly wider than the slider is high: a height of 40 gives a 48 wide handle.
    hrt.sizeDelta = {size.y * 1.2f, 0};
    auto* s = root->object().AddComponent<Slider>();
    s->targetGraphic = handle;
    s->fillRect = &frt;
    s->handleRect = &hrt;
    // Must come after both rects are assigned, so that the fill and the handle show the starting
    // value at once.
    s->UpdateVisuals();
    return s;
}

ScrollRect* MakeScrollView(Parent parent, std::string name, bool verticalScroll, glm::vec2 size) {
    RectTransform* root = MakeRect(parent, std::move(name));
    if (!root)
        return nullptr;
    root->sizeDelta = size;
    auto* hit = root->object().AddComponent<Image>();
    hit->color = glm::vec4(0.0f); // drags start anywhere in the view
    RectTransform* view = MakeRect(*root, "Viewport");
    view->Stretch();
    // Clips the content to the viewport while it scrolls.
    view->object().AddComponent<Mask>();
    RectTransform* content = MakeRect(*view, "Content");
    if (verticalScroll) {
        content->SetAnchors(AnchorPreset::StretchTop);
        // With the pivot on the top edge, content that grows gets longer downwards and its first
        // rows stay in place. The horizontal case does the same from the left edge.
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, size.y};
    } else {
        content->SetAnchors(AnchorPreset::StretchLeft);
        content->pivot = {0, 0.5f};
        content->sizeDelta = {size.x, 0};
    }
    auto* s = root->object().AddComponent<ScrollRect>();
    s->content = content;
    s->viewport = view;
    // Exactly one direction scrolls, chosen by verticalScroll.
    s->horizontal = !verticalScroll;
    s->vertical = verticalScroll;
    return s;
}

GridView* MakeGridView(Parent parent, std::string name, glm::vec2 cellSize, int columns,
                       glm::vec2 size) {
    ScrollRect* s = MakeScrollView(parent, std::move(name), true, size);
    if (!s)
        return nullptr;
    // Sits on the same object as the ScrollRect, so the returned grid also leads to the scroll
    // view through object().
    auto* g = s->object().AddComponent<GridView>();
    g->cellSize = cellSize;
    g->columns = columns;
    return g;
}

InputField* MakeInputField(Parent parent, std::string name, std::string placeholder,
                           glm::vec2 size) {
    Image* bg = MakePanel(parent, std::move(name), glm::vec4(1, 1, 1, 0.12f), 20);
    if (!bg)
        return nullptr;
    RectOf(bg->object()).sizeDelta = size;
    // Hint and typed text share this size: a height of 100 gives 40, and from 120 upwards it stays
    // at 48.
    float fs = std::min(48.0f, size.y * 0.4f);
    Text* ph = MakeText(bg->object(), "Placeholder", std::move(placeholder), fs, {1, 1, 1, 0.45f});
    RectOf(ph->object()).Stretch(24);
    ph->alignment = TextAnchor::MiddleLeft;
    Text* tx = MakeText(bg->object(), "Text", "", fs);
    // Same box and alignment as the placeholder, so typed text appears exactly where the hint was.
    RectOf(tx->object()).Stretch(24);
    tx->alignment = TextAnchor::MiddleLeft;
    // Typed markup is shown as plain characters instead of being interpreted.
    tx->richText = false;
    auto* f = bg->object().AddComponent<InputField>();
    f->targetGraphic = bg;
    f->textComponent = tx;
    f->placeholder = ph;
    return f;
}

Dropdown* MakeDropdown(Parent parent, std::string name, const std::vector<std::string>& options,
                       glm::vec2 size) {
    Image* bg = MakePanel(parent, std::move(name), glm::vec4(1, 1, 1, 0.14f), 20);
    if (!bg)
        return nullptr;
    RectOf(bg->object()).sizeDelta = size;
    Text* label = MakeText(bg->object(), "Label", "", std::min(48.0f, size.y * 0.4f));
    RectTransform& lrt = RectOf(label->object());
    lrt.Stretch();
    lrt.setOffsetMin({28, 0});
    // The right offset leaves room for the arrow, so a long caption has its box end before it.
    lrt.setOffsetMax({-90, 0});
    label->alignment = TextAnchor::MiddleLeft;
    Image* arrow =
        MakeImage(bg->object(), "Arrow",
                  Sprite::Polygon({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}}), glm::vec4(1.0f));
    RectTransform& art = RectOf(arrow->object());
    art.SetAnchors(AnchorPreset::Right);
    art.sizeDelta = {36, 24};
    art.anchoredPosition = {-30, 0};
    auto* d = bg->object().AddComponent<Dropdown>();
    d->targetGraphic = bg;
    d->captionText = label;
    // The options go in before the value, because the value is an index into them. Selecting the
    // first one sends no change event.
    d->AddOptions(options);
    d->SetValueWithoutNotify(0);
    return d;
}

Joystick* MakeJoystick(Parent parent, std::string name, float diameter) {
    Image* bg = MakeImage(parent, std::move(name), Sprite::Circle(), glm::vec4(1, 1, 1, 0.18f));
    if (!bg)
        return nullptr;
    RectOf(bg->object()).sizeDelta = glm::vec2(diameter);
    Image* handle = MakeImage(bg->object(), "Handle", Sprite::Circle(), glm::vec4(1, 1, 1, 0.7f));
    // The knob is 0.42 of the background: a diameter of 200 gives 84.
    RectOf(handle->object()).sizeDelta = glm::vec2(diameter * 0.42f);
    auto* j = bg->object().AddComponent<Joystick>();
    // The same rect Joystick would fall back to when background is null, set here explicitly.
    j->background = &RectOf(bg->object());
    j->handle = RectOf(handle->object()).handleAs<RectTransform>();
    return j;
}

} // namespace engine::ui
