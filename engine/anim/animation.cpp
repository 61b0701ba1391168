/*
 * Advances one clip by the frame's time, fires the events passed and then writes the clip's pose
 * to the object. Update works in that order, so when a handler switches clips or turns the
 * component off, the old clip's pose is not written. playing_ is null when nothing runs, and
 * Update then does nothing.
 */
#include "engine/anim/animation.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

Animation::Animation() : pose_("Animation") {}

Animation::Animation(std::shared_ptr<const AnimClipSet> clips, std::string defaultClip)
    : Animation() {
    clips_ = std::move(clips);
    defaultClip_ = std::move(defaultClip);
}

void Animation::setClips(std::shared_ptr<const AnimClipSet> clips) {
    clips_ = std::move(clips);
    playing_.reset();
    time_ = 0;
    pose_.Reset();
}

bool Animation::Play() {
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name) {
    std::shared_ptr<const AnimClip> clip = clips_ ? clips_->Find(name) : nullptr;
    if (!clip) {
        Log::Warning("Animation on '" + this->name() + "': clip '" + std::string(name) +
                     "' could not be played because it couldn't be found");
        return false;
    }
    if (clip == playing_)
        return true;
    playing_ = std::move(clip);
    time_ = 0;
    // Makes the next Update include events at time 0, which the open start of the window would
    // leave out.
    fresh_ = true;
    return true;
}

void Animation::Stop() {
    playing_.reset();
    time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && playing_->name == name;
}

bool Animation::Loops() const {
    // The Default case reads playing_, so call this only while a clip is playing.
    return wrapMode_ == WrapMode::Loop || (wrapMode_ == WrapMode::Default && playing_->loop);
}

void Animation::OnEnable() {
    if (playAutomatically_ && !defaultClip_.empty() && !playing_)
        Play();
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Update() {
    if (!playing_)
        return;
    // Our own reference keeps the clip alive if a handler stops it or sets other clips, and tells
    // afterwards whether it still plays.
    const std::shared_ptr<const AnimClip> clip = playing_;
    const bool loop = Loops();
    const double prev = time_;
    time_ += world().clock().deltaTime;

    std::vector<AnimationEvent> events;
    AnimEventHandlers::Collect(*clip, loop, prev, time_, fresh_, events);
    fresh_ = false;
    const Handle<Component> self = handle();
    for (const AnimationEvent& e : events) {
        events_.Dispatch(object(), e, "Animation");
        // self goes first: a handler may have destroyed this component, and then no member may be
        // read.
        if (!self || !isActiveAndEnabled())
            return;
        if (playing_ != clip)
            return; // a handler played something else
    }

    pose_.Begin();
    pose_.Add(object(), *clip, anim_detail::PoseMixer::ClipTime(*clip, loop, time_), 1.0f);
    pose_.Apply(false);
    // Checked after the pose, so the frame that runs past the end still writes one before Stop.
    if (!loop && time_ >= clip->Length() && wrapMode_ != WrapMode::ClampForever)
        Stop();
}

int Animation::AddEventHandler(std::string function, AnimationEventHandler fn) {
    return events_.Add(std::move(function), std::move(fn));
}

bool Animation::RemoveEventHandler(int id) {
    return events_.Remove(id);
}

} // namespace engine
