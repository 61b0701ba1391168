/*
 * Connects scene objects to the mesh projection: it supplies shared primitive meshes, converts
 * scene materials to draw settings and queues one draw per visible mesh. MeshRenderer takes its
 * geometry from the MeshFilter on the same object and its placement from the transform, reading
 * both afresh on each call.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/object.h"
#include "engine/render/sprite_cache.h"

#include <cmath>

namespace engine {

// The function-local static is built on the first call and then shared by every caller, as in the
// other primitives below.
std::shared_ptr<const gfx::Mesh> Meshes::Box() {
    static const auto m = std::make_shared<const gfx::Mesh>(gfx::Mesh::Box());
    return m;
}
std::shared_ptr<const gfx::Mesh> Meshes::Sphere() {
    static const auto m = std::make_shared<const gfx::Mesh>(gfx::Mesh::Sphere());
    return m;
}
std::shared_ptr<const gfx::Mesh> Meshes::Cylinder() {
    static const auto m = std::make_shared<const gfx::Mesh>(gfx::Mesh::Cylinder());
    return m;
}
std::shared_ptr<const gfx::Mesh> Meshes::Capsule() {
    static const auto m = std::make_shared<const gfx::Mesh>(gfx::Mesh::Capsule());
    return m;
}
std::shared_ptr<const gfx::Mesh> Meshes::Plane() {
    static const auto m = std::make_shared<const gfx::Mesh>(gfx::Mesh::Plane());
    return m;
}
std::shared_ptr<const gfx::Mesh> Meshes::Quad() {
    static const auto m = std::make_shared<const gfx::Mesh>(gfx::Mesh::Quad());
    return m;
}

std::shared_ptr<const gfx::Mesh> Meshes::Primitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return Sphere();
    case PrimitiveType::Capsule:
        return Capsule();
    case PrimitiveType::Cylinder:
        return Cylinder();
    case PrimitiveType::Cube:
        return Box();
    case PrimitiveType::Plane:
        return Plane();
    case PrimitiveType::Quad:
        return Quad();
    }
    // Reached only by a value outside the enum, which gets a box rather than a null mesh.
    return Box();
}

void Material::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}

// Looks the name up without operator[], which would insert it and make HasFloat true from then on.
float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(std::string(name));
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasFloat(std::string_view name) const {
    return floats_.count(std::string(name)) != 0;
}

// With no main texture the handle keeps its default, and ProjectMeshes then draws plain colour.
// The named floats are not carried over.
gfx::Material ToDrawMaterial(const Material& m, SpriteCache& sprites, const void* user) {
    gfx::Material out;
    out.colour = m.color;
    out.shading = m.shading;
    out.doubleSided = m.doubleSided;
    out.textureOffset = m.mainTextureOffset;
    out.textureTiling = m.mainTextureScale;
    if (!m.mainTexture.empty())
        out.texture = sprites.Texture(user, m.mainTexture);
    return out;
}

// Without geometry this is a zero-size box at the object's position. Otherwise every vertex is
// transformed, so the box stays tight under rotation but the cost grows with the mesh.
RenderBounds MeshRenderer::bounds() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->mesh || f->mesh->positions.empty())
        return {transform().position(), glm::vec3(0.0f)};
    const glm::mat4 m = transform().localToWorld();
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& p : f->mesh->positions) {
        glm::vec3 w(m * glm::vec4(p, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return RenderBounds::FromMinMax(lo, hi);
}

// Fully transparent materials are skipped before their texture is requested.
void MeshRenderer::Collect(SceneDrawContext& ctx, std::vector<gfx::MeshDraw>& out) {
    const MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->mesh || f->mesh->TriangleCount() == 0 || material.color.a <= 0)
        return;
    // The draw holds a raw pointer, so the filter's mesh must stay alive and unreplaced until the
    // draws have been projected.
    out.push_back(
        {f->mesh.get(), transform().localToWorld(), ToDrawMaterial(material, ctx.sprites, this)});
}

} // namespace engine
