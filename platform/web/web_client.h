#pragma once
// Web requests: GET of a text, of bytes, or of an audio clip (bytes and content
// type). Requests run off the main thread; each completion runs once, on the main
// thread in a later frame. A status outside 200..299 is an error carrying the code,
// and its body is never handed over.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class WebError {
    None,
    InvalidUrl,  // not an absolute http or https URL
    Connect,     // host not found or connection refused
    Timeout,     // connect or total time-out
    TooLarge,    // the body passed the size cap
    HttpStatus,  // the server answered outside 200..299; `status` holds the code
    Tls,         // certificate or TLS failure
    ContentType, // an audio request answered with something that is not audio
    Cancelled,   // the client was shut down
    Network,     // any other transfer failure
};

// "none", "invalid_url", "connect", ...
const char* WebErrorName(WebError error);

struct WebResult {
    WebError error = WebError::None;
    long status = 0; // HTTP status when one arrived
    std::string message;
    std::string content_type;
    bool ok() const { return error == WebError::None; }
};

struct WebRequestOptions {
    double connect_timeout_s = 10.0;
    double total_timeout_s = 30.0;
    std::size_t max_bytes = 16u << 20;
};

struct AudioClipData {
    std::vector<std::uint8_t> bytes;
    std::string content_type;
};

using TextDone = std::function<void(const WebResult&, const std::string& text)>;
using BytesDone = std::function<void(const WebResult&, const std::vector<std::uint8_t>& bytes)>;
using AudioDone = std::function<void(const WebResult&, const AudioClipData& clip)>;

class WebClient {
public:
    virtual ~WebClient() = default;
    virtual void GetText(const std::string& url, const WebRequestOptions& options,
                         TextDone done) = 0;
    virtual void GetBytes(const std::string& url, const WebRequestOptions& options,
                          BytesDone done) = 0;
    // Accepts audio/*, application/ogg, application/octet-stream or no content type.
    virtual void GetAudioClip(const std::string& url, const WebRequestOptions& options,
                              AudioDone done) = 0;
    // False when the device has no network.
    virtual bool Reachable() const = 0;

    void GetText(const std::string& url, TextDone done) { GetText(url, {}, std::move(done)); }
    void GetBytes(const std::string& url, BytesDone done) { GetBytes(url, {}, std::move(done)); }
    void GetAudioClip(const std::string& url, AudioDone done) {
        GetAudioClip(url, {}, std::move(done));
    }
};

// The audio content types GetAudioClip accepts.
bool IsAudioContentType(const std::string& content_type);

} // namespace platform
