#include "games/arcade/paint-the-floor/paint_the_floor_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning("PaintTheFloor: '" + key + "' " + why + "; the default is kept");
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

void ReadBool(const json& j, const std::string& key, bool& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_boolean()) {
        Skip(key, "is not true or false");
        return;
    }
    out = it->get<bool>();
}

bool ReadNumbers(const json& j, const std::string& key, int count, std::vector<double>& out) {
    auto it = j.find(key);
    if (it == j.end())
        return false;
    if (!it->is_array() || static_cast<int>(it->size()) != count) {
        Skip(key, "is not a list of " + std::to_string(count) + " numbers");
        return false;
    }
    out.clear();
    for (const json& v : *it) {
        if (!v.is_number() || !std::isfinite(v.get<double>()) || std::abs(v.get<double>()) > 1e6) {
            Skip(key, "holds a value that is not a usable number");
            return false;
        }
        out.push_back(v.get<double>());
    }
    return true;
}

void ReadVec2(const json& j, const std::string& key, glm::vec2& out) {
    std::vector<double> v;
    if (ReadNumbers(j, key, 2, v))
        out = {static_cast<float>(v[0]), static_cast<float>(v[1])};
}

void ReadColour(const json& j, const std::string& key, glm::vec4& out) {
    std::vector<double> v;
    if (!ReadNumbers(j, key, 4, v))
        return;
    for (double c : v)
        if (c < 0 || c > 1) {
            Skip(key, "has a channel outside 0..1");
            return;
        }
    out = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
           static_cast<float>(v[3])};
}

void ReadResolution(const json& j, glm::ivec2& out) {
    std::vector<double> v;
    if (!ReadNumbers(j, "paintResolution", 2, v))
        return;
    if (v[0] < 16 || v[1] < 16 || v[0] > 4096 || v[1] > 4096 || v[0] != std::floor(v[0]) ||
        v[1] != std::floor(v[1])) {
        Skip("paintResolution", "must be whole numbers from 16 to 4096");
        return;
    }
    out = {static_cast<int>(v[0]), static_cast<int>(v[1])};
}

// The floor lays its points out in rows of six: any other count would leave a
// ragged row, and none at all would divide by zero rows.
void ReadPathPointCount(const json& j, int& out) {
    auto it = j.find("pathPointCount");
    if (it == j.end())
        return;
    if (!it->is_number_integer()) {
        Skip("pathPointCount", "is not a whole number");
        return;
    }
    const long long n = it->get<long long>();
    if (n <= 0 || n % 6 != 0 || n > 600) {
        Skip("pathPointCount",
             "must be a positive multiple of 6 (up to 600), not " + std::to_string(n));
        return;
    }
    out = static_cast<int>(n);
}

void ReadSounds(const json& j, std::vector<PaintTheFloorConfig::SoundRow>& out) {
    auto it = j.find("sounds");
    if (it == j.end())
        return;
    if (!it->is_array()) {
        Skip("sounds", "is not a list");
        return;
    }
    std::vector<PaintTheFloorConfig::SoundRow> rows;
    for (const json& r : *it) {
        auto name = r.is_object() ? r.find("name") : r.end();
        auto clip = r.is_object() ? r.find("clip") : r.end();
        if (!r.is_object() || name == r.end() || clip == r.end() || !name->is_string() ||
            !clip->is_string() || name->get<std::string>().empty()) {
            engine::Log::Warning("PaintTheFloor: a sound row without a name and a clip is skipped");
            continue;
        }
        PaintTheFloorConfig::SoundRow row;
        row.name = name->get<std::string>();
        row.clip = clip->get<std::string>();
        ReadFloat(r, "volume", row.volume);
        if (row.volume < 0 || row.volume > 1) {
            Skip("sounds/" + row.name + "/volume", "is outside 0..1");
            row.volume = 1.0f;
        }
        ReadBool(r, "loop", row.loop);
        rows.push_back(std::move(row));
    }
    out = std::move(rows);
}

} // namespace

PaintTheFloorConfig PaintTheFloorConfig::FromRecord(const json& record) {
    PaintTheFloorConfig c;
    if (!record.is_object()) {
        engine::Log::Warning("PaintTheFloor: the record is not an object; defaults are used");
        return c;
    }
    ReadFloat(record, "cameraSize", c.cameraSize, true);
    ReadResolution(record, c.paintResolution);
    ReadPathPointCount(record, c.pathPointCount);
    ReadFloat(record, "tileSize", c.tileSize, true);
    ReadBool(record, "countDownOnStart", c.countDownOnStart);

    ReadFloat(record, "painterRadius", c.painterRadius, true);
    ReadFloat(record, "moveSpeed", c.moveSpeed, true);
    ReadFloat(record, "rotateSpeed", c.rotateSpeed, true);
    ReadVec2(record, "redStart", c.redStart);
    ReadVec2(record, "blueStart", c.blueStart);
    ReadFloat(record, "brushSize", c.brushSize, true);
    ReadFloat(record, "brushHardness", c.brushHardness, true);
    ReadFloat(record, "bombSize", c.bombSize, true);

    ReadFloat(record, "buffSpawnDelay", c.buffSpawnDelay);
    if (c.buffSpawnDelay < 0) {
        Skip("buffSpawnDelay", "must not be negative");
        c.buffSpawnDelay = PaintTheFloorConfig{}.buffSpawnDelay;
    }
    ReadFloat(record, "buffDuration", c.buffDuration, true);
    ReadFloat(record, "buffSize", c.buffSize, true);
    ReadFloat(record, "joystickRadius", c.joystickRadius, true);

    ReadColour(record, "redPaint", c.redPaint);
    ReadColour(record, "bluePaint", c.bluePaint);
    ReadColour(record, "tileColour", c.tileColour);
    ReadColour(record, "groutColour", c.groutColour);
    if (c.redPaint == c.bluePaint) {
        // One colour for both would count every texel for both sides.
        Skip("redPaint/bluePaint", "are the same colour");
        c.redPaint = PaintTheFloorConfig{}.redPaint;
        c.bluePaint = PaintTheFloorConfig{}.bluePaint;
    }
    ReadSounds(record, c.sounds);
    return c;
}

PaintTheFloorConfig PaintTheFloorConfig::Load() {
    auto record = engine::Assets::LoadRecord("PaintTheFloor");
    if (!record) {
        engine::Log::Warning(
            "PaintTheFloor: no usable \"PaintTheFloor\" record; defaults are used");
        return {};
    }
    return FromRecord(*record);
}
