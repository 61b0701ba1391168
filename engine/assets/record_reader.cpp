/*
 * Reads typed values out of a JSON record so that a bad or missing entry leaves the caller's
 * default standing. A read looks its key up with Find, runs a parser that yields a value or a
 * phrase saying why not, and passes that phrase to Refuse or LeaveOut for the log. ReadOne and
 * ReadList hold this shared path, for scalars and lists. Outputs are written after the checks have
 * passed, and a missing key is silent. Child readers point into the same tree and share its
 * ownership.
 */
#include "engine/assets/record_reader.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {
using nlohmann::json;

// The pointer may aim at a nested node, so the owner of the whole tree travels with it. A child
// reader thus stays usable after its parent is gone.
struct RecordReader::Value {
    std::shared_ptr<const json> root; // keeps `at` alive
    const json* at = nullptr;
};

namespace {

// %g keeps six significant digits and drops trailing zeros: 0.5 prints as "0.5" and 1000000 as
// "1e+06".
std::string Shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Each parser fills `out` or says why not; the why is one phrase of the warning.
bool Number(const json& v, Bounds b, double& out, std::string& why) {
    if (!v.is_number()) {
        why = "is not a number";
        return false;
    }
    const double x = v.get<double>();
    // Tested before the caller's bounds, so an oversized value is reported as out of range even
    // where b sets no tighter limit.
    if (!std::isfinite(x) || std::abs(x) > Bounds::kLargest) {
        why = "is out of range";
        return false;
    }
    // aboveMin makes the lower bound exclusive. With min 0, a value of 0 passes normally but is
    // refused as "must be above zero" when the flag is set.
    if (x < b.min || (b.aboveMin && x == b.min)) {
        if (b.aboveMin)
            why = b.min == 0 ? "must be above zero" : "must be above " + Shown(b.min);
        else
            why = b.min == 0 ? "must not be negative" : "must be at least " + Shown(b.min);
        return false;
    }
    if (x > b.max) {
        why = "must be at most " + Shown(b.max);
        return false;
    }
    out = x;
    return true;
}

// The library tells integers from floats by how they were written, so 3 passes and 3.0 does not.
// min and max have to lie within int, since the cast below relies on them.
bool Whole(const json& v, long long min, long long max, int& out, std::string& why) {
    if (!v.is_number_integer()) {
        why = "is not a whole number";
        return false;
    }
    const long long x = v.get<long long>();
    if (x < min || x > max) {
        why = "must be from " + std::to_string(min) + " to " + std::to_string(max);
        return false;
    }
    out = static_cast<int>(x);
    return true;
}

// May leave out half filled on failure, so callers pass a scratch array and copy it after success.
template <int N> bool Numbers(const json& v, Bounds b, float (&out)[N], std::string& why) {
    const std::string shape =
        N == 2 ? "is not a pair of numbers" : "is not a list of " + std::to_string(N) + " numbers";
    if (!v.is_array() || v.size() != static_cast<std::size_t>(N)) {
        why = shape;
        return false;
    }
    for (int i = 0; i < N; ++i) {
        const json& e = v[static_cast<std::size_t>(i)];
        double x = 0;
        // Reported with the shape phrase rather than Number's own. For a pair with min 0, [1, "a"]
        // "is not a pair of numbers", while [1, -5] "must not be negative".
        if (!e.is_number()) {
            why = shape;
            return false;
        }
        if (!Number(e, b, x, why))
            return false;
        out[i] = static_cast<float>(x);
    }
    return true;
}

bool ToVec2(const json& v, Bounds b, glm::vec2& out, std::string& why) {
    float f[2];
    if (!Numbers<2>(v, b, f, why))
        return false;
    out = {f[0], f[1]};
    return true;
}

bool ToColour(const json& v, glm::vec4& out, std::string& why) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
        why = "is not a colour [r, g, b] or [r, g, b, a]";
        return false;
    }
    // Starting from ones makes a three-channel colour opaque. [255, 128, 0] becomes about (1,
    // 0.502, 0, 1).
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) {
            why = "is not a colour [r, g, b] or [r, g, b, a]";
            return false;
        }
        const double x = v[i].get<double>();
        if (!(x >= 0 && x <= 255)) { // also refuses NaN
            why = "has a channel outside 0..255";
            return false;
        }
        c[static_cast<int>(i)] = static_cast<float>(x / 255.0);
    }
    out = c;
    return true;
}

bool ToText(const json& v, bool nonEmpty, std::string& out, std::string& why) {
    // The type test comes first because get would throw on a value that is not a string.
    if (!v.is_string() || (nonEmpty && v.get<std::string>().empty())) {
        why = nonEmpty ? "is not a name" : "is not a text";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

} // namespace

RecordReader::RecordReader() = default;
RecordReader::~RecordReader() = default;
RecordReader::RecordReader(const RecordReader&) = default;
RecordReader::RecordReader(RecordReader&&) noexcept = default;
RecordReader& RecordReader::operator=(const RecordReader&) = default;
RecordReader& RecordReader::operator=(RecordReader&&) noexcept = default;

RecordReader::RecordReader(std::string name, std::shared_ptr<const Value> value, bool quiet)
    : name_(std::move(name)), value_(std::move(value)), quiet_(quiet) {}

RecordReader::RecordReader(std::string name, const json& value) : name_(std::move(name)) {
    auto root = std::make_shared<const json>(value);
    // Taken before root is moved into the Value, which leaves root null; the tree itself stays
    // where it is.
    const json* at = root.get();
    value_ = std::make_shared<const Value>(Value{std::move(root), at});
    // The one warning for this case: valid() is false from here on, so later reads fail silently
    // and keep their defaults.
    if (!value.is_object())
        Log::Warning(name_ + ": the record is not an object; defaults are used");
}

RecordReader RecordReader::Load(std::string_view name) {
    std::optional<json> record = Assets::LoadRecord(name);
    if (!record) {
        Log::Warning(std::string(name) + ": no usable \"" + std::string(name) +
                     "\" record; defaults are used");
        // This reader has a name but no value, so its reads return false without logging more.
        RecordReader empty;
        empty.name_ = std::string(name);
        return empty;
    }
    return RecordReader(std::string(name), *record);
}

bool RecordReader::valid() const {
    // Each Value built in this file has at set, so testing value_ alone guards the dereference.
    return value_ && value_->at->is_object();
}

// True for a key of whatever type, including null, so a read of it may still be refused.
bool RecordReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

// Shares the same value and changes just the flag; children taken from the result are quiet too.
RecordReader RecordReader::Quiet() const {
    return RecordReader(name_, value_, true);
}

// The pointer leads into the shared tree and holds as long as some reader keeps that tree alive.
const json* RecordReader::Find(std::string_view key) const {
    if (!valid())
        return nullptr;
    auto it = value_->at->find(key);
    return it == value_->at->end() ? nullptr : &*it;
}

// The phrase follows the quoted key, which is why parsers word it from the verb on: "shop: 'price'
// must not be negative; the default is kept".
void RecordReader::Refuse(std::string_view key, std::string_view why) const {
    if (!quiet_)
        Log::Warning(name_ + ": '" + std::string(key) + "' " + std::string(why) +
                     "; the default is kept");
}

void RecordReader::LeaveOut(std::string_view key, std::size_t index, std::string_view why) const {
    if (!quiet_)
        Log::Warning(name_ + ": '" + std::string(key) + "[" + std::to_string(index) + "]' " +
                     std::string(why) + "; it is left out");
}

namespace {

// One scalar read: parse the value at `key`, refuse it in the one format.
template <class T, class Parse>
bool ReadOne(const RecordReader& r, const json* v, std::string_view key, T& out, Parse parse) {
    if (!v)
        return false;
    // Parsed into a local first, so a parser that fails halfway cannot touch the caller's default.
    T got{};
    std::string why;
    if (!parse(*v, got, why)) {
        r.Refuse(key, why);
        return false;
    }
    out = std::move(got);
    return true;
}

template <class T, class Parse>
bool ReadList(const RecordReader& r, const json* v, std::string_view key, std::vector<T>& out,
              ListRule rule, Parse parse) {
    if (!v)
        return false;
    if (!v->is_array()) {
        r.Refuse(key, "is not a list");
        return false;
    }
    // Gathered apart from out, so a refused list leaves the old contents whole and an accepted one
    // replaces them rather than adding to them.
    std::vector<T> items;
    for (std::size_t i = 0; i < v->size(); ++i) {
        T got{};
        std::string why;
        if (parse((*v)[i], got, why)) {
            items.push_back(std::move(got));
        } else if (rule.skipBad) {
            r.LeaveOut(key, i, why);
        } else {
            // Without skipBad one bad entry refuses the whole list. The parser's phrase completes
            // the sentence, as in "holds an entry that is not a number".
            r.Refuse(key, "holds an entry that " + why);
            return false;
        }
    }
    // Counts what is left after skipping. With skipBad and minCount 2, the numbers [1, "x"] log
    // entry 1 as left out, and then the list is refused for holding one.
    if (items.size() < rule.minCount || items.size() > rule.maxCount) {
        r.Refuse(key, rule.minCount == rule.maxCount
                          ? "must hold " + std::to_string(rule.minCount) + " entries"
                          : "must hold " + std::to_string(rule.minCount) + " to " +
                                std::to_string(rule.maxCount) + " entries");
        return false;
    }
    out = std::move(items);
    return true;
}

} // namespace

bool RecordReader::Float(std::string_view key, float& out, Bounds bounds) const {
    return ReadOne(*this, Find(key), key, out, [&](const json& v, float& o, std::string& why) {
        double x = 0;
        // The bounds apply to the double, before rounding to float. With max 1, a value of
        // 1.00000001 is refused although it would round to 1.
        if (!Number(v, bounds, x, why))
            return false;
        o = static_cast<float>(x);
        return true;
    });
}

bool RecordReader::Int(std::string_view key, int& out, long long min, long long max) const {
    return ReadOne(*this, Find(key), key, out, [&](const json& v, int& o, std::string& why) {
        return Whole(v, min, max, o, why);
    });
}

bool RecordReader::Bool(std::string_view key, bool& out) const {
    return ReadOne(*this, Find(key), key, out, [](const json& v, bool& o, std::string& why) {
        if (!v.is_boolean()) {
            why = "is not true or false";
            return false;
        }
        o = v.get<bool>();
        return true;
    });
}

bool RecordReader::Vec2(std::string_view key, glm::vec2& out, Bounds bounds) const {
    return ReadOne(*this, Find(key), key, out, [&](const json& v, glm::vec2& o, std::string& why) {
        return ToVec2(v, bounds, o, why);
    });
}

bool RecordReader::Vec3(std::string_view key, glm::vec3& out, Bounds bounds) const {
    return ReadOne(*this, Find(key), key, out, [&](const json& v, glm::vec3& o, std::string& why) {
        float f[3];
        if (!Numbers<3>(v, bounds, f, why))
            return false;
        o = {f[0], f[1], f[2]};
        return true;
    });
}

bool RecordReader::Box(std::string_view minKey, std::string_view maxKey, glm::vec2& min,
                       glm::vec2& max) const {
    // Seeded with the caller's values, so a record may give one corner and have it checked against
    // the default for the other.
    glm::vec2 lo = min, hi = max;
    const bool a = Vec2(minKey, lo);
    const bool b = Vec2(maxKey, hi);
    if (!a && !b)
        return false;
    // Both corners stand or fall together. With a default box of (0, 0) to (10, 10), a lone
    // minimum of [12, 0] is refused and neither corner changes. Equal corners pass.
    if (lo.x > hi.x || lo.y > hi.y) {
        Refuse(std::string(minKey) + "/" + std::string(maxKey), "is not a box (min above max)");
        return false;
    }
    min = lo;
    max = hi;
    return true;
}

bool RecordReader::Colour(std::string_view key, glm::vec4& out) const {
    return ReadOne(*this, Find(key), key, out, ToColour);
}

// Accepts an empty string, which Name refuses.
bool RecordReader::Text(std::string_view key, std::string& out) const {
    return ReadOne(*this, Find(key), key, out, [](const json& v, std::string& o, std::string& why) {
        return ToText(v, false, o, why);
    });
}

bool RecordReader::Name(std::string_view key, std::string& out) const {
    return ReadOne(*this, Find(key), key, out, [](const json& v, std::string& o, std::string& why) {
        return ToText(v, true, o, why);
    });
}

bool RecordReader::Texts(std::string_view key, std::vector<std::string>& out, ListRule rule) const {
    return ReadList(
        *this, Find(key), key, out, rule,
        [](const json& v, std::string& o, std::string& why) { return ToText(v, false, o, why); });
}

bool RecordReader::Names(std::string_view key, std::vector<std::string>& out, ListRule rule) const {
    return ReadList(
        *this, Find(key), key, out, rule,
        [](const json& v, std::string& o, std::string& why) { return ToText(v, true, o, why); });
}

bool RecordReader::Floats(std::string_view key, std::vector<float>& out, Bounds bounds,
                          ListRule rule) const {
    // The lambda may hold bounds by reference because ReadList is done with it before this call
    // returns.
    return ReadList(*this, Find(key), key, out, rule,
                    [&](const json& v, float& o, std::string& why) {
                        double x = 0;
                        if (!Number(v, bounds, x, why))
                            return false;
                        o = static_cast<float>(x);
                        return true;
                    });
}

bool RecordReader::Ints(std::string_view key, std::vector<int>& out, long long min, long long max,
                        ListRule rule) const {
    return ReadList(*this, Find(key), key, out, rule, [&](const json& v, int& o, std::string& why) {
        return Whole(v, min, max, o, why);
    });
}

bool RecordReader::Vec2s(std::string_view key, std::vector<glm::vec2>& out, Bounds bounds,
                         ListRule rule) const {
    return ReadList(
        *this, Find(key), key, out, rule,
        [&](const json& v, glm::vec2& o, std::string& why) { return ToVec2(v, bounds, o, why); });
}

bool RecordReader::Colours(std::string_view key, std::vector<glm::vec4>& out, ListRule rule) const {
    return ReadList(*this, Find(key), key, out, rule, ToColour);
}

// The result is a position in names, so reordering that list changes what a record means to the
// caller. Matching is exact, including case.
std::optional<std::size_t> RecordReader::Choice(std::string_view key,
                                                const std::vector<std::string_view>& names) const {
    const json* v = Find(key);
    if (!v)
        return std::nullopt;
    if (v->is_string())
        for (std::size_t i = 0; i < names.size(); ++i)
            if (v->get<std::string>() == names[i])
                return i;
    // Reached by an unknown string and by a value that is not a string alike. For names left and
    // right, "Right" logs "is not one of left, right".
    std::string list;
    for (std::string_view n : names)
        list += (list.empty() ? "" : ", ") + std::string(n);
    Refuse(key, "is not one of " + list);
    return std::nullopt;
}

std::optional<RecordReader> RecordReader::Child(std::string_view key) const {
    const json* v = Find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_object()) {
        Refuse(key, "is not an object");
        return std::nullopt;
    }
    // The extended name gives nested warnings their path, such as "shop/banner: 'size' is not a
    // pair of numbers".
    return RecordReader(name_ + "/" + std::string(key),
                        std::make_shared<const Value>(Value{value_->root, v}), quiet_);
}

bool RecordReader::Children(std::string_view key, std::vector<RecordReader>& out) const {
    const json* v = Find(key);
    if (!v)
        return false;
    if (!v->is_array()) {
        Refuse(key, "is not a list");
        return false;
    }
    // Cleared only once the value is known to be a list, so a refusal keeps the caller's readers;
    // an empty list succeeds and leaves out empty.
    out.clear();
    // Elements are not checked for type, which keeps positions in out equal to those in the list.
    // One that is not an object yields a reader whose valid() is false.
    for (std::size_t i = 0; i < v->size(); ++i)
        out.push_back(RecordReader(name_ + "/" + std::string(key) + "[" + std::to_string(i) + "]",
                                   std::make_shared<const Value>(Value{value_->root, &(*v)[i]}),
                                   quiet_));
    return true;
}

} // namespace engine
