/*
 * Renders small recipes with Synthesize and measures the samples instead of comparing them with
 * stored audio. Tone builds the basic one-note recipe, which the tests then adjust by changing its
 * envelope, note, echo, filter or partials. Pitch is measured by counting zero crossings, silence
 * and loudness by the largest absolute sample in a time window, and smoothness by the step between
 * neighbouring samples. Comparisons between two renders work because the same recipe gives
 * identical samples.
 */
#include "engine/audio/synth.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::audio {
namespace {

// A steady tone: full sustain for the whole clip.
Recipe Tone(Wave wave, float freq, double length = 1.0, float freqEnd = 0.0f) {
    // The note fills the whole clip, and a freqEnd of 0 stands for no sweep, so the end frequency
    // is set equal to the start. Peak is 0.5, which gives the loudness checks in the tests a known
    // scale.
    Recipe r;
    r.name = "tone";
    r.length = length;
    r.peak = 0.5f;
    Layer layer;
    layer.wave = wave;
    layer.env = Envelope{0.001f, 0.0f, 1.0f, 0.002f};
    layer.notes.push_back(Note{0.0, length, freq, freqEnd > 0.0f ? freqEnd : freq, 1.0f});
    r.layers.push_back(layer);
    return r;
}

// A pure tone rises through zero once per cycle, so the count divided by the duration is the
// frequency. The loop starts one past `from` because it looks back a sample, and `to` is
// exclusive. A tone that starts at exactly 0 does not count that first sample.
int RisingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0.0f && s[i] >= 0.0f)
            ++n;
    }
    return n;
}

TEST(Synth, EveryWavePlaysItsPitch) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const Clip clip = Synthesize(Tone(wave, 220.0f));
        EXPECT_NEAR(RisingCrossings(clip.samples(), 0, clip.frames()), 220, 2);
        EXPECT_NEAR(clip.Peak(), 0.5f, 1e-5f); // normalised to the recipe's peak
    }
}

// The sweep covers a ratio of 4, so a tenth of it multiplies the frequency by 4^0.1 and its middle
// lies at 4^0.05, about 1.07. The first tenth of a second thus holds about 21 cycles and the last
// about 75; a linear sweep would give about 23 and 77.
TEST(Synth, PitchSweepsFromStartToEnd) {
    const Clip clip = Synthesize(Tone(Wave::Sine, 200.0f, 1.0, 800.0f));
    const std::size_t tenth = clip.frames() / 10;
    const int head = RisingCrossings(clip.samples(), 0, tenth);
    const int tail = RisingCrossings(clip.samples(), clip.frames() - tenth, clip.frames());
    EXPECT_NEAR(head, 20 * 1.07, 3); // mean of an exponential sweep over the first tenth
    EXPECT_NEAR(tail, 80 / 1.07, 4);
}

// The note is held for 0.2 s and released over 0.1 s, so it ends at 0.3 s. Checking from 0.31 s
// leaves a small margin, and after that the samples must be exactly zero, not just quiet.
TEST(Synth, EnvelopeStartsFromSilenceAndEndsAfterRelease) {
    Recipe r = Tone(Wave::Saw, 330.0f, 1.0);
    r.layers[0].env = Envelope{0.01f, 0.05f, 0.6f, 0.1f};
    r.layers[0].notes[0].dur = 0.2;
    const Clip clip = Synthesize(r);
    const auto& s = clip.samples();
    EXPECT_EQ(s.front(), 0.0f);
    float during = 0.0f;
    float after = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (t < 0.2)
            during = std::max(during, std::fabs(s[i]));
        if (t > 0.31)
            after = std::max(after, std::fabs(s[i]));
    }
    EXPECT_GT(during, 0.3f);
    EXPECT_EQ(after, 0.0f);
}

// The square wave sits at full level for nearly its whole cycle, so without the fade the last
// sample would be far from zero and the clip would end in a click.
TEST(Synth, OneShotsFadeToSilenceAtTheirEnd) {
    Recipe r = Tone(Wave::Square, 440.0f, 0.5);
    r.fade = 0.05f;
    const Clip clip = Synthesize(r);
    EXPECT_EQ(clip.samples().back(), 0.0f);
    EXPECT_NEAR(clip.length(), 0.5, 1.0 / kSampleRate);
}

TEST(Synth, LoopsCutHeldNotesSmoothlyAtTheirEnd) {
    Recipe r = Tone(Wave::Sine, 300.0f, 1.0);
    r.loop = true;
    // The note would run to 2.5 s in a clip of 1 s. Cutting it near a crest would jump by up to
    // 0.5, ten times the step allowed below.
    r.layers[0].notes[0] = Note{0.5, 2.0, 300.0f, 300.0f, 1.0f}; // held past the end
    const Clip clip = Synthesize(r);
    const auto& s = clip.samples();
    EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
    float step = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i)
        step = std::max(step, std::fabs(s[i] - s[i - 1]));
    EXPECT_LT(step, 0.05f); // no jump where the note is cut
}

TEST(Synth, LoopEffectsRingFromTheEndIntoTheStart) {
    // A blip near the end of a loop: its echo belongs at the start, where the
    // repeat will be heard.
    Recipe r = Tone(Wave::Sine, 1000.0f, 1.0);
    r.loop = true;
    r.layers[0].env = Envelope{0.001f, 0.02f, 0.0f, 0.01f};
    // The blip starts at 0.95 s and is silent by 0.99 s. Delayed by 0.1 s, its echo would start at
    // 1.05 s, which wraps to 0.05 s and falls inside the window checked below. The scan stops at
    // 0.9 s so that the blip itself is not taken for leftover sound.
    r.layers[0].notes[0] = Note{0.95, 0.03, 1000.0f, 1000.0f, 1.0f};
    r.echo = Echo{0.1f, 0.0f, 1.0f};
    const Clip clip = Synthesize(r);
    const auto& s = clip.samples();
    float wrapped = 0.0f;
    float quiet = 0.0f;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.9 * kSampleRate); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (t > 0.04 && t < 0.09)
            wrapped = std::max(wrapped, std::fabs(s[i]));
        if (t > 0.1)
            quiet = std::max(quiet, std::fabs(s[i]));
    }
    EXPECT_GT(wrapped, 0.2f);
    EXPECT_EQ(quiet, 0.0f);
}

TEST(Synth, NoiseIsSeededAndFilteringDarkensIt) {
    Recipe bright = Tone(Wave::Noise, 0.0f, 0.5);
    bright.layers[0].notes[0].freq = bright.layers[0].notes[0].freqEnd = 1.0f;
    Recipe dark = bright;
    dark.layers[0].filter = Filter{FilterType::Lowpass, 300.0f, 0.0f, 0.707f};
    Recipe reseeded = bright;
    reseeded.layers[0].seed = 77;

    // Roughness is the mean step between neighbouring samples. High frequencies change fastest
    // from sample to sample, so the lowpass at 300 Hz must bring it down even though both clips
    // are normalised to the same peak.
    auto roughness = [](const Clip& c) {
        double sum = 0.0;
        for (std::size_t i = 1; i < c.frames(); ++i) {
            sum += std::fabs(c.samples()[i] - c.samples()[i - 1]);
        }
        return sum / static_cast<double>(c.frames());
    };
    const Clip b = Synthesize(bright);
    const Clip d = Synthesize(dark);
    EXPECT_GT(roughness(b), 5.0 * roughness(d));
    EXPECT_EQ(b.samples(), Synthesize(bright).samples());
    EXPECT_NE(b.samples(), Synthesize(reseeded).samples());
}

// With a layer gain of 0 the render has no peak to scale from, so normalising must not divide by
// it. The clip keeps its full length and holds zeros.
TEST(Synth, SilentRecipeIsLoggedAndStaysFinite) {
    Recipe r = Tone(Wave::Sine, 440.0f, 0.2);
    r.layers[0].gain = 0.0f;
    LogCapture log;
    const Clip clip = Synthesize(r);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "renders silent"));
    EXPECT_EQ(clip.Peak(), 0.0f);
    EXPECT_EQ(clip.frames(), static_cast<std::size_t>(0.2 * kSampleRate));
}

// The second partial would sound at 30000 Hz, which sampling would fold back into the audible
// range. Exact equality with the plain tone shows that it leaves no trace, neither in the waveform
// nor in the normalised level.
TEST(Synth, PartialsAboveNyquistAreDroppedNotAliased) {
    Recipe r = Tone(Wave::Sine, 15000.0f, 0.2);
    r.layers[0].partials = {Partial{1.0f, 1.0f, 1.0f}, Partial{2.0f, 1.0f, 1.0f}};
    Recipe alone = Tone(Wave::Sine, 15000.0f, 0.2);
    EXPECT_EQ(Synthesize(r).samples(), Synthesize(alone).samples());
}

} // namespace
} // namespace engine::audio
