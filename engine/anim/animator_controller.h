#pragma once
// The authored state machine an Animator runs: parameters, states (each playing a
// clip), transitions with conditions, exit times and blend durations. One layer.
//
// JSON:
//   {"parameters": [{"name": "Run", "type": "bool", "default": false},
//                   {"name": "Hit", "type": "trigger"}, {"name": "Speed", "type": "float"}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Idle", "speed": 1, "speedParameter": "",
//                "writeDefaults": true}],
//    "transitions": [{"from": "Idle", "to": "Run", "hasExitTime": false, "exitTime": 1,
//                     "duration": 0.1, "offset": 0, "canTransitionToSelf": false,
//                     "conditions": [{"parameter": "Run", "mode": "if"}]}],
//    "clips": [...]}   (as AnimClipSet)
// "from": "Any State" makes a transition that leaves any state. Condition modes:
// "if", "ifNot" (bools, triggers), "greater", "less" (floats, ints), "equals",
// "notEqual" (ints).
#include "engine/anim/anim_clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimParamType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Float;
    // Bools and triggers: non-zero is set.
    float defaultValue = 0;
};

struct AnimCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimState {
    std::string name;
    // A clip of the controller's set; none (or unknown) plays nothing for 1 s.
    std::string clip;
    float speed = 1;
    // A float parameter multiplying the speed ("" for none).
    std::string speedParameter;
    // Bound properties this state does not animate go back to their defaults.
    bool writeDefaults = true;
};

inline constexpr std::string_view kAnyState = "Any State";

struct AnimTransition {
    std::string from; // a state name, or kAnyState
    std::string to;
    std::vector<AnimCondition> conditions;
    // Leaves only once the state's normalized time passes exitTime (each loop when
    // exitTime < 1). A transition with neither exit time nor conditions is ignored.
    bool hasExitTime = false;
    float exitTime = 1;
    // Blend time in seconds; 0 switches at once.
    float duration = 0;
    // Normalized time the target state starts at.
    float offset = 0;
    // For transitions from any state: may restart the state already playing.
    bool canTransitionToSelf = false;
};

struct AnimatorController {
    std::vector<AnimParam> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    // "" (or unknown): the first state.
    std::string defaultState;
    AnimClipSet clips;

    // Malformed text gives an empty controller; bad entries are skipped. All logged.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view text,
                                                              std::string_view origin);
    static std::shared_ptr<const AnimatorController> FromFile(const std::string& path);
};

} // namespace engine
