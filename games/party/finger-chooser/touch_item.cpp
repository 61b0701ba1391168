/*
 * Draws one finger's marker as a stack of tinted rings and circles and switches between its looks
 * by showing and hiding parts. MakeTouchItem builds the parts and leaves the marker in its waiting
 * look. SetColor tints it and returns it to that look; ShowResult, Select and SelectWin then
 * change it at the end of a round, so a colour has to be set before them. Update animates the
 * parts from the marker's own age.
 */
#include "games/party/finger-chooser/touch_item.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <string>

namespace {

// The base size that all parts scale from: the Temporary glow is 190 * 2.1 = 399 units wide, the
// inner circle about 163.
constexpr float kRing = 190.0f;

void Tint(engine::Object* part, glm::vec4 c) {
    if (!part)
        return;
    if (auto* image = part->GetComponent<engine::ui::Image>())
        image->color = glm::vec4(glm::vec3(c), image->color.a);
}

void Scale(engine::Object* part, float s) {
    if (part)
        part->transform().setLocalScale({s, s, 1.0f});
}

engine::Object* Part(engine::Object& parent, std::string name, engine::ui::Sprite sprite,
                     float size, float alpha) {
    auto* image = engine::ui::MakeImage(parent, std::move(name), std::move(sprite),
                                        glm::vec4(1.0f, 1.0f, 1.0f, alpha));
    image->raycastTarget = false; // fingers over a marker are not over the interface
    auto* rt = image->object().GetComponent<engine::ui::RectTransform>();
    rt->sizeDelta = {size, size};
    return &image->object();
}

// White in the middle, fading to clear white at the rim, so the image tint alone sets the hue.
engine::ui::Sprite Soft(float feather) {
    engine::gfx::ShapeDesc d;
    d.kind = engine::gfx::ShapeKind::Circle;
    d.fill = engine::gfx::ShapeFill::RadialGradient;
    d.colourA = glm::vec4(1.0f);
    d.colourB = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    d.feather = feather;
    return engine::ui::Sprite::Shape(d);
}

} // namespace

// A missing part counts as hidden, so callers need no null check of their own.
bool TouchItem::shown(const engine::Handle<engine::Object>& part) const {
    return part && part->activeSelf();
}

void TouchItem::Show(const engine::Handle<engine::Object>& part, bool on) {
    if (part)
        part->SetActive(on);
}

// Besides tinting, this puts the marker back to its waiting look, which undoes any earlier result.
// The circle gets a dark shade of the colour: a full channel becomes 0.32 + 0.03 = 0.35.
void TouchItem::SetColor(glm::vec4 c) {
    color_ = c;
    for (const auto* part : {&trigger, &border, &result, &highlight, &temporary})
        Tint(part->get(), c);
    // An opaque dark fill, so group lines pass behind the marker, not through it.
    Tint(circle.get(), glm::vec4(glm::vec3(c) * 0.32f + 0.03f, 1.0f));
    Show(highlight, false);
    Show(win, false);
    Show(temporary, false);
    Show(result, false);
    SetTrigger(true);
}

// Trigger and border take turns here; SelectWin is the one place that shows both together.
void TouchItem::SetTrigger(bool on) {
    Show(trigger, on);
    Show(border, !on);
}

// SetColor hides the badge, so the badge has to be switched on after it.
void TouchItem::SetColorWin(glm::vec4 c) {
    SetColor(c);
    SetTriggerWin(true);
    Show(win, kind == Kind::Ranking);
}

void TouchItem::Highlight(bool on) {
    Show(temporary, on);
}

void TouchItem::ShowResult() {
    Show(result, true);
}

void TouchItem::Select() {
    Show(result, false);
    Show(trigger, false);
    Show(border, false);
    Show(highlight, true);
    Show(win, true);
    // Restarts the highlight's growth, so a marker picked again grows from the small size.
    grown_ = 0.0f;
}

// The look for results where several fingers win: the rings stay in the finger's own colour, and
// the badge remains only where it carries a rank.
void TouchItem::SelectWin() {
    Show(result, true);
    Show(trigger, true);
    Show(border, true);
    Show(highlight, false);
    Show(win, kind == Kind::Ranking);
}

void TouchItem::SetRaking(int n) {
    if (rankText)
        rankText->text = std::to_string(n);
}

void TouchItem::Update() {
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    // A living pulse under the finger, a faster throb on the highlight.
    Scale(trigger.get(), 1.0f + 0.06f * std::sin(age_ * 6.0f));
    Scale(temporary.get(), 1.0f + 0.1f * std::sin(age_ * 14.0f));
    // Growth time runs only while the highlight is visible. Its scale goes from 0.8 to 1.4 in 0.6
    // seconds, then stays there with a wobble of 0.04; halfway, at 0.3 seconds, it is about 1.1.
    if (shown(highlight)) {
        grown_ += dt;
        const float t = std::min(grown_ / 0.6f, 1.0f);
        Scale(highlight.get(), 0.8f + 0.6f * t + 0.04f * std::sin(age_ * 5.0f));
    }
}

TouchItem* MakeTouchItem(engine::Object& parent, TouchItem::Kind kind) {
    auto* rt = engine::ui::MakeRect(parent, "TouchItem");
    // Placed by screen position: the holder spans the screen from its bottom-left.
    rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
    rt->sizeDelta = {kRing, kRing};
    engine::Object& o = rt->object();
    auto* item = o.AddComponent<TouchItem>();
    item->kind = kind;
    // The parts are made from back to front: the glow first, the badge last, so the rank is not
    // covered by the rings.
    item->temporary = Part(o, "Temporary", Soft(1.0f), kRing * 2.1f, 0.85f)->handle();
    item->highlight =
        Part(o, "Highlight", engine::ui::Sprite::Ring(18.0f), kRing * 1.35f, 1.0f)->handle();
    item->circle = Part(o, "Circle", engine::ui::Sprite::Circle(), kRing * 0.86f, 1.0f)->handle();
    item->border = Part(o, "Border", engine::ui::Sprite::Ring(8.0f), kRing, 0.7f)->handle();
    item->trigger = Part(o, "Trigger", engine::ui::Sprite::Ring(26.0f), kRing, 1.0f)->handle();
    item->result = Part(o, "Result", engine::ui::Sprite::Ring(6.0f), kRing * 1.25f, 0.9f)->handle();
    engine::Object* badge = Part(o, "Win", engine::ui::Sprite::Circle(), kRing * 0.62f, 1.0f);
    item->win = badge->handle();
    // Other kinds leave rankText empty, which turns SetRaking into a no-op for them.
    if (kind == TouchItem::Kind::Ranking) {
        auto* text = engine::ui::MakeText(*badge, "RankText", "", 80.0f,
                                          glm::vec4(0.08f, 0.08f, 0.12f, 1.0f));
        text->bold = true;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
        text->object().GetComponent<engine::ui::RectTransform>()->sizeDelta = {kRing, kRing};
        item->rankText =
            text->object().GetComponent<engine::ui::Text>()->handleAs<engine::ui::Text>();
    }
    // New parts start out visible, so the ones kept for later are hidden here; SetTrigger then
    // hides the border as well.
    for (auto* part : {&item->temporary, &item->highlight, &item->result, &item->win})
        (*part)->SetActive(false);
    item->SetTrigger(true);
    return item;
}
