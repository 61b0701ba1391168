/*
 * Start finds the two rects, updates the layout, records the element's own size and calls Fit,
 * which measures the parent and applies one uniform scale.
 */
#include "foundation/quov/quov_ui_fit_in_parent.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

float QuovUIFitInParent::FitScale(float w, float h, float w2, float h2) {
    // The negated comparisons also catch NaN; the finite check rejects overflowing ratios.
    if (!(w > 0) || !(h > 0) || !(w2 > 0) || !(h2 > 0) || !std::isfinite(w / w2 + h / h2))
        return 1.0f;
    // The smaller ratio keeps both sides inside: 200 x 100 in 100 x 100 gives min(0.5, 1) = 0.5. A
    // smaller element is enlarged.
    return std::min(w2 / w, h2 / h);
}

void QuovUIFitInParent::Start() {
    rectTransform = GetComponent<engine::ui::RectTransform>();
    parentRectTransform = rectTransform ? rectTransform->parentRect() : nullptr;
    if (!rectTransform || !parentRectTransform) {
        engine::Log::Warning("QuovUIFitInParent: " + object().name() +
                             " has no parent rect to fit in");
        return;
    }
    // Must come before the sizes are read, or they could predate the layout.
    if (auto* ui = engine::ui::UiSystem::Current())
        ui->UpdateLayout();
    w = rectTransform->rect().w;
    h = rectTransform->rect().h;
    Fit();
}

void QuovUIFitInParent::Fit() {
    if (!rectTransform || !parentRectTransform)
        return;
    w2 = parentRectTransform->rect().w;
    h2 = parentRectTransform->rect().h;
    delta = FitScale(w, h, w2, h2);
    object().transform().setLocalScale(glm::vec3(delta));
}
