#pragma once
// The pictures on the game cards: "cards/<id>.png" on the asset roots, drawn
// from the game itself (scripts/card-pictures) and kept with its authored data.
// An entry without one keeps the lettered placeholder.
#include "engine/render/image.h"

#include <map>
#include <memory>

namespace Brimo {

class CardPictures {
public:
    // Read once per id; null when the entry has no picture (or it is unreadable).
    std::shared_ptr<const engine::gfx::Image> For(int id);

private:
    std::map<int, std::shared_ptr<const engine::gfx::Image>> cache_;
};

} // namespace Brimo
