#pragma once
// Recipes for synthesised clips. Authored as JSON (times in beats of the
// clip's tempo, 60 by default so a beat is a second); once parsed every time is
// in seconds and every pitch in Hz.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Envelope {
    float attack = 0.002f; // seconds
    float decay = 0.1f;    // seconds
    float sustain = 1.0f;  // level
    float release = 0.05f; // seconds
};

// One sine-like component of a tone: frequency ratio, amplitude, and how long it
// rings relative to the envelope (0.5 dies twice as fast).
struct Partial {
    float ratio = 1.0f;
    float amp = 1.0f;
    float decay = 1.0f;
};

struct Filter {
    FilterType type = FilterType::None;
    float freq = 1000.0f;
    float freqEnd = 0.0f; // 0 keeps freq for the whole note
    float q = 0.707f;
};

struct Lfo {
    float rate = 0.0f;  // Hz
    float depth = 0.0f; // vibrato: fraction of the pitch; tremolo: fraction of the level
    float delay = 0.0f; // seconds before it starts
};

struct Note {
    double start = 0.0; // seconds
    double dur = 0.0;   // seconds before the release starts
    float freq = 440.0f;
    float freqEnd = 440.0f;
    float gain = 1.0f;
};

struct Layer {
    Wave wave = Wave::Sine;
    float pulseWidth = 0.5f;
    float gain = 1.0f;
    Envelope env;
    std::vector<Partial> partials{Partial{}};
    Filter filter;
    Lfo vibrato;
    Lfo tremolo;
    float sweepTime = 0.0f; // seconds; 0 sweeps over the whole note
    bool sweepLinear = false;
    float drive = 0.0f; // soft saturation, 0 = clean
    std::uint32_t seed = 1;
    std::vector<Note> notes;
};

struct Echo {
    float delay = 0.0f;
    float feedback = 0.0f;
    float mix = 0.0f;
};

struct Reverb {
    float mix = 0.0f;
    float size = 0.5f;
    float damp = 0.5f;
};

struct Recipe {
    std::string name;
    double length = 1.0; // seconds
    bool loop = false;   // rendered so its ends meet without a click
    float peak = 0.8f;   // the clip is normalised to this peak
    float fade = 0.01f;  // seconds of fade-out at the end of a one-shot
    std::vector<Layer> layers;
    Echo echo;
    Reverb reverb;
};

// Parses a recipe document ({"clips": {name: recipe}}). Each odd value is logged
// with `origin` and replaced by its default; a recipe that cannot be used is logged
// and left out. Returns nothing when the text is not a recipe document at all.
std::optional<std::vector<Recipe>> ParseRecipes(std::string_view text, std::string_view origin);

// The recipes compiled into the engine, used where the authored file is missing,
// malformed, or lacks a clip.
std::string_view BuiltInRecipes();

} // namespace engine::audio
