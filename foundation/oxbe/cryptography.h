#pragma once
// The save-file cipher: AES-256-CBC under a PBKDF2-HMAC-SHA1 key, zero padding,
// Base64 text. Stateless, so calls may overlap.
#include <optional>
#include <string>
#include <string_view>

namespace Oxbe {

class Cryptography {
public:
    struct KeyMaterial {
        std::string password; // UTF-8 bytes feed the key derivation
        std::string salt;     // ASCII bytes (non-ASCII counts as '?')
        std::string vector;   // 16 ASCII bytes
    };

    // Key material of the device record.
    static KeyMaterial DeviceKeys();

    // Base64 of the cipher bytes; nullopt (and a log line) when the key material
    // cannot be used.
    static std::optional<std::string> Encrypt(std::string_view input);
    static std::optional<std::string> Encrypt(std::string_view input, const KeyMaterial& keys);

    // The plain text with trailing U+0000 removed; nullopt with `error` set when
    // the text is not Base64 of whole cipher blocks.
    static std::optional<std::string> Decrypt(std::string_view encryptedText,
                                              std::string* error = nullptr);
    static std::optional<std::string>
    Decrypt(std::string_view encryptedText, const KeyMaterial& keys, std::string* error = nullptr);

    static std::string Base64Encode(std::string_view bytes);
    // Strict: standard alphabet, length a multiple of 4, '=' only at the end.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // One byte per UTF-16 unit of the text, non-ASCII as '?' (the ASCII encoding).
    static std::string AsciiBytes(std::string_view utf8);
};

} // namespace Oxbe
