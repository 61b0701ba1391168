#include "games/party/spin-wheel/spin_wheel_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning("SpinWheel: '" + key + "' " + why + "; the default is kept");
}

void ReadPositive(const json& j, const std::string& key, float& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0 ||
        it->get<double>() > 1e5) {
        Skip(key, "is not a positive number");
        return;
    }
    out = it->get<float>();
}

void ReadFloat(const json& j, const std::string& key, float& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_number() || !std::isfinite(it->get<double>()) ||
        std::abs(it->get<double>()) > 1e5) {
        Skip(key, "is not a number");
        return;
    }
    out = it->get<float>();
}

bool ToColour(const json& c, glm::vec4& out) {
    if (!c.is_array() || (c.size() != 3 && c.size() != 4))
        return false;
    glm::vec4 v{1.0f};
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (!c[i].is_number())
            return false;
        const double x = c[i].get<double>();
        if (!(x >= 0 && x <= 255))
            return false;
        v[static_cast<int>(i)] = static_cast<float>(x / 255.0);
    }
    out = v;
    return true;
}

void ReadColour(const json& j, const std::string& key, glm::vec4& out) {
    auto it = j.find(key);
    if (it != j.end() && !ToColour(*it, out))
        Skip(key, "is not a colour [r, g, b] or [r, g, b, a] of 0..255");
}

} // namespace

SpinWheelConfig SpinWheelConfig::Load() {
    SpinWheelConfig c;
    auto record = engine::Assets::LoadRecord("SpinWheel");
    if (!record || !record->is_object()) {
        engine::Log::Warning("SpinWheel: no usable \"SpinWheel\" record; defaults are used");
        return c;
    }
    const json& j = *record;
    if (auto it = j.find("labels"); it != j.end()) {
        std::vector<std::string> labels;
        bool ok = it->is_array() && it->size() <= 20;
        if (ok) {
            for (const json& l : *it) {
                if (l.is_string())
                    labels.push_back(l.get<std::string>());
                else
                    ok = false;
            }
        }
        if (ok)
            c.labels = std::move(labels);
        else
            Skip("labels", "is not a list of at most 20 texts");
    }
    if (auto it = j.find("segmentColors"); it != j.end()) {
        std::vector<glm::vec4> colours;
        bool ok = it->is_array() && !it->empty();
        if (ok)
            for (const json& v : *it) {
                glm::vec4 col;
                if (!ToColour(v, col)) {
                    ok = false;
                    break;
                }
                colours.push_back(col);
            }
        if (ok)
            c.segmentColors = std::move(colours);
        else
            Skip("segmentColors", "is not a list of colours");
    }
    ReadColour(j, "backgroundColor", c.backgroundColor);
    ReadColour(j, "textColor", c.textColor);
    ReadPositive(j, "radius", c.radius);
    ReadFloat(j, "textRadiusOffset", c.textRadiusOffset);
    ReadPositive(j, "labelFontSize", c.labelFontSize);
    ReadPositive(j, "wheelScale", c.wheelScale);
    ReadFloat(j, "wheelY", c.wheelY);
    ReadPositive(j, "wheelMass", c.wheelMass);
    return c;
}
