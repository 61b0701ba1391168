/*
 * Keeps settings in a JSON object in memory and rewrites the whole file after each change. Open
 * decides whether the file may be replaced, and Persist obeys that decision for every later write.
 * Getters go through FindKind, which accepts only the exact kind of value and otherwise lets the
 * caller's fallback apply. One mutex covers the data, the reported keys and the file writes, so a
 * setter returns only after its write was tried.
 */
#include "engine/storage/prefs.h"

#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

// The helpers here do not lock: the public methods take the mutex first, and since it is not
// recursive, locking again inside would deadlock.
struct Prefs::Impl {
    mutable std::mutex mutex;
    // Stays a JSON object throughout; lookup, indexing and erasing by key rely on it.
    json data = json::object();
    fs::path file;         // empty: memory only
    bool writable = false; // false also when the file on disk must not be replaced

    // Keys already reported as holding another kind of value.
    mutable std::set<std::string> wrongKind;

    // The pointer leads into `data`, so it may be used only while the lock is held and before the
    // next change.
    const json* Find(const std::string& key) const {
        auto it = data.find(key);
        return it == data.end() ? nullptr : &*it;
    }

    // The stored value when it is of the kind asked for; any other stored value
    // is said once per key and left as it is on disk, so only a new Set replaces it.
    const json* FindKind(const std::string& key, bool (json::*isKind)() const noexcept,
                         const char* kind) const {
        const json* v = Find(key);
        // Returns null for a missing key as well as the value when its kind fits.
        if (!v || (v->*isKind)())
            return v;
        if (!wrongKind.insert(key).second)
            return nullptr;
        // The replace handler keeps dump from throwing on text that is not valid UTF-8.
        std::string shown = v->dump(-1, ' ', false, json::error_handler_t::replace);
        // Longer values are cut to 37 bytes plus "...", 40 in all.
        if (shown.size() > 40)
            shown = shown.substr(0, 37) + "...";
        Log::Warning("prefs: \"" + key + "\" holds " + shown + ", not " + kind +
                     "; the default is used and the stored value kept");
        return nullptr;
    }

    // A failed write leaves the change in memory, where getters still see it and a later Persist
    // tries it again.
    bool Persist() {
        if (file.empty() || !writable)
            return false;
        if (WriteFileAtomic(file, data.dump(1)))
            return true;
        Log::Error("prefs: settings not saved to " + file.string());
        return false;
    }
};

Prefs::Prefs() : impl_(std::make_unique<Impl>()) {}
Prefs::~Prefs() = default;

// Built on the first call; the language makes that initialisation thread-safe.
Prefs& Prefs::Shared() {
    static Prefs shared;
    return shared;
}

bool Prefs::Open(const fs::path& file) {
    std::lock_guard lock(impl_->mutex);
    impl_->data = json::object();
    impl_->wrongKind.clear();
    impl_->file = file;
    impl_->writable = true;

    std::error_code ec;
    // symlink_status reports a link itself, so even a dangling link goes on to ReadFile, which
    // refuses it, instead of passing as a missing file.
    if (!fs::exists(fs::symlink_status(file, ec)))
        return true;
    auto text = ReadFile(file);
    if (!text) {
        Log::Error("prefs: cannot read " + file.string() + "; settings kept in memory only");
        // Blocks every later Persist, so content that could not be read is not overwritten by an
        // empty store.
        impl_->writable = false;
        return false;
    }
    std::string error;
    auto parsed = ParseJsonText(*text, error);
    // Text such as "[1]" parses well and leaves `error` empty, so the reason is set here.
    if (parsed && !parsed->is_object())
        error = "not a JSON object";
    if (parsed && parsed->is_object()) {
        // Settings are single values; a list or object would be carried along
        // (and rewritten) by every later save, so it is dropped here.
        for (auto it = parsed->begin(); it != parsed->end();) {
            if (it->is_structured() || it->is_binary()) {
                Log::Warning("prefs: \"" + it.key() + "\" in " + file.string() +
                             " is not a single value; dropped");
                // erase returns the next element, so only the other branch advances the iterator.
                it = parsed->erase(it);
            } else {
                ++it;
            }
        }
        impl_->data = std::move(*parsed);
        return true;
    }
    Log::Error("prefs: damaged settings file " + file.string() + " (" + error +
               "); starting empty");
    if (!MoveAside(file)) {
        Log::Error("prefs: " + file.string() + " left in place; settings kept in memory only");
        impl_->writable = false;
    }
    // False reports the damage, but the store is usable: after a successful move, later changes
    // create a new file.
    return false;
}

const fs::path& Prefs::path() const {
    return impl_->file;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(impl_->mutex);
    const json* v = impl_->FindKind(key, &json::is_number_integer, "a whole number");
    if (!v)
        return fallback;
    // The parser stores non-negative whole numbers as unsigned while SetInt stores signed ones,
    // and is_number_integer accepts both. Values outside int give the fallback instead of
    // wrapping: 3000000000 is refused.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? static_cast<int>(u)
                   : fallback;
    }
    auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(i);
}

// A whole-valued float is written as "2.0" and so reads back as a float; a plain "2" in the file
// is an integer and gives the fallback.
float Prefs::GetFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(impl_->mutex);
    const json* v = impl_->FindKind(key, &json::is_number_float, "a number with a fraction");
    if (!v)
        return fallback;
    return static_cast<float>(v->get<double>());
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(impl_->mutex);
    const json* v = impl_->FindKind(key, &json::is_string, "a text");
    if (!v)
        return fallback;
    return v->get<std::string>();
}

void Prefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(impl_->mutex);
    impl_->data[key] = value;
    impl_->Persist();
}

void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; storing one would come back as null.
    if (!std::isfinite(value)) {
        Log::Warning("prefs: " + key + " not set: value is not a finite number");
        return;
    }
    std::lock_guard lock(impl_->mutex);
    // Widening to double is exact, so GetFloat's cast back returns the same float.
    impl_->data[key] = static_cast<double>(value);
    impl_->Persist();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(impl_->mutex);
    impl_->data[key] = value;
    impl_->Persist();
}

// True for a value of any kind, even one that a given getter would answer with its fallback.
bool Prefs::HasKey(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->Find(key) != nullptr;
}

void Prefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    // A key that was not there causes no write.
    if (impl_->data.erase(key) > 0)
        impl_->Persist();
}

// The file is kept and rewritten as an empty object.
void Prefs::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->data = json::object();
    impl_->Persist();
}

bool Prefs::Save() {
    std::lock_guard lock(impl_->mutex);
    return impl_->Persist();
}

} // namespace engine
