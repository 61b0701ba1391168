#pragma once
// A sound held in memory: interleaved float PCM in [-1, 1].
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

inline constexpr int kSampleRate = 44100;

class Clip {
public:
    Clip() = default;
    // Odd shapes (no channels, a bad rate, a partial last frame) are logged and
    // corrected so a clip is always playable.
    Clip(std::string name, std::vector<float> samples, int channels = 1, int rate = kSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames()) / rate_; }
    bool empty() const { return samples_.empty(); }

    // Largest absolute sample.
    float Peak() const;
    // The same samples as signed 16-bit, clamped.
    std::vector<std::int16_t> ToInt16() const;

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_ = 1;
    int rate_ = kSampleRate;
};

} // namespace engine::audio
