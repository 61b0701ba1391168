/*
 * Builds tweens that move one property of an interface element towards a target. Apart from the
 * two scale shortcuts, which hand the element's transform to the engine's own tween, every
 * function passes a getter, a setter and the target to Make, which creates the tween on the
 * current engine and binds it to the element's object. With snapping on, values are rounded as
 * they are written.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/slider.h"

namespace engine::ui {

namespace {

// A tween on a component's field, bound to its object and silent once the
// component is gone.
template <class T, class C, class Get, class Set>
Tween Make(C& comp, Get get, Set set, T to, float duration) {
    TweenEngine* e = TweenEngine::Current();
    if (!e) {
        // Without an engine the property keeps its current value: it does not jump to the target,
        // and the caller gets an empty Tween.
        tween::LogNoEngine();
        return {};
    }
    // The raw pointer may only be used while the handle still tests true. After that a read yields
    // T{} and a write does nothing.
    Handle<Component> h = comp.handle();
    C* c = &comp;
    Tween t = e->To(Getter<T>([h, c, get]() -> T { return h ? get(*c) : T{}; }),
                    Setter<T>([h, c, set](T v) {
                        if (h)
                            set(*c, v);
                    }),
                    to, duration);
    BindTo(t, comp.object());
    return t;
}

glm::vec2 Snap(glm::vec2 v, bool on) {
    return on ? glm::round(v) : v;
}

} // namespace

Tween DOColor(Graphic& g, glm::vec4 to, float d) {
    return Make<glm::vec4>(
        g, [](Graphic& x) { return x.color; }, [](Graphic& x, glm::vec4 v) { x.color = v; }, to, d);
}

// Writes alpha alone, so red, green and blue can change meanwhile. DOColor writes alpha too, so
// the two compete when run together on one graphic.
Tween DOFade(Graphic& g, float to, float d) {
    return Make<float>(
        g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float v) { x.color.a = v; }, to, d);
}

Tween DOFade(CanvasGroup& cg, float to, float d) {
    return Make<float>(
        cg, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float v) { x.alpha = v; },
        to, d);
}

Tween DOFillAmount(Image& img, float to, float d) {
    return Make<float>(
        img, [](Image& x) { return x.fillAmount; }, [](Image& x, float v) { x.fillAmount = v; }, to,
        d);
}

Tween DOAnchorPos(RectTransform& rt, glm::vec2 to, float d, bool snapping) {
    return Make<glm::vec2>(
        rt, [](RectTransform& x) { return x.anchoredPosition; },
        [snapping](RectTransform& x, glm::vec2 v) { x.anchoredPosition = Snap(v, snapping); }, to,
        d);
}

Tween DOAnchorPosX(RectTransform& rt, float to, float d, bool snapping) {
    return Make<float>(
        rt, [](RectTransform& x) { return x.anchoredPosition.x; },
        [snapping](RectTransform& x, float v) {
            // Only x is written, which lets a separate y tween run alongside. Rounding also
            // applies to the last step: a target of 10.4 ends at 10.
            x.anchoredPosition.x = snapping ? std::round(v) : v;
        },
        to, d);
}

Tween DOAnchorPosY(RectTransform& rt, float to, float d, bool snapping) {
    return Make<float>(
        rt, [](RectTransform& x) { return x.anchoredPosition.y; },
        [snapping](RectTransform& x, float v) {
            x.anchoredPosition.y = snapping ? std::round(v) : v;
        },
        to, d);
}

Tween DOSizeDelta(RectTransform& rt, glm::vec2 to, float d, bool snapping) {
    return Make<glm::vec2>(
        rt, [](RectTransform& x) { return x.sizeDelta; },
        [snapping](RectTransform& x, glm::vec2 v) { x.sizeDelta = Snap(v, snapping); }, to, d);
}

Tween DOScale(RectTransform& rt, glm::vec3 to, float d) {
    return engine::DOScale(rt.transform(), to, d);
}
Tween DOScale(RectTransform& rt, float to, float d) {
    return engine::DOScale(rt.transform(), to, d);
}

// Goes through SetValue, so each step runs the slider's own setter.
Tween DOValue(Slider& s, float to, float d) {
    return Make<float>(
        s, [](Slider& x) { return x.value(); }, [](Slider& x, float v) { x.SetValue(v); }, to, d);
}

} // namespace engine::ui
