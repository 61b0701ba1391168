#pragma once
// The Continue button of a game's own break (the pause before its interstitial):
// on a canvas of the game's own, low on the screen where the red player's hand
// already is, hidden until the game shows it.
#include <string>

namespace engine {
class World;
class Object;
namespace ui {
class Button;
}
} // namespace engine

namespace games {

// `bothSides`: for a break both players must read, the button sits in the middle
// of the screen with its word twice, once turned to face the top player.
engine::ui::Button* ContinueButton(engine::World& world, engine::Object& root,
                                   std::string canvasName, std::string buttonName,
                                   bool bothSides = false);

} // namespace games
