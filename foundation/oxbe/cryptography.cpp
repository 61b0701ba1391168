/*
 * Turns text into Base64 of AES-256-CBC cipher bytes and back. Encrypt pads with zero bytes, runs
 * the cipher and encodes; Decrypt decodes, runs the cipher and strips the zeros. Both go through
 * RunCipher, which takes its key from DeriveKey and its vector from AsciiBytes. The one shared
 * state is the last derived key, guarded by a mutex. Encrypt logs its failures, whereas Decrypt
 * hands the reason to the caller through error.
 */
#include "foundation/oxbe/cryptography.h"

#include "foundation/oxbe/device.h"

#include "engine/log/log.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <mutex>

namespace Oxbe {
namespace {

// Part of the derivation: text encrypted under another count cannot be read back with this one.
constexpr int kIterations = 1000;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlock = 16;
// Indexed by six-bit value; Sextet is its inverse, so the two must change together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Every record saved or loaded derives the key again from the same password
// and salt (a thousand rounds each, and a save writes every record), so the
// last derivation is kept.
struct DerivedKey {
    std::mutex lock;
    std::string password, salt;
    std::array<unsigned char, kKeySize> key{};
    // False until a derivation succeeds, so an empty password and salt cannot match the unfilled
    // entry.
    bool valid = false;
};

bool DeriveKey(const Cryptography::KeyMaterial& keys, std::array<unsigned char, kKeySize>& key) {
    static DerivedKey last;
    // Cached and compared in converted form, since those are the bytes that feed the derivation.
    std::string salt = Cryptography::AsciiBytes(keys.salt);
    // Held through the derivation, so a second caller with the same keys waits and then finds the
    // result cached.
    const std::lock_guard<std::mutex> hold(last.lock);
    if (last.valid && last.password == keys.password && last.salt == salt) {
        key = last.key;
        return true;
    }
    if (PKCS5_PBKDF2_HMAC_SHA1(keys.password.data(), static_cast<int>(keys.password.size()),
                               reinterpret_cast<const unsigned char*>(salt.data()),
                               static_cast<int>(salt.size()), kIterations,
                               static_cast<int>(key.size()), key.data()) != 1)
        return false;
    // Stored only after success, so a failed derivation leaves the earlier entry usable.
    last.password = keys.password;
    last.salt = std::move(salt);
    last.key = key;
    last.valid = true;
    return true;
}

// Runs AES-256-CBC without padding over whole blocks.
std::optional<std::string> RunCipher(const Cryptography::KeyMaterial& keys, std::string_view in,
                                     bool encrypt, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    std::string iv = Cryptography::AsciiBytes(keys.vector);
    // Counted after conversion: fourteen ASCII letters and one four-byte character give 16, since
    // that character becomes two bytes.
    if (iv.size() != kBlock)
        return fail("the initialisation vector is not 16 bytes");
    // With padding switched off, OpenSSL takes whole blocks only. Encrypt has padded by now, so
    // this catches decoded text of the wrong length.
    if (in.size() % kBlock != 0)
        return fail("the cipher text is not whole blocks");
    std::array<unsigned char, kKeySize> key{};
    if (!DeriveKey(keys, key))
        return fail("key derivation failed");
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return fail("no cipher context");
    auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), ivBytes,
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        return fail("cipher set-up failed");
    // One spare block beyond the input length gives OpenSSL room to write; the resize below cuts
    // the text to the bytes written.
    std::string out(in.size() + kBlock, '\0');
    int written = 0;
    int tail = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written,
                         reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), outBytes + written, &tail) != 1)
        return fail("cipher failed");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

Cryptography::KeyMaterial Cryptography::DeviceKeys() {
    const Device& d = Device::instance();
    return KeyMaterial{d.passwordHash, d.saltKey, d.viKey};
}

std::optional<std::string> Cryptography::Encrypt(std::string_view input) {
    return Encrypt(input, DeviceKeys());
}

std::optional<std::string> Cryptography::Encrypt(std::string_view input, const KeyMaterial& keys) {
    // A 20-byte text grows by 16 - 4 = 12 to 32 bytes.
    std::string plain(input);
    // Zero bytes up to the next whole block; a whole text gets none.
    if (plain.size() % kBlock != 0)
        plain.resize(plain.size() + kBlock - plain.size() % kBlock);
    std::string error;
    auto cipher = RunCipher(keys, plain, true, &error);
    if (!cipher) {
        engine::Log::Error("Oxbe.Cryptography: cannot encrypt: " + error);
        return std::nullopt;
    }
    return Base64Encode(*cipher);
}

std::optional<std::string> Cryptography::Decrypt(std::string_view encryptedText,
                                                 std::string* error) {
    return Decrypt(encryptedText, DeviceKeys(), error);
}

std::optional<std::string> Cryptography::Decrypt(std::string_view encryptedText,
                                                 const KeyMaterial& keys, std::string* error) {
    auto bytes = Base64Decode(encryptedText);
    if (!bytes) {
        if (error)
            *error = "the text is not Base64";
        return std::nullopt;
    }
    auto plain = RunCipher(keys, *bytes, false, error);
    if (!plain)
        return std::nullopt;
    // The padding length is not stored, so all trailing zeros go: a 20-byte text comes back from
    // 32 bytes as 20, and zeros that ended the input go too.
    while (!plain->empty() && plain->back() == '\0')
        plain->pop_back();
    return plain;
}

std::string Cryptography::Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, read out as four six-bit values: "Man" is 0x4D616E, giving 19,
        // 22, 5, 46 and so "TWFu". The casts keep bytes above 0x7F from turning negative.
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                     static_cast<unsigned char>(bytes[i + 1]) << 8 |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One byte left gives two characters and "==", two give three and "=": "M" becomes "TQ==",
        // "Ma" becomes "TWE=".
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Cryptography::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        unsigned v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the third or fourth place of the last group; elsewhere '='
            // falls to Sextet, which gives -1.
            if (c == '=' && last && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            int s = Sextet(c);
            // The pad test rejects a letter after '=', as in "TQ=A".
            if (s < 0 || pad > 0)
                return std::nullopt;
            v = v << 6 | static_cast<unsigned>(s);
        }
        out += static_cast<char>(v >> 16 & 0xFF);
        // Each '=' stands for one byte fewer: "TQ==" gives v = 0x4D0000 and pad 2, so only 'M' is
        // written.
        if (pad < 2)
            out += static_cast<char>(v >> 8 & 0xFF);
        if (pad < 1)
            out += static_cast<char>(v & 0xFF);
    }
    return out;
}

std::string Cryptography::AsciiBytes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // A well-formed sequence is one character; outside the basic plane it is two
        // UTF-16 units and so two '?'. A stray byte counts as one.
        std::size_t len = b >= 0xF8 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        // A lead byte whose followers are cut short or malformed is counted alone, and the scan
        // resumes at the next byte.
        bool whole = i + len <= utf8.size();
        for (std::size_t k = 1; whole && k < len; ++k)
            whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (!whole)
            len = 1;
        out += len == 4 ? "??" : "?";
        i += len;
    }
    return out;
}

} // namespace Oxbe
