/*
 * Hands out renderer sprites and textures and creates them only when no valid one is held. Shape
 * and Texture look first in a memo per user and then in a map by description, while Image goes by
 * address and Dynamic by user and version. All of them stamp or check entries against a shared
 * frame counter or the image's lifetime, and EndFrame advances that counter and releases what has
 * fallen out of use. Returned ids should be fetched anew each frame, since a later call may
 * replace or release them.
 */
#include "engine/render/sprite_cache.h"

#include <cstring>
#include <unordered_set>

namespace engine {
namespace {

// The shape's box without its soft margin, as a plain texture image.
gfx::Image CroppedRaster(const gfx::ShapeDesc& desc) {
    // The margin lies on all four sides, so a raster 72 wide with a margin of 4 leaves 64 columns.
    gfx::ShapeRaster r = gfx::RasterizeShape(desc);
    const int m = r.margin;
    const int w = r.image.width - 2 * m, h = r.image.height - 2 * m;
    // With nothing to cut, or nothing left after cutting, the whole raster is used.
    if (m == 0 || w <= 0 || h <= 0)
        return std::move(r.image);
    gfx::Image out(w, h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * w * 4],
                    &r.image.rgba[(static_cast<std::size_t>(y + m) * r.image.width + m) * 4],
                    static_cast<std::size_t>(w) * 4);
    return out;
}

} // namespace

SpriteCache::~SpriteCache() = default; // the renderer frees what it holds when it goes

gfx::SpriteId SpriteCache::Shape(const void* user, const gfx::ShapeDesc& desc) {
    auto m = memo_.find(user);
    // The id is checked as well as the shape, because the renderer may no longer hold the sprite.
    if (m != memo_.end() && SameShape(m->second.desc, desc) && renderer_.IsValid(m->second.id)) {
        m->second.lastUsed = frame_;
        return m->second.id;
    }
    std::string key = desc.Key();
    auto it = shapes_.find(key);
    gfx::SpriteId id;
    if (it != shapes_.end() && renderer_.IsValid(it->second.id)) {
        it->second.lastUsed = frame_;
        id = it->second.id;
    } else {
        // CreateSprite can return a sprite that already exists. Only a rise in the count shows
        // that this call made one, and EndFrame destroys only those.
        const std::size_t before = renderer_.SpriteCount();
        id = renderer_.CreateSprite(desc);
        shapes_[std::move(key)] = {id, frame_, renderer_.SpriteCount() > before};
    }
    memo_[user] = {desc, id, frame_};
    return id;
}

gfx::SpriteId SpriteCache::Image(const std::shared_ptr<const gfx::Image>& image) {
    if (!image || image->Empty())
        return {};
    auto it = images_.find(image.get());
    if (it != images_.end()) {
        // A new image can be allocated at the address of a dead one. The weak pointer tells them
        // apart: once expired it locks to null, which never equals the image passed in.
        if (it->second.image.lock() == image && renderer_.IsValid(it->second.id))
            return it->second.id;
        renderer_.DestroySprite(it->second.id);
        images_.erase(it);
    }
    gfx::SpriteId id = renderer_.CreateSprite(*image, 0);
    images_[image.get()] = {image, id};
    return id;
}

gfx::TextureId SpriteCache::Texture(const void* user, const Sprite2D& sprite) {
    if (sprite.empty())
        return {};
    if (!sprite.shape) {
        // The texture belongs to the image's sprite, so it lives as long as that entry and is not
        // stored in textures_.
        gfx::SpriteId id = Image(sprite.image);
        return renderer_.SpriteTexture(id);
    }
    auto m = textureMemo_.find(user);
    std::string key;
    // The memo keeps the key rather than the id, so the lookup below still runs and refreshes the
    // texture's own age.
    if (m != textureMemo_.end() && SameShape(m->second.desc, *sprite.shape)) {
        m->second.lastUsed = frame_;
        key = m->second.key;
    } else {
        key = "tex|" + sprite.shape->Key();
        textureMemo_[user] = {*sprite.shape, key, frame_};
    }
    auto it = textures_.find(key);
    if (it != textures_.end() && renderer_.IsValid(it->second.id)) {
        it->second.lastUsed = frame_;
        return it->second.id;
    }
    gfx::TextureId id = renderer_.CreateTexture(CroppedRaster(*sprite.shape));
    textures_[key] = {id, frame_};
    return id;
}

gfx::SpriteId SpriteCache::Dynamic(const void* user, const gfx::Image& image, std::uint64_t version,
                                   const Change* change) {
    if (image.Empty())
        return {};
    DynamicEntry& e = dynamic_[user];
    e.lastUsed = frame_;
    if (e.id && e.version == version && renderer_.IsValid(e.id))
        return e.id;
    // A partial upload is right only if the sprite holds exactly the version the change starts
    // from. With version 4 held, a change since 4 is enough; with 3 held, a step would be lost and
    // the whole image is uploaded.
    if (e.id && change && change->since == e.version && renderer_.IsValid(e.id) &&
        renderer_.UpdateSprite(e.id, image, change->x, change->y, change->w, change->h)) {
        e.version = version;
        return e.id;
    }
    if (e.id)
        renderer_.DestroySprite(e.id);
    e.id = renderer_.CreateSprite(image, 0);
    e.version = version;
    return e.id;
}

void SpriteCache::EndFrame(long maxAge, std::size_t keep) {
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.image.expired()) {
            renderer_.DestroySprite(it->second.id);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = dynamic_.begin(); it != dynamic_.end();) {
        // The counter has already advanced, so an entry used in the frame just ended has age 1. It
        // is released at the third EndFrame after its last use.
        if (frame_ - it->second.lastUsed > 2) {
            // Its owner stopped drawing (destroyed or hidden): free the upload.
            renderer_.DestroySprite(it->second.id);
            it = dynamic_.erase(it);
        } else {
            ++it;
        }
    }
    // The remaining sweeps run every 60th frame, so entries can outlive maxAge by up to 59 frames.
    if (frame_ % 60 != 0)
        return;
    // A sprite reached through a recent memo is in use even though its entry's
    // own age is only refreshed when a memo misses.
    auto idKey = [](gfx::SpriteId id) {
        // The generation is included so that a reused slot does not pass for the earlier sprite.
        return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
    };
    std::unordered_set<std::uint64_t> inUse;
    for (auto it = memo_.begin(); it != memo_.end();) {
        if (frame_ - it->second.lastUsed > maxAge) {
            it = memo_.erase(it);
        } else {
            inUse.insert(idKey(it->second.id));
            ++it;
        }
    }
    // This drops only the remembered key; the texture ages separately in textures_.
    std::erase_if(textureMemo_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > maxAge; });
    // The limit decides whether to sweep, not where to stop: one sweep may leave fewer than keep
    // entries.
    if (shapes_.size() > keep) {
        for (auto it = shapes_.begin(); it != shapes_.end();) {
            if (frame_ - it->second.lastUsed > maxAge && !inUse.count(idKey(it->second.id))) {
                if (it->second.owned)
                    renderer_.DestroySprite(it->second.id);
                it = shapes_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (textures_.size() > keep) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (frame_ - it->second.lastUsed > maxAge) {
                renderer_.DestroyTexture(it->second.id);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

std::size_t SpriteCache::size() const {
    return shapes_.size() + images_.size() + textures_.size() + dynamic_.size();
}

} // namespace engine
