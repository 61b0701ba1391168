#include "games/arcade/robot-trap/robot_trap_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr const char* kRecord = "RobotTrap";
constexpr float kLargest = 1e5f;
constexpr std::array<const char*, 9> kPosNames = {
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning(std::string(kRecord) + ": '" + key + "' " + why + "; the default is kept");
}

bool Number(const json& v, double& out) {
    if (!v.is_number())
        return false;
    out = v.get<double>();
    return std::isfinite(out) && std::abs(out) <= kLargest;
}

// `minimum` is the lowest value allowed; `above` refuses the minimum itself.
void ReadFloat(const json& j, const std::string& key, float& out, float minimum, bool above) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    double v = 0;
    if (!Number(*it, v))
        return Skip(key, "is not a usable number");
    if (v < minimum || (above && v == minimum))
        return Skip(key, "is out of range");
    out = static_cast<float>(v);
}

void ReadInt(const json& j, const std::string& key, int& out, int minimum) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number_integer() || it->get<long long>() < minimum ||
        it->get<long long>() > 1000000)
        return Skip(key, "is not a usable whole number");
    out = static_cast<int>(it->get<long long>());
}

bool Vec2(const json& v, glm::vec2& out) {
    double x = 0, y = 0;
    if (!v.is_array() || v.size() != 2 || !Number(v[0], x) || !Number(v[1], y))
        return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

void ReadVec2(const json& j, const std::string& key, glm::vec2& out) {
    auto it = j.find(key);
    if (it != j.end() && !Vec2(*it, out))
        Skip(key, "is not a pair of numbers");
}

// [r, g, b] or [r, g, b, a], each 0..255.
void ReadColour(const json& j, const std::string& key, glm::vec4& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
        return Skip(key, "is not a colour");
    glm::vec4 c{1.0f};
    for (size_t i = 0; i < it->size(); ++i) {
        double v = 0;
        if (!Number((*it)[i], v) || v < 0 || v > 255)
            return Skip(key, "is not a colour");
        c[static_cast<int>(i)] = static_cast<float>(v / 255.0);
    }
    out = c;
}

void ReadText(const json& j, const std::string& key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_string() || it->get<std::string>().empty())
        return Skip(key, "is not a text");
    out = it->get<std::string>();
}

int PosOf(const std::string& name) {
    for (size_t i = 0; i < kPosNames.size(); ++i)
        if (name == kPosNames[i])
            return static_cast<int>(i);
    return -1;
}

// [{"pos": "Top", "at": [x, y], "angle": deg}, ...]: bad entries and repeated keys
// are skipped; a list given with nothing usable refuses the record, as the waves
// would draw from nothing.
void ReadSlots(const json& j, const std::string& key, std::vector<RobotTrapSlot>& out,
               std::string& refusal) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array()) {
        refusal = "'" + key + "' is not a list of slots";
        return;
    }
    std::vector<RobotTrapSlot> slots;
    for (const json& e : *it) {
        RobotTrapSlot s;
        const int pos = e.is_object() && e.contains("pos") && e["pos"].is_string()
                            ? PosOf(e["pos"].get<std::string>())
                            : -1;
        bool ok = pos >= 0 && e.contains("at") && Vec2(e["at"], s.at);
        double angle = 0;
        if (ok && e.contains("angle"))
            ok = Number(e["angle"], angle);
        for (const RobotTrapSlot& o : slots)
            ok = ok && o.pos != pos;
        if (!ok) {
            engine::Log::Warning(std::string(kRecord) + ": '" + key +
                                 "' holds an unusable or repeated slot; it is skipped");
            continue;
        }
        s.pos = pos;
        s.angle = static_cast<float>(angle);
        slots.push_back(s);
    }
    if (slots.empty()) {
        refusal = "'" + key + "' holds no usable slot";
        return;
    }
    out = std::move(slots);
}

} // namespace

// Turrets stand on the side walls and fire across; blades rise on the floor's
// middle line and two corners.
RobotTrapConfig::RobotTrapConfig() {
    const float x = arenaHalf.x - 0.35f;
    turretSlots = {{0, {-x, 3.6f}, -90.0f}, {3, {-x, 0.0f}, -90.0f}, {6, {-x, -3.6f}, -90.0f},
                   {2, {x, 3.6f}, 90.0f},   {5, {x, 0.0f}, 90.0f},   {8, {x, -3.6f}, 90.0f}};
    bladeSlots = {{1, {0.0f, 3.4f}, 0.0f},
                  {4, {0.0f, 0.0f}, 0.0f},
                  {7, {0.0f, -3.4f}, 0.0f},
                  {0, {-2.4f, 1.7f}, 0.0f},
                  {8, {2.4f, -1.7f}, 0.0f}};
}

RobotTrapConfig RobotTrapConfig::Load() {
    std::optional<json> record = engine::Assets::LoadRecord(kRecord);
    if (!record) {
        engine::Log::Warning(std::string(kRecord) + ": no record; defaults are used");
        return RobotTrapConfig();
    }
    return FromRecord(*record);
}

RobotTrapConfig RobotTrapConfig::FromRecord(const json& r) {
    RobotTrapConfig c;
    if (!r.is_object()) {
        engine::Log::Warning(std::string(kRecord) +
                             ": the record is not an object; defaults are used");
        return c;
    }
    ReadFloat(r, "cameraSize", c.cameraSize, 1.0f, false);
    ReadVec2(r, "arenaHalf", c.arenaHalf);
    ReadInt(r, "startScore", c.startScore, 1);
    ReadInt(r, "scoreToWinOrLose", c.scoreToWinOrLose, 0);
    if (c.scoreToWinOrLose >= c.startScore) {
        engine::Log::Warning(std::string(kRecord) +
                             ": the losing value must lie below the start; defaults are used");
        c.startScore = RobotTrapConfig().startScore;
        c.scoreToWinOrLose = RobotTrapConfig().scoreToWinOrLose;
    }
    ReadText(r, "revivalText", c.revivalText);

    ReadFloat(r, "robotRadius", c.robotRadius, 0.05f, false);
    ReadFloat(r, "robotSpeed", c.robotSpeed, 0.0f, true);
    ReadFloat(r, "robotTurnSpeed", c.robotTurnSpeed, 0.0f, true);
    ReadFloat(r, "hitSpeed", c.hitSpeed, 0.0f, false);
    ReadFloat(r, "changeDirectionInterval", c.changeDirectionInterval, 0.0f, true);

    ReadFloat(r, "trapInterval", c.trapInterval, 0.0f, false);
    ReadInt(r, "bladeDamage", c.bladeDamage, 0);
    ReadFloat(r, "bladeInterval", c.bladeInterval, 0.0f, false);
    ReadFloat(r, "bladeRadius", c.bladeRadius, 0.05f, false);
    ReadInt(r, "cannonDamage", c.cannonDamage, 0);
    ReadFloat(r, "cannonInterval", c.cannonInterval, 0.0f, false);
    ReadFloat(r, "bulletSpeed", c.bulletSpeed, 0.0f, true);
    ReadFloat(r, "bulletRadius", c.bulletRadius, 0.02f, false);
    ReadInt(r, "lazerDamage", c.lazerDamage, 0);
    ReadFloat(r, "lazerInterval", c.lazerInterval, 0.0f, false);
    ReadVec2(r, "lazerBeam", c.lazerBeam);
    ReadFloat(r, "turretShakeRange", c.turretShakeRange, 0.0f, false);

    ReadSlots(r, "turretSlots", c.turretSlots, c.refusal);
    ReadSlots(r, "bladeSlots", c.bladeSlots, c.refusal);

    ReadColour(r, "backgroundColour", c.backgroundColour);
    ReadColour(r, "floorColour", c.floorColour);
    ReadColour(r, "wallColour", c.wallColour);
    ReadColour(r, "redColour", c.redColour);
    ReadColour(r, "blueColour", c.blueColour);
    ReadColour(r, "idleTrapColour", c.idleTrapColour);
    ReadColour(r, "armedTrapColour", c.armedTrapColour);
    ReadText(r, "shotClip", c.shotClip);
    ReadText(r, "beamClip", c.beamClip);
    return c;
}
