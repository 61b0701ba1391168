#pragma once
// Test double of the web client: answers from a table of canned responses by URL
// (unknown URLs get a 404), in a later frame, and records every requested URL.
#include "platform/common/completions.h"
#include "platform/web/web_client.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class ScriptedWebClient final : public WebClient {
public:
    struct Response {
        WebResult result;
        std::string body;
    };

    bool reachable = true;
    std::map<std::string, Response> responses;
    // A 200 with `body` and `content_type` for `url`.
    void Serve(const std::string& url, std::string body, std::string content_type = "text/plain");
    // A failure of the given kind (and HTTP status) for `url`.
    void Fail(const std::string& url, WebError error, long status = 0);

    const std::vector<std::string>& Requests() const { return requests_; }

    using WebClient::GetAudioClip;
    using WebClient::GetBytes;
    using WebClient::GetText;
    void GetText(const std::string& url, const WebRequestOptions& options, TextDone done) override;
    void GetBytes(const std::string& url, const WebRequestOptions& options,
                  BytesDone done) override;
    void GetAudioClip(const std::string& url, const WebRequestOptions& options,
                      AudioDone done) override;
    bool Reachable() const override { return reachable; }

private:
    Response Answer(const std::string& url, const WebRequestOptions& options);

    std::vector<std::string> requests_;
    Completions completions_;
};

} // namespace platform
