#include "engine/storage/prefs.h"

#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

struct Prefs::Impl {
    mutable std::mutex mutex;
    json data = json::object();
    fs::path file;         // empty: memory only
    bool writable = false; // false also when the file on disk must not be replaced

    const json* Find(const std::string& key) const {
        auto it = data.find(key);
        return it == data.end() ? nullptr : &*it;
    }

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

Prefs& Prefs::Shared() {
    static Prefs shared;
    return shared;
}

bool Prefs::Open(const fs::path& file) {
    std::lock_guard lock(impl_->mutex);
    impl_->data = json::object();
    impl_->file = file;
    impl_->writable = true;

    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec)))
        return true;
    auto text = ReadFile(file);
    if (!text) {
        Log::Error("prefs: cannot read " + file.string() + "; settings kept in memory only");
        impl_->writable = false;
        return false;
    }
    json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        impl_->data = std::move(parsed);
        return true;
    }
    Log::Error("prefs: damaged settings file " + file.string() + "; starting empty");
    if (!MoveAside(file)) {
        Log::Error("prefs: " + file.string() + " left in place; settings kept in memory only");
        impl_->writable = false;
    }
    return false;
}

const fs::path& Prefs::path() const {
    return impl_->file;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(impl_->mutex);
    const json* v = impl_->Find(key);
    if (!v || !v->is_number_integer())
        return fallback;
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

float Prefs::GetFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(impl_->mutex);
    const json* v = impl_->Find(key);
    if (!v || !v->is_number_float())
        return fallback;
    return static_cast<float>(v->get<double>());
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(impl_->mutex);
    const json* v = impl_->Find(key);
    if (!v || !v->is_string())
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
    impl_->data[key] = static_cast<double>(value);
    impl_->Persist();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(impl_->mutex);
    impl_->data[key] = value;
    impl_->Persist();
}

bool Prefs::HasKey(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->Find(key) != nullptr;
}

void Prefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    if (impl_->data.erase(key) > 0)
        impl_->Persist();
}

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
