#include "foundation/oxbe/detail/key_text.h"

namespace Oxbe::detail {

namespace {
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::string StripKey(std::string_view input) {
    std::string out;
    for (size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if ((c == 's' || c == 'S') && i > 0 && (input[i - 1] == '\'' || input[i - 1] == '"'))
            continue;
        if (IsAsciiLetter(c) || IsAsciiDigit(c))
            out.push_back(c);
    }
    return out;
}

std::string SpaceCamelCase(std::string_view key) {
    std::string out;
    for (size_t i = 0; i < key.size(); ++i) {
        out.push_back(key[i]);
        if (i + 1 < key.size() && key[i] >= 'a' && key[i] <= 'z' && key[i + 1] >= 'A' &&
            key[i + 1] <= 'Z')
            out.push_back(' ');
    }
    return out;
}

} // namespace Oxbe::detail
