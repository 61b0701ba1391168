#pragma once
// The engine's key-value settings store: one JSON file under the data folder,
// written atomically. A damaged file is moved aside and the store starts empty.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Prefs {
public:
    // The process-wide store the system's code uses; Open() points it at a file.
    static Prefs& Shared();

    // Loads `file` (missing: empty store). A file that does not parse as a JSON
    // object is renamed to `<file>.corrupt` and logged, and the store starts empty.
    // False when the file was damaged or unreadable. An unreadable file, or a damaged
    // one that cannot be moved aside, is never overwritten: the store then stays in
    // memory only. Until Open() the store is in memory only.
    bool Open(const std::filesystem::path& file);
    const std::filesystem::path& path() const;

    // Types are strict: a key read as another type than
    // the one it was set with (an int read as float, a float as int, a number as
    // string) gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every change is written at once; this writes again on request. False when the
    // store has no file or the write failed.
    bool Save();

    Prefs();
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
