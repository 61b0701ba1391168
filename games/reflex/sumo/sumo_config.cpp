#include "games/reflex/sumo/sumo_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr float kLargest = 1e5f;

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning("Sumo: '" + key + "' " + why + "; the default is kept");
}

bool Finite(double v) {
    return std::isfinite(v) && std::abs(v) <= kLargest;
}

// A finite number; `positive` also refuses zero and below.
void ReadFloat(const json& j, const std::string& key, float& out, bool positive) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number()) {
        Skip(key, "is not a number");
        return;
    }
    const double v = it->get<double>();
    if (!Finite(v)) {
        Skip(key, "is out of range");
        return;
    }
    if (positive && v <= 0) {
        Skip(key, "must be above zero");
        return;
    }
    out = static_cast<float>(v);
}

void ReadNonNegative(const json& j, const std::string& key, float& out) {
    float v = out;
    ReadFloat(j, key, v, false);
    if (v < 0) {
        Skip(key, "must not be negative");
        return;
    }
    out = v;
}

void ReadVec2(const json& j, const std::string& key, glm::vec2& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        Skip(key, "is not a pair of numbers");
        return;
    }
    const double x = (*it)[0].get<double>(), y = (*it)[1].get<double>();
    if (!Finite(x) || !Finite(y)) {
        Skip(key, "is out of range");
        return;
    }
    out = {static_cast<float>(x), static_cast<float>(y)};
}

// [r, g, b] or [r, g, b, a], each 0..255.
void ReadColour(const json& j, const std::string& key, glm::vec4& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4)) {
        Skip(key, "is not a colour [r, g, b] or [r, g, b, a]");
        return;
    }
    glm::vec4 c{1.0f};
    for (size_t i = 0; i < it->size(); ++i) {
        const json& v = (*it)[i];
        if (!v.is_number() || !Finite(v.get<double>()) || v.get<double>() < 0 ||
            v.get<double>() > 255) {
            Skip(key, "holds a channel outside 0..255");
            return;
        }
        c[static_cast<int>(i)] = static_cast<float>(v.get<double>() / 255.0);
    }
    out = c;
}

void ReadName(const json& j, const std::string& key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_string() || it->get<std::string>().empty()) {
        Skip(key, "is not a clip name");
        return;
    }
    out = it->get<std::string>();
}

} // namespace

SumoConfig SumoConfig::FromRecord(const json& record) {
    SumoConfig c;
    if (!record.is_object()) {
        engine::Log::Warning("Sumo: the record is not an object; defaults are used");
        return c;
    }
    ReadFloat(record, "cameraSize", c.cameraSize, true);
    ReadFloat(record, "ringRadius", c.ringRadius, true);
    ReadFloat(record, "strawWidth", c.strawWidth, true);
    ReadFloat(record, "startY", c.startY, true);
    ReadFloat(record, "wrestlerRadius", c.wrestlerRadius, true);
    ReadFloat(record, "wrestlerMass", c.wrestlerMass, true);
    ReadNonNegative(record, "wrestlerDrag", c.wrestlerDrag);
    ReadFloat(record, "handRadius", c.handRadius, true);
    ReadVec2(record, "handForward", c.handForward);
    ReadVec2(record, "handBack", c.handBack);

    ReadColour(record, "backgroundColour", c.backgroundColour);
    ReadColour(record, "clayColour", c.clayColour);
    ReadColour(record, "clayEdgeColour", c.clayEdgeColour);
    ReadColour(record, "strawColour", c.strawColour);
    ReadColour(record, "lineColour", c.lineColour);
    ReadColour(record, "skinColour", c.skinColour);
    ReadColour(record, "hairColour", c.hairColour);
    ReadColour(record, "redColour", c.redColour);
    ReadColour(record, "blueColour", c.blueColour);

    ReadName(record, "redTapClip", c.redTapClip);
    ReadName(record, "blueTapClip", c.blueTapClip);

    // Wrestlers that overlap at the start, or start outside the ring, make no duel.
    const SumoConfig d;
    if (c.startY < c.wrestlerRadius || c.startY + c.wrestlerRadius > c.ringRadius) {
        Skip("startY/wrestlerRadius/ringRadius", "do not fit two wrestlers in the ring");
        c.startY = d.startY;
        c.wrestlerRadius = d.wrestlerRadius;
        c.ringRadius = d.ringRadius;
    }
    if (c.strawWidth >= c.ringRadius) {
        Skip("strawWidth", "is as wide as the ring");
        c.strawWidth = d.strawWidth;
    }
    return c;
}

SumoConfig SumoConfig::Load() {
    auto record = engine::Assets::LoadRecord("Sumo");
    if (!record) {
        engine::Log::Warning("Sumo: no usable \"Sumo\" record; defaults are used");
        return {};
    }
    return FromRecord(*record);
}
