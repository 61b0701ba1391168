#pragma once
// Builds the home menu's pages under the home panel's object: the page host
// (inactive until the panel activates it), the menu page, the spin-wheel page
// with its grid and instruction panel, the two-player page and the top bar.
#include <functional>

namespace engine {
class Object;
namespace ui {
class RectTransform;
}
} // namespace engine

class Jurn_HomePanel;
class Jurn_TopPanel;

namespace Brimo {

using CellFactory = std::function<engine::Object*(engine::ui::RectTransform& content)>;

struct HomePagesLook {
    Jurn_HomePanel* pages = nullptr;
    engine::Object* twoPlayerPage = nullptr; // the home panel puts its grid here
    Jurn_TopPanel* topBar = nullptr;
};

// `cells` makes the spin-wheel grid's cells (the same cards as the two-player grid).
HomePagesLook BuildHomePages(engine::Object& panel, const CellFactory& cells);

} // namespace Brimo
