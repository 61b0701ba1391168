#include "engine/core/tweens.h"

namespace engine {
namespace {

TweenEngine* Engine() { return TweenEngine::Current(); }

Tween Bound(Tween tw, Transform& t) {
    BindTo(tw, t.object());
    return tw;
}

template <class Get, class Set, class V> Tween Make(Transform& t, Get get, Set set, V to, float d) {
    TweenEngine* e = Engine();
    if (!e) {
        tween::LogNoEngine();
        return {};
    }
    return Bound(e->To(get, set, to, d), t);
}

} // namespace

Tween& BindTo(Tween& tween, Object& obj) {
    Handle<Object> h = obj.handle();
    tween.SetTarget(&obj, [h] { return static_cast<bool>(h); });
    return tween;
}

int KillTweens(Object& obj, bool complete) {
    TweenEngine* e = Engine();
    return e ? e->Kill(&obj, complete) : 0;
}

Tween DOMove(Transform& t, glm::vec3 to, float d) {
    return Make(t, Getter<glm::vec3>([&t] { return t.position(); }),
                Setter<glm::vec3>([&t](glm::vec3 v) { t.setPosition(v); }), to, d);
}

Tween DOMoveX(Transform& t, float to, float d) {
    return Make(t, Getter<float>([&t] { return t.position().x; }), Setter<float>([&t](float v) {
                    glm::vec3 p = t.position();
                    p.x = v;
                    t.setPosition(p);
                }),
                to, d);
}

Tween DOMoveY(Transform& t, float to, float d) {
    return Make(t, Getter<float>([&t] { return t.position().y; }), Setter<float>([&t](float v) {
                    glm::vec3 p = t.position();
                    p.y = v;
                    t.setPosition(p);
                }),
                to, d);
}

Tween DOMoveZ(Transform& t, float to, float d) {
    return Make(t, Getter<float>([&t] { return t.position().z; }), Setter<float>([&t](float v) {
                    glm::vec3 p = t.position();
                    p.z = v;
                    t.setPosition(p);
                }),
                to, d);
}

Tween DOLocalMove(Transform& t, glm::vec3 to, float d) {
    return Make(t, Getter<glm::vec3>([&t] { return t.localPosition(); }),
                Setter<glm::vec3>([&t](glm::vec3 v) { t.setLocalPosition(v); }), to, d);
}

Tween DOLocalMoveX(Transform& t, float to, float d) {
    return Make(t, Getter<float>([&t] { return t.localPosition().x; }),
                Setter<float>([&t](float v) {
                    glm::vec3 p = t.localPosition();
                    p.x = v;
                    t.setLocalPosition(p);
                }),
                to, d);
}

Tween DOLocalMoveY(Transform& t, float to, float d) {
    return Make(t, Getter<float>([&t] { return t.localPosition().y; }),
                Setter<float>([&t](float v) {
                    glm::vec3 p = t.localPosition();
                    p.y = v;
                    t.setLocalPosition(p);
                }),
                to, d);
}

Tween DOScale(Transform& t, glm::vec3 to, float d) {
    return Make(t, Getter<glm::vec3>([&t] { return t.localScale(); }),
                Setter<glm::vec3>([&t](glm::vec3 v) { t.setLocalScale(v); }), to, d);
}

Tween DOScale(Transform& t, float to, float d) { return DOScale(t, glm::vec3(to), d); }

Tween DORotate(Transform& t, glm::vec3 euler, float d) {
    return Make(t, Getter<glm::quat>([&t] { return t.rotation(); }),
                Setter<glm::quat>([&t](glm::quat q) { t.setRotation(q); }),
                Transform::FromEuler(euler), d);
}

Tween DOLocalRotate(Transform& t, glm::vec3 euler, float d) {
    return Make(t, Getter<glm::quat>([&t] { return t.localRotation(); }),
                Setter<glm::quat>([&t](glm::quat q) { t.setLocalRotation(q); }),
                Transform::FromEuler(euler), d);
}

Tween DOPunchScale(Transform& t, glm::vec3 s, float d, int vibrato, float elasticity) {
    TweenEngine* e = Engine();
    if (!e) return {};
    return Bound(e->Punch([&t] { return t.localScale(); },
                          [&t](glm::vec3 v) { t.setLocalScale(v); }, s, d, vibrato, elasticity),
                 t);
}

Tween DOPunchPosition(Transform& t, glm::vec3 s, float d, int vibrato, float elasticity) {
    TweenEngine* e = Engine();
    if (!e) return {};
    return Bound(e->Punch([&t] { return t.localPosition(); },
                          [&t](glm::vec3 v) { t.setLocalPosition(v); }, s, d, vibrato,
                          elasticity),
                 t);
}

Tween DOShakePosition(Transform& t, float d, glm::vec3 s, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    TweenEngine* e = Engine();
    if (!e) return {};
    return Bound(e->Shake([&t] { return t.localPosition(); },
                          [&t](glm::vec3 v) { t.setLocalPosition(v); }, d, s, vibrato,
                          randomness, snapping, fadeOut),
                 t);
}

Tween DOShakeRotation(Transform& t, float d, glm::vec3 s, int vibrato, float randomness,
                      bool fadeOut) {
    TweenEngine* e = Engine();
    if (!e) return {};
    return Bound(e->Shake([&t] { return t.localEulerAngles(); },
                          [&t](glm::vec3 v) { t.setLocalEulerAngles(v); }, d, s, vibrato,
                          randomness, false, fadeOut),
                 t);
}

Tween DOShakeScale(Transform& t, float d, glm::vec3 s, int vibrato, float randomness,
                   bool fadeOut) {
    TweenEngine* e = Engine();
    if (!e) return {};
    return Bound(e->Shake([&t] { return t.localScale(); },
                          [&t](glm::vec3 v) { t.setLocalScale(v); }, d, s, vibrato, randomness,
                          false, fadeOut),
                 t);
}

} // namespace engine
