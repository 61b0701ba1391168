#include "games/party/finger-chooser/finger_chooser_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

void Skip(const std::string& key, const std::string& why) {
    engine::Log::Warning("FingerChooser: '" + key + "' " + why + "; the default is kept");
}

bool ReadColour(const json& j, glm::vec4& out) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        return false;
    glm::vec4 c{1.0f};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number())
            return false;
        const double v = j[i].get<double>();
        if (!std::isfinite(v) || v < 0.0 || v > 1.0)
            return false;
        c[static_cast<int>(i)] = static_cast<float>(v);
    }
    out = c;
    return true;
}

// A list of whole numbers of at least `least`; anything else keeps the default.
void ReadChoices(const json& j, const std::string& key, std::vector<int>& out, int least) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array() || it->empty()) {
        Skip(key, "is not a list of choices");
        return;
    }
    std::vector<int> v;
    for (const json& e : *it) {
        if (!e.is_number_integer() || e.get<long long>() < least || e.get<long long>() > 100) {
            Skip(key, "holds a choice out of range");
            return;
        }
        v.push_back(e.get<int>());
    }
    out = std::move(v);
}

} // namespace

FingerChooserConfig::FingerChooserConfig()
    : colors{{1.0f, 0.25f, 0.35f, 1.0f}, {0.2f, 0.6f, 1.0f, 1.0f},   {0.3f, 0.95f, 0.45f, 1.0f},
             {1.0f, 0.82f, 0.2f, 1.0f},  {0.75f, 0.35f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.15f, 1.0f},
             {0.2f, 0.95f, 0.9f, 1.0f},  {1.0f, 0.4f, 0.8f, 1.0f},   {0.6f, 0.9f, 0.2f, 1.0f},
             {0.95f, 0.95f, 0.95f, 1.0f}} {}

FingerChooserConfig FingerChooserConfig::Load() {
    FingerChooserConfig c;
    const std::optional<json> record = engine::Assets::LoadRecord("FingerChooser");
    if (!record || !record->is_object()) {
        engine::Log::Warning(
            "FingerChooser: the record is missing or malformed; defaults are used");
        return c;
    }
    const json& j = *record;
    if (auto it = j.find("colors"); it != j.end()) {
        std::vector<glm::vec4> list;
        bool ok = it->is_array();
        if (ok)
            for (const json& e : *it) {
                glm::vec4 colour;
                if (!ReadColour(e, colour)) {
                    ok = false;
                    break;
                }
                list.push_back(colour);
            }
        if (!ok)
            Skip("colors", "holds a value that is not a colour");
        else if (list.empty())
            Skip("colors", "is empty");
        else
            c.colors = std::move(list);
    }
    if (auto it = j.find("background"); it != j.end() && !ReadColour(*it, c.background))
        Skip("background", "is not a colour");
    if (auto it = j.find("countdownDuration"); it != j.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0.0 ||
            it->get<double>() > 60.0)
            Skip("countdownDuration", "must be a number of seconds above zero");
        else
            c.countdownDuration = it->get<float>();
    }
    ReadChoices(j, "chooserResults", c.chooserResults, 1);
    ReadChoices(j, "homograftResults", c.homograftResults, 1);
    if (auto it = j.find("rankingResult"); it != j.end()) {
        if (!it->is_number_integer() || it->get<long long>() < 2 || it->get<long long>() > 100)
            Skip("rankingResult", "must be a whole number of at least 2");
        else
            c.rankingResult = it->get<int>();
    }
    return c;
}
