#pragma once
// A stand-in for a 2D skeletal runtime: named animations (clips of a set) played on
// numbered tracks, each with a queue. Higher tracks are applied over lower ones.
#include "engine/anim/anim_event.h"
#include "engine/anim/detail/pose.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonAnimation;

struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    bool loop = false;
    // Seconds played since the entry became current (after its delay).
    float trackTime = 0;
    // Queued: seconds after the previous entry started. Current: seconds still to
    // wait before the time starts to run.
    float delay = 0;
    float timeScale = 1;
    // One pass of the animation.
    float animationEnd = 0;
    bool IsComplete() const { return trackTime >= animationEnd; }
};

class SkeletonAnimationState {
public:
    // Replaces the track's current entry and drops its queue. Null (logged) for an
    // unknown animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry. delay <= 0: when the previous entry ends
    // (its next loop end when looping), moved by `delay`. An empty track starts it
    // after `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop,
                                             float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // Null when the track is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    float timeScale = 1;
    // Start: an entry became current. Complete: it reached its end (every loop when
    // looping). End: it was replaced or cleared.
    Event<TrackEntry&> Start;
    Event<TrackEntry&> Complete;
    Event<TrackEntry&> End;

private:
    friend class SkeletonAnimation;
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::shared_ptr<const AnimClip> clip;
        std::vector<std::pair<std::shared_ptr<TrackEntry>, std::shared_ptr<const AnimClip>>> queue;
        bool fresh = true;
    };
    std::shared_ptr<TrackEntry> Make(int track, std::string_view name, bool loop,
                                     std::shared_ptr<const AnimClip>& clip) const;
    void Begin(Track& t, std::shared_ptr<TrackEntry> e, std::shared_ptr<const AnimClip> clip);

    SkeletonAnimation* owner_ = nullptr;
    std::map<int, Track> tracks_;
};

class SkeletonAnimation : public Component {
public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::shared_ptr<const AnimClipSet> animations,
                               std::string startingAnimation = "", bool startingLoop = false);
    SkeletonAnimation(const SkeletonAnimation&) = delete;
    SkeletonAnimation& operator=(const SkeletonAnimation&) = delete;

    void setAnimations(std::shared_ptr<const AnimClipSet> animations);
    const std::shared_ptr<const AnimClipSet>& animations() const { return animations_; }

    SkeletonAnimationState state;
    // Set on track 0 when the component becomes enabled with track 0 empty.
    std::string animationName;
    bool loop = false;
    // Multiplies the frame time (as does state.timeScale).
    float timeScale = 1;

    // Handlers for the animations' named events; see AnimationEventReceiver too.
    int AddEventHandler(std::string function, AnimationEventHandler fn);
    bool RemoveEventHandler(int id);

    // Advances every track by `dt` seconds and applies them.
    void Advance(float dt);

    void OnEnable() override;
    void Update() override;

private:
    friend class SkeletonAnimationState;
    std::shared_ptr<const AnimClipSet> animations_;
    anim_detail::PoseMixer pose_;
    AnimEventHandlers events_;
};

} // namespace engine
