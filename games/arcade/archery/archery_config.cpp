#include "games/arcade/archery/archery_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using Kind = ArcheryLayoutConfig::Kind;

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning("Archery: '" + key + "' " + why + "; the default is kept");
}

bool Finite(double v) {
    return std::isfinite(v) && std::abs(v) <= 1e5;
}

void ReadFloat(const json& j, const std::string& key, float& out, bool positive) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number() || !Finite(it->get<double>())) {
        Skip(key, "is not a usable number");
        return;
    }
    const double v = it->get<double>();
    if (positive && v <= 0) {
        Skip(key, "must be above zero");
        return;
    }
    out = static_cast<float>(v);
}

bool ReadVec2(const json& v, glm::vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
        !Finite(v[0].get<double>()) || !Finite(v[1].get<double>()))
        return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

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
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 255) {
            Skip(key, "holds a channel outside 0..255");
            return;
        }
        c[static_cast<int>(i)] = static_cast<float>(v.get<double>() / 255.0);
    }
    out = c;
}

// Exactly three clip names, for the sounds numbered 1 to 3.
void ReadClips(const json& j, const std::string& key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array() || it->size() != 3) {
        Skip(key, "is not a list of three clip names");
        return;
    }
    std::vector<std::string> clips;
    for (const json& v : *it) {
        if (!v.is_string() || v.get<std::string>().empty()) {
            Skip(key, "holds a value that is not a clip name");
            return;
        }
        clips.push_back(v.get<std::string>());
    }
    out = std::move(clips);
}

bool ReadLayout(const json& j, size_t index, ArcheryLayoutConfig& out) {
    const std::string where = "layouts[" + std::to_string(index) + "]";
    if (!j.is_object()) {
        engine::Log::Warning("Archery: " + where + " is not an object; it is left out");
        return false;
    }
    const std::string kind = j.value("kind", std::string("Still"));
    if (kind == "Still")
        out.kind = Kind::Still;
    else if (kind == "RotateBackOrFront")
        out.kind = Kind::RotateBackOrFront;
    else if (kind == "RotateCircle")
        out.kind = Kind::RotateCircle;
    else if (kind == "Horizontal")
        out.kind = Kind::Horizontal;
    else {
        engine::Log::Warning("Archery: " + where + " has the unknown kind '" + kind +
                             "'; it is left out");
        return false;
    }
    ReadFloat(j, "speed", out.speed, false);
    if (auto it = j.find("right"); it != j.end() && it->is_boolean())
        out.right = it->get<bool>();
    if (auto it = j.find("centre"); it != j.end() && !ReadVec2(*it, out.centre))
        Skip(where + ".centre", "is not a pair of numbers");
    auto balls = j.find("balls");
    if (balls == j.end() || !balls->is_array()) {
        engine::Log::Warning("Archery: " + where + " has no ball list; it is left out");
        return false;
    }
    for (const json& b : *balls) {
        glm::vec2 p;
        if (ReadVec2(b, p))
            out.balls.push_back(p);
        else
            engine::Log::Warning("Archery: " + where + " holds a ball that is not [x, y]; skipped");
    }
    // A layout without balls could never be closed by hits.
    if (out.balls.empty()) {
        engine::Log::Warning("Archery: " + where + " has no balls; it is left out");
        return false;
    }
    return true;
}

ArcheryLayoutConfig Layout(Kind kind, float speed, bool right, std::vector<glm::vec2> balls) {
    ArcheryLayoutConfig l;
    l.kind = kind;
    l.speed = speed;
    l.right = right;
    l.balls = std::move(balls);
    return l;
}

} // namespace

std::vector<ArcheryLayoutConfig> ArcheryConfig::DefaultLayouts() {
    std::vector<glm::vec2> ring, row, grid, cross;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        ring.push_back({2.2f * std::cos(a), 2.2f * std::sin(a)});
    }
    for (int i = 0; i < 7; ++i)
        row.push_back({-3.3f + 1.1f * static_cast<float>(i), 0.0f});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.push_back(
                {-1.6f + 1.6f * static_cast<float>(c), -1.6f + 1.6f * static_cast<float>(r)});
    for (int i = -2; i <= 2; ++i) {
        cross.push_back({1.0f * static_cast<float>(i), 0.0f});
        if (i != 0)
            cross.push_back({0.0f, 1.0f * static_cast<float>(i)});
    }
    return {Layout(Kind::Still, 0, true, grid), Layout(Kind::RotateCircle, 40, true, ring),
            Layout(Kind::RotateBackOrFront, 60, false, cross),
            Layout(Kind::Horizontal, 0.25f, true, row)};
}

ArcheryConfig ArcheryConfig::FromRecord(const json& record) {
    ArcheryConfig c;
    if (!record.is_object()) {
        engine::Log::Warning("Archery: the record is not an object; defaults are used");
        return c;
    }
    ReadFloat(record, "cameraSize", c.cameraSize, true);
    ReadFloat(record, "wallThickness", c.wallThickness, true);
    ReadFloat(record, "bowY", c.bowY, true);
    ReadFloat(record, "bowWidth", c.bowWidth, true);
    ReadFloat(record, "arrowSpeed", c.arrowSpeed, true);
    ReadFloat(record, "arrowLength", c.arrowLength, true);
    ReadFloat(record, "ballRadius", c.ballRadius, true);
    ReadFloat(record, "speedRotate", c.speedRotate, false);
    ReadFloat(record, "timeAllowTouch", c.timeAllowTouch, false);
    ReadFloat(record, "botAngleMin", c.botAngleMin, false);
    ReadFloat(record, "botAngleMax", c.botAngleMax, false);
    ReadFloat(record, "botRotateSpeed", c.botRotateSpeed, true);
    float index = static_cast<float>(c.effectIndex);
    ReadFloat(record, "effectIndex", index, true);
    // The burst spreads 360 degrees over `index` particles: at least one.
    c.effectIndex = std::max(1, static_cast<int>(index));
    if (c.botAngleMin >= c.botAngleMax) {
        Skip("botAngleMin/botAngleMax", "give no swing");
        c.botAngleMin = ArcheryConfig{}.botAngleMin;
        c.botAngleMax = ArcheryConfig{}.botAngleMax;
    }
    if (c.bowY >= c.cameraSize - 1.0f) {
        Skip("bowY", "puts the bows into the walls");
        c.bowY = ArcheryConfig{}.bowY;
    }
    ReadColour(record, "grassColour", c.grassColour);
    ReadColour(record, "grassDarkColour", c.grassDarkColour);
    ReadColour(record, "wallColour", c.wallColour);
    ReadColour(record, "ballColour", c.ballColour);
    ReadColour(record, "woodColour", c.woodColour);
    ReadColour(record, "stringColour", c.stringColour);
    ReadColour(record, "redColour", c.redColour);
    ReadColour(record, "blueColour", c.blueColour);
    ReadClips(record, "throwClips", c.throwClips);
    ReadClips(record, "hitClips", c.hitClips);

    if (auto it = record.find("layouts"); it != record.end()) {
        c.layouts.clear();
        if (!it->is_array())
            engine::Log::Error("Archery: 'layouts' is not a list; there are no layouts");
        else
            for (size_t i = 0; i < it->size(); ++i) {
                ArcheryLayoutConfig l;
                if (ReadLayout((*it)[i], i, l))
                    c.layouts.push_back(std::move(l));
            }
    }
    return c;
}

ArcheryConfig ArcheryConfig::Load() {
    auto record = engine::Assets::LoadRecord("Archery");
    if (!record) {
        engine::Log::Warning("Archery: no usable \"Archery\" record; defaults are used");
        return {};
    }
    return FromRecord(*record);
}
