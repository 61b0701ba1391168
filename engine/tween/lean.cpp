/*
 * Offers value tweens, delayed calls and cancelling as thin wrappers over the tween engine. The
 * Value overloads share MakeValue, and Delay is a sequence holding a gap followed by a callback. A
 * missing callback is logged and gives a default-constructed handle.
 */
#include "engine/tween/lean.h"

#include "engine/log/log.h"
#include "engine/tween/tween_engine.h"

namespace engine::lean {
namespace {

template <class T> Tween MakeValue(T from, T to, float time, std::function<void(T)> onUpdate) {
    if (!onUpdate) {
        Log::Warning("lean: Value without an update callback ignored");
        return {};
    }
    // `from` is captured by value, so the getter stays valid after this call returns.
    Tween t = tween::To([from] { return from; }, std::move(onUpdate), to, time);
    // Set explicitly because new tweens otherwise start with kDefaultEase, OutQuad.
    t.SetEase(Ease::Linear);
    return t;
}

} // namespace

Tween Value(float from, float to, float time, std::function<void(float)> onUpdate) {
    return MakeValue(from, to, time, std::move(onUpdate));
}
Tween Value(glm::vec2 from, glm::vec2 to, float time, std::function<void(glm::vec2)> onUpdate) {
    return MakeValue(from, to, time, std::move(onUpdate));
}
Tween Value(glm::vec3 from, glm::vec3 to, float time, std::function<void(glm::vec3)> onUpdate) {
    return MakeValue(from, to, time, std::move(onUpdate));
}
Tween Value(glm::vec4 from, glm::vec4 to, float time, std::function<void(glm::vec4)> onUpdate) {
    return MakeValue(from, to, time, std::move(onUpdate));
}

Tween Delay(float time, std::function<void()> fn) {
    if (!fn) {
        Log::Warning("lean: Delay without a callback ignored");
        return {};
    }
    Sequence s = tween::NewSequence();
    // The order matters: the interval extends the sequence to `time`, and the callback is then
    // placed at that end. Reversed, it would sit before the wait.
    s.AppendInterval(time).AppendCallback(std::move(fn));
    return s;
}

int Cancel(const void* target, bool callOnComplete) {
    return tween::Kill(target, callOnComplete);
}

} // namespace engine::lean
