#include "engine/audio/clip.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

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
    for (float& s : samples_) {
        if (!std::isfinite(s))
            s = 0.0f;
    }
}

float Clip::Peak() const {
    float peak = 0.0f;
    for (float s : samples_)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

std::vector<std::int16_t> Clip::ToInt16() const {
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const float s = std::clamp(samples_[i], -1.0f, 1.0f);
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

} // namespace engine::audio
