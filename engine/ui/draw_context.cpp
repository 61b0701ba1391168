/*
 * Hands out renderer sprites for generated shapes and for pictures, reusing earlier ones while the
 * renderer still holds them valid. Shapes are keyed by their description and age by the frame of
 * their last Get; pictures are keyed by address and last as long as their image. Trim releases
 * both kinds, so it has to be called regularly with the same frame counter that Get receives.
 */
#include "engine/ui/draw_context.h"

namespace engine::ui {

SpriteCache::~SpriteCache() = default; // the renderer frees its sprites itself

gfx::SpriteId SpriteCache::Get(const gfx::ShapeDesc& desc, long frame) {
    std::string key = desc.Key();
    auto it = entries_.find(key);
    if (it != entries_.end() && renderer_.IsValid(it->second.id)) {
        it->second.lastUsed = frame;
        return it->second.id;
    }
    std::size_t before = renderer_.SpriteCount();
    gfx::SpriteId id = renderer_.CreateSprite(desc);
    // A sprite count that did not rise means the renderer returned a sprite it already had, so
    // Trim must not destroy it.
    Entry e{id, frame, renderer_.SpriteCount() > before,
            static_cast<long>(desc.width) * static_cast<long>(desc.height)};
    entries_[std::move(key)] = e;
    return id;
}

gfx::SpriteId SpriteCache::Picture(const std::shared_ptr<const gfx::Image>& image, long) {
    if (!image || image->Empty())
        return {};
    auto it = pictures_.find(image.get());
    if (it != pictures_.end()) {
        // An address can be reused by a new image after the old one dies, so a pointer match alone
        // proves nothing; the weak reference must still lock to this very image.
        auto held = it->second.image.lock();
        if (held == image && renderer_.IsValid(it->second.id))
            return it->second.id;
        if (renderer_.IsValid(it->second.id))
            renderer_.DestroySprite(it->second.id);
        pictures_.erase(it);
    }
    gfx::SpriteId id = renderer_.CreateSprite(*image, 0);
    pictures_[image.get()] = PictureEntry{image, id};
    return id;
}

void SpriteCache::Trim(long frame, long maxAge, std::size_t keep, long largeMaxAge) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.image.expired()) {
            if (renderer_.IsValid(it->second.id))
                renderer_.DestroySprite(it->second.id);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    // Measured once before the loop, so a crowded cache loses every entry older than maxAge, even
    // if that leaves fewer than keep.
    const bool crowded = entries_.size() > keep;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const long age = frame - it->second.lastUsed;
        const bool large = it->second.pixels >= kLargePixels;
        if ((crowded && age > maxAge) || (large && age > largeMaxAge)) {
            if (it->second.owned && renderer_.IsValid(it->second.id))
                renderer_.DestroySprite(it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t SpriteCache::size() const {
    return entries_.size() + pictures_.size();
}

} // namespace engine::ui
