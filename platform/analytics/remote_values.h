#pragma once
// Remote-configuration values by key: the active fetched values over the
// defaults. Values are kept as text, as the service does, and read as bool, long,
// double or string; a text that does not read as the asked type gives the type's
// zero with a log line.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

using RemoteDefault = std::variant<bool, std::int64_t, double, std::string>;
using RemoteDefaults = std::map<std::string, RemoteDefault>;

// Where a value came from: nowhere (the type's zero), the defaults, or a fetch.
enum class RemoteValueSource { Static, Default, Remote };

class RemoteValues {
public:
    void SetDefaults(const RemoteDefaults& defaults);
    void SetActive(std::map<std::string, std::string> values) { active_ = std::move(values); }
    const std::map<std::string, std::string>& Active() const { return active_; }

    // "1", "true", "t", "yes", "y", "on" (any case) read as true; "0", "false", "f",
    // "no", "n", "off" and "" as false.
    bool GetBool(const std::string& key) const;
    // Whole numbers; a real number is truncated toward zero ("90.7" gives 90) and
    // clamped to the 64-bit range.
    std::int64_t GetLong(const std::string& key) const;
    // Finite real numbers only.
    double GetDouble(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    RemoteValueSource Source(const std::string& key) const;

private:
    const std::string* Find(const std::string& key) const;

    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
};

// The text form a default is kept in ("true", "120", "0.5", the string itself).
std::string RemoteDefaultText(const RemoteDefault& value);

} // namespace platform
