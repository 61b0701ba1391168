#include "games/ball/air-hockey/air_hockey_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning("AirHockey: '" + key + "' " + why + "; the default is kept");
}

// A finite number; `positive` also refuses zero and below.
void ReadFloat(const json& j, const std::string& key, float& out, bool positive = false) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number()) {
        Skip(key, "is not a number");
        return;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::abs(v) > 1e6) {
        Skip(key, "is out of range");
        return;
    }
    if (positive && v <= 0) {
        Skip(key, "must be above zero");
        return;
    }
    out = static_cast<float>(v);
}

bool ReadVec2(const json& j, const std::string& key, glm::vec2& out) {
    auto it = j.find(key);
    if (it == j.end())
        return false;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        Skip(key, "is not a pair of numbers");
        return false;
    }
    const glm::vec2 v{(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > 1e6f ||
        std::abs(v.y) > 1e6f) {
        Skip(key, "is out of range");
        return false;
    }
    out = v;
    return true;
}

// Both corners of a paddle's box, kept only as a pair with min below max.
void ReadBox(const json& j, const std::string& minKey, const std::string& maxKey, glm::vec2& min,
             glm::vec2& max) {
    glm::vec2 lo = min, hi = max;
    const bool a = ReadVec2(j, minKey, lo);
    const bool b = ReadVec2(j, maxKey, hi);
    if (!a && !b)
        return;
    if (lo.x > hi.x || lo.y > hi.y) {
        Skip(minKey + "/" + maxKey, "is not a box (min above max)");
        return;
    }
    min = lo;
    max = hi;
}

} // namespace

AirHockeyConfig AirHockeyConfig::FromRecord(const json& record) {
    AirHockeyConfig c;
    if (!record.is_object()) {
        engine::Log::Warning("AirHockey: the record is not an object; defaults are used");
        return c;
    }
    ReadFloat(record, "power", c.power, true);
    ReadFloat(record, "cameraSize", c.cameraSize, true);

    glm::vec2 rink = c.rinkHalfSize;
    if (ReadVec2(record, "rinkHalfSize", rink)) {
        if (rink.x > 0 && rink.y > 0)
            c.rinkHalfSize = rink;
        else
            Skip("rinkHalfSize", "must be above zero");
    }
    ReadFloat(record, "wallThickness", c.wallThickness, true);
    ReadFloat(record, "goalWidth", c.goalWidth, true);
    ReadFloat(record, "goalDepth", c.goalDepth, true);
    ReadFloat(record, "wallBounciness", c.wallBounciness);
    ReadFloat(record, "cornerCut", c.cornerCut, true);

    ReadFloat(record, "paddleRadius", c.paddleRadius, true);
    ReadFloat(record, "paddleMass", c.paddleMass, true);
    ReadFloat(record, "paddleDrag", c.paddleDrag);
    ReadBox(record, "p1Min", "p1Max", c.p1Min, c.p1Max);
    ReadBox(record, "p2Min", "p2Max", c.p2Min, c.p2Max);
    ReadVec2(record, "p1Start", c.p1Start);
    ReadVec2(record, "p2Start", c.p2Start);

    ReadFloat(record, "puckRadius", c.puckRadius, true);
    ReadFloat(record, "puckMass", c.puckMass, true);
    ReadFloat(record, "puckDrag", c.puckDrag);
    ReadFloat(record, "puckBounciness", c.puckBounciness);

    if (auto it = record.find("hitSounds"); it != record.end()) {
        std::vector<std::string> names;
        if (it->is_array())
            for (const auto& n : *it)
                if (n.is_string() && !n.get<std::string>().empty())
                    names.push_back(n.get<std::string>());
        if (names.empty())
            Skip("hitSounds", "holds no sound name");
        else
            c.hitSounds = std::move(names);
    }
    if (auto it = record.find("goalSound"); it != record.end()) {
        if (it->is_string())
            c.goalSound = it->get<std::string>();
        else
            Skip("goalSound", "is not a text");
    }

    if (c.paddleDrag < 0 || c.puckDrag < 0) {
        Skip("paddleDrag/puckDrag", "must not be negative");
        c.paddleDrag = AirHockeyConfig{}.paddleDrag;
        c.puckDrag = AirHockeyConfig{}.puckDrag;
    }
    if (c.goalWidth >= 2 * c.rinkHalfSize.x) {
        Skip("goalWidth", "is wider than the rink");
        c.goalWidth = std::min(AirHockeyConfig{}.goalWidth, c.rinkHalfSize.x);
    }
    if (c.cornerCut > c.rinkHalfSize.x - c.goalWidth / 2) {
        Skip("cornerCut", "reaches the goal mouth");
        c.cornerCut = std::min(AirHockeyConfig{}.cornerCut, c.rinkHalfSize.x - c.goalWidth / 2);
    }
    return c;
}

AirHockeyConfig AirHockeyConfig::Load() {
    auto record = engine::Assets::LoadRecord("AirHockey");
    if (!record) {
        engine::Log::Warning("AirHockey: no usable \"AirHockey\" record; defaults are used");
        return {};
    }
    return FromRecord(*record);
}
