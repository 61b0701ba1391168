#pragma once
// Web requests on libcurl, one worker thread taking requests in order. HTTPS
// certificates and host names are always checked; only http and https are
// followed (at most 5 redirects); connect and total time-outs and the size cap
// come from each request's options.
#include "platform/web/web_client.h"

#include <functional>
#include <memory>

namespace platform {

class CurlWebClient final : public WebClient {
public:
    // `reachable` answers Reachable(); default: the application's reachability.
    explicit CurlWebClient(std::function<bool()> reachable = {});
    // Cuts off running transfers and joins the worker; their completions never run.
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    using WebClient::GetAudioClip;
    using WebClient::GetBytes;
    using WebClient::GetText;
    void GetText(const std::string& url, const WebRequestOptions& options, TextDone done) override;
    void GetBytes(const std::string& url, const WebRequestOptions& options,
                  BytesDone done) override;
    void GetAudioClip(const std::string& url, const WebRequestOptions& options,
                      AudioDone done) override;
    bool Reachable() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
