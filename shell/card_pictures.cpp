/*
 * Loads a card's PNG by game id on first request and serves later requests from a map.
 */
#include "shell/card_pictures.h"

#include "engine/assets/records.h"
#include "engine/render/image_file.h"

#include <string>

namespace Brimo {

std::shared_ptr<const engine::gfx::Image> CardPictures::For(int id) {
    if (auto it = cache_.find(id); it != cache_.end())
        return it->second;
    std::shared_ptr<const engine::gfx::Image> picture;
    const std::string name = "cards/" + std::to_string(id) + ".png";
    if (auto bytes = engine::Assets::LoadText(name)) {
        engine::gfx::Image img = engine::gfx::DecodePng(*bytes, name);
        if (!img.Empty())
            picture = std::make_shared<const engine::gfx::Image>(std::move(img));
    }
    // A null result is stored too, so a missing or undecodable picture is not looked for again on
    // later calls.
    cache_[id] = picture;
    return picture;
}

} // namespace Brimo
