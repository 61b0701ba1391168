#pragma once
// Building interfaces in code: canvases, rects and ready-styled widgets (white
// text, rounded buttons) sized for a 1080 x 1920 portrait canvas. Every helper
// parents the new object under `parent` (an object or any component of it) and
// returns the widget; change its fields freely afterwards.
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

#include <string>
#include <vector>

namespace engine::ui {

// Where a new element goes: an object or a component's object.
struct Parent {
    Object* obj;
    Parent(Object& o) : obj(&o) {}
    Parent(Object* o) : obj(o) {}
    Parent(Component& c) : obj(&c.object()) {}
    Parent(Component* c) : obj(c ? &c->object() : nullptr) {}
};

// Default look.
namespace style {
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kButton{0.22f, 0.55f, 0.98f, 1.0f};
inline constexpr glm::vec4 kPanel{0.10f, 0.11f, 0.16f, 0.94f};
inline constexpr glm::vec4 kTrack{1.0f, 1.0f, 1.0f, 0.18f};
inline constexpr float kCorner = 28.0f;
} // namespace style

// A root canvas covering the screen: Canvas, RectTransform and a CanvasScaler at
// 1080 x 1920. `parent` may be null (a scene root). Adds the world's UiSystem.
Canvas* MakeCanvas(World& world, std::string name, int sortingOrder = 0, Object* parent = nullptr);
// An empty centred 100 x 100 rect.
RectTransform* MakeRect(Parent parent, std::string name);
Image* MakeImage(Parent parent, std::string name, Sprite sprite = {},
                 glm::vec4 color = glm::vec4(1.0f));
// A rounded panel.
Image* MakePanel(Parent parent, std::string name, glm::vec4 color = style::kPanel,
                 float cornerRadius = style::kCorner);
// Centred white text with a subtle shadow, filling a 600 x 100 rect.
Text* MakeText(Parent parent, std::string name, std::string text, float fontSize = 48.0f,
               glm::vec4 color = style::kText);
// A rounded button with a centred label child named "Text".
Button* MakeButton(Parent parent, std::string name, std::string label,
                   glm::vec2 size = {480.0f, 140.0f}, glm::vec4 color = style::kButton);
// A box ("Background" with a "Checkmark") and a label.
Toggle* MakeToggle(Parent parent, std::string name, std::string label, bool isOn = false);
// A horizontal slider: track, "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* MakeSlider(Parent parent, std::string name, glm::vec2 size = {600.0f, 60.0f});
// A masked "Viewport" with a "Content" child anchored to its top (vertical) or left.
ScrollRect* MakeScrollView(Parent parent, std::string name, bool verticalScroll = true,
                           glm::vec2 size = {900.0f, 1200.0f});
// A vertical scroll view with a GridView on it.
GridView* MakeGridView(Parent parent, std::string name, glm::vec2 cellSize, int columns,
                       glm::vec2 size = {1000.0f, 1400.0f});
InputField* MakeInputField(Parent parent, std::string name, std::string placeholder,
                           glm::vec2 size = {700.0f, 120.0f});
Dropdown* MakeDropdown(Parent parent, std::string name, const std::vector<std::string>& options,
                       glm::vec2 size = {600.0f, 120.0f});
// A circular background with a handle.
Joystick* MakeJoystick(Parent parent, std::string name, float diameter = 320.0f);

} // namespace engine::ui
