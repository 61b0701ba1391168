/*
 * Tracks the playback state of one video and prepares it by fetching its bytes and checking their
 * signature; the bytes are not kept. Play starts a prepared video at once, or else leaves a wish
 * that a successful prepare grants. Stop replaces the attempt token, so results of an older
 * prepare find theirs expired and change nothing.
 */
#include "platform/video/local_video_player.h"

#include "engine/log/log.h"
#include "platform/common/completions.h"
#include "platform/web/url.h"
#include "platform/web/web_client.h"

#include <cstring>
#include <memory>
#include <set>

namespace platform {

// Sizes are tested before bytes are read, so an empty or short body gives false. In an MP4 the tag
// follows a four-byte box size, hence the offset.
bool LooksLikeVideo(const unsigned char* bytes, std::size_t size) {
    if (size >= 8 && std::memcmp(bytes + 4, "ftyp", 4) == 0)
        return true;
    static constexpr unsigned char kEbml[] = {0x1A, 0x45, 0xDF, 0xA3};
    return size >= 4 && std::memcmp(bytes, kEbml, 4) == 0;
}

struct LocalVideoPlayer::Impl {
    Impl(WebClient& w, std::size_t cap) : web(w), max_bytes(cap) {}

    WebClient& web;
    std::size_t max_bytes;
    std::string url;
    bool looping = false;
    std::set<int> muted;
    int target = 0;
    bool preparing = false;
    bool is_prepared = false;
    bool play_when_prepared = false;
    bool playing = false;
    // Completions of a prepare cut off by Stop or a new URL are told apart by this.
    std::shared_ptr<int> attempt = std::make_shared<int>(0);
    Completions completions;
};

LocalVideoPlayer::LocalVideoPlayer(WebClient& web, std::size_t max_bytes)
    : impl_(std::make_unique<Impl>(web, max_bytes)) {}
LocalVideoPlayer::~LocalVideoPlayer() = default;

void LocalVideoPlayer::SetUrl(const std::string& url) {
    Stop();
    impl_->url = url;
}
const std::string& LocalVideoPlayer::Url() const {
    return impl_->url;
}
void LocalVideoPlayer::SetLooping(bool looping) {
    impl_->looping = looping;
}
bool LocalVideoPlayer::Looping() const {
    return impl_->looping;
}
void LocalVideoPlayer::SetAudioTrackMuted(int track, bool muted) {
    if (muted)
        impl_->muted.insert(track);
    else
        impl_->muted.erase(track);
}
bool LocalVideoPlayer::AudioTrackMuted(int track) const {
    return impl_->muted.count(track) > 0;
}
void LocalVideoPlayer::SetRenderTarget(int target_id) {
    impl_->target = target_id;
}
int LocalVideoPlayer::RenderTarget() const {
    return impl_->target;
}
bool LocalVideoPlayer::IsPrepared() const {
    return impl_->is_prepared;
}
bool LocalVideoPlayer::IsPlaying() const {
    return impl_->playing;
}

void LocalVideoPlayer::Prepare() {
    // Repeated calls during or after a prepare start no second download.
    if (impl_->preparing || impl_->is_prepared)
        return;
    impl_->preparing = true;
    // Held weakly so that Impl stays the only owner; a shared copy in the callbacks would keep the
    // token alive and it would never expire.
    std::weak_ptr<int> attempt = impl_->attempt;
    // Posts the failure so that `error` does not run inside Prepare. The token is checked again on
    // delivery because Stop may come in between, and `preparing` stays set until then, so further
    // calls do not queue a second error.
    auto fail = [this, attempt](std::string why) {
        impl_->completions.Post([this, attempt, why] {
            if (attempt.expired())
                return;
            impl_->preparing = false;
            impl_->play_when_prepared = false;
            engine::Log::Warning("video: cannot prepare: " + why);
            error(why);
        });
    };
    if (!IsHttpUrl(impl_->url))
        return fail("source is not an http or https URL");
    if (!impl_->web.Reachable())
        return fail("offline");

    WebRequestOptions options;
    options.max_bytes = impl_->max_bytes;
    // The web client drops this completion if it outlives us; the weak attempt
    // drops it after Stop or a new URL.
    impl_->web.GetBytes(
        impl_->url, options,
        [this, attempt, fail](const WebResult& r, const std::vector<std::uint8_t>& b) {
            if (attempt.expired())
                return;
            if (!r.ok())
                return fail(r.message.empty() ? WebErrorName(r.error) : r.message);
            if (!LooksLikeVideo(b.data(), b.size()))
                return fail("source is not an MP4 or WebM video");
            impl_->preparing = false;
            impl_->is_prepared = true;
            // The flags are settled before `prepared` runs, so its handler sees the final state,
            // and a Stop or SetUrl made from it is not overwritten.
            if (impl_->play_when_prepared)
                impl_->playing = true;
            impl_->play_when_prepared = false;
            prepared();
        });
}

void LocalVideoPlayer::Play() {
    if (impl_->is_prepared) {
        impl_->playing = true;
        return;
    }
    // Set before Prepare, which returns early when a prepare is already running; that one then
    // starts playback when it finishes.
    impl_->play_when_prepared = true;
    Prepare();
}

void LocalVideoPlayer::Stop() {
    // Dropping the old token expires the weak copies held by callbacks under way. The URL,
    // looping, muted tracks and render target are kept.
    impl_->attempt = std::make_shared<int>(0);
    impl_->preparing = false;
    impl_->is_prepared = false;
    impl_->play_when_prepared = false;
    impl_->playing = false;
}

} // namespace platform
