#pragma once
// The offline video player. It decodes nothing: a source counts as prepared only
// once it has been fetched with a success status and its first bytes are those of
// an MP4 or WebM file; anything else (offline, not http/https, error status, other
// content) reports an error and never plays. Playing shows the render target's
// placeholder.
#include "platform/video/video_player.h"

#include <cstddef>
#include <memory>

namespace platform {

class WebClient;

class LocalVideoPlayer final : public VideoPlayer {
public:
    // `web` must outlive the player. `max_bytes` caps the fetched video.
    explicit LocalVideoPlayer(WebClient& web, std::size_t max_bytes = 64u << 20);
    ~LocalVideoPlayer() override;
    LocalVideoPlayer(const LocalVideoPlayer&) = delete;
    LocalVideoPlayer& operator=(const LocalVideoPlayer&) = delete;

    void SetUrl(const std::string& url) override;
    const std::string& Url() const override;
    void SetLooping(bool looping) override;
    bool Looping() const override;
    void SetAudioTrackMuted(int track, bool muted) override;
    bool AudioTrackMuted(int track) const override;
    void SetRenderTarget(int target_id) override;
    int RenderTarget() const override;
    void Prepare() override;
    bool IsPrepared() const override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// True when `bytes` start like an MP4 ("ftyp" box) or WebM/Matroska (EBML) file.
bool LooksLikeVideo(const unsigned char* bytes, std::size_t size);

} // namespace platform
