#pragma once
// Plays a TimelineAsset on its object: activations, clips and signals follow the
// director's time, which advances in its own Update on scaled time.
#include "engine/anim/anim_event.h"
#include "engine/anim/detail/pose.h"
#include "engine/anim/timeline_asset.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// At the end: None stops (and rewinds), Hold keeps the last frame while still
// playing, Loop starts over.
enum class DirectorWrapMode { None, Hold, Loop };
enum class PlayState { Stopped, Playing, Paused };

class PlayableDirector : public Component {
public:
    PlayableDirector();
    explicit PlayableDirector(std::shared_ptr<const TimelineAsset> asset);

    // Stops a running timeline first.
    void setAsset(std::shared_ptr<const TimelineAsset> asset);
    const std::shared_ptr<const TimelineAsset>& asset() const { return asset_; }
    // Play each time the component becomes enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    DirectorWrapMode extrapolationMode() const { return wrap_; }
    void setExtrapolationMode(DirectorWrapMode mode) { wrap_ = mode; }

    // From the start when stopped, from where it was when paused. Applies the
    // timeline at once.
    void Play();
    void Pause();
    // Rewinds to 0 and applies each activation track's post-playback state.
    void Stop();
    PlayState state() const { return state_; }
    bool isPlaying() const { return state_ == PlayState::Playing; }

    double time() const { return time_; }
    // Jumps (no signals fire in between); clamped to [0, duration].
    void setTime(double t);
    double duration() const;
    // Applies the tracks at time().
    void Evaluate();

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

    // Handlers for signal function names; see AnimationEventReceiver too.
    int AddEventHandler(std::string function, AnimationEventHandler fn);
    bool RemoveEventHandler(int id);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // False when a handler stopped, disabled or destroyed the director.
    bool FireSignals(double from, double to, bool fromStart);
    Object* Resolve(const std::string& path);

    std::shared_ptr<const TimelineAsset> asset_;
    bool playOnAwake_ = true;
    DirectorWrapMode wrap_ = DirectorWrapMode::None;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0;
    bool fresh_ = true;
    struct Saved {
        Handle<Object> object;
        bool active = false;
    };
    std::vector<Saved> saved_;                  // per activation track, for Revert
    std::vector<anim_detail::PoseMixer> poses_; // per animation track
    std::map<std::string, Handle<Object>> targets_;
    std::map<std::string, bool> missing_;
    AnimEventHandlers events_;
    AnimClip signalClip_; // the signals, as events of a clip named "timeline"
};

} // namespace engine
