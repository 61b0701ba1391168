#include "games/arcade/tanks/tanks_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr float kLimit = 1e5f;

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning("Tanks: '" + key + "' " + why + "; the default is kept");
}

bool Finite(float v) {
    return std::isfinite(v) && std::abs(v) < kLimit;
}

// A number; `positive` refuses zero and below.
void ReadFloat(const json& j, const std::string& key, float& out, bool positive = false) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number())
        return Skip(key, "is not a number");
    const float v = it->get<float>();
    if (!Finite(v))
        return Skip(key, "is out of range");
    if (positive && v <= 0)
        return Skip(key, "must be above zero");
    out = v;
}

bool ParseVec2(const json& v, glm::vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return false;
    const glm::vec2 p{v[0].get<float>(), v[1].get<float>()};
    if (!Finite(p.x) || !Finite(p.y))
        return false;
    out = p;
    return true;
}

void ReadVec2(const json& j, const std::string& key, glm::vec2& out, bool positive = false) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    glm::vec2 v;
    if (!ParseVec2(*it, v))
        return Skip(key, "is not a pair of numbers");
    if (positive && (v.x <= 0 || v.y <= 0))
        return Skip(key, "must be above zero");
    out = v;
}

// [r, g, b] or [r, g, b, a], 0..1 each.
void ReadColour(const json& j, const std::string& key, glm::vec4& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    const json& v = *it;
    if (!v.is_array() || v.size() < 3 || v.size() > 4)
        return Skip(key, "is not a colour");
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number())
            return Skip(key, "is not a colour");
        const float f = v[i].get<float>();
        if (!std::isfinite(f) || f < 0 || f > 1)
            return Skip(key, "has a channel outside 0..1");
        c[static_cast<int>(i)] = f;
    }
    out = c;
}

void ReadBool(const json& j, const std::string& key, bool& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_boolean())
        return Skip(key, "is not true or false");
    out = it->get<bool>();
}

void ReadString(const json& j, const std::string& key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_string() || it->get<std::string>().empty())
        return Skip(key, "is not a name");
    out = it->get<std::string>();
}

// Each block is {"center": [x, y], "size": [w, h]}; bad blocks are dropped one by
// one, so one typo does not take the whole layout away. An empty list is a valid
// open arena.
void ReadBlocks(const json& j, std::vector<TanksWall>& out) {
    auto it = j.find("blocks");
    if (it == j.end())
        return;
    if (!it->is_array())
        return Skip("blocks", "is not a list");
    std::vector<TanksWall> blocks;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& b = (*it)[i];
        TanksWall w;
        const bool ok = b.is_object() && b.contains("center") && b.contains("size") &&
                        ParseVec2(b["center"], w.center) && ParseVec2(b["size"], w.size) &&
                        w.size.x > 0 && w.size.y > 0;
        if (!ok) {
            engine::Log::Warning("Tanks: block " + std::to_string(i) +
                                 " is not a centre and a positive size; it is left out");
            continue;
        }
        blocks.push_back(w);
    }
    out = std::move(blocks);
}

} // namespace

TanksConfig TanksConfig::FromRecord(const json& record) {
    TanksConfig c;
    if (!record.is_object()) {
        engine::Log::Warning("Tanks: the record is not an object; defaults are used");
        return c;
    }
    ReadVec2(record, "arenaHalfSize", c.arenaHalfSize, true);
    ReadFloat(record, "wallThickness", c.wallThickness, true);
    ReadBlocks(record, c.blocks);
    ReadVec2(record, "redStart", c.redStart);
    ReadVec2(record, "blueStart", c.blueStart);
    ReadFloat(record, "hullRadius", c.hullRadius, true);
    ReadFloat(record, "tankMass", c.tankMass, true);
    ReadFloat(record, "tankDrag", c.tankDrag);
    ReadFloat(record, "muzzleDistance", c.muzzleDistance, true);
    ReadFloat(record, "shellRadius", c.shellRadius, true);
    ReadFloat(record, "botFacingDegrees", c.botFacingDegrees);
    ReadFloat(record, "cameraSize", c.cameraSize, true);
    ReadFloat(record, "cameraShakeRange", c.cameraShakeRange);
    ReadFloat(record, "stickDiameter", c.stickDiameter, true);
    ReadFloat(record, "stickInset", c.stickInset, true);
    ReadBool(record, "useRevivalBotMode", c.useRevivalBotMode);
    ReadColour(record, "floorColour", c.floorColour);
    ReadColour(record, "floorEdgeColour", c.floorEdgeColour);
    ReadColour(record, "wallColour", c.wallColour);
    ReadColour(record, "backgroundColour", c.backgroundColour);
    ReadString(record, "engineClip", c.engineClip);
    ReadFloat(record, "engineVolume", c.engineVolume);
    ReadFloat(record, "enginePitch", c.enginePitch, true);
    ReadString(record, "shootClip", c.shootClip);
    ReadString(record, "hitClip", c.hitClip);

    if (c.tankDrag < 0) {
        Skip("tankDrag", "is below zero");
        c.tankDrag = TanksConfig{}.tankDrag;
    }
    if (c.engineVolume < 0 || c.engineVolume > 1) {
        Skip("engineVolume", "is outside 0..1");
        c.engineVolume = TanksConfig{}.engineVolume;
    }
    // A shell placed inside its own hull would hit the tank that fired it.
    if (c.muzzleDistance <= c.hullRadius + c.shellRadius) {
        engine::Log::Warning("Tanks: 'muzzleDistance' lies inside the hull; it is moved out");
        c.muzzleDistance = c.hullRadius + c.shellRadius + 0.1f;
    }
    return c;
}

TanksConfig TanksConfig::Load() {
    auto record = engine::Assets::LoadRecord("Tanks");
    if (!record) {
        engine::Log::Warning("Tanks: no record 'Tanks'; defaults are used");
        return {};
    }
    return FromRecord(*record);
}
