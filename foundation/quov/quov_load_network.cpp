/*
 * Turns a web request into a routine that hands its completion either the content or an error
 * text. The Start methods launch the routine, which logs the address and checks for a client
 * through Begin, sends the request, then waits until the client's callback has filled a shared
 * Outcome record. Failed answers go through Fail, so they are logged and reported alike. The
 * client pointer and the instance handle are static, so SetWebClient has to come before a download
 * starts.
 */
#include "foundation/quov/quov_load_network.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "platform/web/url.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// "HTTP <code>", "body larger than <cap> bytes", or the kind and what the client said.
std::string ErrorText(const platform::WebResult& r, const platform::WebRequestOptions& options) {
    // A 404 answer gives "HTTP 404"; the client's own message is left out for this kind.
    if (r.error == platform::WebError::HttpStatus)
        return "HTTP " + std::to_string(r.status);
    if (r.error == platform::WebError::TooLarge)
        return "body larger than " + std::to_string(options.max_bytes) + " bytes";
    const std::string kind = platform::WebErrorName(r.error);
    // A message that only repeats the kind is dropped, so the text never reads "kind: kind".
    if (r.message.empty() || r.message == kind)
        return kind;
    return kind + ": " + r.message;
}

// Reduces a content type to a comparable form: parameters after ';' and spaces go, letters become
// lower case. "Audio/OGG; codecs=opus" gives "audio/ogg".
std::string BaseType(const std::string& contentType) {
    std::string t;
    for (char c : contentType) {
        if (c == ';')
            break;
        if (c != ' ')
            t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return t;
}

// A failed download: logged by its address without the query, and told to the caller.
template <class Complete>
void Fail(const std::string& url, const std::string& error, const Complete& complete) {
    engine::Log::Warning("QuovLoadNetwork: " + QuovLoadNetwork::LoggedAddress(url) + ": " + error);
    // nullopt converts to the optional of either completion type, which lets texts and clips share
    // this template.
    if (complete)
        complete(std::nullopt, error);
}

// Logs the download; without a client the caller hears so and nothing is asked.
template <class Complete>
bool Begin(const std::string& url, const platform::WebClient* web, const Complete& complete) {
    engine::Log::Info("Downloading: " + QuovLoadNetwork::LoggedAddress(url));
    if (web)
        return true;
    engine::Log::Warning("QuovLoadNetwork: no web client; nothing is downloaded");
    if (complete)
        complete(std::nullopt, "no web client");
    return false;
}

} // namespace

QuovLoadNetwork* QuovLoadNetwork::Instance() {
    if (QuovLoadNetwork* live = instance_.get())
        return live;
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    engine::Object* host = world->CreateObject(kObjectName);
    world->DontDestroyOnLoad(host);
    QuovLoadNetwork* made = host->AddComponent<QuovLoadNetwork>();
    // Awake fills the handle only while it is empty, and this assigns the same component, so the
    // result does not depend on when Awake runs.
    instance_ = made->handleAs<QuovLoadNetwork>();
    return made;
}

void QuovLoadNetwork::SetWebClient(platform::WebClient* web) {
    web_ = web;
}

platform::WebClient* QuovLoadNetwork::WebClient() {
    return web_;
}

// The first component to wake becomes the instance; a later one leaves the handle alone.
void QuovLoadNetwork::Awake() {
    if (!instance_)
        instance_ = handleAs<QuovLoadNetwork>();
}

// Only the registered component clears the handle, so the end of a second one does not unregister
// the live one.
void QuovLoadNetwork::OnDestroy() {
    if (instance_.get() == this)
        instance_ = {};
}

std::string QuovLoadNetwork::LoggedAddress(std::string_view url) {
    return platform::WithoutQuery(url);
}

bool QuovLoadNetwork::FitsAudioType(AudioType audioType, const std::string& contentType) {
    // This check comes first, so even AudioType::Unknown does not admit a content type the
    // platform refuses as audio.
    if (!platform::IsAudioContentType(contentType))
        return false;
    const std::string t = BaseType(contentType);
    // No type, or a generic one, leaves the kind to the decoder.
    if (t.empty() || t == "application/octet-stream" || audioType == AudioType::Unknown)
        return true;
    switch (audioType) {
    case AudioType::Ogg:
        return t == "audio/ogg" || t == "application/ogg" || t == "audio/vorbis";
    case AudioType::Mpeg:
        return t == "audio/mpeg" || t == "audio/mp3";
    case AudioType::Wav:
        return t == "audio/wav" || t == "audio/x-wav" || t == "audio/wave";
    // Unknown has already returned above; the case keeps the switch complete.
    case AudioType::Unknown:
        break;
    }
    return true;
}

void QuovLoadNetwork::StartDownloadText(const std::string& url, TextComplete complete) {
    StartRoutine(DownloadText(url, std::move(complete)));
}

void QuovLoadNetwork::StartDownloadAudioClip(const std::string& url, AudioType audioType,
                                             ClipComplete complete) {
    StartRoutine(DownloadAudioClip(url, audioType, std::move(complete)));
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle across the wait.
engine::Routine QuovLoadNetwork::DownloadText(std::string url, TextComplete complete) {
    if (!Begin(url, web_, complete))
        co_return;
    struct Outcome {
        bool done = false;
        platform::WebResult result;
        std::string text;
    };
    // The answer may arrive after this component is gone; it only fills the record.
    auto outcome = std::make_shared<Outcome>();
    web_->GetText(url, options, [outcome](const platform::WebResult& r, const std::string& text) {
        outcome->result = r;
        outcome->text = text;
        // Set last, so whoever sees done also finds the result and the text in place.
        outcome->done = true;
    });
    // The raw pointer stays valid during the wait because this coroutine's frame holds the shared
    // record.
    const Outcome* pending = outcome.get();
    co_await engine::WaitUntil{[pending] { return pending->done; }};
    if (!outcome->result.ok()) {
        Fail(url, ErrorText(outcome->result, options), complete);
        co_return;
    }
    // An ok result with an empty body is a success here, unlike for audio clips.
    if (complete)
        complete(std::move(outcome->text), {});
}

engine::Routine QuovLoadNetwork::DownloadAudioClip(std::string url, AudioType audioType,
                                                   ClipComplete complete) {
    if (!Begin(url, web_, complete))
        co_return;
    struct Outcome {
        bool done = false;
        platform::WebResult result;
        platform::AudioClipData clip;
    };
    auto outcome = std::make_shared<Outcome>();
    web_->GetAudioClip(url, options,
                       [outcome](const platform::WebResult& r, const platform::AudioClipData& c) {
                           outcome->result = r;
                           outcome->clip = c;
                           outcome->done = true;
                       });
    const Outcome* pending = outcome.get();
    co_await engine::WaitUntil{[pending] { return pending->done; }};
    std::string error;
    // The checks run from general to specific, and the first failure names the error. Asking for
    // Ogg and receiving "audio/mpeg" reports "not the asked audio type: audio/mpeg", even if the
    // body is empty as well.
    if (!outcome->result.ok())
        error = ErrorText(outcome->result, options);
    else if (!FitsAudioType(audioType, outcome->clip.content_type))
        error = "not the asked audio type: " + outcome->clip.content_type;
    else if (outcome->clip.bytes.empty())
        error = "empty audio clip";
    if (!error.empty()) {
        Fail(url, error, complete);
        co_return;
    }
    if (complete)
        complete(std::move(outcome->clip), {});
}
