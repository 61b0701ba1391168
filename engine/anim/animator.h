#pragma once
// Runs an AnimatorController on its object: one current state (two while blending),
// parameters that drive the transitions, and the clip pose written every frame.
// It advances in its own Update, on scaled time unless set to unscaled. A disabled
// animator does not advance or sample; on enable it starts again from the default
// state with default parameters (unless keepStateOnDisable).
#include "engine/anim/anim_event.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/detail/pose.h"
#include "engine/core/component.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // Seconds played over the clip length: 2.5 is half way through the third loop.
    float normalizedTime = 0;
    // Seconds one pass takes at the state's speed.
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Component {
public:
    // Play's default: keep the state's time when it is already the current state.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Resets to the default state with default parameters.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Multiplies every state's speed; negative values are logged and taken as 0.
    float speed() const { return speed_; }
    void setSpeed(float speed);
    bool unscaledTime() const { return unscaled_; }
    void setUnscaledTime(bool on) { unscaled_ = on; }
    bool keepStateOnDisable() const { return keepState_; }
    void setKeepStateOnDisable(bool on) { keepState_ = on; }

    // Jumps to the state (no blend), at normalizedTime; with kKeepTime a state that
    // is already current keeps playing as it is. Unknown states and inactive
    // animators are logged and ignored.
    void Play(std::string_view state, float normalizedTime = kKeepTime);

    // Unknown names and wrong types are logged and ignored (getters answer 0/false).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    bool IsInTransition() const { return inTransition_; }
    // The state being left while in transition.
    AnimatorStateInfo GetCurrentStateInfo() const;
    // The state being entered; empty when not in transition.
    AnimatorStateInfo GetNextStateInfo() const;

    // Handlers for a clip event's function name; see AnimationEventReceiver too.
    int AddEventHandler(std::string function, AnimationEventHandler fn);
    bool RemoveEventHandler(int id);

    // Advances `dt` seconds of animator time and writes the pose; Update calls it with
    // the frame time times speed(). Evaluate(0) only writes the current pose.
    void Evaluate(float dt);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct RState {
        std::shared_ptr<const AnimClip> clip;
        int speedParam = -1;
    };
    struct RCondition {
        int param;
        ConditionMode mode;
        float threshold;
    };
    struct RTransition {
        int from; // -1: any state
        int to;
        std::vector<RCondition> conditions;
        const AnimTransition* def;
    };
    struct Param {
        AnimParamType type;
        float initial = 0;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        double time = 0;
        bool fresh = true; // no update yet: events at its start time are still due
    };

    // Builds the index tables; problems are kept until the animator has an object to
    // name in the log.
    void Compile();
    void Report();
    void ResetState();
    int StateIndex(std::string_view name) const;
    Param* FindParam(std::string_view name, AnimParamType type, const char* what);
    const Param* FindParam(std::string_view name, AnimParamType type, const char* what) const;
    double Length(int state) const;
    float StateSpeed(int state) const;
    bool ConditionsHold(const RTransition& t) const;
    bool ExitTimeReached(const RTransition& t, double prevNorm, double norm, bool fresh) const;
    void Begin(const RTransition& t);
    AnimatorStateInfo Info(const Playing& p) const;
    void Sample();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<RState> states_;
    std::vector<RTransition> transitions_;
    std::vector<std::string> paramNames_;
    std::vector<Param> params_;
    int defaultState_ = -1;

    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    double transitionTime_ = 0;
    double transitionDuration_ = 0;
    long generation_ = 0; // bumped by Play, so an event handler's Play wins the frame

    float speed_ = 1;
    bool unscaled_ = false;
    bool keepState_ = false;
    bool everEnabled_ = false;
    bool needsBind_ = true;
    bool awake_ = false;
    std::vector<std::string> problems_;

    anim_detail::PoseMixer pose_;
    AnimEventHandlers events_;
    std::vector<AnimationEvent> pending_;
};

} // namespace engine
