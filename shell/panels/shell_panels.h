#pragma once
// The shell's visible panels as templates of the hub's default-panel folder, so
// the hub creates one copy of each under itself at start-up (each copy named as
// the last part of its template), and the look of the shell's logic-only panels
// and of the start-up scene. Call once per world, after the shell's own
// templates are registered and before the first scene loads.
#include <string>

namespace engine {
class World;
}
namespace platform {
class LocalConsentPlatform;
class VideoPlayer;
class WebClient;
} // namespace platform

namespace Brimo {

inline constexpr const char* kHomePanelTemplate = "Prefabs/UI Panel/Default/HomePanel";
inline constexpr const char* kChooseRivalPanelTemplate =
    "Prefabs/UI Panel/Default/ChooseRivalPanel";
inline constexpr const char* kChooseBotPanelTemplate = "Prefabs/UI Panel/Default/ChooseBotPanel";
inline constexpr const char* kChooseBotTourPanelTemplate =
    "Prefabs/UI Panel/Default/ChooseBotTourPanel";
inline constexpr const char* kPlayTournamentPanelTemplate =
    "Prefabs/UI Panel/Default/PlayTournamentPanel";
inline constexpr const char* kInGamePanelTemplate = "Prefabs/UI Panel/Default/InGamePanel";
inline constexpr const char* kResultPanelTemplate = "Prefabs/UI Panel/Default/ResultPanel";
inline constexpr const char* kPopupPremiumGameTemplate =
    "Prefabs/UI Panel/Default/PopupPremiumGame";
inline constexpr const char* kAdsErrorPopupTemplate = "Prefabs/UI Panel/Default/AdsErrorPopup";
inline constexpr const char* kPopUpRatingsTemplate = "Prefabs/UI Panel/Default/PopUpRatings";
inline constexpr const char* kSettingsPanelTemplate = "Prefabs/UI Panel/Default/SettingsPanel";
inline constexpr const char* kVideoTutorialPanelTemplate =
    "Prefabs/UI Panel/Default/VideoTutorialPanel";

struct ShellPanelsConfig {
    // The offline consent platform whose question the consent dialog shows; null:
    // no dialog. Must outlive the world.
    platform::LocalConsentPlatform* consent = nullptr;
    // Checks a game's tutorial video before the rival panel offers it; null: no
    // check. Must outlive the world.
    platform::WebClient* web = nullptr;
    // The tutorial server, "https://host" (a setting; empty: no video is asked for).
    std::string tutorialOrigin;
    // Plays the tutorial videos; null: the video panel never plays. Must outlive
    // the world.
    platform::VideoPlayer* video = nullptr;
};

void RegisterShellPanels(engine::World& world, ShellPanelsConfig config = {});

} // namespace Brimo
