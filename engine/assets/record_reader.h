#pragma once
// The one reader of authored records. A game reads its table through typed reads
// that keep the caller's value when the record's value is unusable, each refusal
// one warning line: "<record>: '<key>' <why>; the default is kept". Colours are
// [r, g, b] or [r, g, b, a] with channels 0..255 (alpha 255 when left out), read
// as 0..1 floats. JSON stays inside the engine: games see only this header.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Where a number may lie; every number is finite and within +-1e6 first.
struct Bounds {
    static constexpr double kLargest = 1e6;
    double min = -kLargest;
    double max = kLargest;
    bool aboveMin = false; // refuse `min` itself

    static Bounds Any() { return {}; }
    static Bounds AboveZero() { return {0.0, kLargest, true}; }
    static Bounds AtLeast(double least) { return {least, kLargest, false}; }
    static Bounds Between(double least, double most) { return {least, most, false}; }
};

// How a list is taken: its length, and whether a bad entry refuses the whole list
// (`skipBad` false) or is left out with its own line.
struct ListRule {
    std::size_t minCount = 0;
    std::size_t maxCount = 100000;
    bool skipBad = false;
};

class RecordReader {
public:
    // Reads nothing (every read keeps its default).
    RecordReader();
    // `value` under `name`; a value that is not an object is one warning line.
    RecordReader(std::string name, const nlohmann::json& value);
    ~RecordReader();
    RecordReader(const RecordReader&);
    RecordReader(RecordReader&&) noexcept;
    RecordReader& operator=(const RecordReader&);
    RecordReader& operator=(RecordReader&&) noexcept;

    // The record `name` from the asset roots; missing or malformed is one warning
    // line and a reader that keeps every default.
    static RecordReader Load(std::string_view name);

    const std::string& name() const { return name_; }
    // True when the record is an object (there is something to read).
    bool valid() const;
    bool Has(std::string_view key) const;
    // The same record, with reads that log nothing (the caller says why once).
    RecordReader Quiet() const;

    // Each read returns true when `key` held a usable value and `out` took it;
    // false when the key is absent or the value was refused (one line, `out` kept).
    bool Float(std::string_view key, float& out, Bounds bounds = {}) const;
    bool Int(std::string_view key, int& out, long long min = -1000000000,
             long long max = 1000000000) const;
    bool Bool(std::string_view key, bool& out) const;
    bool Vec2(std::string_view key, glm::vec2& out, Bounds bounds = {}) const;
    bool Vec3(std::string_view key, glm::vec3& out, Bounds bounds = {}) const;
    // A box given by its two corners: either corner may be given alone; a pair
    // with min above max is refused under "minKey/maxKey".
    bool Box(std::string_view minKey, std::string_view maxKey, glm::vec2& min,
             glm::vec2& max) const;
    bool Colour(std::string_view key, glm::vec4& out) const;
    // Any text; `Name` also refuses the empty one.
    bool Text(std::string_view key, std::string& out) const;
    bool Name(std::string_view key, std::string& out) const;
    // Lists; `Names` refuses empty entries.
    bool Texts(std::string_view key, std::vector<std::string>& out, ListRule rule = {}) const;
    bool Names(std::string_view key, std::vector<std::string>& out, ListRule rule = {}) const;
    bool Floats(std::string_view key, std::vector<float>& out, Bounds bounds = {},
                ListRule rule = {}) const;
    bool Ints(std::string_view key, std::vector<int>& out, long long min, long long max,
              ListRule rule = {}) const;
    bool Vec2s(std::string_view key, std::vector<glm::vec2>& out, Bounds bounds = {},
               ListRule rule = {}) const;
    bool Colours(std::string_view key, std::vector<glm::vec4>& out, ListRule rule = {}) const;

    // Several keys of one kind at once, as pairs of key and value: each is read as
    // its single read above. `FloatFields(Bounds::AboveZero(), "size", c.size, ...)`.
    template <class... Rest>
    void FloatFields(Bounds bounds, std::string_view key, float& out, Rest&&... rest) const {
        Float(key, out, bounds);
        if constexpr (sizeof...(rest) > 0)
            FloatFields(bounds, std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    void Vec2Fields(Bounds bounds, std::string_view key, glm::vec2& out, Rest&&... rest) const {
        Vec2(key, out, bounds);
        if constexpr (sizeof...(rest) > 0)
            Vec2Fields(bounds, std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    void ColourFields(std::string_view key, glm::vec4& out, Rest&&... rest) const {
        Colour(key, out);
        if constexpr (sizeof...(rest) > 0)
            ColourFields(std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    void NameFields(std::string_view key, std::string& out, Rest&&... rest) const {
        Name(key, out);
        if constexpr (sizeof...(rest) > 0)
            NameFields(std::forward<Rest>(rest)...);
    }

    // A text from a table of names; anything else is refused with the names listed.
    template <class E>
    bool Enum(std::string_view key, E& out,
              std::initializer_list<std::pair<std::string_view, E>> table) const {
        std::vector<std::string_view> names;
        for (const auto& row : table)
            names.push_back(row.first);
        const std::optional<std::size_t> i = Choice(key, names);
        if (!i)
            return false;
        out = (table.begin() + *i)->second;
        return true;
    }
    std::optional<std::size_t> Choice(std::string_view key,
                                      const std::vector<std::string_view>& names) const;

    // A nested object, named "<record>/<key>"; absent or not an object: nullopt
    // (the latter with a line).
    std::optional<RecordReader> Child(std::string_view key) const;
    // A list of entries, each named "<record>/<key>[i]"; entries that are not
    // objects come back as readers that are not valid. Not a list: refused.
    bool Children(std::string_view key, std::vector<RecordReader>& out) const;

    // The game's own meaning checks, in the same format.
    void Refuse(std::string_view key, std::string_view why) const;
    // "<record>: '<key>[index]' <why>; it is left out".
    void LeaveOut(std::string_view key, std::size_t index, std::string_view why) const;

private:
    struct Value;
    RecordReader(std::string name, std::shared_ptr<const Value> value, bool quiet);
    const nlohmann::json* Find(std::string_view key) const;

    std::string name_;
    std::shared_ptr<const Value> value_;
    bool quiet_ = false;
};

} // namespace engine
