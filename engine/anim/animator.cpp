/*
 * Runs a state machine over clips and writes the blended pose. setController compiles the
 * controller's names into indices, and Update passes its scaled time to Evaluate, which advances
 * the states, fires their events, considers transitions and calls Sample. current_ is the playing
 * state; next_ counts only while inTransition_ is set. generation_ goes up when Play or a reset
 * replaces the state, which lets Evaluate notice that a handler did so.
 */
#include "engine/anim/animator.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const char* ParamTypeName(AnimParamType t) {
    switch (t) {
    case AnimParamType::Float:
        return "float";
    case AnimParamType::Int:
        return "int";
    case AnimParamType::Bool:
        return "bool";
    case AnimParamType::Trigger:
        return "trigger";
    }
    return "?";
}

// Decides which tests suit which type. Equality is for ints alone; floats get Greater and Less,
// and bools and triggers get If and IfNot. Compile drops a transition that breaks this, so
// ConditionsHold need not check again.
bool ModeFits(ConditionMode m, AnimParamType t) {
    switch (m) {
    case ConditionMode::If:
    case ConditionMode::IfNot:
        return t == AnimParamType::Bool || t == AnimParamType::Trigger;
    case ConditionMode::Greater:
    case ConditionMode::Less:
        return t == AnimParamType::Float || t == AnimParamType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
        return t == AnimParamType::Int;
    }
    return false;
}

// The cast is undefined for floats beyond the int range, so the value is clamped first: 1e12
// becomes 2000000000. Fractions drop towards zero.
int ToInt(float v) {
    return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f));
}

} // namespace

Animator::Animator() : pose_("Animator") {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
    setController(std::move(controller));
}

// The order matters: ResetState needs the default state and the parameters that Compile builds. A
// controller set before Awake has its problems kept until then.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Compile();
    if (awake_)
        Report();
    ResetState();
    pose_.Reset();
    needsBind_ = true;
}

// Turns the controller's names into indices so that a frame needs no name lookups. states_ runs
// parallel to controller_->states, with an entry even for a state whose clip is unknown, and
// paramNames_ runs parallel to params_. Transitions that can't work are left out. Bad data is
// noted in problems_ and doesn't stop the build.
void Animator::Compile() {
    states_.clear();
    transitions_.clear();
    paramNames_.clear();
    params_.clear();
    defaultState_ = -1;
    if (!controller_)
        return;
    const AnimatorController& c = *controller_;

    for (const AnimParam& p : c.parameters) {
        if (std::find(paramNames_.begin(), paramNames_.end(), p.name) != paramNames_.end()) {
            problems_.push_back("parameter '" + p.name + "' is declared twice; the first counts");
            continue;
        }
        paramNames_.push_back(p.name);
        params_.push_back(Param{p.type, p.defaultValue});
    }
    auto paramIndex = [&](const std::string& name) {
        auto it = std::find(paramNames_.begin(), paramNames_.end(), name);
        return it == paramNames_.end() ? -1 : static_cast<int>(it - paramNames_.begin());
    };

    for (const AnimState& s : c.states) {
        RState r;
        r.clip = c.clips.Find(s.clip);
        if (!r.clip && !s.clip.empty())
            problems_.push_back("state '" + s.name + "' plays unknown clip '" + s.clip + "'");
        if (!s.speedParameter.empty()) {
            r.speedParam = paramIndex(s.speedParameter);
            if (r.speedParam < 0 ||
                params_[static_cast<std::size_t>(r.speedParam)].type != AnimParamType::Float) {
                problems_.push_back("state '" + s.name + "': speed parameter '" + s.speedParameter +
                                    "' is not a float parameter");
                r.speedParam = -1;
            }
        }
        if (!(s.speed >= 0))
            problems_.push_back("state '" + s.name + "' has a negative speed; it holds still");
        states_.push_back(std::move(r));
    }
    if (!c.states.empty()) {
        defaultState_ = StateIndex(c.defaultState);
        if (defaultState_ < 0) {
            if (!c.defaultState.empty())
                problems_.push_back("default state '" + c.defaultState +
                                    "' does not exist; using '" + c.states.front().name + "'");
            // The first state stands in, so defaultState_ is -1 only when there are no states.
            defaultState_ = 0;
        }
    }

    for (const AnimTransition& t : c.transitions) {
        const std::string label = "transition " + t.from + " -> " + t.to;
        // A from of -1 means any state here, but StateIndex also gives -1 for an unknown name, so
        // the check below looks at the name as well. &t stays valid because controller_ keeps the
        // controller alive.
        RTransition r{t.from == kAnyState ? -1 : StateIndex(t.from), StateIndex(t.to), {}, &t};
        if ((r.from < 0 && t.from != kAnyState) || r.to < 0) {
            problems_.push_back(label + " names an unknown state; ignored");
            continue;
        }
        // It would be taken on the very first frame, as both tests pass when nothing is asked.
        if (!t.hasExitTime && t.conditions.empty()) {
            problems_.push_back(label + " has neither exit time nor conditions; ignored");
            continue;
        }
        bool ok = true;
        for (const AnimCondition& k : t.conditions) {
            const int p = paramIndex(k.parameter);
            if (p < 0 || !ModeFits(k.mode, params_[static_cast<std::size_t>(p)].type)) {
                problems_.push_back(label + ": condition on '" + k.parameter +
                                    "' does not fit a declared parameter; ignored");
                ok = false;
                break;
            }
            r.conditions.push_back({p, k.mode, k.threshold});
        }
        if (ok)
            transitions_.push_back(std::move(r));
    }
}

void Animator::Report() {
    for (const std::string& p : problems_)
        Log::Warning("Animator on '" + name() + "': " + p);
    problems_.clear();
}

// Goes back to the start of the default state, with the parameters at their declared values. The
// one initial number fills all three forms: 1 gives f = 1, i = 1 and b = true.
void Animator::ResetState() {
    current_ = Playing{defaultState_, 0.0, true};
    next_ = Playing{};
    inTransition_ = false;
    transitionTime_ = 0;
    ++generation_;
    for (Param& q : params_) {
        q.f = q.initial;
        q.i = ToInt(q.initial);
        q.b = q.initial != 0.0f;
    }
}

int Animator::StateIndex(std::string_view name) const {
    if (!controller_)
        return -1;
    const auto& states = controller_->states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void Animator::setSpeed(float speed) {
    if (!(speed >= 0) || !std::isfinite(speed)) {
        Log::Warning("Animator on '" + name() + "': speed " + std::to_string(speed) +
                     " is not supported, using 0");
        speed = 0;
    }
    speed_ = speed;
}

// ---- parameters ---------------------------------------------------------------

const Animator::Param* Animator::FindParam(std::string_view name, AnimParamType type,
                                           const char* what) const {
    // A missing name or a wrong type is logged and gives null, so setters do nothing and getters
    // return false or 0. `what` is the wanted type in words, for the message.
    auto it = std::find(paramNames_.begin(), paramNames_.end(), name);
    if (it == paramNames_.end()) {
        Log::Warning("Animator on '" + this->name() + "': parameter '" + std::string(name) +
                     "' does not exist");
        return nullptr;
    }
    const Param& p = params_[static_cast<std::size_t>(it - paramNames_.begin())];
    if (p.type != type) {
        Log::Warning("Animator on '" + this->name() + "': parameter '" + std::string(name) +
                     "' is a " + ParamTypeName(p.type) + ", not a " + what);
        return nullptr;
    }
    return &p;
}

Animator::Param* Animator::FindParam(std::string_view name, AnimParamType type, const char* what) {
    return const_cast<Param*>(std::as_const(*this).FindParam(name, type, what));
}

void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimParamType::Trigger, "trigger"))
        p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimParamType::Trigger, "trigger"))
        p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, AnimParamType::Bool, "bool"))
        p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, AnimParamType::Bool, "bool");
    return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name, AnimParamType::Int, "int"))
        p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name, AnimParamType::Int, "int");
    return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    // NaN would fail both Greater and Less, so the old value is kept.
    if (!std::isfinite(value)) {
        Log::Warning("Animator on '" + this->name() + "': float '" + std::string(name) +
                     "' set to a non-number, ignored");
        return;
    }
    if (Param* p = FindParam(name, AnimParamType::Float, "float"))
        p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name, AnimParamType::Float, "float");
    return p ? p->f : 0.0f;
}
bool Animator::HasParameter(std::string_view name) const {
    return std::find(paramNames_.begin(), paramNames_.end(), name) != paramNames_.end();
}

// ---- states ---------------------------------------------------------------------

double Animator::Length(int state) const {
    // The result is above zero, so callers can divide by it: an empty state counts as one second.
    const auto& clip = states_[static_cast<std::size_t>(state)].clip;
    const double length = clip ? clip->Length() : 0.0;
    return length > 0 ? length : 1.0; // a state without motion lasts a second
}

// The state's speed times its parameter, if it has one: 2 with a parameter of 0.5 gives 1.
// Negative, NaN and infinite results become 0, so time doesn't run backwards.
float Animator::StateSpeed(int state) const {
    const RState& r = states_[static_cast<std::size_t>(state)];
    float s = controller_->states[static_cast<std::size_t>(state)].speed;
    if (r.speedParam >= 0)
        s *= params_[static_cast<std::size_t>(r.speedParam)].f;
    return s > 0 && std::isfinite(s) ? s : 0.0f;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    AnimatorStateInfo info;
    if (p.state < 0 || !controller_)
        return info;
    const double length = Length(p.state);
    info.name = controller_->states[static_cast<std::size_t>(p.state)].name;
    info.speed = StateSpeed(p.state);
    // Not wrapped: 3 seconds into a 2-second loop gives 1.5, so the whole part counts finished
    // passes.
    info.normalizedTime = static_cast<float>(p.time / length);
    // The time the state takes to play: a 2-second clip at speed 0.5 lasts 4. A speed of 0 gives
    // the clip's own length, not a division by zero. The Animator's own speed is not included.
    info.length = static_cast<float>(info.speed > 0 ? length / info.speed : length);
    const auto& clip = states_[static_cast<std::size_t>(p.state)].clip;
    info.loop = clip && clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    return Info(current_);
}

AnimatorStateInfo Animator::GetNextStateInfo() const {
    return inTransition_ ? Info(next_) : AnimatorStateInfo{};
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = StateIndex(state);
    if (index < 0) {
        Log::Warning("Animator on '" + name() + "': state '" + std::string(state) +
                     "' could not be found");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Animator on '" + name() + "' is not active; state '" + std::string(state) +
                     "' not played");
        return;
    }
    if (std::isnan(normalizedTime)) {
        Log::Warning("Animator on '" + name() + "': Play at a non-number time, using 0");
        normalizedTime = 0;
    }
    // Naming the state that already plays then changes nothing; during a transition, or for
    // another state, play starts at 0.
    if (normalizedTime == kKeepTime) {
        if (index == current_.state && !inTransition_)
            return;
        normalizedTime = 0;
    }
    // For a 2-second state, 0.5 becomes time 1.0. The fresh flag makes the next step include
    // events at exactly that time.
    current_ = Playing{index, std::max(0.0, normalizedTime * Length(index)), true};
    inTransition_ = false;
    ++generation_;
}

// ---- transitions ----------------------------------------------------------------

bool Animator::ConditionsHold(const RTransition& t) const {
    for (const RCondition& k : t.conditions) {
        const Param& p = params_[static_cast<std::size_t>(k.param)];
        const float v = p.type == AnimParamType::Int ? static_cast<float>(p.i) : p.f;
        bool ok = false;
        switch (k.mode) {
        case ConditionMode::If:
            ok = p.b;
            break;
        case ConditionMode::IfNot:
            ok = !p.b;
            break;
        case ConditionMode::Greater:
            ok = v > k.threshold;
            break;
        case ConditionMode::Less:
            ok = v < k.threshold;
            break;
        case ConditionMode::Equals:
            ok = p.i == ToInt(k.threshold);
            break;
        case ConditionMode::NotEqual:
            ok = p.i != ToInt(k.threshold);
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const RTransition& t, double prevNorm, double norm,
                               bool fresh) const {
    if (!t.def->hasExitTime)
        return true;
    const double e = t.def->exitTime;
    // From 1 on this is a plain threshold: 2.5 passes midway through the third loop and stays true
    // afterwards.
    if (e >= 1.0)
        return norm >= e;
    // Below 1 the exit time comes round once per loop: k + e for any whole k.
    const double before = fresh ? prevNorm - 1e-9 : prevNorm;
    // True when the step crosses some k + e. With e = 0.75, going from 0.7 to 0.8 gives
    // floor(0.05) = 0 above floor(-0.05) = -1; from 0.8 to 0.9 both are 0. The chance lasts one
    // step, so if the conditions fail then, it returns only a loop later. The 1e-9 lets an exit
    // time of 0 count on the first step, where prevNorm is 0.
    return std::floor(norm - e) > std::floor(before - e);
}

void Animator::Begin(const RTransition& t) {
    // Triggers are cleared for the chosen transition alone; those tested by transitions that were
    // not taken stay set.
    for (const RCondition& k : t.conditions) {
        Param& p = params_[static_cast<std::size_t>(k.param)];
        if (p.type == AnimParamType::Trigger)
            p.b = false; // a trigger is used up
    }
    // The offset is a share of the target's length: 0.25 of 2 seconds starts it at 0.5.
    Playing target{t.to, std::max(0.0, t.def->offset * Length(t.to)), true};
    // There is no blend to run, so the target takes over at once. Sample relies on this when it
    // divides by transitionDuration_ during a transition.
    if (t.def->duration <= 0) {
        current_ = target;
        inTransition_ = false;
        return;
    }
    next_ = target;
    inTransition_ = true;
    transitionTime_ = 0;
    transitionDuration_ = t.def->duration;
}

// ---- frame ----------------------------------------------------------------------

void Animator::Awake() {
    awake_ = true;
    Report();
}

void Animator::OnEnable() {
    // Parameters and the state reached before a disable survive only with keepState_; the first
    // enable starts afresh either way.
    if (!everEnabled_ || !keepState_)
        ResetState();
    everEnabled_ = true;
}

void Animator::Update() {
    const Clock& c = world().clock();
    Evaluate((unscaled_ ? c.unscaledDeltaTime : c.deltaTime) * speed_);
}

void Animator::Evaluate(float dt) {
    if (states_.empty() || current_.state < 0)
        return;
    // A negative, NaN or infinite step counts as no time passing, but transitions and the pose are
    // still worked out.
    if (!(dt >= 0) || !std::isfinite(dt))
        dt = 0;
    // Captures for the clips of all states, not just the current one, before Sample first writes
    // any of them.
    if (needsBind_) {
        pose_.Reset();
        for (const RState& s : states_)
            if (s.clip)
                pose_.Capture(object(), *s.clip);
        needsBind_ = false;
    }

    // Advance the playing states and gather the events they pass.
    pending_.clear();
    const bool fresh = current_.fresh;
    const double prevTime = current_.time;
    current_.time += static_cast<double>(dt) * StateSpeed(current_.state);
    if (const auto& clip = states_[static_cast<std::size_t>(current_.state)].clip)
        AnimEventHandlers::Collect(*clip, clip->loop, prevTime, current_.time, fresh, pending_);
    current_.fresh = false;
    if (inTransition_) {
        const double from = next_.time;
        next_.time += static_cast<double>(dt) * StateSpeed(next_.state);
        if (const auto& clip = states_[static_cast<std::size_t>(next_.state)].clip)
            AnimEventHandlers::Collect(*clip, clip->loop, from, next_.time, next_.fresh, pending_);
        next_.fresh = false;
    }

    const Handle<Component> self = handle();
    const long generation = generation_;
    // Moved to a local, so nothing a handler does to pending_ can disturb the loop.
    const std::vector<AnimationEvent> events = std::move(pending_);
    pending_.clear();
    for (const AnimationEvent& e : events) {
        events_.Dispatch(object(), e, "Animator");
        if (!self || !isActiveAndEnabled())
            return; // a handler switched us off
        if (generation != generation_)
            break; // a handler chose a state
    }

    // prevTime and fresh belong to the state before a handler's Play, so in that case transitions
    // wait for the next frame.
    if (generation == generation_) {
        if (inTransition_) {
            transitionTime_ += dt;
            if (transitionTime_ >= transitionDuration_) {
                // next_ has been advancing during the blend and keeps its time. No transition is
                // considered while a blend runs, nor on the frame it ends.
                current_ = next_;
                inTransition_ = false;
            }
        } else {
            const double length = Length(current_.state);
            const double prevNorm = prevTime / length;
            const double norm = current_.time / length;
            // The first fit in declared order wins, and the any-state pass runs before the current
            // state's own. An any-state transition into the state that already plays needs
            // canTransitionToSelf; otherwise a condition that stays true could restart the state
            // again and again.
            auto pick = [&](bool any) -> const RTransition* {
                for (const RTransition& t : transitions_) {
                    if ((t.from < 0) != any)
                        continue;
                    if (!any && t.from != current_.state)
                        continue;
                    if (any && t.to == current_.state && !t.def->canTransitionToSelf)
                        continue;
                    if (ExitTimeReached(t, prevNorm, norm, fresh) && ConditionsHold(t))
                        return &t;
                }
                return nullptr;
            };
            const RTransition* chosen = pick(true);
            if (!chosen)
                chosen = pick(false);
            if (chosen)
                Begin(*chosen);
        }
    }
    Sample();
}

void Animator::Sample() {
    pose_.Begin();
    auto add = [&](const Playing& p, float weight) {
        if (const auto& clip = states_[static_cast<std::size_t>(p.state)].clip)
            pose_.Add(object(), *clip, anim_detail::PoseMixer::ClipTime(*clip, clip->loop, p.time),
                      weight);
    };
    int writer = current_.state;
    if (inTransition_) {
        // 0.1 seconds into a 0.4-second blend gives w = 0.25, so the old state weighs 0.75 and the
        // new one 0.25.
        const float w =
            static_cast<float>(std::clamp(transitionTime_ / transitionDuration_, 0.0, 1.0));
        add(current_, 1.0f - w);
        add(next_, w);
        // During a blend the state being entered decides about writeDefaults.
        writer = next_.state;
    } else {
        add(current_, 1.0f);
    }
    pose_.Apply(controller_->states[static_cast<std::size_t>(writer)].writeDefaults);
}

int Animator::AddEventHandler(std::string function, AnimationEventHandler fn) {
    return events_.Add(std::move(function), std::move(fn));
}

bool Animator::RemoveEventHandler(int id) {
    return events_.Remove(id);
}

} // namespace engine
