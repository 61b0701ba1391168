/*
 * Creates tweens, advances them once per frame and kills them by target or id. The traits at the
 * top supply the arithmetic per value type, and ValueTween and PathTween use them or a list of
 * offsets to fill in the start-up and apply steps that the shared tween state calls. The factory
 * methods check their input and put the new state in live_, from where Update steps it. Killed and
 * nested entries are skipped first and swept out of live_ later, because callbacks can run while
 * the list is being walked. The functions in the tween namespace at the end forward to the current
 * engine, or log an error and return an empty result.
 */
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

// --- Value arithmetic per type -------------------------------------------------------

// float, double and the glm vectors: plain linear interpolation.
template <class T> struct LinearTraits {
    using Change = T;
    // t is not clamped, so an eased value above 1 runs past b: from 10 to 20 with t 1.1 gives 21.
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static Change Diff(const T& start, const T& end) { return end - start; }
    // n 0 returns base itself, with no arithmetic that could round it.
    static T Offset(const T& base, const Change& c, std::int64_t n) {
        return n == 0 ? base : base + c * static_cast<float>(n);
    }
};

// Whole numbers: computed wide, rounded half to even, clamped to the type's range.
template <class T> struct IntegralTraits {
    using Change = long double;
    static T Clamp(long double v) {
        constexpr auto lo = static_cast<long double>(std::numeric_limits<T>::min());
        constexpr auto hi = static_cast<long double>(std::numeric_limits<T>::max());
        // Written as a negated test so that NaN lands here too. Both limits are checked before the
        // cast, since converting an out-of-range value to an integer is undefined.
        if (!(v > lo))
            return std::numeric_limits<T>::min();
        // Uses >= because the largest 64-bit value can round up when long double is no wider than
        // double.
        if (v >= hi)
            return std::numeric_limits<T>::max();
        return static_cast<T>(v);
    }
    static T Round(long double v) {
        long double r = std::round(v);
        // std::round moves halves away from zero, so exact halves are redone on half the value:
        // 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
        if (std::fabs(v - std::trunc(v)) == 0.5L)
            r = 2.0L * std::round(v / 2.0L);
        return Clamp(r);
    }
    // Both ends are widened before subtracting; the distance from the lowest to the highest int
    // would overflow in int.
    static T Lerp(T a, T b, float t) { return Round(a + (Change(b) - Change(a)) * t); }
    static T Add(T a, T b) { return Clamp(Change(a) + Change(b)); }
    static Change Diff(T start, T end) { return Change(end) - Change(start); }
    static T Offset(T base, Change c, std::int64_t n) {
        return n == 0 ? base : Clamp(Change(base) + c * static_cast<Change>(n));
    }
};

// Rotations: slerp; relative means rotating the start by the end value.
struct QuatTraits {
    using Change = glm::quat;
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        return glm::slerp(a, b, t);
    }
    // The start is on the left, so the relative rotation is applied in the start's own frame.
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
    // The change goes on the left: change * start gives end. Offset multiplies on the same side,
    // and the two must stay matched for Incremental loops to join up.
    static Change Diff(const glm::quat& start, const glm::quat& end) {
        return end * glm::inverse(start);
    }
    static glm::quat Offset(const glm::quat& base, const Change& c, std::int64_t n) {
        if (n == 0)
            return base;
        const float angle = glm::angle(c);
        // A turn this small has no dependable axis, so the base is kept; the negated test catches
        // a NaN angle as well.
        if (!(angle > 1e-6f))
            return base;
        // Repeats the turn by scaling its angle: a change of 90 degrees with n 2 turns base by 180
        // degrees about the same axis.
        return glm::angleAxis(angle * static_cast<float>(n), glm::axis(c)) * base;
    }
};

// Animates a value between two ends through a getter and a setter. The getter is called in Startup
// alone; after that the values are worked out from start_, end_ and change_, so outside writes to
// the property are overwritten by the next step.
template <class T, class Traits> class ValueTween final : public detail::TweenState {
public:
    ValueTween(Getter<T> get, Setter<T> set, T endValue)
        : get_(std::move(get)), set_(std::move(set)), endSetting_(endValue) {}

protected:
    void Startup() override {
        start_ = get_();
        // relative is read here, so changing it after start-up has no effect on the end value.
        end_ = relative ? Traits::Add(start_, endSetting_) : endSetting_;
        change_ = Traits::Diff(start_, end_);
    }
    void ApplyAt(std::int64_t cycle, float f) override {
        set_(Traits::Lerp(From(cycle), To(cycle), Evaluate(ease, f)));
    }
    // Sets the edge value directly, without the ease or Lerp, so a finished tween lands exactly on
    // its end value.
    void ApplyEdge(std::int64_t cycle, bool atEnd) override {
        set_(atEnd ? To(cycle) : From(cycle));
    }

private:
    // Incremental loops: cycle k runs from end + change*(k-1) to end + change*k.
    T From(std::int64_t cycle) const {
        // With start 10 and end 15 the change is 5: cycle 0 runs 10 to 15, cycle 1 runs 15 to 20,
        // and cycle 2 runs 20 to 25.
        return cycle == 0 ? start_ : Traits::Offset(end_, change_, cycle - 1);
    }
    T To(std::int64_t cycle) const { return Traits::Offset(end_, change_, cycle); }

    Getter<T> get_;
    Setter<T> set_;
    // The end as the caller gave it, either a final value or an offset; Startup decides which.
    T endSetting_;
    T start_{};
    T end_{};
    typename Traits::Change change_{};
};

// Offsets from the start value through a list of points (the last one is zero);
// the ease shapes each segment. Used by punch and shake.
class PathTween final : public detail::TweenState {
public:
    // points and ends must have the same length and must not be empty, because ApplyAt uses one
    // index for both.
    PathTween(Getter<glm::vec3> get, Setter<glm::vec3> set, std::vector<glm::vec3> points,
              std::vector<float> ends, bool snap)
        : get_(std::move(get)), set_(std::move(set)), points_(std::move(points)),
          ends_(std::move(ends)), snap_(snap) {}

protected:
    void Startup() override { start_ = get_(); }
    // The cycle number is ignored, so Incremental loops repeat the same path around the start
    // value.
    void ApplyAt(std::int64_t, float f) override {
        // Finds the first segment that ends after f. With ends 1/6, 0.5 and 1, an f of 0.25 gives
        // j 1 and u (0.25 - 1/6) / (1/3) = 0.25. At f 1 the search runs off the list, and the min
        // below brings it back to the last segment.
        const auto it = std::upper_bound(ends_.begin(), ends_.end(), f);
        const std::size_t j = std::min<std::size_t>(it - ends_.begin(), ends_.size() - 1);
        const float s0 = j == 0 ? 0.0f : ends_[j - 1];
        const float len = ends_[j] - s0;
        // A segment without length counts as finished instead of dividing by zero.
        const float u = len > 0.0f ? (f - s0) / len : 1.0f;
        const glm::vec3 from = j == 0 ? glm::vec3(0.0f) : points_[j - 1];
        glm::vec3 offset = from + (points_[j] - from) * Evaluate(ease, u);
        // Rounds the offset, not the result: a start of 0.3 with offset 1.6 gives 2.3.
        if (snap_)
            offset = glm::vec3(std::round(offset.x), std::round(offset.y), std::round(offset.z));
        set_(start_ + offset);
    }
    // The path leaves from the start value and returns to it, so both edges are the same.
    void ApplyEdge(std::int64_t, bool) override { set_(start_); }

private:
    Getter<glm::vec3> get_;
    Setter<glm::vec3> set_;
    std::vector<glm::vec3> points_;
    std::vector<float> ends_; // normalised segment ends, the last is 1
    bool snap_;
    glm::vec3 start_{0.0f};
};

// vibrato is a rate per second: 10 over 0.5 seconds gives 5 segments. At least 2 are needed, one
// to go out and one to come home. The upper limit is tested before the cast, as a larger float may
// not fit in an int.
int Segments(int vibrato, float duration) {
    if (vibrato < 1) {
        Log::Warning("TweenEngine: vibrato " + std::to_string(vibrato) + " below 1, using 1");
    }
    const float n = static_cast<float>(std::max(1, vibrato)) * duration;
    return std::max(2, n < 1e6f ? static_cast<int>(n) : 1000000);
}

// Segment i lasts in proportion to weight(i); returns the normalised ends.
template <class W> std::vector<float> SegmentEnds(int n, W weight) {
    // Running sums divided by the total: weights 1, 2 and 3 give the ends 1/6, 0.5 and 1.
    std::vector<float> ends(static_cast<std::size_t>(n));
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += weight(i);
    double acc = 0.0;
    for (int i = 0; i < n; ++i) {
        acc += weight(i);
        ends[static_cast<std::size_t>(i)] = static_cast<float>(acc / sum);
    }
    // Forces the last end to exactly 1, whatever rounding the sums picked up.
    ends.back() = 1.0f;
    return ends;
}

// Keeps the direction and shortens only what is too long: (3, 4, 0) with max 2.5 becomes (1.5, 2,
// 0). The zero vector returns early, before the division by its length.
glm::vec3 ClampLength(glm::vec3 v, float max) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (len <= max || len <= 0.0f)
        return v;
    return v * (max / len);
}

// Negative, infinite and NaN durations become 0, which makes the tween jump to its end on the
// first step after the delay.
double SafeDuration(float duration, const char* what) {
    if (std::isfinite(duration) && duration >= 0.0f)
        return duration;
    Log::Warning(std::string("TweenEngine: bad duration for ") + what + ": " +
                 std::to_string(duration) + ", using 0");
    return 0.0;
}

// A bad frame time counts as 0, so tweens already started stay where they are for that frame.
double SafeDt(float dt) {
    if (std::isfinite(dt) && dt >= 0.0f)
        return dt;
    Log::Warning("TweenEngine: bad frame time " + std::to_string(dt) + ", using 0");
    return 0.0;
}

template <class T, class Traits>
std::shared_ptr<detail::TweenState> MakeValue(Getter<T>& get, Setter<T>& set, T end) {
    // get and set come in by reference and are moved from just when a tween is really made. The
    // null result is turned into an empty handle by Register.
    if (!get || !set) {
        Log::Error("TweenEngine: To needs both a getter and a setter; no tween made");
        return nullptr;
    }
    return std::make_shared<ValueTween<T, Traits>>(std::move(get), std::move(set), end);
}

TweenEngine*& CurrentSlot() {
    // One pointer for the whole program, held without ownership. It is returned by reference so
    // that SetCurrent and the destructor can write it.
    static TweenEngine* current = nullptr;
    return current;
}

} // namespace

TweenEngine::TweenEngine() = default;

TweenEngine::~TweenEngine() {
    // Handles may outlive the engine, so their tweens are marked killed here; OnKill is not
    // called.
    for (auto& s : live_)
        s->StopQuietly();
    // Another engine may have been made current since, and its entry must be left alone.
    if (CurrentSlot() == this)
        CurrentSlot() = nullptr;
}

TweenEngine* TweenEngine::Current() {
    return CurrentSlot();
}
void TweenEngine::SetCurrent(TweenEngine* engine) {
    CurrentSlot() = engine;
}

// live_ shares ownership of the state, so a tween plays on after the caller drops the handle. No
// value is read or written here; that begins with the first Update.
Tween TweenEngine::Register(std::shared_ptr<detail::TweenState> state, float duration) {
    if (!state)
        return {};
    state->duration = SafeDuration(duration, "a tween");
    live_.push_back(state);
    return Tween(std::move(state));
}

// The overloads differ in the traits they pick. get and set are named parameters here, so they can
// bind to the references MakeValue takes.
Tween TweenEngine::To(Getter<float> get, Setter<float> set, float endValue, float duration) {
    return Register(MakeValue<float, LinearTraits<float>>(get, set, endValue), duration);
}
Tween TweenEngine::To(Getter<double> get, Setter<double> set, double endValue, float duration) {
    return Register(MakeValue<double, LinearTraits<double>>(get, set, endValue), duration);
}
// The setter receives rounded whole numbers, so it can get the same value on several frames in a
// row.
Tween TweenEngine::To(Getter<int> get, Setter<int> set, int endValue, float duration) {
    return Register(MakeValue<int, IntegralTraits<int>>(get, set, endValue), duration);
}
Tween TweenEngine::To(Getter<std::int64_t> get, Setter<std::int64_t> set, std::int64_t endValue,
                      float duration) {
    return Register(MakeValue<std::int64_t, IntegralTraits<std::int64_t>>(get, set, endValue),
                    duration);
}
Tween TweenEngine::To(Getter<glm::vec2> get, Setter<glm::vec2> set, glm::vec2 endValue,
                      float duration) {
    return Register(MakeValue<glm::vec2, LinearTraits<glm::vec2>>(get, set, endValue), duration);
}
Tween TweenEngine::To(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 endValue,
                      float duration) {
    return Register(MakeValue<glm::vec3, LinearTraits<glm::vec3>>(get, set, endValue), duration);
}
Tween TweenEngine::To(Getter<glm::vec4> get, Setter<glm::vec4> set, glm::vec4 endValue,
                      float duration) {
    return Register(MakeValue<glm::vec4, LinearTraits<glm::vec4>>(get, set, endValue), duration);
}
// glm::slerp expects unit quaternions, and endValue is passed on as given.
Tween TweenEngine::To(Getter<glm::quat> get, Setter<glm::quat> set, glm::quat endValue,
                      float duration) {
    return Register(MakeValue<glm::quat, QuatTraits>(get, set, endValue), duration);
}

// Builds the whole path up front as offsets from the start value. With strength of length 1,
// vibrato 10, 0.5 seconds and elasticity 0.5 there are 5 segments, and the swings are 1, -0.4,
// 0.6, -0.2 and 0.
Tween TweenEngine::Punch(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 strength,
                         float duration, int vibrato, float elasticity) {
    if (!get || !set) {
        Log::Error("TweenEngine: Punch needs both a getter and a setter; no tween made");
        return {};
    }
    const float seconds = static_cast<float>(SafeDuration(duration, "a punch"));
    // The negated range test also catches NaN, which clamp would let through; values that are not
    // finite become 1.
    if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
        Log::Warning("TweenEngine: punch elasticity " + std::to_string(elasticity) +
                     " outside 0..1, clamped");
        elasticity = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
    }
    const int n = Segments(vibrato, seconds);
    // Swings alternate sides and shrink by an equal step; the last one returns home.
    const float magnitude = std::sqrt(glm::dot(strength, strength));
    const float decay = magnitude / static_cast<float>(n);
    float current = magnitude;
    // Filled with zeros, and the loop leaves out the last entry, so the path ends at the start
    // value.
    std::vector<glm::vec3> points(static_cast<std::size_t>(n), glm::vec3(0.0f));
    for (int i = 0; i < n - 1; ++i) {
        glm::vec3& p = points[static_cast<std::size_t>(i)];
        if (i == 0) {
            p = strength;
        } else if (i % 2 == 1) {
            // Elasticity scales just the swings to the far side; at 0 they stop at the start value
            // instead of passing it.
            p = -ClampLength(strength, current * elasticity);
        } else {
            p = ClampLength(strength, current);
        }
        current -= decay;
    }
    // Later segments last longer, so the swings slow down as they shrink: with 5 segments the
    // shares run from 1/15 to 5/15.
    auto ends = SegmentEnds(n, [](int i) { return i + 1.0; });
    return Register(std::make_shared<PathTween>(std::move(get), std::move(set), std::move(points),
                                                std::move(ends), false),
                    seconds);
}

Tween TweenEngine::Shake(Getter<glm::vec3> get, Setter<glm::vec3> set, float duration,
                         glm::vec3 strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut, std::optional<std::uint64_t> seed) {
    if (!get || !set) {
        Log::Error("TweenEngine: Shake needs both a getter and a setter; no tween made");
        return {};
    }
    const float seconds = static_cast<float>(SafeDuration(duration, "a shake"));
    if (!(randomness >= 0.0f && randomness <= 180.0f)) {
        Log::Warning("TweenEngine: shake randomness " + std::to_string(randomness) +
                     " outside 0..180, clamped");
        // clamp cannot repair NaN, so values that are not finite fall back to 90.
        randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f;
    }
    // Next is called just when no seed is given, so a seeded shake leaves the shared generator's
    // sequence untouched.
    Rng rng(seed ? *seed : Random::Engine().Next());
    const int n = Segments(vibrato, seconds);
    // With fadeOut and 5 segments the scale runs 1, 0.8, 0.6, 0.4 before the return home; without
    // it every jolt keeps full strength.
    const float step = fadeOut ? 1.0f / static_cast<float>(n) : 0.0f;
    constexpr float kDeg = 3.14159265358979323846f / 180.0f;
    // Angles are kept in degrees and turned into radians where the sines and cosines are taken.
    // The order of the draws from rng decides the path for a given seed, so moving or adding one
    // changes it.
    float angle = rng.Range(0.0f, 360.0f);
    float scale = 1.0f;
    std::vector<glm::vec3> points(static_cast<std::size_t>(n), glm::vec3(0.0f));
    for (int i = 0; i < n - 1; ++i) {
        // Each jolt heads roughly opposite to the previous one.
        if (i > 0)
            angle = angle - 180.0f + rng.Range(-randomness, randomness);
        // Half the randomness goes into the tilt towards z: 90 allows up to 45 degrees either way.
        const float tilt = rng.Range(-randomness, randomness) * 0.5f * kDeg;
        const glm::vec3 dir(std::cos(angle * kDeg) * std::cos(tilt),
                            std::sin(angle * kDeg) * std::cos(tilt), std::sin(tilt));
        // The product is taken per component, so a zero in strength keeps that axis still.
        points[static_cast<std::size_t>(i)] = dir * strength * scale;
        scale -= step;
    }
    // Fading shakes slow down towards the end, like a punch; steady ones use segments of equal
    // length.
    auto ends = fadeOut ? SegmentEnds(n, [](int i) { return i + 1.0; })
                        : SegmentEnds(n, [](int) { return 1.0; });
    return Register(std::make_shared<PathTween>(std::move(get), std::move(set), std::move(points),
                                                std::move(ends), snapping),
                    seconds);
}

// Does not go through Register, as there is no duration to give: the length comes from what is
// added to the sequence.
Sequence TweenEngine::NewSequence() {
    auto state = std::make_shared<detail::SequenceState>();
    live_.push_back(state);
    return Sequence(std::move(state));
}

void TweenEngine::Update(float scaledDt, float unscaledDt) {
    // A nested call would step tweens a second time in the same frame and sweep live_ under the
    // outer loop.
    if (updating_) {
        Log::Error("TweenEngine: Update called from inside a tween callback; ignored");
        return;
    }
    const double scaled = SafeDt(scaledDt);
    const double unscaled = SafeDt(unscaledDt);
    updating_ = true;
    // Indexing, not iterators: callbacks may add tweens (they move from the next update).
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Points at the state and not into the vector, so it stays valid when a callback adds a
        // tween and live_ reallocates.
        detail::TweenState* s = live_[i].get();
        // A nested tween is stepped by its sequence; stepping it here too would move it twice.
        if (s->killed || s->parent || s->paused)
            continue;
        const double dt = s->unscaled ? unscaled : scaled;
        // A tween that has not started still gets a step at dt 0, so one without a delay applies
        // its start value even while the scaled clock stands still.
        if (dt <= 0.0 && s->started)
            continue;
        s->Step(s->pos + dt, true);
        // The step has already set the final value and called OnComplete, so Finish(false) is left
        // with the kill and OnKill.
        if (!s->killed && s->completed)
            s->Finish(false);
    }
    updating_ = false;
    // Tweens put into a sequence leave the list as well, since this loop no longer drives them.
    std::erase_if(live_, [](const auto& s) { return s->killed || s->parent; });
}

// match both tests and kills, and returns how many tweens it ended. The count of entries is taken
// first, so tweens that callbacks add during the walk are spared.
template <class Match> int TweenEngine::KillWhere(Match match, bool complete) {
    int killed = 0;
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::TweenState* s = live_[i].get();
        if (s->killed || s->parent)
            continue;
        killed += match(*s, complete);
    }
    // During Update an erase would shift the entries its loop is indexing; Update sweeps them
    // itself when it is done.
    if (!updating_)
        std::erase_if(live_, [](const auto& s) { return s->killed || s->parent; });
    return killed;
}

// A sequence counts as one, whatever it holds.
int TweenEngine::KillAll(bool complete) {
    return KillWhere(
        [](detail::TweenState& s, bool c) {
            s.Finish(c);
            return 1;
        },
        complete);
}

int TweenEngine::Kill(const void* target, bool complete) {
    // Null would match tweens whose target is null, so it is refused.
    if (!target) {
        Log::Warning("TweenEngine: Kill with no target ignored");
        return 0;
    }
    return KillWhere(
        [target](detail::TweenState& s, bool c) {
            if (s.target == target) {
                s.Finish(c);
                return 1;
            }
            // A sequence that does not match itself is searched for nested tweens with this
            // target, and their number joins the total. KillNested takes no complete flag.
            if (auto* seq = dynamic_cast<detail::SequenceState*>(&s))
                return seq->KillNested(target);
            return 0;
        },
        complete);
}

int TweenEngine::KillById(int id, bool complete) {
    return KillWhere(
        [id](detail::TweenState& s, bool c) {
            // An id holds one type at a time, so the int 5 does not match the string "5". Tweens
            // inside a sequence are not searched by id.
            const int* mine = std::get_if<int>(&s.id);
            if (!mine || *mine != id)
                return 0;
            s.Finish(c);
            return 1;
        },
        complete);
}

int TweenEngine::KillById(std::string_view id, bool complete) {
    return KillWhere(
        [id](detail::TweenState& s, bool c) {
            const std::string* mine = std::get_if<std::string>(&s.id);
            // Compares the text itself. The lambda holds a view, which is enough because KillWhere
            // finishes before this call returns.
            if (!mine || *mine != id)
                return 0;
            s.Finish(c);
            return 1;
        },
        complete);
}

// live_ can hold killed or nested entries until the next sweep, so its size would be too high.
int TweenEngine::Count() const {
    return static_cast<int>(std::count_if(live_.begin(), live_.end(),
                                          [](const auto& s) { return !s->killed && !s->parent; }));
}

namespace tween {

void LogNoEngine() {
    Log::Error("Tween: no current TweenEngine; the call is ignored");
}

// Without an engine the result is an empty handle, so settings chained onto it do nothing and
// callers need no check.
Tween Punch(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 strength, float duration,
            int vibrato, float elasticity) {
    if (TweenEngine* e = TweenEngine::Current())
        return e->Punch(std::move(get), std::move(set), strength, duration, vibrato, elasticity);
    LogNoEngine();
    return {};
}

Tween Shake(Getter<glm::vec3> get, Setter<glm::vec3> set, float duration, glm::vec3 strength,
            int vibrato, float randomness, bool snapping, bool fadeOut,
            std::optional<std::uint64_t> seed) {
    if (TweenEngine* e = TweenEngine::Current())
        return e->Shake(std::move(get), std::move(set), duration, strength, vibrato, randomness,
                        snapping, fadeOut, seed);
    LogNoEngine();
    return {};
}

Sequence NewSequence() {
    if (TweenEngine* e = TweenEngine::Current())
        return e->NewSequence();
    LogNoEngine();
    return {};
}

// Returns 0 both when there is no engine and when nothing was running; the log tells the two
// apart.
int KillAll(bool complete) {
    if (TweenEngine* e = TweenEngine::Current())
        return e->KillAll(complete);
    LogNoEngine();
    return 0;
}

int Kill(const void* target, bool complete) {
    if (TweenEngine* e = TweenEngine::Current())
        return e->Kill(target, complete);
    LogNoEngine();
    return 0;
}

} // namespace tween

} // namespace engine
