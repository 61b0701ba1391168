#pragma once
// The binary serialisation stream of an encrypted save: a header record, one
// string record and the end record. Only that layout is read; anything else is
// refused.
#include <optional>
#include <string>
#include <string_view>

namespace Oxbe::StringStream {

// Longest string a save may hold; a longer length field marks a damaged file.
inline constexpr std::size_t kMaxLength = 16u * 1024u * 1024u;

std::string Write(std::string_view text);

// The string, or nullopt with `error` saying what did not match.
std::optional<std::string> Read(std::string_view bytes, std::string* error = nullptr);

} // namespace Oxbe::StringStream
