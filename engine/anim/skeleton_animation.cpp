#include "engine/anim/skeleton_animation.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxCompletesPerFrame = 64;

} // namespace

// ---- state ----------------------------------------------------------------------

std::shared_ptr<TrackEntry>
SkeletonAnimationState::Make(int track, std::string_view name, bool loop,
                             std::shared_ptr<const AnimClip>& clip) const {
    const auto& set = owner_->animations_;
    clip = set ? set->Find(name) : nullptr;
    if (!clip) {
        Log::Warning("SkeletonAnimation on '" + owner_->name() +
                     "': animation not found: " + std::string(name));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animationName = std::string(name);
    e->loop = loop;
    e->animationEnd = clip->Length();
    return e;
}

void SkeletonAnimationState::Begin(Track& t, std::shared_ptr<TrackEntry> e,
                                   std::shared_ptr<const AnimClip> clip) {
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = e;
    t.clip = std::move(clip);
    t.fresh = true;
    if (old)
        End.Invoke(*old);
    Start.Invoke(*e);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int track, std::string_view name,
                                                                 bool loop) {
    std::shared_ptr<const AnimClip> clip;
    auto e = Make(track, name, loop, clip);
    if (!e)
        return nullptr;
    Track& t = tracks_[track];
    t.queue.clear();
    Begin(t, e, std::move(clip));
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int track, std::string_view name,
                                                                 bool loop, float delay) {
    std::shared_ptr<const AnimClip> clip;
    auto e = Make(track, name, loop, clip);
    if (!e)
        return nullptr;
    if (!std::isfinite(delay))
        delay = 0;
    Track& t = tracks_[track];
    if (!t.current) {
        e->delay = std::max(0.0f, delay);
        Begin(t, e, std::move(clip));
        return e;
    }
    const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back().first;
    if (delay <= 0) {
        const float d = last.animationEnd;
        if (d > 0)
            delay += last.loop ? d * (1.0f + std::floor(last.trackTime / d))
                               : std::max(d, last.trackTime);
        else
            delay = last.trackTime;
        delay = std::max(0.0f, delay);
    }
    e->delay = delay;
    t.queue.emplace_back(e, std::move(clip));
    return e;
}

void SkeletonAnimationState::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.current)
        return;
    Track& t = it->second; // nodes are never erased, so handlers may clear freely
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current.reset();
    t.clip.reset();
    t.queue.clear();
    End.Invoke(*old);
}

void SkeletonAnimationState::ClearTracks() {
    std::vector<int> ids;
    for (auto& [id, t] : tracks_)
        ids.push_back(id);
    for (int id : ids)
        ClearTrack(id);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

// ---- component --------------------------------------------------------------------

SkeletonAnimation::SkeletonAnimation() : pose_("SkeletonAnimation") {
    state.owner_ = this;
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const AnimClipSet> animations,
                                     std::string startingAnimation, bool startingLoop)
    : SkeletonAnimation() {
    animations_ = std::move(animations);
    animationName = std::move(startingAnimation);
    loop = startingLoop;
}

void SkeletonAnimation::setAnimations(std::shared_ptr<const AnimClipSet> animations) {
    animations_ = std::move(animations);
    state.ClearTracks();
    pose_.Reset();
}

void SkeletonAnimation::OnEnable() {
    if (!animationName.empty() && !state.GetCurrent(0))
        state.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::Update() {
    Advance(world().clock().deltaTime * timeScale);
}

void SkeletonAnimation::Advance(float dt) {
    if (!(dt >= 0) || !std::isfinite(dt))
        dt = 0;
    dt *= std::max(0.0f, state.timeScale);
    const Handle<Component> self = handle();
    auto alive = [&] { return self && isActiveAndEnabled(); };

    std::vector<int> ids;
    for (auto& [id, t] : state.tracks_)
        ids.push_back(id);
    for (int id : ids) {
        auto& t = state.tracks_[id];
        const std::shared_ptr<TrackEntry> entry = t.current;
        const std::shared_ptr<const AnimClip> clip = t.clip;
        if (!entry || !clip)
            continue;
        float d = dt * std::max(0.0f, entry->timeScale);
        if (entry->delay > 0) {
            entry->delay -= d;
            if (entry->delay > 0)
                continue;
            d = -entry->delay;
            entry->delay = 0;
        }
        const bool fresh = t.fresh;
        t.fresh = false;
        const double prev = entry->trackTime;
        entry->trackTime += d;

        std::vector<AnimationEvent> events;
        AnimEventHandlers::Collect(*clip, entry->loop, prev, entry->trackTime, fresh, events);
        for (const AnimationEvent& e : events) {
            events_.Dispatch(object(), e, "SkeletonAnimation");
            if (!alive())
                return;
        }

        const double end = entry->animationEnd;
        int completes = 0;
        if (end <= 0)
            completes = fresh ? 1 : 0;
        else if (entry->loop)
            completes =
                static_cast<int>(std::floor(entry->trackTime / end) - std::floor(prev / end));
        else
            completes = prev < end && entry->trackTime >= end ? 1 : 0;
        for (int i = 0; i < std::min(completes, kMaxCompletesPerFrame); ++i) {
            state.Complete.Invoke(*entry);
            if (!alive())
                return;
            if (t.current != entry)
                break; // a handler replaced the entry
        }
        if (t.current != entry)
            continue;

        // The next queued entry takes over once its delay has passed.
        if (!t.queue.empty() && t.queue.front().first->delay <= entry->trackTime) {
            auto [next, nextClip] = t.queue.front();
            t.queue.erase(t.queue.begin());
            next->delay = 0;
            state.Begin(t, std::move(next), std::move(nextClip));
            if (!alive())
                return;
        }
    }

    for (auto& [id, t] : state.tracks_) {
        if (!t.current || !t.clip || t.current->delay > 0)
            continue;
        pose_.Begin();
        pose_.Add(object(), *t.clip,
                  anim_detail::PoseMixer::ClipTime(*t.clip, t.current->loop, t.current->trackTime),
                  1.0f);
        pose_.Apply(false);
    }
}

int SkeletonAnimation::AddEventHandler(std::string function, AnimationEventHandler fn) {
    return events_.Add(std::move(function), std::move(fn));
}

bool SkeletonAnimation::RemoveEventHandler(int id) {
    return events_.Remove(id);
}

} // namespace engine
