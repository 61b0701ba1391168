#pragma once
// The shell's templates and scenes. Templates: the four persistent objects the
// home bootstrap creates ("===MasterCanvas===", "===SoundManager===",
// "===BrimoController===", "===GameDataHandler===") and the default panels
// under "Prefabs/UI Panel/Default/" (countdown, game loading, the services' revive
// popup wired to the hub and the manager). Scenes: 0
// "Loading" and 1 "Home".
#include "shell/sound.h"

#include <vector>

namespace engine {
class World;
}

namespace Brimo {

inline constexpr const char* kLoadingSceneName = "Loading";
inline constexpr const char* kHomeSceneName = "Home";
inline constexpr const char* kCountdownPanelTemplate = "Prefabs/UI Panel/Default/CountdownPanel";
inline constexpr const char* kLoadingPanelTemplate =
    "Prefabs/UI Panel/Default/LoadingModeGamePanel";
inline constexpr const char* kRevivePopupTemplate = "Prefabs/UI Panel/Default/RevivalBotMode";

// The shell's interface sounds and the home music, on the clips of the library.
std::vector<Sound> ShellSoundTable();

void RegisterShellTemplates(engine::World& world);
// The loading scene: the Loading component and its hidden consent popup.
void BuildLoadingScene(engine::World& world);
// The home scene: the home camera (tagged "MainCamera"), the bootstrap and the
// gold counter.
void BuildHomeScene(engine::World& world);
// Adds the two scenes to the build list as indices 0 and 1 (call on an empty list).
void RegisterShellScenes(engine::World& world);

} // namespace Brimo
