#include "games/arcade/table-push/table_push_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr const char* kRecord = "TablePush";

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning(std::string(kRecord) + ": '" + key + "' " + why + "; the default is kept");
}

bool Finite(double v) {
    return std::isfinite(v) && std::abs(v) <= 1e6;
}

// A finite number above zero (sizes, masses, speeds); `zeroOk` also takes 0.
void ReadPositive(const json& j, const std::string& key, float& out, bool zeroOk = false) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number())
        return Skip(key, "is not a number");
    const double v = it->get<double>();
    if (!Finite(v))
        return Skip(key, "is out of range");
    if (v < 0 || (v == 0 && !zeroOk))
        return Skip(key, zeroOk ? "is negative" : "must be above zero");
    out = static_cast<float>(v);
}

void ReadAngle(const json& j, const std::string& key, float& out, float max) {
    float v = out;
    auto it = j.find(key);
    if (it == j.end())
        return;
    ReadPositive(j, key, v, true);
    if (v > max)
        return Skip(key, "is above " + std::to_string(static_cast<int>(max)) + " degrees");
    out = v;
}

void ReadCount(const json& j, const std::string& key, int& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number_integer())
        return Skip(key, "is not a whole number");
    const auto v = it->get<long long>();
    if (v < 1 || v > 1000)
        return Skip(key, "must be 1 to 1000");
    out = static_cast<int>(v);
}

void ReadBool(const json& j, const std::string& key, bool& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_boolean())
        return Skip(key, "is not true or false");
    out = it->get<bool>();
}

void ReadSize(const json& j, const std::string& key, glm::vec2& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return Skip(key, "is not a pair of numbers");
    const double x = (*it)[0].get<double>(), y = (*it)[1].get<double>();
    if (!Finite(x) || !Finite(y) || x <= 0 || y <= 0)
        return Skip(key, "must be above zero");
    out = {static_cast<float>(x), static_cast<float>(y)};
}

// [r, g, b, a] as 0..255.
void ReadColor(const json& j, const std::string& key, glm::vec4& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array() || it->size() != 4)
        return Skip(key, "is not [r, g, b, a]");
    glm::vec4 c;
    for (int i = 0; i < 4; ++i) {
        const json& v = (*it)[static_cast<size_t>(i)];
        if (!v.is_number() || !Finite(v.get<double>()) || v.get<double>() < 0 ||
            v.get<double>() > 255)
            return Skip(key, "holds a channel outside 0..255");
        c[i] = static_cast<float>(v.get<double>() / 255.0);
    }
    out = c;
}

void ReadName(const json& j, const std::string& key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_string())
        return Skip(key, "is not a text");
    out = it->get<std::string>();
}

// A list the game draws from at random: entries that are not names are skipped;
// a list left with nothing to draw refuses the record.
void ReadPickList(const json& j, const std::string& key, std::vector<std::string>& out,
                  std::string& refusal) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array())
        return Skip(key, "is not a list of names");
    std::vector<std::string> names;
    for (const json& n : *it) {
        if (n.is_string() && !n.get<std::string>().empty())
            names.push_back(n.get<std::string>());
        else
            engine::Log::Warning(std::string(kRecord) + ": '" + key +
                                 "' holds an entry that is not a name; it is skipped");
    }
    if (names.empty()) {
        refusal = "'" + key + "' holds no name to draw from";
        return;
    }
    out = std::move(names);
}

} // namespace

TablePushConfig TablePushConfig::FromRecord(const json& record) {
    TablePushConfig c;
    if (!record.is_object()) {
        engine::Log::Warning(std::string(kRecord) +
                             ": the record is not an object; defaults are used");
        return c;
    }
    ReadPositive(record, "cameraSize", c.cameraSize);
    ReadCount(record, "winScore", c.winScore);
    ReadBool(record, "useRevivalBotMode", c.useRevivalBotMode);

    ReadSize(record, "tableHalfSize", c.tableHalfSize);
    ReadPositive(record, "tableMass", c.tableMass);
    ReadPositive(record, "tableDrag", c.tableDrag, true);
    ReadPositive(record, "tableGripDrag", c.tableGripDrag, true);
    ReadPositive(record, "tableBreakSpeed", c.tableBreakSpeed, true);

    ReadPositive(record, "push", c.push, true);
    ReadSize(record, "trunkSize", c.trunkSize);
    ReadPositive(record, "trunkMass", c.trunkMass);
    ReadPositive(record, "trunkDrag", c.trunkDrag, true);
    ReadPositive(record, "shoulderY", c.shoulderY);
    ReadPositive(record, "upperArmLength", c.upperArmLength);
    ReadPositive(record, "foreArmLength", c.foreArmLength);
    ReadPositive(record, "armWidth", c.armWidth);
    ReadPositive(record, "handRadius", c.handRadius);
    ReadPositive(record, "armMass", c.armMass);
    ReadAngle(record, "restBend", c.restBend, 45.0f);
    ReadAngle(record, "shoulderBend", c.shoulderBend, 120.0f);
    ReadAngle(record, "elbowBend", c.elbowBend, 170.0f);
    ReadPositive(record, "motorSpeed", c.motorSpeed, true);
    ReadPositive(record, "motorTorque", c.motorTorque, true);

    ReadPickList(record, "kickSounds", c.kickSounds, c.refusal);
    ReadName(record, "braceSound", c.braceSound);
    ReadName(record, "pointSound", c.pointSound);

    ReadColor(record, "floorColor", c.floorColor);
    ReadColor(record, "tableColor", c.tableColor);
    ReadColor(record, "tableEdgeColor", c.tableEdgeColor);
    return c;
}

TablePushConfig TablePushConfig::Load() {
    auto record = engine::Assets::LoadRecord(kRecord);
    if (!record) {
        engine::Log::Warning(std::string(kRecord) +
                             ": no usable \"TablePush\" record; defaults are used");
        return {};
    }
    return FromRecord(*record);
}
