#pragma once
// The home scene's bootstrap: loads the four persistent templates, the catalogue
// record and the two template lists, fills the catalogue, switches logging and
// multi-touch off, loads the sound and vibration switches, and creates the data
// handler, the central manager, the interface and the sound player, in that order.
#include "shell/mode_game_sheet.h"
#include "shell/part_prefabs.h"

#include "engine/core/world.h"
#include "foundation/utils/humble_singleton.h"

#include <optional>

namespace Brimo {

class GameInit : public Tools::HumbleSingleton<GameInit> {
public:
    static constexpr const char* kUIManagerTemplate = "===MasterCanvas===";
    static constexpr const char* kSoundManagerTemplate = "===SoundManager===";
    static constexpr const char* kBrimoManagerTemplate = "===BrimoController===";
    static constexpr const char* kGameDataHandlerTemplate = "===GameDataHandler===";
    static constexpr const char* kCatalogueRecord = "catalogue/SerializableSet";
    static constexpr const char* kPanelsRecord = "catalogue/Panels";
    static constexpr const char* kModeGamesRecord = "catalogue/ModeGames";

    engine::Template _UIManager;
    engine::Template _SoundManager;
    engine::Template _BrimoManager;
    engine::Template _GameDataHandler;
    std::optional<SerializableSet> _set;
    // Taken over (and cleared) by the hub and the central manager when they start.
    std::optional<Data::Scriptable::PartPrefabs> Panels;
    std::optional<Data::Scriptable::PartPrefabs> ModeGames;

    // The bootstrap of the loaded home scene, if any (no error when absent).
    static GameInit* Find();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Brimo
