#pragma once
// Scales an interface element once, at its first frame, so it fits inside its
// parent's rect; later size changes are not followed.
#include "engine/core/component.h"

namespace engine::ui {
class RectTransform;
}

class QuovUIFitInParent : public engine::Component {
public:
    engine::ui::RectTransform* rectTransform = nullptr;
    engine::ui::RectTransform* parentRectTransform = nullptr;
    float w = 0, h = 0;   // own size at the first frame
    float w2 = 0, h2 = 0; // the parent's size at the fit
    float delta = 1;      // the scale applied

    // The scale that fits a `w` x `h` element inside a `w2` x `h2` parent; 1 when
    // either size is empty, so an unlaid element keeps its scale.
    static float FitScale(float w, float h, float w2, float h2);
    void Fit();

protected:
    void Start() override;
};
