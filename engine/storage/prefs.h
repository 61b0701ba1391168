#pragma once
// The engine's key-value settings store: one JSON file under the data folder,
// written atomically. A damaged file is moved aside and the store starts empty.
#include <filesystem>
#include <string>

namespace engine {

class Prefs {
public:
    // The process-wide store the system's code uses; Open() points it at a file.
    static Prefs& Shared();

    // Loads `file` (missing: empty store). A file that does not parse as a JSON
    // object is renamed to `<file>.corrupt` and logged, and the store starts empty.
    bool Open(const std::filesystem::path& file);
    const std::filesystem::path& path() const;

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file now (sets also write at once; this is for explicit saves).
    bool Save();

    Prefs();
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace engine
