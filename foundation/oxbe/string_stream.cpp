/*
 * Converts one string to and from a fixed byte layout: a constant prefix, a variable-width length,
 * the text and one closing byte. Read checks the parts in the order Write emits them and returns
 * nullopt with a message at the first mismatch. It accepts no slack, so the closing byte must be
 * the last one in the input.
 */
#include "foundation/oxbe/string_stream.h"

#include <array>
#include <cstdint>

namespace Oxbe::StringStream {
namespace {

// Header record: root id 1, header id -1, version 1.0; then a string record of id 1.
constexpr std::array<unsigned char, 22> kPrefix = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                                   0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                   0x00, 0x06, 0x01, 0x00, 0x00, 0x00};
constexpr unsigned char kMessageEnd = 0x0B;

} // namespace

std::string Write(std::string_view text) {
    std::string out(kPrefix.begin(), kPrefix.end());
    auto n = static_cast<std::uint32_t>(text.size());
    // The length goes out seven bits at a time, lowest group first, with the high bit set while
    // more groups follow: 300 becomes 0xAC 0x02. The do-while makes length 0 still write one byte.
    do {
        auto group = static_cast<unsigned char>(n & 0x7F);
        n >>= 7;
        out += static_cast<char>(n != 0 ? group | 0x80 : group);
    } while (n != 0);
    out += text;
    out += static_cast<char>(kMessageEnd);
    return out;
}

std::optional<std::string> Read(std::string_view bytes, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // The smallest valid stream is the prefix, one length byte for an empty string and the end
    // byte.
    if (bytes.size() < kPrefix.size() + 2)
        return fail("the stream is too short");
    for (std::size_t i = 0; i < kPrefix.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != kPrefix[i])
            return fail("the stream does not start with a header and one string record");
    std::size_t pos = kPrefix.size();
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Five groups carry any 32-bit length; stopping here also keeps the shift well inside the
        // 64-bit accumulator.
        if (shift > 28)
            return fail("the string length field is too long");
        if (pos >= bytes.size())
            return fail("the stream ends inside the string length");
        auto b = static_cast<unsigned char>(bytes[pos++]);
        length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0)
            break;
    }
    if (length > kMaxLength)
        return fail("the string length is out of bounds");
    if (bytes.size() - pos < length + 1)
        return fail("the stream ends inside the string");
    // With the shorter case already refused, this catches only surplus bytes, and past it pos +
    // length is exactly the last index.
    if (bytes.size() - pos != length + 1)
        return fail("the stream has bytes after its end");
    if (static_cast<unsigned char>(bytes[pos + length]) != kMessageEnd)
        return fail("the stream has no end record");
    return std::string(bytes.substr(pos, length));
}

} // namespace Oxbe::StringStream
