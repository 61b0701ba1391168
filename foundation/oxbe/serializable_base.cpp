#include "foundation/oxbe/serializable_base.h"

#include "foundation/oxbe/detail/json_values.h"

namespace Oxbe {
namespace {

using detail::Json;

class Writer final : public Fields {
public:
    Json out = Json::object();
    void Field(const char* name, int& v) override { out[name] = v; }
    void Field(const char* name, float& v) override { out[name] = detail::FloatValue(v); }
    void Field(const char* name, bool& v) override { out[name] = v; }
    void Field(const char* name, std::string& v) override { out[name] = v; }
};

class Reader final : public Fields {
public:
    explicit Reader(const Json& in) : in_(in) {}
    std::string error;
    int fields = 0; // of the record
    int found = 0;  // of those, in the text

    void Field(const char* name, int& v) override {
        if (auto* j = Find(name)) {
            auto w = detail::ReadWhole(*j, INT32_MIN, INT32_MAX);
            w ? void(v = static_cast<int>(*w)) : Fail(name, "a 32-bit whole number");
        }
    }
    void Field(const char* name, float& v) override {
        if (auto* j = Find(name)) {
            auto f = detail::ReadFloat(*j);
            f ? void(v = *f) : Fail(name, "a number");
        }
    }
    void Field(const char* name, bool& v) override {
        if (auto* j = Find(name))
            j->is_boolean() ? void(v = j->get<bool>()) : Fail(name, "a bool");
    }
    void Field(const char* name, std::string& v) override {
        if (auto* j = Find(name))
            j->is_string() ? void(v = j->get<std::string>()) : Fail(name, "a string");
    }

private:
    const Json* Find(const char* name) {
        ++fields;
        auto it = in_.find(name);
        if (it == in_.end())
            return nullptr;
        ++found;
        return &*it;
    }
    void Fail(const char* name, const char* want) {
        if (error.empty())
            error = std::string("member \"") + name + "\" is not " + want;
    }
    const Json& in_;
};

} // namespace

std::string SerializableBase::ToJson() const {
    Writer w;
    // The writer only reads the fields.
    const_cast<SerializableBase*>(this)->VisitFields(w);
    return detail::Dump(w.out);
}

bool SerializableBase::FromJson(std::string_view json, std::string& error) {
    auto parsed = detail::Parse(json, error);
    if (!parsed)
        return false;
    if (!parsed->is_object()) {
        error = "not a JSON object";
        return false;
    }
    Reader r(*parsed);
    VisitFields(r);
    if (!r.error.empty()) {
        error = r.error;
        return false;
    }
    // Some members may be missing, but a text with none of them is another
    // file, not this record: reading it as defaults would lose it at the next save.
    if (r.fields > 0 && r.found == 0) {
        error = "none of the record's members is there";
        return false;
    }
    return true;
}

} // namespace Oxbe
