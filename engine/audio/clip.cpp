/*
 * Stores the samples of one sound and makes them on demand when the clip was built from a render
 * function. An eager clip is repaired and cleaned in its constructor; a lazy one knows only its
 * frame count until samples() runs the function once and caches the result. Peak, ToInt16 and
 * TakeSamples go through samples(), so each of them can trigger that rendering and block for as
 * long as it takes. Non-finite samples become silence on both paths, while values beyond [-1, 1]
 * are kept and clamped on conversion to 16 bits.
 */
#include "engine/audio/clip.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

// Repairs run in a fixed order: the channel count must be at least 1 before it divides the sample
// count, and the rate must be positive before length() divides by it. Five samples on two channels
// leave a remainder of 1, so one sample is dropped and the clip has 4 / 2 = 2 frames.
Clip::Clip(std::string name, std::vector<float> samples, int channels, int rate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), rate_(rate) {
    if (channels_ < 1) {
        Log::Warning("Audio: clip " + name_ + " has " + std::to_string(channels_) +
                     " channels, using 1");
        channels_ = 1;
    }
    if (rate_ <= 0) {
        Log::Warning("Audio: clip " + name_ + " has rate " + std::to_string(rate_) + ", using " +
                     std::to_string(kSampleRate));
        rate_ = kSampleRate;
    }
    const auto ch = static_cast<std::size_t>(channels_);
    if (samples_.size() % ch != 0) {
        Log::Warning("Audio: clip " + name_ + " ends with a partial frame, dropped");
        samples_.resize(samples_.size() - samples_.size() % ch);
    }
    frames_ = samples_.size() / ch;
    Sanitise();
}

// Nothing is rendered here. The once flag and the atomic can be neither copied nor moved, so they
// sit behind a unique_ptr, which keeps Clip itself movable. A bad rate is replaced without a log
// line, unlike in the eager constructor.
Clip::Clip(std::string name, std::size_t frames, std::function<std::vector<float>()> render,
           int rate)
    : name_(std::move(name)), frames_(frames), rate_(rate > 0 ? rate : kSampleRate),
      pending_(std::make_unique<Pending>()) {
    pending_->render = std::move(render);
}

void Clip::Sanitise() {
    for (float& s : samples_) {
        if (!std::isfinite(s))
            s = 0.0f;
    }
}

// Logically const although it fills samples_, which is why that member is mutable. Threads that
// arrive during the rendering wait in call_once and then see the finished vector. If the render
// function throws, the flag stays unset and the next call tries again.
const std::vector<float>& Clip::samples() const {
    if (pending_) {
        std::call_once(pending_->once, [this] {
            samples_ = pending_->render ? pending_->render() : std::vector<float>();
            // Sample count and frame count can be compared directly because a lazy clip is mono.
            // The frame count wins: callers may already have used length(), so a short result is
            // padded with silence and a long one is cut.
            if (samples_.size() != frames_) {
                Log::Warning("Audio: clip " + name_ + " rendered " +
                             std::to_string(samples_.size()) + " frames, expected " +
                             std::to_string(frames_));
                samples_.resize(frames_, 0.0f);
            }
            const_cast<Clip*>(this)->Sanitise();
            // Dropping the function frees whatever it captured, which is not needed once the
            // samples exist.
            pending_->render = nullptr;
            // Set last, so a thread that sees rendered() return true can rely on the samples being
            // complete.
            pending_->done = true;
        });
    }
    return samples_;
}

// The once flag stays spent, so a lazy clip is not rendered again afterwards and samples() gives
// an empty vector. References obtained from samples() earlier no longer show the sound, and no
// other thread may be reading the clip during the call.
std::vector<float> Clip::TakeSamples() {
    samples();
    frames_ = 0;
    return std::move(samples_);
}

bool Clip::rendered() const {
    return !pending_ || pending_->done;
}

float Clip::Peak() const {
    float peak = 0.0f;
    for (float s : samples())
        peak = std::max(peak, std::fabs(s));
    return peak;
}

std::vector<std::int16_t> Clip::ToInt16() const {
    const std::vector<float>& src = samples();
    std::vector<std::int16_t> out(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        // Clamping comes before scaling because a value outside the 16-bit range would not survive
        // the cast. 0.5 becomes 16383.5 and rounds to 16384; -1 becomes -32767, so -32768 does not
        // occur.
        const float s = std::clamp(src[i], -1.0f, 1.0f);
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

} // namespace engine::audio
