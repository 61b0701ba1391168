/*
 * Works out a canvas's place in the hierarchy on request: its outermost canvas, its draw order and
 * its screen pixels per unit. These come from walking up the parents, so a reparented canvas needs
 * no refresh. Awake registers the canvas and keeps the UI system pointer that screenSize reads,
 * and the scaler turns that size into one factor. Group state is combined by a similar upward
 * walk.
 */
#include "engine/ui/canvas.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Canvas::Awake() {
    system_ = &UiSystem::Ensure(world());
    system_->Register(*this);
}

bool Canvas::isRootCanvas() const {
    Object* p = object().parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Runs to the top without stopping at the first match, so of three nested canvases the
    // outermost wins; a canvas with none above it returns itself.
    for (Object* p = object().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>())
            root = c;
    return root;
}

int Canvas::renderOrder() const {
    if (isRootCanvas() || overrideSorting)
        return sortingOrder;
    Object* p = object().parent();
    Canvas* above = p ? p->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->renderOrder() : sortingOrder;
}

float Canvas::scaleFactor() const {
    // A nested canvas ignores any scaler of its own.
    if (!isRootCanvas())
        return rootCanvas()->scaleFactor();
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled())
        return 1.0f;
    return scaler->ScaleFor(screenSize());
}

glm::vec2 Canvas::screenSize() const {
    if (system_)
        return system_->screenSize();
    if (auto* s = world().GetSystem<UiSystem>())
        return s->screenSize();
    return {1080.0f, 1920.0f};
}

RectTransform& Canvas::rectTransform() const {
    return RectOf(object());
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* s = UiSystem::Current())
        s->UpdateLayout();
}

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        if (!(scaleFactor > 0.0f) || !std::isfinite(scaleFactor)) {
            Log::Warning("CanvasScaler: scale factor must be positive, using 1");
            return 1.0f;
        }
        return scaleFactor;
    }
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0) ||
        !(screen.x > 0 && screen.y > 0)) {
        Log::Warning("CanvasScaler: reference resolution and screen must be positive, using 1");
        return 1.0f;
    }
    // Compared after the positivity checks, so the initial memo screen of -1 can never match.
    if (screen == memoScreen_ && referenceResolution == memoReference_ &&
        matchWidthOrHeight == memoMatch_)
        return memoScale_;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    memoScreen_ = screen;
    memoReference_ = referenceResolution;
    memoMatch_ = matchWidthOrHeight;
    // Blending logarithms lets doubling and halving cancel out: at match 0.5, a screen twice the
    // reference width and half its height gives 2^(1 + (-2) * 0.5) = 1.
    memoScale_ = std::exp2(logW + (logH - logW) * match);
    return memoScale_;
}

GroupState GroupStateOf(const Object& obj) {
    GroupState s;
    for (const Object* o = &obj; o; o = o->parent()) {
        bool stop = false;
        o->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
            if (!g->enabled())
                return;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        });
        // Tested once the object's groups are all combined, so two groups on one object both
        // count; a disabled group neither contributes nor stops the walk.
        if (stop)
            break;
    }
    return s;
}

} // namespace engine::ui
