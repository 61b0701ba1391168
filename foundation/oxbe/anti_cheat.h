#pragma once
// An int or text kept in Oxbe::PlayerPrefs with an MD5 checksum entry under
// "CHECKSUM_" + key; a value whose checksum does not match reads as zero.
#include <string>

namespace Duvel_Utils {

class AntiCheat {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void RemoveKey(const std::string& key);
    // Not supported: logged, nothing stored.
    static void SetBool(const std::string& key, bool value);

    // MD5 of key + salt + value as 16 upper-case hex pairs joined by "-".
    static std::string md5(const std::string& key, const std::string& value);

    // The salt comes from the record "config/anticheat", read on first use.
    // Reload drops it so the next checksum reads the record again.
    static void Reload();
};

} // namespace Duvel_Utils
