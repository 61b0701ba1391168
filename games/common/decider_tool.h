#pragma once
// What the decider tools of the spin-wheel section share: their buttons and
// tutorial card, the replay and next-entry calls of their Restart and Next
// buttons, and the rules for reading input themselves (no touches behind a popup
// that slows time, keyboard shortcuts only in the desktop window).
#include "engine/input/input.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
struct Parent;
} // namespace ui
} // namespace engine

namespace games {

// A rounded button at `at` (canvas units from the canvas centre) with a bold label.
engine::ui::Button* ToolButton(engine::ui::Parent parent, std::string name, std::string label,
                               glm::vec2 at, glm::vec2 size, glm::vec4 colour,
                               float fontSize = 56.0f);

// Marks a button that leaves the tool (back, next), so robustness runs keep off it
// as they keep off the shell's exit.
void MarkLeaving(engine::ui::Button* button);

// A bold label at `at`.
engine::ui::Text* ToolLabel(engine::ui::Parent parent, std::string name, std::string text,
                            glm::vec2 at, float fontSize, glm::vec4 colour = glm::vec4(1.0f));

// A hidden full-screen card with a title, a few lines of text and a close button
// that hides it again.
struct ToolTutorial {
    engine::Object* root = nullptr;
    engine::ui::Button* close = nullptr;
};
ToolTutorial MakeToolTutorial(engine::ui::Parent canvas, std::string name, std::string title,
                              std::string body, std::string closeLabel = "GOT IT");

// Restart of a tool: the replay event of the running entry and an interstitial
// under "Restart".
void LogToolReplay();
// Next of the coin and spinner tools: a random active catalogue entry.
void NextRandomEntry();
// Plays a sound of the tool's named-sound player (nothing without one).
void PlayToolSound(std::string_view name);

// Touches a tool reads itself count only while the time scale is at least 0.15
// (the revive popup and the score notice slow time to 0.01).
bool ToolInputLive();
// A key pressed this frame, in the desktop window only: a phone has no keyboard,
// and a headless run only has what its touches do.
bool DesktopKeyDown(engine::KeyCode key);
// The tap that throws or spins: the first touch beginning away from the
// interface, or (with `spaceKey`) the space key in the desktop window; false while
// time is slowed.
bool ToolTapped(bool spaceKey);
// True when `screen` lies over an interface element.
bool OverInterface(glm::vec2 screen);

} // namespace games
