/*
 * Builds an AnimatorController from JSON text: the root object is parsed first, then one reader
 * for each list appends its entries in file order. Entries are judged one at a time, so a bad one
 * costs only itself and the rest still load. Names are stored as plain text and not checked
 * against each other, so a transition to a state that is not in the list is kept here. Callers get
 * a controller even when reading or parsing fails, empty rather than null.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/detail/anim_json.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using anim_json::Json;

// Works on its own copy, so callers still have the authored spelling for their log messages.
std::string Lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, and a byte of non-ASCII text
    // can be negative as a plain char, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Matches in any letter case, so "Bool" and "bool" are the same type. For an unknown name it
// returns false and leaves out as it was.
bool ParamType(const std::string& name, AnimParamType& out) {
    const std::string n = Lower(name);
    if (n == "float")
        out = AnimParamType::Float;
    else if (n == "int" || n == "integer")
        out = AnimParamType::Int;
    else if (n == "bool")
        out = AnimParamType::Bool;
    else if (n == "trigger")
        out = AnimParamType::Trigger;
    else
        return false;
    return true;
}

// Both "ifNot" and "IFNOT" arrive here as "ifnot", so the literals below must stay in lower case
// or they would never match.
bool Mode(const std::string& name, ConditionMode& out) {
    const std::string n = Lower(name);
    if (n == "if")
        out = ConditionMode::If;
    else if (n == "ifnot")
        out = ConditionMode::IfNot;
    else if (n == "greater")
        out = ConditionMode::Greater;
    else if (n == "less")
        out = ConditionMode::Less;
    else if (n == "equals")
        out = ConditionMode::Equals;
    else if (n == "notequal")
        out = ConditionMode::NotEqual;
    else
        return false;
    return true;
}

// Folds each kind of default into one float: true gives 1, false or a missing key gives 0, and a
// number is kept.
float DefaultOf(const Json& p, std::string_view where) {
    auto it = p.find("default");
    if (it == p.end())
        return 0.0f;
    // Booleans need this branch because Number accepts only numbers: it would log true and fall
    // back to 0.
    if (it->is_boolean())
        return it->get<bool>() ? 1.0f : 0.0f;
    return anim_json::Number(p, "default", 0.0f, where);
}

void ReadParameters(const Json& root, AnimatorController& c, std::string_view origin) {
    const Json* list = anim_json::Array(root, "parameters", origin);
    if (!list)
        return;
    for (const Json& p : *list) {
        if (!p.is_object())
            continue;
        AnimParam param;
        param.name = anim_json::String(p, "name", "", origin);
        // A missing type reads as "float", so an entry with nothing but a name is a valid
        // parameter.
        const std::string type = anim_json::String(p, "type", "float", origin);
        if (param.name.empty() || !ParamType(type, param.type)) {
            Log::Warning(std::string(origin) + ": parameter '" + param.name + "' of type '" + type +
                         "' skipped");
            continue;
        }
        param.defaultValue = DefaultOf(p, origin);
        c.parameters.push_back(std::move(param));
    }
}

void ReadStates(const Json& root, AnimatorController& c, std::string_view origin) {
    const Json* list = anim_json::Array(root, "states", origin);
    if (!list)
        return;
    for (const Json& s : *list) {
        if (!s.is_object())
            continue;
        AnimState state;
        state.name = anim_json::String(s, "name", "", origin);
        if (state.name.empty()) {
            Log::Warning(std::string(origin) + ": a state has no name, skipped");
            continue;
        }
        // The name is known to be non-empty from here on, so it can label messages about the other
        // fields, as in "hero.json state Idle".
        const std::string where = std::string(origin) + " state " + state.name;
        state.clip = anim_json::String(s, "clip", "", where);
        state.speed = anim_json::Number(s, "speed", 1.0f, where);
        state.speedParameter = anim_json::String(s, "speedParameter", "", where);
        state.writeDefaults = anim_json::Bool(s, "writeDefaults", true, where);
        c.states.push_back(std::move(state));
    }
}

void ReadTransitions(const Json& root, AnimatorController& c, std::string_view origin) {
    const Json* list = anim_json::Array(root, "transitions", origin);
    if (!list)
        return;
    for (const Json& t : *list) {
        if (!t.is_object())
            continue;
        AnimTransition tr;
        tr.from = anim_json::String(t, "from", "", origin);
        tr.to = anim_json::String(t, "to", "", origin);
        const std::string where = std::string(origin) + " transition " + tr.from + " -> " + tr.to;
        tr.hasExitTime = anim_json::Bool(t, "hasExitTime", false, where);
        tr.exitTime = anim_json::Number(t, "exitTime", 1.0f, where);
        tr.duration = anim_json::Number(t, "duration", 0.0f, where);
        tr.offset = anim_json::Number(t, "offset", 0.0f, where);
        tr.canTransitionToSelf = anim_json::Bool(t, "canTransitionToSelf", false, where);
        bool ok = true;
        if (const Json* conds = anim_json::Array(t, "conditions", where)) {
            for (const Json& k : *conds) {
                AnimCondition cond;
                // A condition object without a mode means "if". The empty string for a non-object
                // only feeds the message below.
                const std::string mode =
                    k.is_object() ? anim_json::String(k, "mode", "if", where) : "";
                if (!k.is_object() || !Mode(mode, cond.mode)) {
                    // Dropping just this condition would leave a transition that asks for less
                    // than was authored, so the whole transition goes, and reading its conditions
                    // stops at the first bad one.
                    Log::Warning(where + ": a condition with mode '" + mode +
                                 "' cannot be read; the transition is skipped");
                    ok = false;
                    break;
                }
                cond.parameter = anim_json::String(k, "parameter", "", where);
                cond.threshold = anim_json::Number(k, "threshold", 0.0f, where);
                tr.conditions.push_back(std::move(cond));
            }
        }
        if (ok)
            c.transitions.push_back(std::move(tr));
    }
}

} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                       std::string_view origin) {
    // Created before parsing so the failure path has an empty controller to return.
    auto c = std::make_shared<AnimatorController>();
    auto root = anim_json::Parse(text, origin, "Animator controller");
    if (!root)
        return c;
    ReadParameters(*root, *c, origin);
    ReadStates(*root, *c, origin);
    ReadTransitions(*root, *c, origin);
    c->defaultState = anim_json::String(*root, "defaultState", "", origin);
    anim_json::ReadClips(*root, c->clips, origin);
    return c;
}

// The path doubles as the origin, so messages about the content name the file.
std::shared_ptr<const AnimatorController> AnimatorController::FromFile(const std::string& path) {
    auto text = anim_json::ReadFile(path, "Animator controller");
    return text ? FromJson(*text, path) : std::make_shared<const AnimatorController>();
}

} // namespace engine
