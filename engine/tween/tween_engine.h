#pragma once
// Owns and advances every live tween. The core owns one engine, sets it current and
// calls Update once per frame; nothing here knows engine objects: a tween reads and
// writes its value through a getter and a setter, and is tied to an object only by an
// opaque target pointer and an optional liveness test.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

template <class T> using Getter = std::function<T()>;
template <class T> using Setter = std::function<void(T)>;

class TweenEngine {
public:
    TweenEngine();
    // Tweens still alive stop quietly; handles to them become no-ops.
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Advances every playing tween by its own clock (scaled unless SetUpdate(true)).
    // Tweens created during the update first move on the next one.
    void Update(float scaledDt, float unscaledDt);

    // Tweens from the getter's value (read when the tween starts, after its delay)
    // to endValue. The last update sets endValue exactly. Quaternions use slerp.
    Tween To(Getter<float> get, Setter<float> set, float endValue, float duration);
    Tween To(Getter<double> get, Setter<double> set, double endValue, float duration);
    Tween To(Getter<int> get, Setter<int> set, int endValue, float duration);
    Tween To(Getter<std::int64_t> get, Setter<std::int64_t> set, std::int64_t endValue,
             float duration);
    Tween To(Getter<glm::vec2> get, Setter<glm::vec2> set, glm::vec2 endValue, float duration);
    Tween To(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 endValue, float duration);
    Tween To(Getter<glm::vec4> get, Setter<glm::vec4> set, glm::vec4 endValue, float duration);
    Tween To(Getter<glm::quat> get, Setter<glm::quat> set, glm::quat endValue, float duration);

    // Swings away along `strength` and back, `vibrato` times per second, decaying;
    // elasticity (0..1) scales the backward swings. Ends exactly on the start value.
    Tween Punch(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 strength, float duration,
                int vibrato = 10, float elasticity = 1.0f);
    // Random jolts up to `strength` per axis, `vibrato` per second; randomness (0..180
    // degrees) bends each jolt away from the opposite of the previous one; snapping
    // rounds the offsets to whole units; fadeOut shrinks them to nothing. Ends exactly
    // on the start value. Without a seed, one is drawn from Random::Engine(), so a
    // seeded run repeats.
    Tween Shake(Getter<glm::vec3> get, Setter<glm::vec3> set, float duration, glm::vec3 strength,
                int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                bool fadeOut = true, std::optional<std::uint64_t> seed = std::nullopt);

    // An empty sequence. Fill it before the next Update: it starts (and locks) there.
    Sequence NewSequence();

    // Each returns how many tweens it killed. complete: as Tween::Kill(true). Tweens
    // that callbacks create during the call are left running.
    int KillAll(bool complete = false);
    // Also reaches tweens nested in sequences (they are killed, not completed).
    int Kill(const void* target, bool complete = false);
    int KillById(int id, bool complete = false);
    int KillById(std::string_view id, bool complete = false);

    // Live top-level tweens and sequences (nested tweens are not counted).
    int Count() const;

    // The engine the free functions below use; the core sets it.
    static TweenEngine* Current();
    static void SetCurrent(TweenEngine* engine);

private:
    Tween Register(std::shared_ptr<detail::TweenState> state, float duration);
    template <class Match> int KillWhere(Match match, bool complete);

    std::vector<std::shared_ptr<detail::TweenState>> live_;
    bool updating_ = false;
};

// The same calls on TweenEngine::Current(). Without a current engine they log an
// error and return an empty handle.
namespace tween {

void LogNoEngine();

template <class... Args>
auto To(Args&&... args) -> decltype(std::declval<TweenEngine&>().To(std::forward<Args>(args)...)) {
    if (TweenEngine* e = TweenEngine::Current())
        return e->To(std::forward<Args>(args)...);
    LogNoEngine();
    return {};
}

Tween Punch(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 strength, float duration,
            int vibrato = 10, float elasticity = 1.0f);
Tween Shake(Getter<glm::vec3> get, Setter<glm::vec3> set, float duration, glm::vec3 strength,
            int vibrato = 10, float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
            std::optional<std::uint64_t> seed = std::nullopt);
Sequence NewSequence();
int KillAll(bool complete = false);
int Kill(const void* target, bool complete = false);

} // namespace tween

} // namespace engine
