/*
 * Holds configuration values as text in two maps and converts them on each read. Lookups try the
 * active map first and then the defaults, and the typed getters parse whatever text is found. A
 * missing key gives the type's zero silently, while text that can't be parsed gives zero with a
 * warning.
 */
#include "platform/analytics/remote_values.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

std::string Trimmed(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ParseDouble(const std::string& text, double& out) {
    const std::string t = Trimmed(text);
    if (t.empty())
        return false;
    const char* first = t.data();
    // from_chars doesn't accept a leading plus sign, so it is skipped by hand.
    if (*first == '+')
        ++first;
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), v);
    // The whole text must be consumed, so "12abc" fails instead of reading as 12. The finite check
    // is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

void Odd(const std::string& key, const std::string& text, const char* type) {
    engine::Log::Warning("remote config: \"" + key + "\" = \"" + text + "\" is not a " + type +
                         "; read as zero");
}

} // namespace

std::string RemoteDefaultText(const RemoteDefault& value) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char buf[64];
            // Writes the shortest text that reads back as the same double, independent of the
            // locale.
            auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, d);
            return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
        }
        std::string operator()(const std::string& s) const { return s; }
    } text;
    return std::visit(text, value);
}

void RemoteValues::SetDefaults(const RemoteDefaults& defaults) {
    // Each call replaces the whole set; keys absent from the new defaults are gone.
    defaults_.clear();
    for (const auto& [key, value] : defaults)
        defaults_[key] = RemoteDefaultText(value);
}

// The pointer refers into one of the maps, so it must not be kept across SetDefaults or SetActive.
const std::string* RemoteValues::Find(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end())
        return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end())
        return &it->second;
    return nullptr;
}

// Must check the maps in the same order as Find, or the reported source would not match the value
// returned.
RemoteValueSource RemoteValues::Source(const std::string& key) const {
    if (active_.count(key))
        return RemoteValueSource::Remote;
    if (defaults_.count(key))
        return RemoteValueSource::Default;
    return RemoteValueSource::Static;
}

bool RemoteValues::GetBool(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text)
        return false;
    const std::string t = Lower(Trimmed(*text));
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (t == yes)
            return true;
    // The empty entry also covers text of only spaces, since the value is trimmed first; it reads
    // as false without a warning.
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (t == no)
            return false;
    Odd(key, *text, "bool");
    return false;
}

std::int64_t RemoteValues::GetLong(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text)
        return 0;
    const std::string t = Trimmed(*text);
    std::int64_t whole = 0;
    const char* first = t.data();
    if (!t.empty() && *first == '+')
        ++first;
    // Integers are tried first because a double can't hold every 64-bit value exactly. "90.7"
    // stops at the dot, so it falls through to the double path and is truncated to 90.
    auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), whole);
    if (ec == std::errc() && ptr == t.data() + t.size() && !t.empty())
        return whole;
    double real = 0.0;
    if (!ParseDouble(t, real)) {
        Odd(key, *text, "number");
        return 0;
    }
    // 2^63 is exactly representable; anything at or beyond it clamps.
    constexpr double kLimit = 9223372036854775808.0;
    // The clamp has to come before the cast, since converting an out-of-range double to an integer
    // is undefined. "9223372036854775808" overflows the integer parse, reads as 2^63 here and
    // gives the maximum.
    if (real >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (real <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(real));
}

double RemoteValues::GetDouble(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text)
        return 0.0;
    double v = 0.0;
    if (ParseDouble(*text, v))
        return v;
    Odd(key, *text, "number");
    return 0.0;
}

// A missing key and an empty value both give an empty string; Source tells them apart.
std::string RemoteValues::GetString(const std::string& key) const {
    const std::string* text = Find(key);
    return text ? *text : std::string();
}

} // namespace platform
