#pragma once
// A sound held in memory: interleaved float PCM in [-1, 1]. A clip may be made
// lazily: its length is known up front and its samples are rendered on first use
// (from any thread, once), so runs that never hear a clip never pay for it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
    // A mono clip of `frames` frames whose samples `render` makes when first read;
    // a result of another size is logged and fitted to `frames`.
    Clip(std::string name, std::size_t frames, std::function<std::vector<float>()> render,
         int rate = kSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const;
    // Moves the samples out (renders a lazy clip first); the clip is left empty.
    std::vector<float> TakeSamples();
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    std::size_t frames() const { return frames_; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames()) / rate_; }
    bool empty() const { return frames_ == 0; }
    // False while a lazy clip has not rendered its samples yet.
    bool rendered() const;

    // Largest absolute sample.
    float Peak() const;
    // The same samples as signed 16-bit, clamped.
    std::vector<std::int16_t> ToInt16() const;

private:
    struct Pending {
        std::once_flag once;
        std::function<std::vector<float>()> render;
        std::atomic<bool> done{false};
    };
    void Sanitise();

    std::string name_;
    mutable std::vector<float> samples_;
    std::size_t frames_ = 0;
    int channels_ = 1;
    int rate_ = kSampleRate;
    std::unique_ptr<Pending> pending_;
};

} // namespace engine::audio
