#pragma once
// The shell panels' shared look on the 1080 x 1920 canvas: colours, canvas
// orders, small builders, and labels translated through the interface tables
// (the English text is the key).
#include "engine/ui/make.h"

#include <glm/ext/vector_uint4_sized.hpp>
#include <string>
#include <string_view>

struct ModeGameSheet;

namespace Brimo::look {

inline constexpr glm::vec4 kBackTop{0.13f, 0.15f, 0.30f, 1.0f};
inline constexpr glm::vec4 kBackBottom{0.05f, 0.06f, 0.13f, 1.0f};
inline constexpr glm::vec4 kCard{0.15f, 0.17f, 0.29f, 1.0f};
inline constexpr glm::vec4 kBar{0.09f, 0.10f, 0.19f, 0.96f};
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr glm::vec4 kGold{1.0f, 0.78f, 0.20f, 1.0f};
inline constexpr glm::vec4 kGreen{0.17f, 0.72f, 0.40f, 1.0f};
inline constexpr glm::vec4 kGrey{0.36f, 0.39f, 0.50f, 1.0f};
inline constexpr glm::vec4 kMuted{1.0f, 1.0f, 1.0f, 0.72f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Canvas sorting orders of the panels, bottom to top.
enum Order : int {
    kHomeOrder = 0,
    kRivalOrder = 10,
    kTournamentOrder = 15,
    kBotOrder = 20,
    kLoadingBarOrder = 30,
    kInGameOrder = 40,
    kCountdownOrder = 50,
    kResultOrder = 60,
    kSettingsOrder = 65, // over a decider tool that opens it
    kVideoTutorialOrder = 66,
    kLuckyWheelOrder = 67,
    kPremiumOrder = 70,
    kReviveOrder = 80,
    kBreakNoticeOrder = 90,
    kConsentOrder = 95,
    kTopMostOrder = 100,
};

// The shell's button sound (every button handler of the shell starts with it).
void PlayButtonSound();

// Makes `root` a root canvas (rect, canvas, 1080 x 1920 scaler) unless it is one.
engine::ui::Canvas* MakeRootCanvas(engine::Object& root, int sortingOrder);

glm::vec4 ToColor(glm::u8vec4 c);
// The colour a bit lighter (t > 0, towards white) or darker (t < 0).
glm::vec4 Shade(glm::vec4 c, float t);
std::string Tr(const std::string& key);
std::string Upper(std::string_view text);
// Up to two initials of a name ("Air Hockey" -> "AH"), the picture of a game
// without authored art.
std::string Monogram(std::string_view name);

// Anchors `c`'s rect to one point of its parent (0..1) and places it there.
engine::ui::RectTransform& Place(engine::Component* c, glm::vec2 anchor, glm::vec2 position,
                                 glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
// A bold (or regular) centred label.
engine::ui::Text* Label(engine::ui::Parent parent, std::string name, std::string text, float size,
                        glm::vec4 color = kWhite, bool bold = true);
// A rounded button with a bold label.
engine::ui::Button* Pill(engine::ui::Parent parent, std::string name, std::string label,
                         glm::vec2 size, glm::vec4 color, float corner = 40.0f);
// A five-pointed star filling its rect, point up.
engine::ui::Sprite StarSprite();
// A full-screen vertical gradient.
engine::ui::Image* Backdrop(engine::ui::Parent parent, std::string name = "Backdrop");

// The picture of a game: a rounded tile in its colour with its initials.
struct GameTile {
    engine::Handle<engine::ui::Image> tile;
    engine::Handle<engine::ui::Text> initials;
    engine::Handle<engine::ui::Image> shine, picture;
};
// Shows the entry's card picture in `picture`, or, without one, the lettered
// placeholder (`shine` and `initials`). True when the picture is shown.
bool ShowCardPicture(const ModeGameSheet* entry, engine::ui::Image* picture,
                     engine::ui::Image* shine, engine::ui::Text* initials);
GameTile MakeGameTile(engine::ui::Parent parent, std::string name, glm::vec2 size);
void ShowGame(const GameTile& tile, const ModeGameSheet* entry);

} // namespace Brimo::look
