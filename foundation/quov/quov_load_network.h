#pragma once
// A persistent downloader of texts and audio clips by address, on the platform's
// web client. Each download calls its completion once, with the content or an
// error text: a failed connection, a time-out, a body over the size cap or an
// answer outside 200..299 ("HTTP <code>") is an error and never content. The log
// names the address without its query string or fragment, which may carry keys.
#include "engine/core/component.h"
#include "platform/web/web_client.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QuovLoadNetwork : public engine::Component {
public:
    static constexpr const char* kObjectName = "QuovLoadNetwork";

    // The kinds of clip a download may ask for; the body's content type must fit.
    enum class AudioType { Unknown, Ogg, Mpeg, Wav };

    // The live instance; without one, while a world runs, a hidden object kept
    // across scene loads carries a new one. None without a world.
    static QuovLoadNetwork* Instance();
    // The web client downloads go through (the binary's, a test's); it must
    // outlive the downloads. Null: every download fails at once.
    static void SetWebClient(platform::WebClient* web);
    static platform::WebClient* WebClient();

    // Never set by the downloader itself.
    bool IsInitialized = false;
    // Connect and total time-outs and the body-size cap of every download.
    platform::WebRequestOptions options;

    using TextComplete =
        std::function<void(const std::optional<std::string>& text, const std::string& error)>;
    using ClipComplete = std::function<void(const std::optional<platform::AudioClipData>& clip,
                                            const std::string& error)>;

    void StartDownloadAudioClip(const std::string& url, AudioType audioType, ClipComplete complete);
    void StartDownloadText(const std::string& url, TextComplete complete);

    // The address as it is logged: everything from the first '?' or '#' cut off.
    static std::string LoggedAddress(std::string_view url);
    // Whether a body of `contentType` can be a clip of `audioType`.
    static bool FitsAudioType(AudioType audioType, const std::string& contentType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine DownloadText(std::string url, TextComplete complete);
    engine::Routine DownloadAudioClip(std::string url, AudioType audioType, ClipComplete complete);

    inline static engine::Handle<QuovLoadNetwork> instance_;
    inline static platform::WebClient* web_ = nullptr;
};
