/*
 * Holds the fallback sound recipes as one JSON text compiled into the program and hands it out as
 * a string view. ClipLibrary::InitFromText parses this text on every fill, even when the recipe
 * file loads well, and lays the authored recipes over it by name. An entry here is therefore heard
 * only while the authored text has no entry of the same name, and an authored entry replaces the
 * whole recipe, not single layers or fields. A syntax error in this text costs every fallback at
 * once, because BuiltIn then returns an empty list and only authored recipes remain.
 */
#include "engine/audio/recipe.h"

// A copy of assets/audio/recipes.json, so every clip exists even without the file.
namespace engine::audio {

// Returns a view of the same characters on every call, and callers rely on that in two ways. They
// may keep the view as long as they like, since the text lives as long as the program. They may
// also compare data() pointers to learn whether a text is this one: InitFromText does so to avoid
// parsing the built-in recipes a second time. A version that built a fresh string on each call
// would break both.
std::string_view BuiltInRecipes() {
    // The raw literal ends at the first closing parenthesis followed by recipes and a quote, so
    // the quotes and brackets of the JSON need no escaping. Everything between the delimiters is
    // data: a C++ comment written inside would become part of the text given to the parser. Names
    // under "clips" are the keys sounds are looked up by, so renaming one makes ClipLibrary::Get
    // return null for the old name unless the authored recipes still supply it. In home_music the
    // listed notes end before its length of 16; the last one gives 15.5 + 0.2 = 15.7. Keep that in
    // mind when moving notes near the loop point.
    static constexpr std::string_view kText = R"recipes({
  "clips": {
    "click": {
      "length": 0.07, "peak": 0.55,
      "layers": [
        {"wave": "sine", "freq": 2200, "freq_end": 1100, "sweep_time": 0.02,
         "env": {"a": 0.0005, "d": 0.025, "s": 0, "r": 0.01}},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 5000, "q": 1.2},
         "env": {"a": 0.0003, "d": 0.008, "s": 0, "r": 0.004}, "gain": 0.5}
      ]
    },
    "button": {
      "length": 0.14, "peak": 0.6,
      "layers": [
        {"wave": "sine", "freq": 880, "freq_end": 620, "sweep_time": 0.05,
         "partials": [[1, 1], [2, 0.3, 0.5]], "env": {"a": 0.001, "d": 0.09, "s": 0, "r": 0.02}},
        {"wave": "triangle", "freq": 1760, "env": {"a": 0.0005, "d": 0.02, "s": 0, "r": 0.01},
         "gain": 0.3},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 3000, "q": 1},
         "env": {"a": 0.0003, "d": 0.006, "s": 0, "r": 0.004}, "gain": 0.3}
      ]
    },
    "tap": {
      "length": 0.06, "peak": 0.45,
      "layers": [
        {"wave": "sine", "freq": 1500, "freq_end": 1000, "sweep_time": 0.01,
         "env": {"a": 0.0005, "d": 0.03, "s": 0, "r": 0.01}},
        {"wave": "noise", "filter": {"type": "highpass", "freq": 6000},
         "env": {"a": 0.0003, "d": 0.005, "s": 0, "r": 0.003}, "gain": 0.4}
      ]
    },
    "whoosh": {
      "length": 0.5, "peak": 0.6,
      "layers": [
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 450, "freq_end": 1900, "q": 1.4},
         "env": {"a": 0.2, "d": 0.25, "s": 0, "r": 0.05}},
        {"wave": "noise", "filter": {"type": "lowpass", "freq": 900, "freq_end": 400},
         "env": {"a": 0.15, "d": 0.3, "s": 0, "r": 0.05}, "gain": 0.5}
      ]
    },
    "swoosh": {
      "length": 0.35, "peak": 0.6,
      "layers": [
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 4000, "freq_end": 900, "q": 2},
         "env": {"a": 0.06, "d": 0.22, "s": 0, "r": 0.03}},
        {"wave": "noise", "filter": {"type": "highpass", "freq": 5000},
         "env": {"a": 0.04, "d": 0.08, "s": 0, "r": 0.02}, "gain": 0.3}
      ]
    },
    "hit_soft": {
      "length": 0.25, "peak": 0.55,
      "layers": [
        {"wave": "sine", "freq": 160, "freq_end": 80, "sweep_time": 0.08,
         "env": {"a": 0.001, "d": 0.16, "s": 0, "r": 0.02}},
        {"wave": "noise", "filter": {"type": "lowpass", "freq": 900},
         "env": {"a": 0.0005, "d": 0.04, "s": 0, "r": 0.01}, "gain": 0.5}
      ]
    },
    "hit": {
      "length": 0.3, "peak": 0.7,
      "layers": [
        {"wave": "sine", "freq": 190, "freq_end": 70, "sweep_time": 0.07, "drive": 1.5,
         "env": {"a": 0.001, "d": 0.18, "s": 0, "r": 0.02}},
        {"wave": "noise", "filter": {"type": "lowpass", "freq": 2500, "freq_end": 600},
         "env": {"a": 0.0005, "d": 0.06, "s": 0, "r": 0.01}, "gain": 0.6},
        {"wave": "triangle", "freq": 900, "env": {"a": 0.0005, "d": 0.015, "s": 0, "r": 0.005},
         "gain": 0.3}
      ]
    },
    "hit_hard": {
      "length": 0.45, "peak": 0.85,
      "layers": [
        {"wave": "sine", "freq": 220, "freq_end": 50, "sweep_time": 0.1, "drive": 2.5,
         "env": {"a": 0.001, "d": 0.28, "s": 0, "r": 0.03}},
        {"wave": "noise", "filter": {"type": "lowpass", "freq": 4000, "freq_end": 500},
         "env": {"a": 0.0005, "d": 0.1, "s": 0, "r": 0.02}, "gain": 0.8},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 1200, "q": 1},
         "env": {"a": 0.0003, "d": 0.03, "s": 0, "r": 0.01}, "gain": 0.5}
      ],
      "reverb": {"mix": 0.12, "size": 0.3}
    },
    "punch": {
      "length": 0.35, "peak": 0.85,
      "layers": [
        {"wave": "sine", "freq": 130, "freq_end": 45, "sweep_time": 0.09, "drive": 3,
         "env": {"a": 0.001, "d": 0.2, "s": 0, "r": 0.03}},
        {"wave": "noise", "filter": {"type": "lowpass", "freq": 1800, "freq_end": 300},
         "env": {"a": 0.0005, "d": 0.07, "s": 0, "r": 0.02}, "gain": 0.7},
        {"wave": "noise", "filter": {"type": "highpass", "freq": 3000},
         "env": {"a": 0.0003, "d": 0.01, "s": 0, "r": 0.005}, "gain": 0.4}
      ]
    },
    "pop": {
      "length": 0.14, "peak": 0.65,
      "layers": [
        {"wave": "sine", "freq": 300, "freq_end": 1300, "sweep_time": 0.035,
         "env": {"a": 0.001, "d": 0.07, "s": 0, "r": 0.02}},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 2000, "q": 1.5},
         "env": {"a": 0.0003, "d": 0.01, "s": 0, "r": 0.005}, "gain": 0.2}
      ]
    },
    "bounce": {
      "length": 0.38, "peak": 0.6,
      "layers": [
        {"wave": "sine", "freq": 180, "freq_end": 360, "sweep_time": 0.08,
         "partials": [[1, 1], [2, 0.2, 0.5]], "vibrato": {"rate": 14, "depth": 0.05, "delay": 0.05},
         "env": {"a": 0.002, "d": 0.28, "s": 0, "r": 0.03}},
        {"wave": "sine", "freq": 90, "env": {"a": 0.001, "d": 0.06, "s": 0, "r": 0.02}, "gain": 0.5}
      ]
    },
    "bell": {
      "length": 2.2, "peak": 0.6, "fade": 0.3,
      "layers": [
        {"wave": "sine", "note": "A5",
         "partials": [[1, 1, 1], [2, 0.6, 0.7], [2.76, 0.45, 0.5], [5.4, 0.25, 0.3],
                      [8.93, 0.12, 0.2], [0.5, 0.25, 1.3]],
         "env": {"a": 0.001, "d": 1.6, "s": 0, "r": 0.2}}
      ],
      "reverb": {"mix": 0.2, "size": 0.6}
    },
    "coin": {
      "length": 0.6, "peak": 0.55, "fade": 0.1,
      "layers": [
        {"wave": "square", "filter": {"type": "lowpass", "freq": 5000},
         "partials": [[1, 1], [2, 0.15, 0.5]],
         "env": {"a": 0.001, "d": 0.3, "s": 0.35, "r": 0.15},
         "notes": [[0, 0.07, "B5"], [0.07, 0.3, "E6"]]}
      ],
      "reverb": {"mix": 0.1, "size": 0.4}
    },
    "countdown": {
      "length": 0.3, "peak": 0.6,
      "layers": [
        {"wave": "sine", "note": "A5", "partials": [[1, 1], [2, 0.2, 0.5], [3, 0.08, 0.3]],
         "env": {"a": 0.002, "d": 0.2, "s": 0, "r": 0.05}},
        {"wave": "triangle", "note": "A5", "env": {"a": 0.001, "d": 0.03, "s": 0, "r": 0.01},
         "gain": 0.15}
      ]
    },
    "countdown_end": {
      "length": 0.9, "peak": 0.7, "fade": 0.15,
      "layers": [
        {"wave": "sine", "note": "A6", "partials": [[1, 1], [2, 0.25, 0.5], [0.5, 0.4, 1.2]],
         "env": {"a": 0.002, "d": 0.7, "s": 0, "r": 0.1}},
        {"wave": "sine", "note": "E6", "env": {"a": 0.002, "d": 0.6, "s": 0, "r": 0.1},
         "gain": 0.5}
      ],
      "reverb": {"mix": 0.15, "size": 0.5}
    },
    "start_click": {
      "length": 0.45, "peak": 0.6, "fade": 0.08,
      "layers": [
        {"wave": "triangle", "partials": [[1, 1], [2, 0.25, 0.5]],
         "env": {"a": 0.001, "d": 0.25, "s": 0, "r": 0.08},
         "notes": [[0, 0.08, "E5"], [0.08, 0.3, "B5"]]},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 3000, "q": 1.2},
         "env": {"a": 0.0003, "d": 0.008, "s": 0, "r": 0.004}, "gain": 0.3}
      ],
      "reverb": {"mix": 0.1, "size": 0.4}
    },
    "spin_tick": {
      "length": 0.045, "peak": 0.45,
      "layers": [
        {"wave": "triangle", "freq": 2500, "env": {"a": 0.0003, "d": 0.012, "s": 0, "r": 0.005}},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 3500, "q": 2},
         "env": {"a": 0.0003, "d": 0.006, "s": 0, "r": 0.003}, "gain": 0.5},
        {"wave": "sine", "freq": 800, "env": {"a": 0.0005, "d": 0.015, "s": 0, "r": 0.005},
         "gain": 0.4}
      ]
    },
    "buzzer": {
      "length": 0.75, "peak": 0.55,
      "layers": [
        {"wave": "saw", "freq": 110, "dur": 0.62, "drive": 1.5,
         "filter": {"type": "lowpass", "freq": 1800, "q": 1},
         "env": {"a": 0.01, "d": 0.05, "s": 0.9, "r": 0.06}},
        {"wave": "saw", "freq": 116.5, "dur": 0.62, "filter": {"type": "lowpass", "freq": 1800},
         "env": {"a": 0.01, "d": 0.05, "s": 0.9, "r": 0.06}, "gain": 0.8},
        {"wave": "square", "freq": 55, "dur": 0.62, "filter": {"type": "lowpass", "freq": 600},
         "env": {"a": 0.01, "d": 0.05, "s": 0.9, "r": 0.06}, "gain": 0.5}
      ]
    },
    "laser": {
      "length": 0.5, "peak": 0.55, "fade": 0.1,
      "layers": [
        {"wave": "square", "freq": 1800, "freq_end": 180, "sweep_time": 0.22,
         "filter": {"type": "lowpass", "freq": 4000},
         "env": {"a": 0.001, "d": 0.25, "s": 0, "r": 0.02}, "gain": 0.6},
        {"wave": "sine", "freq": 3600, "freq_end": 360, "sweep_time": 0.22,
         "env": {"a": 0.001, "d": 0.2, "s": 0, "r": 0.02}, "gain": 0.3}
      ],
      "echo": {"delay": 0.09, "feedback": 0.35, "mix": 0.35}
    },
    "splash": {
      "length": 0.9, "peak": 0.6, "fade": 0.1,
      "layers": [
        {"wave": "noise", "filter": {"type": "lowpass", "freq": 7000, "freq_end": 700},
         "env": {"a": 0.003, "d": 0.45, "s": 0, "r": 0.1}},
        {"wave": "noise", "filter": {"type": "highpass", "freq": 3000},
         "env": {"a": 0.002, "d": 0.12, "s": 0, "r": 0.03}, "gain": 0.4},
        {"wave": "sine", "freq": 500, "freq_end": 1400, "sweep_time": 0.03, "dur": 0.03,
         "env": {"a": 0.001, "d": 0.04, "s": 0, "r": 0.01}, "gain": 0.35,
         "scatter": {"count": 14, "from": 0.05, "to": 0.6, "gain_jitter": 0.7,
                     "pitch_jitter": 0.5, "seed": 7}}
      ]
    },
    "explosion": {
      "length": 2.0, "peak": 0.9, "fade": 0.4,
      "layers": [
        {"wave": "noise", "drive": 1.5,
         "filter": {"type": "lowpass", "freq": 4000, "freq_end": 120, "q": 0.8},
         "env": {"a": 0.002, "d": 1.3, "s": 0, "r": 0.3}},
        {"wave": "sine", "freq": 90, "freq_end": 30, "sweep_time": 0.5, "drive": 2,
         "env": {"a": 0.002, "d": 0.7, "s": 0, "r": 0.1}, "gain": 0.9},
        {"wave": "noise", "filter": {"type": "lowpass", "freq": 250},
         "env": {"a": 0.05, "d": 1.6, "s": 0, "r": 0.2}, "gain": 0.6},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 2500, "q": 1.5}, "dur": 0.02,
         "env": {"a": 0.0005, "d": 0.02, "s": 0, "r": 0.01}, "gain": 0.25,
         "scatter": {"count": 20, "from": 0.05, "to": 0.8, "gain_jitter": 0.8, "seed": 11}}
      ],
      "reverb": {"mix": 0.2, "size": 0.7}
    },
    "goal": {
      "length": 1.8, "peak": 0.8, "fade": 0.3,
      "layers": [
        {"wave": "saw", "filter": {"type": "lowpass", "freq": 2500},
         "vibrato": {"rate": 5, "depth": 0.004, "delay": 0.2},
         "env": {"a": 0.03, "d": 0.1, "s": 0.85, "r": 0.15},
         "notes": [[0, 0.9, ["Bb3", "D4", "F4"]]], "gain": 0.35},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 1100, "q": 0.6},
         "tremolo": {"rate": 6, "depth": 0.3}, "env": {"a": 0.4, "d": 0.8, "s": 0.5, "r": 0.3},
         "gain": 0.55},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 2400, "q": 1},
         "tremolo": {"rate": 9.5, "depth": 0.35}, "env": {"a": 0.3, "d": 0.9, "s": 0.4, "r": 0.3},
         "gain": 0.3}
      ],
      "reverb": {"mix": 0.15, "size": 0.6}
    },
    "win": {
      "length": 2.4, "peak": 0.8, "fade": 0.4,
      "layers": [
        {"wave": "saw", "filter": {"type": "lowpass", "freq": 2800, "freq_end": 1800},
         "vibrato": {"rate": 5.5, "depth": 0.006, "delay": 0.4},
         "env": {"a": 0.02, "d": 0.15, "s": 0.7, "r": 0.12},
         "notes": [[0, 0.11, "G4"], [0.13, 0.11, "C5"], [0.26, 0.11, "E5"], [0.39, 0.9, "G5"]],
         "gain": 0.5},
        {"wave": "triangle", "env": {"a": 0.02, "d": 0.3, "s": 0.6, "r": 0.3},
         "notes": [[0.39, 0.9, ["C4", "E4", "G4", "C5"]]], "gain": 0.25},
        {"wave": "noise", "start": 0.3, "filter": {"type": "bandpass", "freq": 1000, "q": 0.6},
         "tremolo": {"rate": 7, "depth": 0.3}, "env": {"a": 0.3, "d": 1.2, "s": 0.3, "r": 0.5},
         "gain": 0.45},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 1500, "q": 1.2}, "dur": 0.02,
         "env": {"a": 0.0005, "d": 0.02, "s": 0, "r": 0.01}, "gain": 0.35,
         "scatter": {"count": 24, "from": 0.5, "to": 2.1, "gain_jitter": 0.6, "seed": 3}}
      ],
      "reverb": {"mix": 0.18, "size": 0.6}
    },
    "cheer": {
      "length": 2.2, "peak": 0.75, "fade": 0.4,
      "layers": [
        {"wave": "triangle", "partials": [[1, 1], [2, 0.2, 0.6]],
         "env": {"a": 0.01, "d": 0.2, "s": 0.6, "r": 0.2},
         "notes": [[0, 0.12, "C5"], [0.15, 0.45, "G5"]], "gain": 0.4},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 1000, "q": 0.6},
         "tremolo": {"rate": 6.5, "depth": 0.35}, "env": {"a": 0.25, "d": 1.2, "s": 0.4, "r": 0.5},
         "gain": 0.6},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 2300, "q": 1},
         "tremolo": {"rate": 10, "depth": 0.4}, "env": {"a": 0.2, "d": 1.0, "s": 0.3, "r": 0.5},
         "gain": 0.3},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 1500, "q": 1.2}, "dur": 0.02,
         "env": {"a": 0.0005, "d": 0.02, "s": 0, "r": 0.01}, "gain": 0.35,
         "scatter": {"count": 40, "from": 0.1, "to": 1.9, "gain_jitter": 0.6, "seed": 5}}
      ],
      "reverb": {"mix": 0.15, "size": 0.6}
    },
    "lose": {
      "length": 2.0, "peak": 0.65, "fade": 0.2,
      "layers": [
        {"wave": "saw", "partials": [[1, 1], [0.5, 0.35]], "sweep": 0.97,
         "filter": {"type": "lowpass", "freq": 1800, "freq_end": 700, "q": 0.8},
         "vibrato": {"rate": 5, "depth": 0.012, "delay": 0.25},
         "env": {"a": 0.03, "d": 0.1, "s": 0.8, "r": 0.12},
         "notes": [[0, 0.3, "G4"], [0.35, 0.3, "F#4"], [0.7, 0.3, "F4"], [1.05, 0.75, "E4"]]}
      ],
      "reverb": {"mix": 0.12, "size": 0.5}
    },
    "draw": {
      "length": 1.0, "peak": 0.55, "fade": 0.15,
      "layers": [
        {"wave": "triangle", "partials": [[1, 1], [2, 0.2, 0.6], [3, 0.08, 0.4]],
         "env": {"a": 0.005, "d": 0.3, "s": 0.4, "r": 0.25},
         "notes": [[0, 0.18, "A4"], [0.25, 0.4, "A4"]]},
        {"wave": "triangle", "partials": [[1, 1], [2, 0.2, 0.6]],
         "env": {"a": 0.005, "d": 0.3, "s": 0.4, "r": 0.25},
         "notes": [[0.25, 0.4, "E5"]], "gain": 0.6}
      ],
      "reverb": {"mix": 0.15, "size": 0.5}
    },
    "home_music": {
      "loop": true, "tempo": 96, "length": 16, "peak": 0.6,
      "layers": [
        {"wave": "triangle", "partials": [[1, 1], [2, 0.25, 0.6]],
         "filter": {"type": "lowpass", "freq": 900},
         "env": {"a": 0.005, "d": 0.4, "s": 0.5, "r": 0.12}, "gain": 0.5,
         "notes": [[0, 1.6, "C2"], [2, 1.6, "G2"], [4, 1.6, "A1"], [6, 1.6, "E2"],
                   [8, 1.6, "F1"], [10, 1.6, "C2"], [12, 1.6, "G1"], [14, 1.5, "D2"]]},
        {"wave": "saw", "partials": [[1, 1], [1.004, 0.8]],
         "filter": {"type": "lowpass", "freq": 1000, "q": 0.6},
         "env": {"a": 0.25, "d": 0.6, "s": 0.7, "r": 0.4}, "gain": 0.07,
         "notes": [[0, 3.2, ["C4", "E4", "G4"]], [4, 3.2, ["C4", "E4", "A4"]],
                   [8, 3.2, ["C4", "F4", "A4"]], [12, 3.2, ["B3", "D4", "G4"]]]},
        {"wave": "sine", "partials": [[1, 1], [4, 0.2, 0.3]],
         "env": {"a": 0.002, "d": 0.35, "s": 0, "r": 0.1}, "gain": 0.12,
         "notes": [[0, 0.4, "C4"], [0.5, 0.4, "G4"], [1, 0.4, "C5"], [1.5, 0.4, "E5"],
                   [2, 0.4, "G5"], [2.5, 0.4, "E5"], [3, 0.4, "C5"], [3.5, 0.4, "G4"],
                   [4, 0.4, "A3"], [4.5, 0.4, "E4"], [5, 0.4, "A4"], [5.5, 0.4, "C5"],
                   [6, 0.4, "E5"], [6.5, 0.4, "C5"], [7, 0.4, "A4"], [7.5, 0.4, "E4"],
                   [8, 0.4, "F3"], [8.5, 0.4, "C4"], [9, 0.4, "F4"], [9.5, 0.4, "A4"],
                   [10, 0.4, "C5"], [10.5, 0.4, "A4"], [11, 0.4, "F4"], [11.5, 0.4, "C4"],
                   [12, 0.4, "G3"], [12.5, 0.4, "D4"], [13, 0.4, "G4"], [13.5, 0.4, "B4"],
                   [14, 0.4, "D5"], [14.5, 0.4, "B4"], [15, 0.4, "G4"], [15.5, 0.2, "D4"]]},
        {"wave": "triangle", "partials": [[1, 1], [2, 0.15]],
         "vibrato": {"rate": 5, "depth": 0.004, "delay": 0.15},
         "env": {"a": 0.02, "d": 0.2, "s": 0.6, "r": 0.15}, "gain": 0.3,
         "notes": [[0, 0.9, "E5"], [1, 0.45, "G5"], [1.5, 0.45, "E5"], [2, 0.9, "D5"],
                   [3, 0.9, "C5"], [4, 0.9, "C5"], [5, 0.9, "E5"], [6, 1.4, "A5"],
                   [7.5, 0.45, "G5"], [8, 0.9, "F5"], [9, 0.45, "A5"], [9.5, 0.45, "G5"],
                   [10, 0.9, "F5"], [11, 0.9, "E5"], [12, 0.9, "D5"], [13, 0.9, "B4"],
                   [14, 1.25, "G4"]]}
      ],
      "reverb": {"mix": 0.12, "size": 0.5}
    },
    "game_music": {
      "loop": true, "tempo": 124, "length": 16, "peak": 0.65,
      "layers": [
        {"wave": "sine", "freq": 150, "sweep": 0.3, "sweep_time": 0.1, "drive": 1.2,
         "env": {"a": 0.001, "d": 0.25, "s": 0, "r": 0.05}, "gain": 0.8,
         "notes": [[0, 0.2], [1.5, 0.2], [2, 0.2]], "repeat": 4},
        {"wave": "noise", "filter": {"type": "bandpass", "freq": 1800, "q": 0.7},
         "env": {"a": 0.001, "d": 0.15, "s": 0, "r": 0.05}, "gain": 0.35,
         "notes": [[1, 0.1], [3, 0.1]], "repeat": 4},
        {"wave": "triangle", "freq": 200, "sweep": 0.75, "sweep_time": 0.06,
         "env": {"a": 0.001, "d": 0.08, "s": 0, "r": 0.02}, "gain": 0.25,
         "notes": [[1, 0.1], [3, 0.1]], "repeat": 4},
        {"wave": "noise", "filter": {"type": "highpass", "freq": 7000},
         "env": {"a": 0.001, "d": 0.04, "s": 0, "r": 0.02}, "gain": 0.15,
         "notes": [[0.5, 0.05]], "repeat": 1},
        {"wave": "saw", "filter": {"type": "lowpass", "freq": 1200, "freq_end": 300},
         "env": {"a": 0.003, "d": 0.2, "s": 0.6, "r": 0.06}, "gain": 0.4,
         "notes": [[0, 0.4, "A1"], [0.5, 0.4, "A2"], [1, 0.4, "A1"], [1.5, 0.4, "A2"],
                   [2, 0.4, "A1"], [2.5, 0.4, "A2"], [3, 0.4, "A1"], [3.5, 0.4, "A2"],
                   [4, 0.4, "F1"], [4.5, 0.4, "F2"], [5, 0.4, "F1"], [5.5, 0.4, "F2"],
                   [6, 0.4, "F1"], [6.5, 0.4, "F2"], [7, 0.4, "F1"], [7.5, 0.4, "F2"],
                   [8, 0.4, "C2"], [8.5, 0.4, "C3"], [9, 0.4, "C2"], [9.5, 0.4, "C3"],
                   [10, 0.4, "C2"], [10.5, 0.4, "C3"], [11, 0.4, "C2"], [11.5, 0.4, "C3"],
                   [12, 0.4, "G1"], [12.5, 0.4, "G2"], [13, 0.4, "G1"], [13.5, 0.4, "G2"],
                   [14, 0.4, "G1"], [14.5, 0.4, "G2"], [15, 0.4, "G1"], [15.5, 0.3, "G2"]]},
        {"wave": "square", "pw": 0.3, "filter": {"type": "lowpass", "freq": 2000},
         "env": {"a": 0.005, "d": 0.15, "s": 0.3, "r": 0.08}, "gain": 0.07,
         "notes": [[0, 0.35, ["A3", "C4", "E4"]], [0.75, 0.35, ["A3", "C4", "E4"]],
                   [1.5, 0.35, ["A3", "C4", "E4"]], [2.5, 0.35, ["A3", "C4", "E4"]],
                   [3.25, 0.35, ["A3", "C4", "E4"]],
                   [4, 0.35, ["A3", "C4", "F4"]], [4.75, 0.35, ["A3", "C4", "F4"]],
                   [5.5, 0.35, ["A3", "C4", "F4"]], [6.5, 0.35, ["A3", "C4", "F4"]],
                   [7.25, 0.35, ["A3", "C4", "F4"]],
                   [8, 0.35, ["G3", "C4", "E4"]], [8.75, 0.35, ["G3", "C4", "E4"]],
                   [9.5, 0.35, ["G3", "C4", "E4"]], [10.5, 0.35, ["G3", "C4", "E4"]],
                   [11.25, 0.35, ["G3", "C4", "E4"]],
                   [12, 0.35, ["G3", "B3", "D4"]], [12.75, 0.35, ["G3", "B3", "D4"]],
                   [13.5, 0.35, ["G3", "B3", "D4"]], [14.5, 0.35, ["G3", "B3", "D4"]],
                   [15.25, 0.35, ["G3", "B3", "D4"]]]},
        {"wave": "square", "filter": {"type": "lowpass", "freq": 3000},
         "vibrato": {"rate": 5.5, "depth": 0.005, "delay": 0.2},
         "env": {"a": 0.01, "d": 0.1, "s": 0.7, "r": 0.08}, "gain": 0.18,
         "notes": [[0, 0.45, "A4"], [0.5, 0.45, "C5"], [1, 0.7, "E5"], [1.75, 0.25, "D5"],
                   [2, 0.45, "C5"], [2.5, 0.45, "A4"], [3, 0.9, "E5"],
                   [4, 0.45, "F5"], [4.5, 0.45, "E5"], [5, 0.7, "C5"], [5.75, 0.25, "A4"],
                   [6, 1.4, "C5"],
                   [8, 0.45, "E5"], [8.5, 0.45, "G5"], [9, 0.7, "E5"], [9.75, 0.25, "D5"],
                   [10, 0.45, "C5"], [10.5, 0.45, "D5"], [11, 0.9, "E5"],
                   [12, 0.45, "D5"], [12.5, 0.45, "B4"], [13, 0.7, "G4"], [13.75, 0.25, "B4"],
                   [14, 0.9, "D5"]]}
      ],
      "reverb": {"mix": 0.08, "size": 0.4}
    }
  }
}
)recipes";
    // Copies a pointer and a length, not the text, so asking for the recipes several times during
    // one fill costs next to nothing. The length is worked out from the literal at compile time
    // and follows any edit of the text by itself.
    return kText;
}

} // namespace engine::audio
