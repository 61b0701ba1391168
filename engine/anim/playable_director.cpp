#include "engine/anim/playable_director.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

PlayableDirector::PlayableDirector() = default;

PlayableDirector::PlayableDirector(std::shared_ptr<const TimelineAsset> asset) {
    setAsset(std::move(asset));
}

void PlayableDirector::setAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (state_ != PlayState::Stopped)
        Stop();
    asset_ = std::move(asset);
    poses_.clear();
    targets_.clear();
    missing_.clear();
    signalClip_ = AnimClip{};
    signalClip_.name = "timeline";
    if (!asset_)
        return;
    for (std::size_t i = 0; i < asset_->animations.size(); ++i)
        poses_.emplace_back("PlayableDirector");
    signalClip_.events = asset_->signals;
    signalClip_.length = asset_->Duration();
}

double PlayableDirector::duration() const {
    return asset_ ? asset_->Duration() : 0.0;
}

void PlayableDirector::setTime(double t) {
    if (!std::isfinite(t)) {
        Log::Warning("PlayableDirector on '" + name() + "': time is not a number, ignored");
        return;
    }
    time_ = std::clamp(t, 0.0, duration());
    fresh_ = false;
}

Object* PlayableDirector::Resolve(const std::string& path) {
    if (path.empty())
        return &object();
    if (auto it = targets_.find(path); it != targets_.end() && it->second)
        return it->second.get();
    Object* o = object().Find(path);
    if (o) {
        targets_[path] = o->handle();
    } else if (!missing_[path]) {
        missing_[path] = true;
        Log::Warning("PlayableDirector on '" + name() + "': no object '" + path + "' to bind");
    }
    return o;
}

void PlayableDirector::Play() {
    if (!asset_) {
        Log::Warning("PlayableDirector on '" + name() + "': no timeline to play");
        return;
    }
    if (state_ == PlayState::Playing)
        return;
    if (state_ == PlayState::Stopped) {
        time_ = 0;
        fresh_ = true;
        saved_.clear();
        for (const ActivationTrack& t : asset_->activations) {
            Object* o = Resolve(t.path);
            saved_.push_back({o ? o->handle() : Handle<Object>{}, o && o->activeSelf()});
        }
    }
    state_ = PlayState::Playing;
    Evaluate();
    played.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing)
        return;
    state_ = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped)
        return;
    state_ = PlayState::Stopped;
    if (asset_) {
        for (std::size_t i = 0; i < asset_->activations.size(); ++i) {
            const ActivationTrack& t = asset_->activations[i];
            Object* o = i < saved_.size() ? saved_[i].object.get() : nullptr;
            switch (t.postPlayback) {
            case PostPlayback::LeaveAsIs:
                break;
            case PostPlayback::Active:
                if (o)
                    o->SetActive(true);
                break;
            case PostPlayback::Inactive:
                if (o)
                    o->SetActive(false);
                break;
            case PostPlayback::Revert:
                if (o)
                    o->SetActive(saved_[i].active);
                break;
            }
        }
    }
    time_ = 0;
    fresh_ = true;
    stopped.Invoke(*this);
}

void PlayableDirector::Evaluate() {
    if (!asset_)
        return;
    const float t = static_cast<float>(time_);
    for (const ActivationTrack& track : asset_->activations) {
        Object* o = Resolve(track.path);
        if (!o)
            continue;
        const bool on = std::any_of(track.windows.begin(), track.windows.end(),
                                    [t](const TimeWindow& w) { return t >= w.start && t < w.end; });
        o->SetActive(on);
    }
    for (std::size_t i = 0; i < asset_->animations.size(); ++i) {
        const AnimationTrack& track = asset_->animations[i];
        Object* o = Resolve(track.path);
        if (!o)
            continue;
        for (const TimelineClip& c : track.clips) {
            if (t < c.start || t > c.End(asset_->clips))
                continue;
            const auto clip = asset_->clips.Find(c.clip);
            if (!clip)
                continue;
            const double local = c.clipIn + (t - c.start) * c.speed;
            anim_detail::PoseMixer& pose = poses_[i];
            pose.Begin();
            pose.Add(*o, *clip, anim_detail::PoseMixer::ClipTime(*clip, clip->loop, local), 1.0f);
            pose.Apply(false);
        }
    }
}

bool PlayableDirector::FireSignals(double from, double to, bool fromStart) {
    std::vector<AnimationEvent> events;
    AnimEventHandlers::Collect(signalClip_, false, from, to, fromStart, events);
    const Handle<Component> self = handle();
    for (const AnimationEvent& e : events) {
        events_.Dispatch(object(), e, "PlayableDirector");
        if (!self || !isActiveAndEnabled() || state_ != PlayState::Playing)
            return false;
    }
    return true;
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing || !asset_)
        return;
    const double end = duration();
    const double prev = time_;
    const bool fresh = fresh_;
    fresh_ = false;
    time_ += world().clock().deltaTime;

    if (!FireSignals(prev, std::min(time_, end), fresh))
        return;
    if (time_ >= end) {
        switch (wrap_) {
        case DirectorWrapMode::None:
            time_ = end;
            Evaluate();
            Stop();
            return;
        case DirectorWrapMode::Hold:
            time_ = end;
            break;
        case DirectorWrapMode::Loop:
            if (end <= 0) {
                time_ = 0;
                break;
            }
            // A huge frame over a short timeline: a few passes, then just the phase.
            for (int pass = 0; time_ >= end && pass < 16; ++pass) {
                time_ -= end;
                if (!FireSignals(0.0, std::min(time_, end), true))
                    return;
            }
            time_ = std::fmod(time_, end);
            break;
        }
    }
    Evaluate();
}

void PlayableDirector::OnEnable() {
    if (playOnAwake_)
        Play();
}

void PlayableDirector::OnDisable() {
    Stop();
}

int PlayableDirector::AddEventHandler(std::string function, AnimationEventHandler fn) {
    return events_.Add(std::move(function), std::move(fn));
}

bool PlayableDirector::RemoveEventHandler(int id) {
    return events_.Remove(id);
}

} // namespace engine
