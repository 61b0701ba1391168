#pragma once
// A record kept in a save file of its own: its file path and its JSON form.
#include <string>
#include <string_view>

namespace Oxbe {

class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual const std::string& path() const = 0;
    virtual void setPath(std::string value) = 0;

    // The public fields as one JSON object, in declaration order, no white space.
    virtual std::string ToJson() const = 0;
    // Reads the members present in `json` over the current values (missing ones
    // keep them). False, with a reason in `error`, when the text is not JSON of
    // this record; the record may then hold a mix and is thrown away by the caller.
    virtual bool FromJson(std::string_view json, std::string& error) = 0;
};

// Walks a record's saved fields by name, so simple records need no JSON code.
class Fields {
public:
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;

protected:
    ~Fields() = default;
};

// Holds the path outside the saved text. Records either list their fields in
// VisitFields (in declaration order) or override ToJson/FromJson.
class SerializableBase : public ISerializable {
public:
    const std::string& path() const override { return path_; }
    void setPath(std::string value) override { path_ = std::move(value); }

    std::string ToJson() const override;
    bool FromJson(std::string_view json, std::string& error) override;

protected:
    virtual void VisitFields(Fields&) {}

private:
    std::string path_;
};

} // namespace Oxbe
