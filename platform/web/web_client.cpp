/*
 * Gives web errors their fixed names and decides which content types pass as audio.
 */
#include "platform/web/web_client.h"

#include <cctype>

namespace platform {

const char* WebErrorName(WebError error) {
    // There is no default case, so compilers can warn when a new enumerator lacks a name; the last
    // return covers values outside the enum.
    switch (error) {
    case WebError::None:
        return "none";
    case WebError::InvalidUrl:
        return "invalid_url";
    case WebError::Connect:
        return "connect";
    case WebError::Timeout:
        return "timeout";
    case WebError::TooLarge:
        return "too_large";
    case WebError::HttpStatus:
        return "http_status";
    case WebError::Tls:
        return "tls";
    case WebError::ContentType:
        return "content_type";
    case WebError::Cancelled:
        return "cancelled";
    case WebError::Network:
        return "network";
    }
    return "network";
}

// Compares the part before ';' without spaces and in lower case: "Audio/MPEG; x=1" becomes
// "audio/mpeg" and passes, "text/html" does not. An empty type passes.
bool IsAudioContentType(const std::string& content_type) {
    std::string t;
    for (char c : content_type) {
        if (c == ';')
            break;
        if (c != ' ')
            t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return t.empty() || t.starts_with("audio/") || t == "application/ogg" ||
           t == "application/octet-stream";
}

} // namespace platform
