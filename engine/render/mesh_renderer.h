#pragma once
// 3D meshes in the scene: a MeshFilter holds a shared mesh (a primitive from
// Meshes or one built at run time) and the MeshRenderer on the same object draws
// it with its material, placed by the object's transform.
#include "engine/render/mesh.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite2d.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Shared, immutable primitive meshes with the engine's default sizes: a 1-unit
// box, a sphere of radius 0.5, a cylinder and a capsule of radius 0.5 and height
// 2, a 10 x 10 plane (x-z, facing +y), a 1 x 1 quad (x-y, facing -z).
class Meshes {
public:
    static std::shared_ptr<const gfx::Mesh> Box();
    static std::shared_ptr<const gfx::Mesh> Sphere();
    static std::shared_ptr<const gfx::Mesh> Cylinder();
    static std::shared_ptr<const gfx::Mesh> Capsule();
    static std::shared_ptr<const gfx::Mesh> Plane();
    static std::shared_ptr<const gfx::Mesh> Quad();
    static std::shared_ptr<const gfx::Mesh> Primitive(PrimitiveType type);
};

class MeshFilter : public Component {
public:
    std::shared_ptr<const gfx::Mesh> mesh;
};

class Material {
public:
    glm::vec4 color{1.0f};
    Sprite2D mainTexture; // empty: plain colour
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    gfx::Shading shading = gfx::Shading::Lambert;
    bool doubleSided = false;

    // Named float properties ("_Fill", "_OffsetX") for the game's own effects.
    void SetFloat(std::string_view name, float value);
    // An unknown name reads 0.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;

private:
    std::unordered_map<std::string, float> floats_;
};

class MeshRenderer : public Renderer3D {
public:
    Material material;

    RenderBounds bounds() const override;
    void Collect(SceneDrawContext& context, std::vector<gfx::MeshDraw>& out) override;
};

// A mesh bound to a skeleton: the bones it follows, in the order of the mesh's
// bone weights, its root bone and its bounds in the root bone's space. Drawn as
// its rest mesh; the bindings are what outfit and accessory set-ups change.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Handle<Object>> bones;
    Handle<Object> rootBone;
    RenderBounds localBounds;
};

// Draw settings of a material on the frame's renderer (its texture uploaded).
gfx::Material ToDrawMaterial(const Material& m, SpriteCache& sprites, const void* user);

} // namespace engine
