/*
 * Plain string helpers for building, checking and shortening URLs; they keep no state and do no
 * network access.
 */
#include "platform/web/url.h"

#include <cctype>

namespace platform {

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High four bits first, then the low four: '/' is 0x2F and becomes "%2F".
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        }
    }
    return out;
}

bool IsHttpUrl(std::string_view url) {
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view rest;
    if (lower.starts_with("https://"))
        rest = url.substr(8);
    else if (lower.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    const auto host_end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, host_end);
    // A host is needed; "user@" parts are refused so a URL cannot pose as another host.
    return !authority.empty() && authority.find('@') == std::string_view::npos &&
           authority.front() != ':';
}

std::string WithoutQuery(std::string_view url) {
    // With neither mark present the whole text is kept.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

} // namespace platform
