#pragma once
// Texts that a damaged or hostile file may hold.
#include <string>

namespace tftest {

// `{"key":[[[...]]]}` with `depth` nested arrays inside the object.
inline std::string NestedMember(const std::string& key, int depth) {
    return "{\"" + key + "\":" + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + "}";
}

} // namespace tftest
