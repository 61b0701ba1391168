/*
 * Answers requests from the `responses` table without any network. Serve and Fail fill the table;
 * each Get call has Answer record the URL and pick the response at once, then posts the callback
 * through completions_. Changing the table after a request therefore does not alter its answer.
 */
#include "platform/web/scripted_web_client.h"

namespace platform {

void ScriptedWebClient::Serve(const std::string& url, std::string body, std::string content_type) {
    // Replaces any earlier response for the same URL.
    responses[url] =
        Response{WebResult{WebError::None, 200, {}, std::move(content_type)}, std::move(body)};
}

void ScriptedWebClient::Fail(const std::string& url, WebError error, long status) {
    responses[url] = Response{WebResult{error, status, WebErrorName(error), {}}, {}};
}

// Applies the error rules callers rely on: an unknown URL is a 404, a body above max_bytes becomes
// TooLarge but keeps its status, and a failed response has no body.
ScriptedWebClient::Response ScriptedWebClient::Answer(const std::string& url,
                                                      const WebRequestOptions& options) {
    requests_.push_back(url);
    auto it = responses.find(url);
    if (it == responses.end())
        return Response{WebResult{WebError::HttpStatus, 404, "HTTP 404", {}}, {}};
    Response r = it->second;
    if (r.result.ok() && r.body.size() > options.max_bytes)
        return Response{WebResult{WebError::TooLarge, r.result.status, "too large", {}}, {}};
    if (!r.result.ok())
        r.body.clear();
    return r;
}

void ScriptedWebClient::GetText(const std::string& url, const WebRequestOptions& options,
                                TextDone done) {
    // Answer runs here, while the capture is built, not when the callback fires.
    completions_.Post([r = Answer(url, options), done = std::move(done)] {
        if (done)
            done(r.result, r.body);
    });
}

void ScriptedWebClient::GetBytes(const std::string& url, const WebRequestOptions& options,
                                 BytesDone done) {
    completions_.Post([r = Answer(url, options), done = std::move(done)] {
        if (done)
            done(r.result, std::vector<std::uint8_t>(r.body.begin(), r.body.end()));
    });
}

void ScriptedWebClient::GetAudioClip(const std::string& url, const WebRequestOptions& options,
                                     AudioDone done) {
    Response r = Answer(url, options);
    AudioClipData clip;
    // The same content type check as in the real client: a type that is not audio turns a success
    // into an error with an empty clip.
    if (r.result.ok() && !IsAudioContentType(r.result.content_type)) {
        r.result.error = WebError::ContentType;
        r.result.message = "not audio: " + r.result.content_type;
    }
    if (r.result.ok())
        clip = {std::vector<std::uint8_t>(r.body.begin(), r.body.end()), r.result.content_type};
    completions_.Post([result = r.result, clip = std::move(clip), done = std::move(done)] {
        if (done)
            done(result, clip);
    });
}

} // namespace platform
