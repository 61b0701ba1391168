#pragma once
// An authored list of templates: "Panels" (interface) and "ModeGames" (one entry
// per game, at the position of the game's id). An asset reference is the name a
// template is registered under in the world.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brimo::Data::Scriptable {

enum class PartPrefabsType { UI = 0, ModeGame = 1 };

struct PartPrefabsMode {
    std::string name;
    std::string assetReference;
};

struct PartPrefabs {
    Scriptable::PartPrefabsType PartPrefabsType = Scriptable::PartPrefabsType::UI;
    std::vector<std::string> prefabs;
    std::vector<Scriptable::PartPrefabsMode> PartPrefabsMode;

    // The asset reference at `index`; empty for a position outside the list or
    // without a template.
    std::string AssetReferenceAt(int index) const;
    bool Empty() const { return prefabs.empty() && PartPrefabsMode.empty(); }

    // The record by name. Missing: nullopt. Malformed parts are logged and left
    // empty.
    static std::optional<PartPrefabs> Load(std::string_view recordName);
    static PartPrefabs FromJsonText(std::string_view text);
};

} // namespace Brimo::Data::Scriptable
