/*
 * Checked access to parsed JSON for animation data, plus the reader for clips. The field helpers
 * share one rule: a missing key quietly gives the fallback, while a value of the wrong type is
 * logged and then gives it too. ReadClips builds each clip locally, lets ReadTrack and ReadEvent
 * append to it, and only then hands it to the set. The where text grows on the way down, so a
 * message can read "hero.json clip Run track Arm:angle: ...".
 */
#include "engine/anim/detail/anim_json.h"

#include "engine/log/log.h"
#include "engine/storage/json_text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::anim_json {
namespace {

// Returns void so that a reader can log and leave in a single return statement.
void Skip(std::string_view where, const std::string& why) {
    Log::Warning(std::string(where) + ": " + why);
}

// Accepts a bare number or a list of one to four numbers; 5 and [5] both give size 1. On false,
// out and size may already be partly written, so the caller must discard them.
bool ReadValue(const Json& v, AnimValue& out, int& size) {
    out = {};
    if (v.is_number()) {
        out[0] = v.get<float>();
        size = 1;
        return std::isfinite(out[0]);
    }
    if (!v.is_array() || v.empty() || v.size() > 4)
        return false;
    size = static_cast<int>(v.size());
    for (int i = 0; i < size; ++i) {
        const Json& c = v[static_cast<std::size_t>(i)];
        if (!c.is_number())
            return false;
        out[static_cast<std::size_t>(i)] = c.get<float>();
        // Rejects the whole value, not just this component, so a key is never stored half read.
        if (!std::isfinite(out[static_cast<std::size_t>(i)]))
            return false;
    }
    return true;
}

// Collects into a local track and appends it at the very end, so each early return leaves the clip
// unchanged.
void ReadTrack(const Json& t, AnimClip& clip, std::string_view where) {
    if (!t.is_object())
        return Skip(where, "a track is not an object, skipped");
    AnimTrack track;
    track.path = String(t, "path", "", where);
    track.property = String(t, "property", "", where);
    if (track.property.empty())
        return Skip(where, "a track has no property, skipped");
    const std::string label = std::string(where) + " track " + track.path + ":" + track.property;
    const std::string interp = String(t, "interpolation", "linear", label);
    if (auto i = InterpolationFromName(interp)) {
        track.curve.interpolation = *i;
    } else {
        Skip(label, "unknown interpolation '" + interp + "', using linear");
    }
    // The number of components shared by the track's keys; 0 until the first usable key.
    int size = 0;
    if (const Json* keys = Array(t, "keys", label)) {
        for (const Json& k : *keys) {
            if (!k.is_object() || !k.contains("t") || !k["t"].is_number() || !k.contains("v")) {
                Skip(label, "a key needs a number \"t\" and a value \"v\", skipped");
                continue;
            }
            float time = k["t"].get<float>();
            // Catches a time that is not finite as well as a negative one. The key is kept and
            // moved to 0.
            if (!std::isfinite(time) || time < 0) {
                Skip(label, "a key time is negative, using 0");
                time = 0;
            }
            AnimValue value;
            int n = 0;
            if (!ReadValue(k["v"], value, n)) {
                Skip(label, "a key value is not 1 to 4 numbers, skipped");
                continue;
            }
            // The first usable key decides the size. After a key of [1, 2, 3], a later key of 5
            // has n = 1 against size = 3 and is skipped. Keys rejected above never get here, so
            // they cannot set it.
            if (size == 0)
                size = n;
            if (n != size) {
                Skip(label, "a key has " + std::to_string(n) + " values where the track has " +
                                std::to_string(size) + ", skipped");
                continue;
            }
            track.curve.AddKey(time, value);
        }
    }
    if (track.curve.empty())
        return Skip(label, "no usable keys, track skipped");
    clip.tracks.push_back(std::move(track));
}

void ReadEvent(const Json& e, AnimClip& clip, std::string_view where) {
    if (!e.is_object())
        return Skip(where, "an event is not an object, skipped");
    AnimEventKey key;
    key.function = String(e, "function", "", where);
    if (key.function.empty())
        return Skip(where, "an event has no function, skipped");
    // Number returns a finite value, so only the sign is left to check.
    key.time = Number(e, "t", 0.0f, where);
    if (key.time < 0) {
        Skip(where, "event " + key.function + " has a negative time, using 0");
        key.time = 0;
    }
    key.stringParameter = String(e, "string", "", where);
    key.floatParameter = Number(e, "float", 0.0f, where);
    // Casting a float outside int's range is undefined, so the value is clamped first: 3000000000
    // becomes 2000000000, which fits a 32-bit int.
    key.intParameter = static_cast<int>(std::clamp(Number(e, "int", 0.0f, where), -2e9f, 2e9f));
    clip.events.push_back(std::move(key));
}

} // namespace

// A returned value is known to be an object, which lets callers look up keys in it without testing
// again.
std::optional<Json> Parse(std::string_view text, std::string_view origin, const char* what) {
    std::string error;
    auto root = ParseJsonText<Json>(text, error);
    if (!root || !root->is_object()) {
        // When the text parsed but is, say, a list, there is no parser error to show, so "another
        // value" stands in for it.
        Log::Error(std::string(what) + " " + std::string(origin) + ": not a JSON object (" +
                   (root ? std::string("another value") : error) + "), nothing loaded");
        return std::nullopt;
    }
    return root;
}

std::optional<std::string> ReadFile(const std::string& path, const char* what) {
    // Binary mode hands the bytes over as stored, without line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(std::string(what) + " " + path + ": cannot be read, nothing loaded");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and gives an empty string, not nullopt; only a failed open
    // gives that.
    text << in.rdbuf();
    return text.str();
}

std::string String(const Json& obj, const char* key, std::string fallback, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end())
        return fallback;
    if (!it->is_string()) {
        Skip(where, std::string("\"") + key + "\" is not text, using \"" + fallback + "\"");
        return fallback;
    }
    return it->get<std::string>();
}

float Number(const Json& obj, const char* key, float fallback, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end())
        return fallback;
    // The type test must come first, because get<float> throws on text or a list.
    if (!it->is_number() || !std::isfinite(it->get<float>())) {
        Skip(where,
             std::string("\"") + key + "\" is not a number, using " + std::to_string(fallback));
        return fallback;
    }
    return it->get<float>();
}

bool Bool(const Json& obj, const char* key, bool fallback, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end())
        return fallback;
    if (!it->is_boolean()) {
        Skip(where, std::string("\"") + key + "\" is not true or false, using " +
                        (fallback ? "true" : "false"));
        return fallback;
    }
    return it->get<bool>();
}

// The pointer refers into obj, so it is valid only while obj lives and is not modified. Null
// covers both a missing key and a value that is not a list.
const Json* Array(const Json& obj, const char* key, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end())
        return nullptr;
    if (!it->is_array()) {
        Skip(where, std::string("\"") + key + "\" is not a list, ignored");
        return nullptr;
    }
    return &*it;
}

void ReadClips(const Json& root, AnimClipSet& set, std::string_view origin) {
    const Json* clips = Array(root, "clips", origin);
    if (!clips)
        return;
    for (const Json& c : *clips) {
        if (!c.is_object()) {
            Skip(origin, "a clip is not an object, skipped");
            continue;
        }
        AnimClip clip;
        clip.name = String(c, "name", "", origin);
        if (clip.name.empty()) {
            Skip(origin, "a clip has no name, skipped");
            continue;
        }
        const std::string where = std::string(origin) + " clip " + clip.name;
        clip.loop = Bool(c, "loop", false, where);
        clip.length = Number(c, "length", 0.0f, where);
        // Stored as 0, the same value a clip without a length gets.
        if (clip.length < 0) {
            Skip(where, "negative length, using the last key");
            clip.length = 0;
        }
        if (const Json* tracks = Array(c, "tracks", where))
            for (const Json& t : *tracks)
                ReadTrack(t, clip, where);
        if (const Json* events = Array(c, "events", where))
            for (const Json& e : *events)
                ReadEvent(e, clip, where);
        // A clip is added even if all its tracks were skipped, so its name still exists in the
        // set.
        set.Add(std::move(clip));
    }
}

} // namespace engine::anim_json
