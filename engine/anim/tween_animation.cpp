/*
 * Turns the authored entries in tweens into live tweens on the object and remembers the values
 * they started from. Capture fills starts_, Make builds one tween per entry for live_, and Restore
 * writes starts_ back. Enabling captures and may play, disabling rewinds, destroying kills. Both
 * vectors follow the order of tweens, so that list has to keep its order and types while a set is
 * in use.
 */
#include "engine/anim/tween_animation.h"

#include "engine/anim/anim_bindings.h"
#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <cmath>

namespace engine {
namespace {

glm::vec4 Widen(glm::vec3 v) {
    return {v, 0.0f};
}
glm::vec3 Narrow(glm::vec4 v) {
    return {v.x, v.y, v.z};
}

} // namespace

// Both callers run this before making tweens, so the values are read while the set is still at
// rest. Two LocalMove entries with different delays store the same position, and restoring either
// one gives the same result.
void TweenAnimation::Capture() {
    starts_.assign(tweens.size(), glm::vec4(0.0f));
    Transform& t = transform();
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        switch (tweens[i].type) {
        case TweenAnimationType::Move:
            starts_[i] = Widen(t.position());
            break;
        case TweenAnimationType::LocalMove:
            starts_[i] = Widen(t.localPosition());
            break;
        case TweenAnimationType::Rotate:
            starts_[i] = Widen(t.eulerAngles());
            break;
        case TweenAnimationType::LocalRotate:
            starts_[i] = Widen(t.localEulerAngles());
            break;
        case TweenAnimationType::Scale:
            starts_[i] = Widen(t.localScale());
            break;
        case TweenAnimationType::Property:
            if (const AnimProperty* p = AnimBindings::Find(tweens[i].property)) {
                AnimValue v{};
                if (p->get(object(), v))
                    starts_[i] = {v[0], v[1], v[2], v[3]};
            }
            break;
        }
    }
    captured_ = true;
}

void TweenAnimation::Restore() {
    Transform& t = transform();
    // tweens is public and may have grown since Capture; the second bound leaves entries without a
    // saved value alone. The saved vectors carry no type, so the entry's current type decides how
    // each is written.
    for (std::size_t i = 0; i < tweens.size() && i < starts_.size(); ++i) {
        const glm::vec4 v = starts_[i];
        switch (tweens[i].type) {
        case TweenAnimationType::Move:
            t.setPosition(Narrow(v));
            break;
        case TweenAnimationType::LocalMove:
            t.setLocalPosition(Narrow(v));
            break;
        case TweenAnimationType::Rotate:
            t.setEulerAngles(Narrow(v));
            break;
        case TweenAnimationType::LocalRotate:
            t.setLocalEulerAngles(Narrow(v));
            break;
        case TweenAnimationType::Scale:
            t.setLocalScale(Narrow(v));
            break;
        case TweenAnimationType::Property:
            if (const AnimProperty* p = AnimBindings::Find(tweens[i].property))
                p->set(object(), {v.x, v.y, v.z, v.w});
            break;
        }
    }
}

Tween TweenAnimation::Make(std::size_t index) {
    const TweenAnimationEntry& e = tweens[index];
    float duration = e.duration;
    // Catches NaN and infinity as well as negatives; the tween is still made, with duration 0, so
    // its end value is not lost.
    if (!std::isfinite(duration) || duration < 0) {
        Log::Warning("TweenAnimation on '" + name() + "': duration " + std::to_string(duration) +
                     " is not usable, using 0");
        duration = 0;
    }
    Transform& t = transform();
    TweenEngine& engine = world().tweens();
    Tween tw;
    switch (e.type) {
    case TweenAnimationType::Move:
        tw = DOMove(t, Narrow(e.endValue), duration);
        break;
    case TweenAnimationType::LocalMove:
        tw = DOLocalMove(t, Narrow(e.endValue), duration);
        break;
    case TweenAnimationType::Scale:
        tw = DOScale(t, Narrow(e.endValue), duration);
        break;
    case TweenAnimationType::Rotate:
    case TweenAnimationType::LocalRotate: {
        // The angles are kept here rather than read back from the rotation, so turns
        // beyond 360 degrees survive.
        const bool local = e.type == TweenAnimationType::LocalRotate;
        // Getter and setter share this one vector, seeded when Make runs. From 30 degrees with a
        // relative 360 it passes 210 halfway on a linear ease and ends at 390, where angles read
        // back from a rotation could say 30.
        auto angles = std::make_shared<glm::vec3>(local ? t.localEulerAngles() : t.eulerAngles());
        tw = engine.To(Getter<glm::vec3>([angles] { return *angles; }),
                       Setter<glm::vec3>([angles, &t, local](glm::vec3 v) {
                           *angles = v;
                           if (local)
                               t.setLocalEulerAngles(v);
                           else
                               t.setEulerAngles(v);
                       }),
                       Narrow(e.endValue), duration);
        BindTo(tw, object());
        break;
    }
    case TweenAnimationType::Property: {
        const AnimProperty* p = AnimBindings::Find(e.property);
        // The empty Tween returned here still goes into live_, so it gets the same Play, Pause,
        // Kill and state calls as the others.
        if (!p) {
            Log::Warning("TweenAnimation on '" + name() + "': unknown property '" + e.property +
                         "', tween skipped");
            return {};
        }
        Object& o = object();
        // The callbacks keep p and a reference to o as long as the tween lives, so the property
        // entry and the object have to outlast it.
        tw = engine.To(Getter<glm::vec4>([p, &o] {
                           // Zeroed first, so a channel that get leaves alone reads as 0.
                           AnimValue v{};
                           p->get(o, v);
                           return glm::vec4(v[0], v[1], v[2], v[3]);
                       }),
                       Setter<glm::vec4>([p, &o](glm::vec4 v) {
                           p->set(o, {v.x, v.y, v.z, v.w});
                       }),
                       e.endValue, duration);
        BindTo(tw, object());
        break;
    }
    }
    // The argument order matters: max returns its first argument when the comparison is false, so
    // a NaN delay becomes 0 just as a negative one does.
    tw.SetDelay(std::max(0.0f, e.delay)).SetEase(e.ease).SetLoops(e.loops, e.loopType);
    tw.SetRelative(e.relative).SetUpdate(e.unscaled);
    if (!e.id.empty())
        tw.SetId(e.id);
    return tw;
}

void TweenAnimation::Play() {
    // While one tween is alive the set is only resumed, so a repeated Play cannot stack a second
    // set on the same values.
    if (isActive()) {
        for (Tween& t : live_)
            t.Play();
        return;
    }
    live_.clear();
    // After a finished run or a Rewind the earlier capture still holds, so the next Rewind goes
    // back to those same values.
    if (!captured_)
        Capture();
    for (std::size_t i = 0; i < tweens.size(); ++i)
        live_.push_back(Make(i));
}

void TweenAnimation::Pause() {
    for (Tween& t : live_)
        t.Pause();
}

void TweenAnimation::Rewind() {
    // The tweens go first, so none of them can write over the values that Restore puts back.
    for (Tween& t : live_)
        t.Kill(false);
    live_.clear();
    if (captured_)
        Restore();
}

void TweenAnimation::Restart() {
    Rewind();
    Play();
}

void TweenAnimation::Kill() {
    for (Tween& t : live_)
        t.Kill(false);
    live_.clear();
    // Forgetting the capture makes a later Rewind leave the values alone and a later Play capture
    // afresh.
    captured_ = false;
}

bool TweenAnimation::isPlaying() const {
    for (const Tween& t : live_)
        if (t.IsPlaying())
            return true;
    return false;
}

bool TweenAnimation::isActive() const {
    for (const Tween& t : live_)
        if (t.IsActive())
            return true;
    return false;
}

void TweenAnimation::OnEnable() {
    // Taken on each enable, even without autoPlay, so a Play started by hand later rewinds to the
    // values held at enabling.
    Capture();
    if (autoPlay)
        Play();
}

void TweenAnimation::OnDisable() {
    Rewind();
}

void TweenAnimation::OnDestroy() {
    Kill();
}

} // namespace engine
