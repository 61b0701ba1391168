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

engine::ui::Button* ContinueButton(engine::World& world, engine::Object& root,
                                   std::string canvasName, std::string buttonName);

} // namespace games
