#pragma once
// Test double of the video player: a prepare waits until the test finishes it
// (FinishPrepare), then reports in a later frame like the real one.
#include "platform/common/completions.h"
#include "platform/video/video_player.h"

#include <set>
#include <string>
#include <vector>

namespace platform {

class ScriptedVideoPlayer final : public VideoPlayer {
public:
    // "SetUrl <url>", "Prepare", "Play", "Stop".
    const std::vector<std::string>& Calls() const { return calls_; }
    bool Preparing() const { return preparing_; }
    // Ends the running prepare: prepared (and playing, when Play came first) or
    // the error. False when no prepare runs.
    bool FinishPrepare(bool ok, const std::string& why = "failed") {
        if (!preparing_)
            return false;
        preparing_ = false;
        completions_.Post([this, ok, why] {
            if (!ok) {
                play_when_prepared_ = false;
                error(why);
                return;
            }
            prepared_ = true;
            if (play_when_prepared_)
                playing_ = true;
            play_when_prepared_ = false;
            prepared();
        });
        return true;
    }

    void SetUrl(const std::string& url) override {
        calls_.push_back("SetUrl " + url);
        Stop();
        url_ = url;
    }
    const std::string& Url() const override { return url_; }
    void SetLooping(bool looping) override { looping_ = looping; }
    bool Looping() const override { return looping_; }
    void SetAudioTrackMuted(int track, bool muted) override {
        if (muted)
            muted_.insert(track);
        else
            muted_.erase(track);
    }
    bool AudioTrackMuted(int track) const override { return muted_.count(track) > 0; }
    void SetRenderTarget(int target_id) override { target_ = target_id; }
    int RenderTarget() const override { return target_; }
    void Prepare() override {
        calls_.push_back("Prepare");
        if (!prepared_)
            preparing_ = true;
    }
    bool IsPrepared() const override { return prepared_; }
    void Play() override {
        calls_.push_back("Play");
        if (prepared_) {
            playing_ = true;
            return;
        }
        play_when_prepared_ = true;
        if (!preparing_)
            preparing_ = true;
    }
    void Stop() override {
        calls_.push_back("Stop");
        completions_.CancelPending();
        preparing_ = prepared_ = playing_ = play_when_prepared_ = false;
    }
    bool IsPlaying() const override { return playing_; }

private:
    std::vector<std::string> calls_;
    std::string url_;
    bool looping_ = false;
    std::set<int> muted_;
    int target_ = 0;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool play_when_prepared_ = false;
    Completions completions_;
};

} // namespace platform
