/*
 * Turns the JSON text of audio recipes into Recipe values, replacing bad settings with defaults
 * and logging each replacement, so one mistake costs as little of a clip as possible. ParseRecipes
 * walks the "clips" object and hands each entry to ParseRecipe, which fixes the tempo and length
 * first because ParseLayer and ParseNotes need both to convert beats to seconds. A Context travels
 * down through these calls, so a warning from a nested helper still names the origin, clip and
 * layer. Damage is contained by level: a bad number falls back, a bad note, partial or layer is
 * dropped, and a clip without a valid length or a usable layer is skipped.
 */
#include "engine/audio/recipe.h"

#include "engine/log/log.h"
#include "engine/storage/json_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::audio {
namespace {

using json = nlohmann::json;

// Bounds that keep a hostile or mistyped file from asking for huge buffers.
constexpr double kMaxLength = 60.0;
constexpr std::size_t kMaxLayers = 32;
constexpr std::size_t kMaxPartials = 32;
constexpr std::size_t kMaxNotes = 4096;
constexpr int kMaxScatter = 512;
// In seconds: compared after the repeat interval has been converted from beats. With clips capped
// at 60 s it also limits the repeat loop to about 6000 passes.
constexpr double kMinRepeat = 0.01;

// Passed by const reference to the parsing helpers; only ParseRecipe changes it, moving the layer
// index along as it goes through the list.
class Context {
public:
    Context(std::string_view origin, std::string_view clip) : origin_(origin), clip_(clip) {}
    void SetLayer(int layer) { layer_ = layer; }

    void Warn(const std::string& problem) const {
        std::string line =
            "Audio recipes " + std::string(origin_) + ": clip '" + std::string(clip_) + "'";
        // A negative index means the problem belongs to the clip as a whole. Layers are counted
        // from 0 in the log.
        if (layer_ >= 0)
            line += " layer " + std::to_string(layer_);
        Log::Warning(line + ": " + problem);
    }

    // A number under `key` within [lo, hi]; anything else is logged and gives `def`.
    double Number(const json& obj, const char* key, double def, double lo, double hi) const {
        // A missing key gives `def` silently; only a present but unusable value is logged. `def`
        // itself is not checked against [lo, hi], so a caller may pass a computed default beyond
        // the range that it accepts from the file.
        auto it = obj.find(key);
        if (it == obj.end())
            return def;
        if (!it->is_number()) {
            Warn(std::string(key) + " is not a number, using " + Format(def));
            return def;
        }
        const double v = it->get<double>();
        if (!std::isfinite(v) || v < lo || v > hi) {
            Warn(std::string(key) + " = " + Format(v) + " is outside [" + Format(lo) + ", " +
                 Format(hi) + "], using " + Format(def));
            return def;
        }
        return v;
    }

    bool Bool(const json& obj, const char* key, bool def) const {
        auto it = obj.find(key);
        if (it == obj.end())
            return def;
        if (!it->is_boolean()) {
            Warn(std::string(key) + " is not true/false, using " + (def ? "true" : "false"));
            return def;
        }
        return it->get<bool>();
    }

    // %g keeps six significant digits, so 0.01 prints as "0.01" and 4294967295 as "4.29497e+09".
    // That is fine for a log line, but not for text that has to be read back exactly.
    static std::string Format(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }

private:
    // Borrowed views: the origin and clip strings must outlive the Context. ParseRecipe meets this
    // by keeping its Context local, while its caller holds both strings.
    std::string_view origin_;
    std::string_view clip_;
    int layer_ = -1;
};

// 32-bit FNV-1a, relying on unsigned wraparound. ParseRecipe derives the default layer seeds from
// it, so a clip name gives the same seeds on every run and platform, which std::hash does not
// promise.
std::uint32_t Fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Deterministic generator for scattered notes (xorshift32).
class Scramble {
public:
    // Zero is a fixed point of xorshift: every later state would be zero too. A zero seed is
    // therefore swapped for a nonzero constant.
    explicit Scramble(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    // Gives a value strictly between 0 and 1. The state never becomes 0, and its largest value,
    // 4294967295, is still below the divisor 2^32.
    double Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<double>(s_) / 4294967296.0;
    }

private:
    std::uint32_t s_;
};

// "A4", "C#3", "Bb5" -> Hz; nothing for anything else.
std::optional<float> NoteFrequency(std::string_view name) {
    // Semitones above the C of the same octave. Octave numbers change at C, not at A, which is why
    // A and B hold the largest values.
    static constexpr int kSemis[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2)
        return std::nullopt;
    // Clears the ASCII case bit so "a4" reads as "A4". The flat sign below is matched in lower
    // case only, so "bb5" is B flat.
    const char letter = static_cast<char>(name[0] & ~0x20);
    if (letter < 'A' || letter > 'G')
        return std::nullopt;
    int semi = kSemis[letter - 'A'];
    std::size_t i = 1;
    // Reading name[1] relies on the size check above. The semitone may leave 0..11 here, and the
    // octave sum below absorbs it: "Cb4" gives 60 - 1 = 59, the same note as "B3".
    if (name[i] == '#') {
        ++semi;
        ++i;
    } else if (name[i] == 'b') {
        --semi;
        ++i;
    }
    const std::string rest(name.substr(i));
    // Needed for names such as "C#": strtol on an empty string returns 0 with `end` at the
    // terminator, which would pass as octave 0.
    if (rest.empty())
        return std::nullopt;
    char* end = nullptr;
    const long octave = std::strtol(rest.c_str(), &end, 10);
    if (*end != '\0' || octave < -1 || octave > 9)
        return std::nullopt;
    // MIDI numbering with C4 = 60. "A4" gives 12 * 5 + 9 = 69 and so exactly 440 Hz; "C#3" gives
    // 12 * 4 + 1 = 49, 20 semitones lower, about 138.6 Hz.
    const int midi = 12 * (static_cast<int>(octave) + 1) + semi;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

// A pitch value: a note name or Hz. Chords (arrays) are handled by the caller.
std::optional<float> Pitch(const json& v) {
    // Accepts Hz in (0, 20000]. Nothing is logged here; the caller knows which field or note it
    // was reading and words the warning.
    if (v.is_number()) {
        const double hz = v.get<double>();
        if (std::isfinite(hz) && hz > 0.0 && hz <= 20000.0)
            return static_cast<float>(hz);
        return std::nullopt;
    }
    if (v.is_string())
        return NoteFrequency(v.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<Wave> ParseWave(std::string_view s) {
    if (s == "sine")
        return Wave::Sine;
    if (s == "triangle")
        return Wave::Triangle;
    if (s == "square")
        return Wave::Square;
    if (s == "saw")
        return Wave::Saw;
    if (s == "noise")
        return Wave::Noise;
    return std::nullopt;
}

std::optional<FilterType> ParseFilterType(std::string_view s) {
    if (s == "none")
        return FilterType::None;
    if (s == "lowpass")
        return FilterType::Lowpass;
    if (s == "highpass")
        return FilterType::Highpass;
    if (s == "bandpass")
        return FilterType::Bandpass;
    return std::nullopt;
}

// A missing key is normal and gives null without a warning; a value of another type is logged and
// treated as missing. The pointer refers into `obj`, so it is valid only while that JSON value
// stays alive and unchanged.
const json* Object(const Context& ctx, const json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end())
        return nullptr;
    if (!it->is_object()) {
        ctx.Warn(std::string(key) + " is not an object, ignored");
        return nullptr;
    }
    return &*it;
}

// Without the object the Lfo keeps its own initial values. With it, all three fields are written,
// and a key left out becomes 0.
Lfo ParseLfo(const Context& ctx, const json& layer, const char* key) {
    Lfo lfo;
    if (const json* o = Object(ctx, layer, key)) {
        lfo.rate = static_cast<float>(ctx.Number(*o, "rate", 0.0, 0.0, 200.0));
        lfo.depth = static_cast<float>(ctx.Number(*o, "depth", 0.0, 0.0, 1.0));
        lfo.delay = static_cast<float>(ctx.Number(*o, "delay", 0.0, 0.0, kMaxLength));
    }
    return lfo;
}

// The notes of a layer, in seconds, from either "notes" or the single-note fields.
std::vector<Note> ParseNotes(const Context& ctx, const json& layer, double beat, double length) {
    // The steps below build on each other: base pitch, notes, sweep, repeat, scatter, cap, sort.
    // Repeat copies notes that are already swept, and scatter picks from the repeated set, so
    // moving a step changes the sound of existing recipes.
    float base = 440.0f;
    // When both keys hold a valid pitch, "note" wins because it is read last.
    for (const char* key : {"freq", "note"}) {
        auto it = layer.find(key);
        if (it == layer.end())
            continue;
        if (auto hz = Pitch(*it)) {
            base = *hz;
        } else {
            ctx.Warn(std::string(key) + " is not a pitch, using 440 Hz");
        }
    }

    std::vector<Note> notes;
    auto it = layer.find("notes");
    if (it != layer.end()) {
        if (!it->is_array()) {
            ctx.Warn("notes is not a list, ignored");
        } else {
            int index = 0;
            for (const json& n : *it) {
                const std::string where = "note " + std::to_string(index++);
                // The checks run left to right, so n[0] and n[1] are read only once the entry is
                // known to be a list of at least two items.
                if (!n.is_array() || n.size() < 2 || !n[0].is_number() || !n[1].is_number()) {
                    ctx.Warn(where + " is not [beat, beats, pitch?, gain?], skipped");
                    continue;
                }
                const double at = n[0].get<double>();
                const double len = n[1].get<double>();
                if (!std::isfinite(at) || !std::isfinite(len) || at < 0.0 || len < 0.0) {
                    ctx.Warn(where + " has a negative or odd time, skipped");
                    continue;
                }
                float gain = 1.0f;
                if (n.size() > 3) {
                    if (n[3].is_number() && n[3].get<double>() >= 0.0 &&
                        n[3].get<double>() <= 4.0) {
                        gain = n[3].get<float>();
                    } else {
                        ctx.Warn(where + " has an odd gain, using 1");
                    }
                }
                // One Note is made per pitch, sharing time and gain. At tempo 120 a beat is 0.5 s,
                // so [2, 1, ["C4", "E4"]] gives two notes at 1 s, each 0.5 s long. If no pitch is
                // valid the list stays empty and the entry adds nothing.
                std::vector<float> pitches;
                // An explicit null stands for the base pitch, so that a gain can follow it, as in
                // [0, 1, null, 0.5].
                if (n.size() < 3 || n[2].is_null()) {
                    pitches.push_back(base);
                } else if (n[2].is_array()) {
                    for (const json& p : n[2]) {
                        if (auto hz = Pitch(p)) {
                            pitches.push_back(*hz);
                        } else {
                            ctx.Warn(where + " has a chord tone that is not a pitch, skipped");
                        }
                    }
                } else if (auto hz = Pitch(n[2])) {
                    pitches.push_back(*hz);
                } else {
                    ctx.Warn(where + " has a pitch that is not a pitch, skipped");
                }
                for (float hz : pitches)
                    notes.push_back(Note{at * beat, len * beat, hz, hz, gain});
            }
        }
    } else {
        // The file gives beats, and the range check applies to beats before the conversion to
        // seconds.
        const double start = ctx.Number(layer, "start", 0.0, 0.0, kMaxLength) * beat;
        // By default the note lasts until the end of the clip. With a 4 s clip at tempo 120 and
        // start 2, the note begins at 1 s, `rest` is 3 s, and the default of 6 beats turns back
        // into 3 s. A start past the end gives length 0 rather than a negative one.
        const double rest = std::max(0.0, length - start);
        const double dur = ctx.Number(layer, "dur", rest / beat, 0.0, kMaxLength) * beat;
        float end = base;
        for (const char* key : {"freq_end", "note_end"}) {
            auto e = layer.find(key);
            if (e == layer.end())
                continue;
            if (auto hz = Pitch(*e)) {
                end = *hz;
            } else {
                ctx.Warn(std::string(key) + " is not a pitch, no sweep");
            }
        }
        notes.push_back(Note{start, dur, base, end, 1.0f});
    }

    // The test for the key matters: running this with the default ratio 1 would set freqEnd back
    // to freq and erase a "freq_end" or "note_end" read above. When "sweep" is present it
    // overrides those, and it applies to each note's own pitch.
    if (layer.contains("sweep")) {
        const double ratio = ctx.Number(layer, "sweep", 1.0, 0.01, 100.0);
        for (Note& n : notes)
            n.freqEnd = static_cast<float>(n.freq * ratio);
    }

    if (layer.contains("repeat") && !notes.empty()) {
        const double every = ctx.Number(layer, "repeat", 0.0, 0.0, kMaxLength) * beat;
        if (every > 0.0 && every < kMinRepeat) {
            ctx.Warn("repeat is shorter than " + Context::Format(kMinRepeat) + " s, ignored");
        } else if (every > 0.0) {
            // A copy, because push_back may reallocate `notes` and because each pass must repeat
            // the original pattern, not the copies already added. One note at 0 repeated every 0.5
            // s in a 2 s clip gains copies at 0.5, 1 and 1.5.
            const std::vector<Note> pattern = notes;
            // Stops one past the cap so the check below logs the cut.
            for (double offset = every; offset < length && notes.size() <= kMaxNotes;
                 offset += every) {
                for (Note n : pattern) {
                    n.start += offset;
                    if (n.start < length && notes.size() <= kMaxNotes)
                        notes.push_back(n);
                }
            }
        }
    }

    // Replaces the notes with `count` randomised copies, taken from the existing ones in turn.
    // With 3 notes and count 8 they are used 3, 3 and 2 times. A count of 0 leaves the layer
    // without notes.
    if (const json* sc = Object(ctx, layer, "scatter"); sc && !notes.empty()) {
        const int count = static_cast<int>(ctx.Number(*sc, "count", 8, 0, kMaxScatter));
        const double from = ctx.Number(*sc, "from", 0.0, 0.0, kMaxLength) * beat;
        const double to = ctx.Number(*sc, "to", length / beat, 0.0, kMaxLength) * beat;
        const double gainJitter = ctx.Number(*sc, "gain_jitter", 0.0, 0.0, 1.0);
        const double pitchJitter = ctx.Number(*sc, "pitch_jitter", 0.0, 0.0, 4.0);
        // The default seed is the fixed value 1, not the layer's seed, so scatters without a
        // "seed" draw the same sequence.
        Scramble rng(static_cast<std::uint32_t>(ctx.Number(*sc, "seed", 1, 0, 4294967295.0)));
        const std::vector<Note> prototypes = notes;
        notes.clear();
        for (int i = 0; i < count; ++i) {
            Note n = prototypes[static_cast<std::size_t>(i) % prototypes.size()];
            // Each note takes three draws in a fixed order: start, gain, pitch. Adding, removing
            // or reordering a draw changes every scattered clip, even with the same seed. If `to`
            // is not after `from`, all notes start at `from`.
            n.start = from + rng.Next() * std::max(0.0, to - from);
            // Jitter only lowers the gain: 0.25 scales it by a factor between 0.75 and 1.
            n.gain *= static_cast<float>(1.0 - gainJitter * rng.Next());
            // The jitter is in octaves either way, so 1 gives a factor between 0.5 and 2. Both
            // ends of a note get the same factor, which keeps its sweep ratio.
            const double shift = std::pow(2.0, pitchJitter * (2.0 * rng.Next() - 1.0));
            n.freq = static_cast<float>(n.freq * shift);
            n.freqEnd = static_cast<float>(n.freqEnd * shift);
            notes.push_back(n);
        }
    }

    // The cut comes before the sort, so it removes the notes added last, which need not be the
    // latest in time.
    if (notes.size() > kMaxNotes) {
        ctx.Warn("more than " + std::to_string(kMaxNotes) + " notes, the rest dropped");
        notes.resize(kMaxNotes);
    }
    // Listed notes may come in any order, and repeats of a long pattern overlap: starts 0 and 1
    // repeated every 0.5 s append 0.5 after 1. Stability keeps notes with equal starts, such as
    // chord tones, in the order they were added.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    return notes;
}

std::optional<Layer> ParseLayer(const Context& ctx, const json& j, double beat, double length,
                                std::uint32_t seed) {
    if (!j.is_object()) {
        ctx.Warn("is not an object, skipped");
        return std::nullopt;
    }
    Layer layer;
    if (auto it = j.find("wave"); it != j.end()) {
        // The type test must come first, since get_ref throws when the value is not a string. A
        // wrong type and an unknown name then share one warning.
        auto wave = it->is_string() ? ParseWave(it->get_ref<const std::string&>()) : std::nullopt;
        if (wave) {
            layer.wave = *wave;
        } else {
            ctx.Warn("unknown wave " + it->dump() + ", using sine");
        }
    }
    layer.pulseWidth = static_cast<float>(ctx.Number(j, "pw", 0.5, 0.05, 0.95));
    layer.gain = static_cast<float>(ctx.Number(j, "gain", 1.0, 0.0, 4.0));
    layer.drive = static_cast<float>(ctx.Number(j, "drive", 0.0, 0.0, 20.0));
    layer.sweepTime = static_cast<float>(ctx.Number(j, "sweep_time", 0.0, 0.0, kMaxLength));
    if (auto it = j.find("sweep_curve"); it != j.end()) {
        if (*it == "linear") {
            layer.sweepLinear = true;
        } else if (*it != "exp") {
            ctx.Warn("sweep_curve is neither \"exp\" nor \"linear\", using exp");
        }
    }
    // The default passes through a double unharmed, as a double holds every 32-bit integer
    // exactly.
    layer.seed = static_cast<std::uint32_t>(ctx.Number(j, "seed", seed, 0, 4294967295.0));

    if (const json* e = Object(ctx, j, "env")) {
        // The current field value serves as the default, so an "env" that names only some stages
        // leaves the others as they were.
        layer.env.attack = static_cast<float>(ctx.Number(*e, "a", layer.env.attack, 0.0, 30.0));
        layer.env.decay = static_cast<float>(ctx.Number(*e, "d", layer.env.decay, 0.0, 30.0));
        layer.env.sustain = static_cast<float>(ctx.Number(*e, "s", layer.env.sustain, 0.0, 1.0));
        layer.env.release = static_cast<float>(ctx.Number(*e, "r", layer.env.release, 0.0, 30.0));
    }

    if (auto it = j.find("partials"); it != j.end()) {
        std::vector<Partial> partials;
        if (it->is_array()) {
            for (const json& p : *it) {
                const bool ok = p.is_array() && p.size() >= 2 && p[0].is_number() &&
                                p[1].is_number() && (p.size() < 3 || p[2].is_number());
                const double ratio = ok ? p[0].get<double>() : 0.0;
                const double amp = ok ? p[1].get<double>() : -1.0;
                const double decay = ok && p.size() > 2 ? p[2].get<double>() : 1.0;
                if (!ok || !(ratio > 0.0 && ratio <= 64.0) || !(amp >= 0.0 && amp <= 4.0) ||
                    !(decay > 0.0 && decay <= 16.0)) {
                    ctx.Warn("partial " + p.dump() + " is not [ratio, amp, decay?], skipped");
                    continue;
                }
                partials.push_back(Partial{static_cast<float>(ratio), static_cast<float>(amp),
                                           static_cast<float>(decay)});
            }
        } else {
            ctx.Warn("partials is not a list, ignored");
        }
        if (partials.size() > kMaxPartials) {
            ctx.Warn("more than " + std::to_string(kMaxPartials) + " partials, the rest dropped");
            partials.resize(kMaxPartials);
        }
        // An empty list, or one whose entries were all rejected, leaves layer.partials as Layer
        // initialises it.
        if (!partials.empty())
            layer.partials = std::move(partials);
    }

    if (const json* f = Object(ctx, j, "filter")) {
        if (auto it = f->find("type"); it != f->end()) {
            auto type =
                it->is_string() ? ParseFilterType(it->get_ref<const std::string&>()) : std::nullopt;
            if (type) {
                layer.filter.type = *type;
            } else {
                ctx.Warn("unknown filter type " + it->dump() + ", no filter");
            }
        }
        layer.filter.freq = static_cast<float>(ctx.Number(*f, "freq", 1000.0, 10.0, 22000.0));
        // 0 is accepted here although "freq" must be at least 10, so a file may spell out the
        // default.
        layer.filter.freqEnd = static_cast<float>(ctx.Number(*f, "freq_end", 0.0, 0.0, 22000.0));
        layer.filter.q = static_cast<float>(ctx.Number(*f, "q", 0.707, 0.1, 30.0));
    }
    layer.vibrato = ParseLfo(ctx, j, "vibrato");
    layer.tremolo = ParseLfo(ctx, j, "tremolo");
    layer.notes = ParseNotes(ctx, j, beat, length);
    return layer;
}

std::optional<Recipe> ParseRecipe(std::string_view origin, const std::string& name, const json& j) {
    Context ctx(origin, name);
    if (!j.is_object()) {
        ctx.Warn("is not an object, skipped");
        return std::nullopt;
    }
    Recipe r;
    r.name = name;
    // The default of 60 makes one beat one second, so a recipe without "tempo" can give its times
    // in seconds. At tempo 120 a beat is 0.5 s.
    const double tempo = ctx.Number(j, "tempo", 60.0, 1.0, 1000.0);
    const double beat = 60.0 / tempo;
    auto len = j.find("length");
    // Length has no default, so a bad one drops the clip. The limit applies after conversion: at
    // tempo 120, 100 beats are 50 s and pass, while 130 beats are 65 s and do not. This must
    // precede the layers, whose durations, repeats and scatter ranges depend on it.
    if (len == j.end() || !len->is_number() || !(len->get<double>() > 0.0) ||
        len->get<double>() * beat > kMaxLength) {
        ctx.Warn("length is missing or outside (0, " + Context::Format(kMaxLength) +
                 "] s, skipped");
        return std::nullopt;
    }
    r.length = len->get<double>() * beat;
    r.loop = ctx.Bool(j, "loop", false);
    r.peak = static_cast<float>(ctx.Number(j, "peak", 0.8, 0.01, 1.0));
    // A fade given in the file may cover at most half the clip, so this needs r.length to be set
    // already.
    r.fade = static_cast<float>(ctx.Number(j, "fade", 0.01, 0.0, r.length / 2.0));

    if (const json* e = Object(ctx, j, "echo")) {
        r.echo.delay = static_cast<float>(ctx.Number(*e, "delay", 0.0, 0.0, 2.0));
        r.echo.feedback = static_cast<float>(ctx.Number(*e, "feedback", 0.0, 0.0, 0.9));
        r.echo.mix = static_cast<float>(ctx.Number(*e, "mix", 0.0, 0.0, 1.0));
    }
    if (const json* v = Object(ctx, j, "reverb")) {
        r.reverb.mix = static_cast<float>(ctx.Number(*v, "mix", 0.0, 0.0, 1.0));
        r.reverb.size = static_cast<float>(ctx.Number(*v, "size", 0.5, 0.0, 1.0));
        r.reverb.damp = static_cast<float>(ctx.Number(*v, "damp", 0.5, 0.0, 1.0));
    }

    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array() || layers->empty()) {
        ctx.Warn("has no layers, skipped");
        return std::nullopt;
    }
    const std::uint32_t baseSeed = Fnv1a(name);
    int index = 0;
    for (const json& lj : *layers) {
        // Counts accepted layers, so rejected entries do not use up the limit.
        if (r.layers.size() == kMaxLayers) {
            ctx.Warn("more than " + std::to_string(kMaxLayers) + " layers, the rest dropped");
            break;
        }
        ctx.SetLayer(index);
        // Gives each layer its own default seed, from the clip name and the position in the list.
        // Layer 0 gets the name's hash itself. Renaming a clip or reordering its layers therefore
        // changes the seeds, unless the layers set "seed".
        const std::uint32_t seed = baseSeed ^ (static_cast<std::uint32_t>(index) * 0x9E3779B9u);
        if (auto layer = ParseLayer(ctx, lj, beat, r.length, seed)) {
            r.layers.push_back(std::move(*layer));
        }
        // Advances past rejected layers too, so log messages and seeds follow the position in the
        // file.
        ++index;
    }
    // Back to clip level, so the warning below does not name the last layer.
    ctx.SetLayer(-1);
    if (r.layers.empty()) {
        ctx.Warn("has no usable layers, skipped");
        return std::nullopt;
    }
    return r;
}

} // namespace

// No value means the text as a whole was unusable; an empty vector means it had a "clips" object
// but no clip in it survived. Callers can tell the two apart.
std::optional<std::vector<Recipe>> ParseRecipes(std::string_view text, std::string_view origin) {
    std::string error;
    auto parsed = ParseJsonText(text, error);
    if (!parsed) {
        Log::Warning("Audio recipes " + std::string(origin) + ": not valid JSON (" + error + ")");
        return std::nullopt;
    }
    json doc = std::move(*parsed);
    auto clips = doc.is_object() ? doc.find("clips") : doc.end();
    if (!doc.is_object() || clips == doc.end() || !clips->is_object()) {
        Log::Warning("Audio recipes " + std::string(origin) + ": no \"clips\" object");
        return std::nullopt;
    }
    std::vector<Recipe> recipes;
    // nlohmann::json keeps object keys sorted by default, so the recipes come out in name order,
    // not in file order.
    for (auto it = clips->begin(); it != clips->end(); ++it) {
        if (auto r = ParseRecipe(origin, it.key(), it.value()))
            recipes.push_back(std::move(*r));
    }
    return recipes;
}

} // namespace engine::audio
