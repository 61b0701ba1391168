#include "games/board/tic-tac-toe/tic_tac_toe_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr float kGrownScale = 18.0f;

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning("TicTacToe: '" + key + "' " + why + "; the default is kept");
}

bool Finite(double v) {
    return std::isfinite(v) && std::abs(v) <= 1e6;
}

void ReadFloat(const json& j, const std::string& key, float& out, bool positive) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number()) {
        Skip(key, "is not a number");
        return;
    }
    const double v = it->get<double>();
    if (!Finite(v) || (positive && v <= 0)) {
        Skip(key, positive ? "must be a number above zero" : "is out of range");
        return;
    }
    out = static_cast<float>(v);
}

template <int N> bool ReadNumbers(const json& value, float (&out)[N]) {
    if (!value.is_array() || value.size() != static_cast<std::size_t>(N))
        return false;
    for (int i = 0; i < N; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number())
            return false;
        const double v = value[static_cast<std::size_t>(i)].get<double>();
        if (!Finite(v))
            return false;
        out[i] = static_cast<float>(v);
    }
    return true;
}

void ReadVec2(const json& j, const std::string& key, glm::vec2& out, bool positive) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    float v[2];
    if (!ReadNumbers<2>(*it, v) || (positive && (v[0] <= 0 || v[1] <= 0))) {
        Skip(key, positive ? "is not a pair of numbers above zero" : "is not a pair of numbers");
        return;
    }
    out = {v[0], v[1]};
}

// [r, g, b, a] with channels 0..1.
void ReadColor(const json& j, const std::string& key, glm::vec4& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    float v[4];
    if (!ReadNumbers<4>(*it, v)) {
        Skip(key, "is not a colour [r, g, b, a]");
        return;
    }
    for (float c : v)
        if (c < 0 || c > 1) {
            Skip(key, "has a channel outside 0..1");
            return;
        }
    out = {v[0], v[1], v[2], v[3]};
}

void ReadSounds(const json& j, std::vector<TicTacToeConfig::SoundRow>& out) {
    auto it = j.find("sounds");
    if (it == j.end())
        return;
    if (!it->is_array()) {
        Skip("sounds", "is not a list");
        return;
    }
    std::vector<TicTacToeConfig::SoundRow> rows;
    for (const json& row : *it) {
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string() ||
            !row.contains("clip") || !row["clip"].is_string()) {
            Skip("sounds", "has a row without a name and a clip");
            return;
        }
        TicTacToeConfig::SoundRow s;
        s.name = row["name"].get<std::string>();
        s.clip = row["clip"].get<std::string>();
        ReadFloat(row, "volume", s.volume, false);
        ReadFloat(row, "pitch", s.pitch, true);
        rows.push_back(std::move(s));
    }
    out = std::move(rows);
}

} // namespace

TicTacToeConfig TicTacToeConfig::FromRecord(const json& record) {
    TicTacToeConfig c;
    if (!record.is_object()) {
        engine::Log::Warning("TicTacToe: the record is not an object; defaults are used");
        return c;
    }
    ReadFloat(record, "cameraSize", c.cameraSize, true);
    ReadFloat(record, "cellSize", c.cellSize, true);
    ReadVec2(record, "boardCenter", c.boardCenter, false);
    ReadColor(record, "background", c.background);
    ReadColor(record, "turnRed", c.turnRed);
    ReadColor(record, "turnBlue", c.turnBlue);
    ReadColor(record, "panelColor", c.panelColor);
    ReadColor(record, "gridColor", c.gridColor);
    ReadColor(record, "xColor", c.xColor);
    ReadColor(record, "oColor", c.oColor);
    ReadColor(record, "winLineColor", c.winLineColor);
    ReadFloat(record, "gridThickness", c.gridThickness, true);
    ReadFloat(record, "gridLength", c.gridLength, true);
    ReadVec2(record, "xStroke", c.xStroke, true);
    ReadFloat(record, "oDiameter", c.oDiameter, true);
    ReadFloat(record, "oThickness", c.oThickness, true);
    ReadFloat(record, "winLineUnit", c.winLineUnit, true);
    ReadFloat(record, "winLineThickness", c.winLineThickness, true);
    float start = c.winLineStartScale;
    ReadFloat(record, "winLineStartScale", start, false);
    // The line grows in steps of 0.5 and stops only on the grown scale exactly.
    if (start < 0 || start >= kGrownScale || std::fmod(start, 0.5f) != 0.0f)
        Skip("winLineStartScale", "must be a multiple of 0.5 from 0 up to below 18");
    else
        c.winLineStartScale = start;
    ReadFloat(record, "zoomOutTime", c.zoomOutTime, true);
    ReadFloat(record, "zoomOutOvershoot", c.zoomOutOvershoot, true);
    ReadSounds(record, c.sounds);
    return c;
}

TicTacToeConfig TicTacToeConfig::Load() {
    auto record = engine::Assets::LoadRecord("TicTacToe");
    if (!record) {
        engine::Log::Warning("TicTacToe: no readable TicTacToe record; defaults are used");
        return TicTacToeConfig{};
    }
    return FromRecord(*record);
}
