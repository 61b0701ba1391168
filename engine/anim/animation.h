#pragma once
// The legacy clip player: plays one clip of its set by name, with no state machine
// and no blending. It advances in its own Update on scaled time.
#include "engine/anim/anim_event.h"
#include "engine/anim/detail/pose.h"
#include "engine/core/component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Default: the clip's own loop flag. Once: stops at the end, holding the last pose.
// ClampForever: holds the last pose and keeps counting as playing.
enum class WrapMode { Default, Once, Loop, ClampForever };

class Animation : public Component {
public:
    Animation();
    explicit Animation(std::shared_ptr<const AnimClipSet> clips, std::string defaultClip = "");

    void setClips(std::shared_ptr<const AnimClipSet> clips);
    const std::shared_ptr<const AnimClipSet>& clips() const { return clips_; }
    // The clip Play() and playAutomatically use.
    const std::string& clip() const { return defaultClip_; }
    void setClip(std::string name) { defaultClip_ = std::move(name); }
    // Plays the default clip each time the component becomes enabled.
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Starts the clip from its beginning; a clip that is already playing carries on.
    // False (logged) for an unknown clip.
    bool Play();
    bool Play(std::string_view name);
    // Stops and rewinds; the pose stays as it is.
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;
    // Seconds into the playing clip.
    float time() const { return static_cast<float>(time_); }

    int AddEventHandler(std::string function, AnimationEventHandler fn);
    bool RemoveEventHandler(int id);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Loops() const;

    std::shared_ptr<const AnimClipSet> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    std::shared_ptr<const AnimClip> playing_;
    double time_ = 0;
    bool fresh_ = true;
    anim_detail::PoseMixer pose_;
    AnimEventHandlers events_;
};

} // namespace engine
