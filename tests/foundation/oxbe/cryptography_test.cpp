/*
 * Tests the text encryption against fixed reference results and the binary wrapping of strings
 * against a byte layout built by hand. Encrypt derives a key from password and salt, pads the text
 * with zeros to whole blocks and returns Base64; Decrypt reverses this and drops the padding.
 * StringStream puts a fixed prefix, a variable-length size and an end byte around a string. Both
 * readers return an empty optional with an error text for malformed input, which the table tests
 * check case by case.
 */
#include "foundation/oxbe/cryptography.h"
#include "foundation/oxbe/string_stream.h"

#include <gtest/gtest.h>

namespace {

using Oxbe::Cryptography;
namespace Stream = Oxbe::StringStream;

// The vector has sixteen characters, the size of one AES block. With all three parts fixed, the
// same plain text gives the same cipher text on each call, so literals can be compared.
const Cryptography::KeyMaterial kKeys{"01010101010101010101", "001100110011001100",
                                      "0000111100001111"};

// Expected texts produced once with `openssl kdf ... PBKDF2` and
// `openssl enc -aes-256-cbc -nopad` over the zero-padded JSON.
TEST(Cryptography, MatchesReferenceCipherTexts) {
    struct Case {
        const char* plain;
        const char* base64;
    };
    const Case cases[] = {
        // 21 bytes: padded with zeros to 32.
        {R"({"coin0":3,"coin1":5})", "UplihG7SuH7Hst6SpRgubxWsnZbPFKE3hmxXm3S6Vvs="},
        // Exactly 32 bytes: no padding block.
        {R"({"coin0":123456,"coin1":7890123})", "nNT0RM6vrZJjFKtfMsnjtpSszB9Hi0R+QM4Lq4X1z6s="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        auto cipher = Cryptography::Encrypt(c.plain, kKeys);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(*cipher, c.base64);
        auto back = Cryptography::Decrypt(c.base64, kKeys);
        ASSERT_TRUE(back);
        // Comparing whole strings includes the length, so the eleven zero bytes added to the
        // 21-byte text must be gone again.
        EXPECT_EQ(*back, c.plain);
    }
    // No bytes means no block, so empty text succeeds with an empty result instead of failing.
    auto empty = Cryptography::Encrypt("", kKeys);
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");
}

TEST(Cryptography, RefusesWhatIsNotWholeBase64Blocks) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The first three are damaged copies of a valid text, each with one defect. The last is
    // well-formed Base64, 20 characters for 15 bytes, and fails only at the block size.
    const Case cases[] = {
        {"UplihG7SuH7Hst6SpRgubxWsnZbPFKE3hmxXm3S6Vvs", "length not a multiple of 4"},
        {"Upli*G7SuH7Hst6SpRgubxWsnZbPFKE3hmxXm3S6Vvs=", "character outside the alphabet"},
        {"Up=ihG7SuH7Hst6SpRgubxWsnZbPFKE3hmxXm3S6Vvs=", "padding inside the text"},
        {"AAAAAAAAAAAAAAAAAAAA", "15 bytes: not a whole block"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(Cryptography::Decrypt(c.text, kKeys, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Cryptography, OtherKeyMaterialGivesOtherText) {
    auto cipher = Cryptography::Encrypt(R"({"coin0":3,"coin1":5})", kKeys);
    ASSERT_TRUE(cipher);
    auto other = kKeys;
    other.password = "11111111111111111111";
    auto back = Cryptography::Decrypt(*cipher, other);
    // Success here means just that the input had whole blocks; a caller cannot take it as proof of
    // the right password.
    ASSERT_TRUE(back); // CBC has no integrity check; the JSON reader refuses it
    EXPECT_NE(*back, R"({"coin0":3,"coin1":5})");

    // The derived key is kept between calls: a password or salt of its own
    // must still give its own text, and the first material its first text.
    auto otherSalt = kKeys;
    otherSalt.salt = "110011001100110011";
    const std::string plain = R"({"coin0":3,"coin1":5})";
    // Each variant differs from the first material in a single field, so a cached key looked up by
    // password alone, or by salt alone, would show up as an equal text.
    const auto withOther = Cryptography::Encrypt(plain, other);
    const auto withOtherSalt = Cryptography::Encrypt(plain, otherSalt);
    const auto again = Cryptography::Encrypt(plain, kKeys);
    EXPECT_NE(withOther, cipher);
    EXPECT_NE(withOtherSalt, cipher);
    EXPECT_NE(withOther, withOtherSalt);
    EXPECT_EQ(again, cipher);

    auto badVector = kKeys;
    badVector.vector = "0123";
    // Four characters do not fill a block, and the vector is refused instead of being padded.
    EXPECT_FALSE(Cryptography::Encrypt("x", badVector));
}

TEST(Cryptography, Base64AndAsciiBytes) {
    // The samples cover both padding lengths and none. The last pair gives the six-bit groups 63,
    // 63 and 56, which are "/", "/" and "4" in the standard alphabet, so a URL variant would fail.
    const std::pair<std::string, std::string> base64[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe", "//4="}};
    for (const auto& [bytes, text] : base64) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Cryptography::Base64Encode(bytes), text);
        EXPECT_EQ(Cryptography::Base64Decode(text), bytes);
    }
    // One '?' per UTF-16 unit: two for a character outside the basic plane.
    EXPECT_EQ(Cryptography::AsciiBytes("a\xc3\xa9z"), "a?z");
    EXPECT_EQ(Cryptography::AsciiBytes("\xf0\x9f\x98\x80!"), "?"
                                                             "?!");
    EXPECT_EQ(Cryptography::AsciiBytes("\xff"), "?");
}

std::string Prefix() {
    const unsigned char bytes[] = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                   0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x06, 0x01, 0x00, 0x00, 0x00};
    // The length is passed explicitly because the first byte is zero; building from the pointer
    // alone would give an empty string.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(StringStream, WritesTheLayoutWithSevenBitLengths) {
    // The length byte and the text are separate literals, since in "\x03abc" the letters would be
    // read as more hex digits.
    EXPECT_EQ(Stream::Write("abc"), Prefix() + "\x03" + "abc" + "\x0b");
    std::string long200(200, 'A');
    // Lengths are written seven bits at a time, lowest first, with the high bit set while more
    // follow. 200 leaves 72 in the low bits, giving 0xC8, then 1. 16384 is 2 to the power 14, so
    // two empty groups come before the 1.
    EXPECT_EQ(Stream::Write(long200), Prefix() + "\xc8\x01" + long200 + "\x0b");
    std::string long16k(16384, 'B');
    EXPECT_EQ(Stream::Write(long16k), Prefix() + std::string("\x80\x80\x01") + long16k + "\x0b");
    for (const std::string& s : {std::string(), long200, long16k})
        EXPECT_EQ(Stream::Read(Stream::Write(s)), s);
}

TEST(StringStream, RefusesAnythingElse) {
    // The altered copies below change one byte each, so a refusal can be put down to that byte.
    // The indexes count from the start of Prefix().
    const std::string good = Stream::Write("abcd");
    std::string otherHeader = good;
    otherHeader[9] = 0x02;
    std::string otherRecord = good;
    otherRecord[17] = 0x0C;
    std::string noEnd = good;
    noEnd.back() = 0x00;
    struct Case {
        std::string bytes;
        const char* why;
    };
    // The length cases fail for different reasons: 0x7f announces 127 bytes where five follow, the
    // next encodes 4294967295, and the last keeps its continuation bit set through five bytes.
    const Case cases[] = {
        {"", "empty"},
        {R"({"coin0":3})", "plain JSON"},
        {good.substr(0, good.size() - 1), "truncated before the end record"},
        {good.substr(0, 10), "truncated header"},
        {good + "\x0b", "bytes after the end"},
        {otherHeader, "other version"},
        {otherRecord, "a record other than a string"},
        {noEnd, "no end record"},
        {Prefix() + "\x7f" + "abcd\x0b", "length past the data"},
        {Prefix() + "\xff\xff\xff\xff\x0f", "length above the bound"},
        {Prefix() + "\x80\x80\x80\x80\x80\x01", "length field of six bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(Stream::Read(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
