/*
 * Builds tweens that move, turn or scale a transform, feeding the current TweenEngine a pair of
 * lambdas that read and write one of its properties. Value tweens go through Make, while punches
 * and shakes call the engine themselves. Both kinds end in Bound, which ties the tween to the
 * transform's object, and KillTweens later finds them by that same object address. With no current
 * engine every shortcut returns an empty Tween.
 */
#include "engine/core/tweens.h"

namespace engine {
namespace {

// Looked up at each call and not cached, because World::MakeCurrent switches the engine whenever
// another world takes over.
TweenEngine* Engine() {
    return TweenEngine::Current();
}

// BindTo needs an lvalue, so the fresh tween is taken by value here and handed back once bound.
Tween Bound(Tween tw, Transform& t) {
    BindTo(tw, t.object());
    return tw;
}

// Only the end value is passed in; where the tween starts comes from `get`. `get` and `set` hold
// the transform by reference, so a tween must not outlive it, hence the binding.
template <class Get, class Set, class V> Tween Make(Transform& t, Get get, Set set, V to, float d) {
    TweenEngine* e = Engine();
    if (!e) {
        tween::LogNoEngine();
        return {};
    }
    return Bound(e->To(get, set, to, d), t);
}

} // namespace

// The raw address serves as the kill target. The liveness test captures a handle by value instead,
// so it can still be asked after the object is gone, when the handle turns false.
Tween& BindTo(Tween& tween, Object& obj) {
    Handle<Object> h = obj.handle();
    tween.SetTarget(&obj, [h] { return static_cast<bool>(h); });
    return tween;
}

// Matches on the address BindTo stored, so tweens bound to the children are not included. Without
// an engine the result is 0.
int KillTweens(Object& obj, bool complete) {
    TweenEngine* e = Engine();
    return e ? e->Kill(&obj, complete) : 0;
}

Tween DOMove(Transform& t, glm::vec3 to, float d) {
    return Make(t, Getter<glm::vec3>([&t] { return t.position(); }),
                Setter<glm::vec3>([&t](glm::vec3 v) { t.setPosition(v); }), to, d);
}

// One axis of the world (or local) position; the other two stay as they are.
static Tween MoveAxis(Transform& t, int axis, bool local, float to, float d) {
    auto get = [&t, local] { return local ? t.localPosition() : t.position(); };
    auto set = [&t, local](glm::vec3 p) { local ? t.setLocalPosition(p) : t.setPosition(p); };
    return Make(t, Getter<float>([get, axis] { return get()[axis]; }),
                Setter<float>([get, set, axis](float v) {
                    // Reads the whole position again at each write, so tweens on different axes
                    // can run together. If X writes 3 into (1, 2, 5) the result is (3, 2, 5), and
                    // a Y tween then keeps that 3.
                    glm::vec3 p = get();
                    p[axis] = v;
                    set(p);
                }),
                to, d);
}

Tween DOMoveX(Transform& t, float to, float d) {
    return MoveAxis(t, 0, false, to, d);
}
Tween DOMoveY(Transform& t, float to, float d) {
    return MoveAxis(t, 1, false, to, d);
}
Tween DOMoveZ(Transform& t, float to, float d) {
    return MoveAxis(t, 2, false, to, d);
}

Tween DOLocalMove(Transform& t, glm::vec3 to, float d) {
    return Make(t, Getter<glm::vec3>([&t] { return t.localPosition(); }),
                Setter<glm::vec3>([&t](glm::vec3 v) { t.setLocalPosition(v); }), to, d);
}

Tween DOLocalMoveX(Transform& t, float to, float d) {
    return MoveAxis(t, 0, true, to, d);
}
Tween DOLocalMoveY(Transform& t, float to, float d) {
    return MoveAxis(t, 1, true, to, d);
}

Tween DOScale(Transform& t, glm::vec3 to, float d) {
    return Make(t, Getter<glm::vec3>([&t] { return t.localScale(); }),
                Setter<glm::vec3>([&t](glm::vec3 v) { t.setLocalScale(v); }), to, d);
}

// The single value fills all three axes: 2 becomes (2, 2, 2).
Tween DOScale(Transform& t, float to, float d) {
    return DOScale(t, glm::vec3(to), d);
}

// The angles become a quaternion once, at the call; from then on the tween works on quaternions
// and never on the angles.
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

// Takes a strength and no end value. Unlike Make, a missing engine is not logged here, nor in the
// other punches and shakes.
Tween DOPunchScale(Transform& t, glm::vec3 s, float d, int vibrato, float elasticity) {
    TweenEngine* e = Engine();
    if (!e)
        return {};
    return Bound(e->Punch([&t] { return t.localScale(); },
                          [&t](glm::vec3 v) { t.setLocalScale(v); }, s, d, vibrato, elasticity),
                 t);
}

// Works on the local position, so the punch rides along with a moving parent.
Tween DOPunchPosition(Transform& t, glm::vec3 s, float d, int vibrato, float elasticity) {
    TweenEngine* e = Engine();
    if (!e)
        return {};
    return Bound(e->Punch([&t] { return t.localPosition(); },
                          [&t](glm::vec3 v) { t.setLocalPosition(v); }, s, d, vibrato, elasticity),
                 t);
}

// Duration comes before strength here, the reverse of the punch functions.
Tween DOShakePosition(Transform& t, float d, glm::vec3 s, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    TweenEngine* e = Engine();
    if (!e)
        return {};
    return Bound(e->Shake([&t] { return t.localPosition(); },
                          [&t](glm::vec3 v) { t.setLocalPosition(v); }, d, s, vibrato, randomness,
                          snapping, fadeOut),
                 t);
}

// Goes through Euler angles because the strength is given per axis; snapping is not offered for
// rotation and is passed as false.
Tween DOShakeRotation(Transform& t, float d, glm::vec3 s, int vibrato, float randomness,
                      bool fadeOut) {
    TweenEngine* e = Engine();
    if (!e)
        return {};
    return Bound(e->Shake([&t] { return t.localEulerAngles(); },
                          [&t](glm::vec3 v) { t.setLocalEulerAngles(v); }, d, s, vibrato,
                          randomness, false, fadeOut),
                 t);
}

Tween DOShakeScale(Transform& t, float d, glm::vec3 s, int vibrato, float randomness,
                   bool fadeOut) {
    TweenEngine* e = Engine();
    if (!e)
        return {};
    return Bound(e->Shake([&t] { return t.localScale(); },
                          [&t](glm::vec3 v) { t.setLocalScale(v); }, d, s, vibrato, randomness,
                          false, fadeOut),
                 t);
}

} // namespace engine
