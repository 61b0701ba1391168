/*
 * Reads a PartPrefabs value out of JSON, taken either from a named record or from plain text. Both
 * ways end in FromJson, which keeps the defaults for fields that are missing or of the wrong type.
 * Load reports an unusable record as nullopt, while FromJsonText logs malformed text and returns
 * an empty value.
 */
#include "shell/part_prefabs.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "engine/storage/json_text.h"

#include <nlohmann/json.hpp>

namespace Brimo::Data::Scriptable {
namespace {

// A missing key and a value that is not a string both give an empty string, so a wrong type never
// makes get throw.
std::string TextField(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

PartPrefabs FromJson(const nlohmann::json& j) {
    PartPrefabs p;
    if (!j.is_object()) {
        engine::Log::Error("PartPrefabs: the record is not an object");
        return p;
    }
    if (auto t = j.find("PartPrefabsType"); t != j.end()) {
        // The kind may be written as a name or a number: "ModeGame" and 1 mean the same, while 2
        // is logged and leaves UI.
        if (*t == "ModeGame" || *t == 1)
            p.PartPrefabsType = Scriptable::PartPrefabsType::ModeGame;
        else if (*t != "UI" && *t != 0)
            engine::Log::Warning("PartPrefabs: unknown kind; UI assumed");
    }
    // Entries that are not strings are dropped and later ones move up: ["a", 5, "b"] becomes a, b.
    if (auto list = j.find("prefabs"); list != j.end() && list->is_array()) {
        for (const auto& e : *list)
            if (e.is_string())
                p.prefabs.push_back(e.get<std::string>());
    }
    if (auto list = j.find("PartPrefabsMode"); list != j.end() && list->is_array()) {
        for (const auto& e : *list) {
            Scriptable::PartPrefabsMode m;
            if (e.is_object()) {
                m.name = TextField(e, "name");
                m.assetReference = TextField(e, "assetReference");
            } else {
                engine::Log::Warning("PartPrefabs: entry " +
                                     std::to_string(p.PartPrefabsMode.size()) +
                                     " is not an object; left empty");
            }
            // Kept even when empty: positions are game ids.
            p.PartPrefabsMode.push_back(std::move(m));
        }
    }
    return p;
}

} // namespace

std::string PartPrefabs::AssetReferenceAt(int index) const {
    // The negative test comes first because the cast to size_t would turn -1 into a huge position.
    // With three entries, 2 is the last valid index and 3 gives an empty string.
    if (index < 0 || index >= static_cast<int>(PartPrefabsMode.size()))
        return {};
    return PartPrefabsMode[static_cast<size_t>(index)].assetReference;
}

std::optional<PartPrefabs> PartPrefabs::Load(std::string_view recordName) {
    auto record = engine::Assets::LoadRecord(recordName);
    if (!record)
        return std::nullopt;
    // A record with none of the fields is some other file: read as an empty
    // list it would leave nothing to play, with no line saying why.
    if (!record->is_object() ||
        !(record->contains("PartPrefabsType") || record->contains("prefabs") ||
          record->contains("PartPrefabsMode"))) {
        engine::Log::Error("PartPrefabs: record \"" + std::string(recordName) +
                           "\" is not a template list; it is not used");
        return std::nullopt;
    }
    return FromJson(*record);
}

PartPrefabs PartPrefabs::FromJsonText(std::string_view text) {
    std::string error;
    auto j = engine::ParseJsonText(text, error);
    if (!j) {
        engine::Log::Error("PartPrefabs: malformed JSON (" + error + ")");
        return {};
    }
    return FromJson(*j);
}

} // namespace Brimo::Data::Scriptable
