#pragma once
// Oxbe's authored-record single instance: the record of type T is read on first
// access from the asset record "resources/<short name of T>" and kept for the run;
// Init() runs its start-up hook once per type.
//
//   class Audio : public Oxbe::ScriptableSingleton<Audio> {
//       void FromRecord(const nlohmann::json& record) override;   // read fields
//       void OnInitialized() override { ScriptableSingleton::OnInitialized(); ... }
//   };
#include "foundation/oxbe/detail/short_type_name.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Oxbe {

class ScriptableSingletonBase {
public:
    virtual ~ScriptableSingletonBase() = default;

    // The record's name (the short name of its type).
    std::string name;

    // Start-up work of the record, run by Init().
    virtual void OnInitialized() = 0;
    // Reads the authored values; the default reads none.
    virtual void FromRecord(const nlohmann::json& /*record*/) {}
};

namespace detail {
// Reads "resources/<resourceName>" into `into`; false (logged) when it is missing
// or not a JSON object.
bool LoadScriptable(const std::string& resourceName, ScriptableSingletonBase& into);
void LogRecordInitialized(const std::string& nickname);
} // namespace detail

template <class T> class ScriptableSingleton : public ScriptableSingletonBase {
public:
    static constexpr std::string_view pattern = "----------";

    // Set by the first Init(), before the hook runs.
    inline static bool IsInitialized = false;

    static std::string resourceName() { return detail::ShortTypeName(typeid(T)); }

    // The loaded record; null while it is missing (the next access tries again).
    static T* instance() {
        if (!_instance) {
            auto made = std::make_unique<T>();
            if (detail::LoadScriptable(resourceName(), *made))
                _instance = std::move(made);
        }
        return _instance.get();
    }

    std::string Nickname() const { return std::string(pattern) + name + std::string(pattern); }

    // Runs OnInitialized on the record once per type and run.
    static void Init() {
        if (IsInitialized)
            return;
        IsInitialized = true;
        if (T* t = instance())
            t->OnInitialized();
    }

    // Forgets the record and its start-up, as a fresh run would (tests).
    static void Reset() {
        _instance.reset();
        IsInitialized = false;
    }

    // Logs "<nickname> Initialized" in blue; records that override it call it first.
    void OnInitialized() override { detail::LogRecordInitialized(Nickname()); }

private:
    inline static std::unique_ptr<T> _instance;
};

} // namespace Oxbe
