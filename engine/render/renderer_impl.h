#pragma once
// Private to engine/render: the renderer's state over SDL. Only .cpp files of
// this folder include it.
#include "engine/render/composite.h"
#include "engine/render/geometry2d.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"

#include <SDL.h>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::gfx {

struct Renderer::Impl {
    struct TextureSlot {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint32_t generation = 1;
        Image cpu; // software renderer only: the source of resampled instances
        // A white texture's alpha alone, in place of `cpu` (a quarter of the bytes).
        std::vector<std::uint8_t> alpha;
        bool HasTexels() const { return !cpu.Empty() || !alpha.empty(); }
        Image Expanded() const; // the RGBA copy, from `cpu` or `alpha`
    };
    // Software renderer: a quad's texture resampled at its exact output size,
    // rotation and tint, drawn as a plain copy (SDL's own scaled, modulated and
    // textured-triangle paths cost several times more per pixel).
    struct InstanceKey {
        std::uint32_t texture = 0, generation = 0;
        std::int32_t m[4] = {};
        std::uint32_t tint = 0;
        std::int32_t x = 0, y = 0, w = 0, h = 0; // placement, only for clipped instances
        std::int32_t uv[4] = {};                 // texel box, only for part of a texture
        bool operator==(const InstanceKey&) const = default;
    };
    struct InstanceHash {
        std::size_t operator()(const InstanceKey& k) const;
    };
    struct Instance {
        InstanceKey key;
        SDL_Texture* texture = nullptr;
        glm::ivec2 origin{0}; // top-left relative to the rounded translation
        glm::ivec2 size{0};
        // How it was resampled, so a texture updated in part updates it in part.
        glm::mat2 map{1.0f};
        glm::vec2 shift{0.0f};
        glm::vec4 tint{1.0f};
        std::uint64_t frame = 0; // last frame that drew it
        // Offscreen target: each row's runs, copied or blended; the rest is
        // transparent and skipped.
        RowRuns rows;
        // Offscreen instances whose seen pixels share one colour keep their alpha
        // alone, with `texture` null, until a texture update needs them whole.
        std::vector<std::uint8_t> alpha;
        std::uint32_t rgb = 0;
        std::size_t Bytes() const {
            return texture ? static_cast<std::size_t>(size.x) * size.y * 4 : alpha.size();
        }
    };
    struct SpriteSlot {
        TextureId texture;
        int margin = 0;
        std::uint32_t generation = 1;
        std::string key; // empty for image sprites
        bool live = false;
    };

    SDL_Renderer* sdl = nullptr;
    SDL_Surface* surface = nullptr; // offscreen target
    SDL_Window* window = nullptr;
    bool software = false;
    RendererOptions options;
    glm::vec2 logical{1080.0f, 1920.0f};

    // Logical -> output mapping, refreshed from the output size.
    float scale = 1;
    glm::vec2 offset{0.0f};
    glm::ivec2 output{0};

    glm::mat3 transform{1.0f};
    std::optional<Rect> clip;

    std::vector<TextureSlot> textures;
    std::vector<std::uint32_t> freeTextures;
    std::vector<SpriteSlot> sprites;
    std::vector<std::uint32_t> freeSprites;
    std::unordered_map<std::string, SpriteId> spriteByKey;

    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    Mesh2D mesh2d;
    std::vector<glm::vec2> points;
    std::vector<ScreenTriangle> tris;
    RenderStats stats;
    std::unordered_set<std::string> warned;
    SDL_Rect clipOut{0, 0, 0, 0};  // current clip in output pixels
    std::list<Instance> instances; // most recent first
    std::unordered_map<InstanceKey, std::list<Instance>::iterator, InstanceHash> instanceIndex;
    std::size_t instanceBytes = 0;
    // Offscreen instances of this frame not yet in the surface, so that pixels a
    // later opaque run covers are never blended or copied.
    struct PendingDraw {
        const Instance* instance;
        SDL_Rect dst, shown; // placement, and the part of it the clip shows
    };
    std::vector<PendingDraw> pending;
    std::vector<std::uint32_t> occluders, covering;
    std::vector<std::pair<int, int>> holes;
    std::uint64_t frame = 0; // counts Clear calls
    std::unique_ptr<TextRenderer> text;

    ~Impl();
    void WarnOnce(const std::string& key, const std::string& text);
    void UpdateMapping();
    // Current space -> output pixels (top-left origin).
    glm::vec2 ToOutput(glm::vec2 p) const;
    glm::vec2 LogicalToOutput(glm::vec2 p) const {
        return {offset.x + p.x * scale, offset.y + (logical.y - p.y) * scale};
    }
    // Output pixels per unit of the current space (mean of the axes).
    float SpaceScale() const;
    void ApplyClip();

    TextureId AddTexture(SDL_Texture* texture, Image cpu = {});
    TextureId AddTextureFromSurface(SDL_Surface* surface);
    void DropInstances(TextureId id);
    SDL_Texture* Get(TextureId id); // made from the CPU copy on first use
    SDL_Texture* Upload(const Image& image);
    const TextureSlot* Slot(TextureId id) const;
    const SpriteSlot* Sprite(SpriteId id) const;

    // A textured or plain quad given by its corners in output pixels, in the order
    // bottom-left, bottom-right, top-right, top-left of the image.
    void SubmitQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                    glm::vec4 tint, bool snap, bool instance = true);
    // `exact`: an upright quad on whole output pixels showing part of the texture,
    // drawn over exactly its box (no soft edge spills onto a neighbouring slice).
    bool DrawInstance(TextureId id, const TextureSlot& slot, const glm::vec2 corners[4],
                      const glm::vec2 uvs[4], glm::vec4 tint, bool exact = false);
    // Queues an instance for the offscreen surface; FlushDraws draws the queue
    // by its row runs, leaving out what later opaque runs cover. Everything that
    // draws into or reads the surface, or changes an instance, flushes first.
    void Composite(const Instance& inst, const SDL_Rect& dst);
    void FlushDraws();
    // Keeps an offscreen instance of one colour as its alpha; undone by Inflate.
    void Deflate(Instance& inst);
    bool Inflate(Instance& inst);
    // An untextured upright box (corners in output pixels) filled straight into
    // the offscreen surface as SDL's triangles would; false when it cannot be.
    bool FillBox(glm::vec2 a, glm::vec2 b, SDL_Color colour);
    void SubmitMesh(const Mesh2D& mesh, SDL_Texture* texture); // positions already in output pixels
    void Submit(SDL_Texture* texture);                         // verts + indices
};

SDL_Color ToSdlColour(glm::vec4 c);

} // namespace engine::gfx
