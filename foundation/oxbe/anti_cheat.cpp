/*
 * Stores preferences together with a checksum entry and verifies the pair on reading. The setters
 * write the value and then an MD5 text over key, salt and value; the getters recompute that text
 * and compare it with the stored one. The salt comes from a config record, is loaded on first use
 * and is shared by all calls until Reload drops it. Changing the salt, the input order or the text
 * format makes existing checksums mismatch.
 */
#include "foundation/oxbe/anti_cheat.h"

#include "foundation/oxbe/cryptography.h"
#include "foundation/oxbe/player_prefs.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <optional>

namespace Duvel_Utils {
namespace {

using Oxbe::PlayerPrefs;

// Prepended to the key to name its checksum entry: "coins" is checked by "CHECKSUM_coins".
const std::string kPrefix = "CHECKSUM_";

std::optional<std::string>& SaltSlot() {
    static std::optional<std::string> salt;
    return salt;
}

// A missing salt is logged and left empty: every checksum then mismatches, so
// values read as 0 but nothing stored is changed.
const std::string& Salt() {
    auto& slot = SaltSlot();
    if (slot)
        return *slot;
    // Filled before loading, so a failed lookup is remembered as well: the error is logged once,
    // and the record is not read again until Reload.
    slot.emplace();
    auto record = engine::Assets::LoadRecord("config/anticheat");
    const nlohmann::json* salt = nullptr;
    if (record && record->is_object()) {
        auto it = record->find("checksumSalt");
        if (it != record->end() && it->is_string())
            salt = &*it;
    }
    if (!salt) {
        engine::Log::Error("AntiCheat: record \"config/anticheat\" has no \"checksumSalt\"; "
                           "checked values will read as 0");
        return *slot;
    }
    *slot = salt->get<std::string>();
    if (slot->size() != 17)
        engine::Log::Warning("AntiCheat: the checksum salt is not 17 characters");
    return *slot;
}

} // namespace

// Gives uppercase hex pairs joined by dashes, so the 16 digest bytes become 47 characters; a byte
// 0x3F is written as "3F". Since the key is part of the input, a checksum copied from another key
// does not normally match.
std::string AntiCheat::md5(const std::string& key, const std::string& value) {
    std::string input = Oxbe::Cryptography::AsciiBytes(key + Salt() + value);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        engine::Log::Error("AntiCheat: MD5 failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        if (i)
            out += '-';
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

void AntiCheat::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::SetString(kPrefix + key, md5(key, std::to_string(value)));
}

int AntiCheat::GetInt(const std::string& key, int defaultValue) {
    if (!PlayerPrefs::Exists(key))
        return defaultValue;
    int value = PlayerPrefs::GetInt(key, 0);
    // On a mismatch the result is 0, not defaultValue, and the stored entries stay as they are.
    // defaultValue is used only when the key does not exist, and it is not saved.
    if (PlayerPrefs::Exists(kPrefix + key)) {
        if (PlayerPrefs::GetString(kPrefix + key, "") == md5(key, std::to_string(value)))
            return value;
        engine::Log::Warning("Hacked");
        return 0;
    }
    // A value that has no checksum entry yet is accepted and saved again with one, so this read
    // writes to the preferences.
    SetInt(key, value);
    return value;
}

void AntiCheat::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::SetString(kPrefix + key, md5(key, value));
}

std::string AntiCheat::GetString(const std::string& key, const std::string& defaultValue) {
    if (!PlayerPrefs::Exists(key))
        return defaultValue;
    std::string value = PlayerPrefs::GetString(key, "");
    // Same rules as GetInt, with an empty string as the mismatch result.
    if (PlayerPrefs::Exists(kPrefix + key)) {
        if (PlayerPrefs::GetString(kPrefix + key, "") == md5(key, value))
            return value;
        engine::Log::Warning("Hacked");
        return "";
    }
    SetString(key, value);
    return value;
}

void AntiCheat::RemoveKey(const std::string& key) {
    // Removes the value and its checksum, each from both stores. The list holds copies of the
    // names. A name absent from PlayerPrefs is skipped in the engine's store too.
    for (const std::string& k : {key, kPrefix + key}) {
        if (!PlayerPrefs::Exists(k))
            continue;
        PlayerPrefs::DeleteKey(k);
        engine::Prefs::Shared().DeleteKey(k);
    }
}

void AntiCheat::SetBool(const std::string& key, bool) {
    engine::Log::Error("AntiCheat: SetBool is not implemented; \"" + key + "\" is not stored");
}

void AntiCheat::Reload() {
    // The next checksum loads the record again. References obtained from Salt() end here.
    SaltSlot().reset();
}

} // namespace Duvel_Utils
