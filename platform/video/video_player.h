#pragma once
// A video player with a URL source that renders into a render target. Prepare
// ends in exactly one of `prepared` or `error`, on the main thread in a later
// frame, unless Stop or a new URL cuts it off first.
#include "engine/core/event.h"

#include <string>

namespace platform {

class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    virtual void SetUrl(const std::string& url) = 0; // stops the player
    virtual const std::string& Url() const = 0;
    virtual void SetLooping(bool looping) = 0;
    virtual bool Looping() const = 0;
    virtual void SetAudioTrackMuted(int track, bool muted) = 0;
    virtual bool AudioTrackMuted(int track) const = 0;
    // The texture the frames go to; 0 releases it.
    virtual void SetRenderTarget(int target_id) = 0;
    virtual int RenderTarget() const = 0;

    virtual void Prepare() = 0;
    virtual bool IsPrepared() const = 0;
    // Before the video is prepared, prepares it and plays once it is.
    virtual void Play() = 0;
    // Stops playing and drops the prepared video.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    engine::Event<> prepared;
    engine::Event<const std::string&> error;
};

} // namespace platform
