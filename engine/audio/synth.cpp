/*
 * Turns a recipe into samples by adding every note of every layer into one buffer, running echo
 * and then reverb over the sum, and scaling the result to the recipe's peak. Within a note the
 * signal goes from oscillator or noise through filter, saturation and tremolo to the gain.
 * Oscillator phases, envelopes and filter state start afresh with each note, while the noise
 * generator is shared by a layer's notes, so their order affects the samples. Loops and one-shots
 * part ways at the end: a loop fades only notes that overrun it and warms its effects up on its
 * own tail, while a one-shot fades out after scaling. The lazy variant fixes the frame count up
 * front and runs the same rendering later.
 */
#include "engine/audio/synth.h"

#include "engine/log/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::audio {
namespace {

constexpr double kRate = kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Shortest attack and release; anything faster clicks.
constexpr double kMinAttack = 0.0005;
constexpr double kMinRelease = 0.002;
// Notes cut by the end of a loop fade out over this long.
constexpr double kCutFade = 0.005;

// Envelopes change slowly: compute them every kBlock samples and interpolate.
constexpr std::size_t kBlock = 16;

// sin(2 pi x) for x in [0, 1) from a table; far cheaper than std::sin per sample
// and well below audible error with interpolation.
class SineTable {
public:
    SineTable() {
        // The table holds one entry more than kSize, so the interpolation can read table_[i + 1]
        // even from the last cell.
        for (std::size_t i = 0; i <= kSize; ++i)
            table_[i] = std::sin(kTwoPi * i / kSize);
    }
    double operator()(double x) const {
        const double pos = x * kSize;
        // The clamp covers x = 1.0, which Wrap can return when a tiny negative input rounds up: i
        // becomes 4095 and frac 1, which reads the final entry.
        const auto i = std::min(static_cast<std::size_t>(pos), kSize - 1);
        const double frac = pos - static_cast<double>(i);
        return table_[i] + (table_[i + 1] - table_[i]) * frac;
    }

private:
    static constexpr std::size_t kSize = 4096;
    std::array<double, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

double Wrap(double x) {
    return x - std::floor(x);
}

class WhiteNoise {
public:
    // A xorshift state of zero would stay zero for good, so seed 0 is swapped for a nonzero
    // constant.
    explicit WhiteNoise(std::uint32_t seed) : s_(seed ? seed : 0x2545F491u) {}
    double Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // The state is never zero, so the result lies strictly between -1 and 1.
        return static_cast<double>(s_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t s_;
};

// Smooths the jump of a naive saw or square at phase 0 (band limiting).
double PolyBlep(double t, double dt) {
    // t is the phase and dt the phase step per sample; only the samples within one step of the
    // jump are changed. With dt = 0.01, phase 0.005 gives -0.25 and phase 0.995 gives +0.25, and
    // everything from 0.01 to 0.99 gives 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Wave wave, double phase, double dt, double pw) {
    switch (wave) {
    case Wave::Sine:
        return Sine()(phase);
    case Wave::Triangle: {
        // Offset so the wave starts at zero, rising.
        double p = phase + 0.75;
        p -= std::floor(p);
        return 4.0 * std::fabs(p - 0.5) - 1.0;
    }
    case Wave::Saw:
        // At phase 0 the correction is -1, so the saw starts at 0 rather than at -1.
        return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case Wave::Square: {
        double v = phase < pw ? 1.0 : -1.0;
        v += PolyBlep(phase, dt);
        // q is the phase measured from the falling edge, reaching 0 when phase equals pw. That
        // edge jumps down, so its correction is subtracted where the rising one was added.
        double q = phase + 1.0 - pw;
        q -= std::floor(q);
        v -= PolyBlep(q, dt);
        return v;
    }
    case Wave::Noise:
        // RenderNote draws noise from WhiteNoise itself and doesn't come here for it.
        return 0.0;
    }
    return 0.0;
}

// 0 -> 1 over u in [0, 1] with an exponential-looking shape that still ends exactly.
double Fall(double u) {
    static const double kEnd = std::exp(-4.0);
    // The value goes from 1 at u = 0 down to 0 at u = 1. A bare exp(-4u) would stop at about
    // 0.018, so that remainder is subtracted and the range stretched back; halfway, the result is
    // about 0.12.
    if (u >= 1.0)
        return 0.0;
    return (std::exp(-4.0 * u) - kEnd) / (1.0 - kEnd);
}

class Adsr {
public:
    // The partial's scale shortens or lengthens decay and release but leaves the attack alone. The
    // release starts from whatever level the note had reached: with a 0.1 s attack and a 0.05 s
    // hold it falls from 0.5, so there is no jump.
    Adsr(const Envelope& env, double hold, double scale)
        : a_(std::max<double>(env.attack, kMinAttack)), d_(env.decay * scale), s_(env.sustain),
          r_(std::max(env.release * scale, kMinRelease)), hold_(hold), releaseFrom_(Held(hold)) {}

    double Level(double t) const {
        if (t < hold_)
            return Held(t);
        return releaseFrom_ * Fall((t - hold_) / r_);
    }
    double Length() const { return hold_ + r_; }

private:
    double Held(double t) const {
        if (t < a_)
            return t / a_;
        t -= a_;
        // A decay of zero fails this test and goes straight to sustain, so t / d_ never divides by
        // zero.
        if (t < d_)
            return s_ + (1.0 - s_) * Fall(t / d_);
        return s_;
    }

    double a_, d_, s_, r_, hold_, releaseFrom_;
};

// State-variable filter (trapezoidal), stable under fast cutoff changes.
class Svf {
public:
    // The coefficients are zero until SetCutoff runs, so it must be called before the first
    // Process. RenderNote does so on sample 0 of each note.
    Svf(FilterType type, double q) : type_(type), k_(1.0 / q) {}

    void SetCutoff(double hz) {
        // The upper limit stays below half the sample rate, where the tangent would run off to
        // infinity.
        hz = std::clamp(hz, 10.0, kRate * 0.45);
        const double g = std::tan(std::numbers::pi * hz / kRate);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    double Process(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // These two integrator states carry the filter from one sample to the next, so Process
        // must be called once per sample, in order.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (type_) {
        case FilterType::Lowpass:
            return v2;
        case FilterType::Highpass:
            return x - k_ * v1 - v2;
        case FilterType::Bandpass:
            return v1;
        case FilterType::None:
            return x;
        }
        return x;
    }

private:
    FilterType type_;
    double k_;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

double Sweep(double from, double to, double x, bool linear) {
    // Positions outside 0 to 1 hold the nearer end. The default path moves by equal ratios, so 200
    // to 800 Hz passes 400 halfway where the linear one passes 500; it divides by `from`, so both
    // ends should be positive.
    if (from == to || x <= 0.0)
        return from;
    x = std::min(x, 1.0);
    if (linear)
        return from + (to - from) * x;
    return from * std::pow(to / from, x);
}

void RenderNote(const Layer& layer, const Note& note, bool loop, WhiteNoise& noise,
                std::vector<float>& out) {
    const std::size_t total = out.size();
    // A negative start that rounds below zero becomes a huge unsigned value, so the test below
    // drops that note just like one that starts past the end.
    const auto first = static_cast<std::size_t>(std::llround(note.start * kRate));
    if (first >= total)
        return;

    const bool isNoise = layer.wave == Wave::Noise;
    std::vector<Adsr> envs;
    double longest = 0.0;
    if (isNoise) {
        envs.emplace_back(layer.env, note.dur, 1.0);
    } else {
        // Each partial has its own envelope because its decay factor changes how long it rings;
        // the note lasts as long as the longest of them.
        for (const Partial& p : layer.partials)
            envs.emplace_back(layer.env, note.dur, p.decay);
    }
    for (const Adsr& e : envs)
        longest = std::max(longest, e.Length());

    const auto count = static_cast<std::size_t>(std::ceil(longest * kRate));
    const std::size_t last = std::min(total, first + count);
    const auto cutFade = static_cast<std::size_t>(kCutFade * kRate);
    // Only loops need this, since a one-shot gets its own fade at the end of Synthesize.
    const bool cut = loop && first + count > total;

    // The pitch sweep defaults to the time before the release and then holds its end pitch,
    // whereas the filter sweep is spread over the whole note, release included.
    const double sweepTime = layer.sweepTime > 0.0f ? layer.sweepTime : note.dur;
    const double filterTime = std::max(longest, 1e-6);
    const double filterEnd = layer.filter.freqEnd > 0.0f ? layer.filter.freqEnd : layer.filter.freq;
    const bool filtered = layer.filter.type != FilterType::None;
    Svf filter(layer.filter.type, layer.filter.q);
    std::vector<double> phases(envs.size(), 0.0);
    std::vector<double> envFrom(envs.size(), 0.0), envStep(envs.size(), 0.0);
    const double gain = static_cast<double>(layer.gain) * note.gain;
    const double drive = layer.drive;
    // Dividing by tanh(drive) keeps an input of 1 at 1. With drive 2, 0.5 comes out near 0.79, so
    // quiet parts gain the most.
    const double driveNorm = drive > 0.0 ? 1.0 / std::tanh(drive) : 1.0;
    const SineTable& sine = Sine();

    for (std::size_t i = first; i < last; ++i) {
        const std::size_t k = i - first;
        const double t = static_cast<double>(k) / kRate;
        if (k % kBlock == 0) {
            // Levels are exact at both ends of a block and straight between them. The next block
            // begins where this one was heading, so the envelope has no steps.
            const double tEnd = static_cast<double>(k + kBlock) / kRate;
            for (std::size_t p = 0; p < envs.size(); ++p) {
                envFrom[p] = envs[p].Level(t);
                envStep[p] = (envs[p].Level(tEnd) - envFrom[p]) / kBlock;
            }
            if (filtered) {
                filter.SetCutoff(Sweep(layer.filter.freq, filterEnd, t / filterTime, false));
            }
        }
        const auto inBlock = static_cast<double>(k % kBlock);

        double v = 0.0;
        if (isNoise) {
            v = noise.Next() * (envFrom[0] + envStep[0] * inBlock);
        } else {
            double f = sweepTime > 0.0
                           ? Sweep(note.freq, note.freqEnd, t / sweepTime, layer.sweepLinear)
                           : note.freq;
            if (layer.vibrato.depth > 0.0f && t > layer.vibrato.delay) {
                f *= 1.0 + layer.vibrato.depth *
                               sine(Wrap(layer.vibrato.rate * (t - layer.vibrato.delay)));
            }
            for (std::size_t p = 0; p < envs.size(); ++p) {
                const Partial& part = layer.partials[p];
                const double dt = f * part.ratio / kRate;
                if (dt >= 0.5)
                    continue; // above Nyquist: would only alias
                double& ph = phases[p];
                const double level = envFrom[p] + envStep[p] * inBlock;
                v += part.amp * level * Oscillator(layer.wave, ph, dt, layer.pulseWidth);
                ph += dt;
                // One subtraction is enough, because steps of half a cycle or more were skipped
                // above.
                if (ph >= 1.0)
                    ph -= 1.0;
            }
        }

        // The filter runs before the saturation, so its cutoff shapes what gets distorted. Gain
        // comes last and changes loudness without changing the amount of distortion.
        if (filtered)
            v = filter.Process(v);
        if (drive > 0.0)
            v = std::tanh(drive * v) * driveNorm;
        if (layer.tremolo.depth > 0.0f && t > layer.tremolo.delay) {
            // Starts at full level and dips: 1 - depth * (1 - cos) / 2.
            const double c = sine(Wrap(layer.tremolo.rate * (t - layer.tremolo.delay) + 0.25));
            v *= 1.0 - layer.tremolo.depth * 0.5 * (1.0 - c);
        }
        // The factor falls evenly and reaches exactly 0 on the loop's last sample.
        if (cut && total - i <= cutFade)
            v *= static_cast<double>(total - i - 1) / cutFade;
        out[i] += static_cast<float>(gain * v);
    }
}

// Feedback delay with a darkening repeat.
std::vector<float> ApplyEcho(const std::vector<float>& in, const Echo& echo) {
    // At least one slot is needed, as the loop reads line[idx] straight away.
    const auto delay = static_cast<std::size_t>(std::max(1.0, std::round(echo.delay * kRate)));
    std::vector<double> line(delay, 0.0);
    std::vector<float> out(in.size());
    double tone = 0.0;
    std::size_t idx = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Reading a slot before overwriting it gives a lag of exactly `delay` samples. The first
        // repeat is unfiltered; only what is fed back passes through the smoother. A single sample
        // of 1 with feedback 0.5 returns as 1, then as 0.3, both times mix.
        const double wet = line[idx];
        tone += 0.6 * (wet - tone);
        line[idx] = in[i] + tone * echo.feedback;
        if (++idx == delay)
            idx = 0;
        out[i] = static_cast<float>(in[i] + echo.mix * wet);
    }
    return out;
}

// A small room: parallel damped combs into series all-passes.
std::vector<float> ApplyReverb(const std::vector<float>& in, const Reverb& rv) {
    // These lengths are in samples, not seconds, so a change of sample rate would change the
    // room's character.
    static constexpr std::array<int, 6> kCombs{1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr std::array<int, 3> kPasses{556, 441, 341};
    struct Comb {
        std::vector<double> buf;
        std::size_t idx = 0;
        double store = 0.0;
    };
    struct Pass {
        std::vector<double> buf;
        std::size_t idx = 0;
    };
    // Size 0 to 1 maps to feedback of 0.70 to 0.98. It has to stay below 1 or the combs would
    // build up instead of dying away.
    const double feedback = 0.70 + 0.28 * rv.size;
    const double damp = 0.2 + 0.6 * rv.damp;
    std::vector<Comb> combs;
    for (int n : kCombs)
        combs.push_back(Comb{std::vector<double>(static_cast<std::size_t>(n))});
    std::vector<Pass> passes;
    for (int n : kPasses)
        passes.push_back(Pass{std::vector<double>(static_cast<std::size_t>(n))});

    std::vector<float> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double x = in[i];
        double wet = 0.0;
        for (Comb& c : combs) {
            const double y = c.buf[c.idx];
            // The damping averages successive outputs inside the feedback path, so high
            // frequencies fade faster on every pass.
            c.store = y * (1.0 - damp) + c.store * damp;
            c.buf[c.idx] = x + c.store * feedback;
            if (++c.idx == c.buf.size())
                c.idx = 0;
            wet += y;
        }
        wet /= static_cast<double>(combs.size());
        for (Pass& p : passes) {
            const double b = p.buf[p.idx];
            p.buf[p.idx] = wet + b * 0.5;
            if (++p.idx == p.buf.size())
                p.idx = 0;
            wet = b - wet;
        }
        out[i] = static_cast<float>(x + rv.mix * wet);
    }
    return out;
}

// Effects on a loop first run over the loop's last seconds, so the tail of the end
// rings into the start exactly as it does when the loop repeats.
constexpr double kLoopWarmUp = 4.0;

template <typename Effect>
std::vector<float> Apply(const std::vector<float>& in, bool loop, Effect effect) {
    if (!loop)
        return effect(in);
    // The warm-up is at most one pass of the loop. A 10 s loop is processed as 14 s and loses the
    // first 4 again, while a 1 s loop is preceded by one full copy of itself.
    const std::size_t warm = std::min(in.size(), static_cast<std::size_t>(kLoopWarmUp * kRate));
    std::vector<float> longer(in.end() - static_cast<std::ptrdiff_t>(warm), in.end());
    longer.insert(longer.end(), in.begin(), in.end());
    std::vector<float> out = effect(longer);
    return std::vector<float>(out.begin() + static_cast<std::ptrdiff_t>(warm), out.end());
}

} // namespace

std::size_t SynthesizedFrames(const Recipe& recipe) {
    // Even a zero-length recipe yields one frame, so the buffer is never empty. Synthesize sizes
    // its buffer with this too, which keeps a lazy clip's announced length true.
    return static_cast<std::size_t>(std::max(1LL, std::llround(recipe.length * kRate)));
}

Clip SynthesizeLazily(Recipe recipe) {
    // The name and the frame count are taken before the recipe is moved into the callback, which
    // then owns it and needs nothing from the caller.
    std::string name = recipe.name;
    const std::size_t frames = SynthesizedFrames(recipe);
    return Clip(std::move(name), frames,
                [r = std::move(recipe)] { return Synthesize(r).TakeSamples(); });
}

Clip Synthesize(const Recipe& recipe) {
    const std::size_t frames = SynthesizedFrames(recipe);
    std::vector<float> out(frames, 0.0f);

    for (const Layer& layer : recipe.layers) {
        WhiteNoise noise(layer.seed);
        for (const Note& note : layer.notes)
            RenderNote(layer, note, recipe.loop, noise, out);
    }

    if (recipe.echo.mix > 0.0f && recipe.echo.delay > 0.0f) {
        out = Apply(out, recipe.loop,
                    [&](const std::vector<float>& x) { return ApplyEcho(x, recipe.echo); });
    }
    if (recipe.reverb.mix > 0.0f) {
        out = Apply(out, recipe.loop,
                    [&](const std::vector<float>& x) { return ApplyReverb(x, recipe.reverb); });
    }

    float peak = 0.0f;
    for (float s : out)
        peak = std::max(peak, std::fabs(s));
    // Near silence is left as it is, since scaling it would divide by zero or blow up rounding
    // noise.
    if (peak < 1e-6f) {
        Log::Warning("Audio: clip " + recipe.name + " renders silent");
    } else {
        const float scale = recipe.peak / peak;
        for (float& s : out)
            s *= scale;
    }

    if (!recipe.loop) {
        // The fade covers at least one frame and at most the whole clip. Over 4 frames the
        // factors, counted back from the end, are 0, 0.25, 0.5 and 0.75, so a one-shot always
        // finishes on zero.
        const auto fade = std::min<std::size_t>(
            frames, std::max<std::size_t>(1, static_cast<std::size_t>(recipe.fade * kRate)));
        for (std::size_t k = 0; k < fade; ++k) {
            out[frames - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
        }
    }
    return Clip(recipe.name, std::move(out), 1, kSampleRate);
}

} // namespace engine::audio
