/*
 * Turns 3D mesh draws into a depth-sorted list of 2D triangles on the CPU. ProjectMeshes
 * transforms and lights a draw's vertices once, then takes its triangles one by one through a
 * facing test, an outcode test, clipping and, for textured materials, cutting at whole uv cells
 * and splitting by depth. Cutting works on ClipVertex polygons in clip space, and the divide by w
 * comes last, in the emit lambda that appends to the caller's list. The scratch vectors are shared
 * by the draws of a call, so each stage refills them before reading.
 */
#include "engine/render/mesh_projection.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {
namespace {

// Triangles reaching this many viewport half-extents past the centre get cut, so
// screen coordinates stay small for the rasteriser.
constexpr float kGuardBand = 4.0f;
constexpr int kMaxUvCells = 64;

// A polygon corner before the divide by w. Position, colour and uv all vary linearly along an edge
// here, so one Lerp factor is right for all three.
struct ClipVertex {
    glm::vec4 clip;
    glm::vec4 colour;
    glm::vec2 uv;
};

// A point is inside a plane when its dot product with the clip position is >= 0. The first two
// mean z >= -w and z <= w, which add up to w >= 0, so what survives them is not behind the camera.
// The other four keep x and y within kGuardBand times w.
const glm::vec4 kPlanes[6] = {
    {0, 0, 1, 1},           {0, 0, -1, 1},         {1, 0, 0, kGuardBand},
    {-1, 0, 0, kGuardBand}, {0, 1, 0, kGuardBand}, {0, -1, 0, kGuardBand},
};

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.clip + (b.clip - a.clip) * t, a.colour + (b.colour - a.colour) * t,
            a.uv + (b.uv - a.uv) * t};
}

// Cuts a convex polygon by one half-space, walking its edges in order and keeping the side where
// dist >= 0. The result replaces poly and may be empty; scratch only lends its storage. dist has
// to be linear over the polygon for the crossing point to be exact.
template <typename V, typename Dist, typename Mix>
void ClipPolygon(std::vector<V>& poly, std::vector<V>& scratch, Dist dist, Mix mix) {
    scratch.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const V& a = poly[i];
        const V& b = poly[(i + 1) % poly.size()];
        float da = dist(a), db = dist(b);
        if (da >= 0)
            scratch.push_back(a);
        // The signs differ here, so da - db cannot be zero. With da = 3 and db = -1 the crossing
        // lies at t = 3 / 4, three quarters of the way from a to b.
        if ((da >= 0) != (db >= 0))
            scratch.push_back(mix(a, b, da / (da - db)));
    }
    poly.swap(scratch);
}

// Splits a triangle into four at its edge midpoints while its depth (w) varies by
// more than a few percent, so affine texture interpolation stays close to true
// perspective. `level` counts splits already done.
constexpr int kMaxSplits = 4;
template <typename Emit>
void Subdivide(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int level,
               Emit&& emit) {
    float lo = std::min({a.clip.w, b.clip.w, c.clip.w}),
          hi = std::max({a.clip.w, b.clip.w, c.clip.w});
    // Stops at a depth ratio of 1.08 or after four splits, which caps one input triangle at 4^4 =
    // 256 pieces. A corner with w <= 0 has no usable ratio, so it also ends the recursion.
    if (level >= kMaxSplits || lo <= 0 || hi <= lo * 1.08f) {
        // The pointers may refer to midpoints on a caller's stack frame, so emit has to read them
        // before it returns.
        const ClipVertex* tri[3] = {&a, &b, &c};
        emit(tri);
        return;
    }
    ClipVertex ab = Lerp(a, b, 0.5f), bc = Lerp(b, c, 0.5f), ca = Lerp(c, a, 0.5f);
    Subdivide(a, ab, ca, level + 1, emit);
    Subdivide(ab, b, bc, level + 1, emit);
    Subdivide(ca, bc, c, level + 1, emit);
    Subdivide(ab, bc, ca, level + 1, emit);
}

} // namespace

// Expects a unit normal. A light direction of zero length falls back to straight down. With the
// default red channel, a surface at ndl = 0.5 gets 0.40 + 0.5 = 0.9, while one facing the light
// reaches 1.4 and is capped at 1.
glm::vec3 LightAt(const Lighting& light, glm::vec3 normal) {
    glm::vec3 dir = glm::length(light.direction) > 1e-9f ? glm::normalize(light.direction)
                                                         : glm::vec3(0, -1, 0);
    float ndl = std::max(0.0f, glm::dot(normal, -dir));
    return glm::min(light.ambient + light.colour * (light.intensity * ndl), glm::vec3(1.0f));
}

ProjectionStats ProjectMeshes(const Camera3D& camera, std::span<const MeshDraw> draws,
                              const Lighting& light, std::vector<ScreenTriangle>& out) {
    ProjectionStats stats;
    // Entries already in out belong to the caller; remembering where the new ones start keeps them
    // out of the sort.
    const std::size_t first = out.size();
    const glm::mat4 view = camera.View();
    const glm::mat4 proj = camera.Projection();
    const Rect rect = camera.PixelRect();
    const glm::vec3 camPos = camera.position;
    const glm::vec3 forward = camera.Forward();

    std::vector<glm::vec4> clip;
    std::vector<float> depth;
    std::vector<glm::vec4> lit;
    std::vector<ClipVertex> poly, scratch;
    std::vector<ClipVertex> cell, cellScratch;

    for (std::uint32_t di = 0; di < draws.size(); ++di) {
        const MeshDraw& d = draws[di];
        if (!d.mesh)
            continue;
        const Mesh& m = *d.mesh;
        const std::size_t n = m.positions.size();
        // Counts triangles from the index array, so one skipped below for a bad index is still
        // included here but appears in no other counter.
        stats.submitted += m.indices.size() / 3;
        const glm::mat4 mv = view * d.model;
        const glm::mat3 model3(d.model);
        // A negative determinant means the model matrix mirrors the mesh, which reverses the
        // winding of its triangles on screen.
        const bool mirrored = glm::determinant(model3) < 0;
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
        // where the model matrix itself would tilt them.
        const glm::mat3 normalMat = glm::transpose(glm::inverse(model3));
        const Material& mat = d.material;
        const bool textured = static_cast<bool>(mat.texture);
        // Lambert needs one normal per vertex; a mesh without them is shaded per face instead, so
        // m.normals is not read out of range below.
        Shading shading = mat.shading;
        if (shading == Shading::Lambert && m.normals.size() != n)
            shading = Shading::Flat;

        clip.resize(n);
        depth.resize(n);
        lit.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Each vertex is transformed once, however many triangles share it. The view-space z
            // is kept apart from the clip position because it is the sort key.
            glm::vec4 v = mv * glm::vec4(m.positions[i], 1.0f);
            clip[i] = proj * v;
            depth[i] = v.z;
            glm::vec4 c = mat.colour;
            if (m.colours.size() == n)
                c *= m.colours[i];
            lit[i] = c;
        }
        if (shading == Shading::Lambert) {
            for (std::size_t i = 0; i < n; ++i) {
                glm::vec3 nw = normalMat * m.normals[i];
                float len = glm::length(nw);
                glm::vec3 s = LightAt(light, len > 1e-12f ? nw / len : glm::vec3(0, 1, 0));
                lit[i] = glm::vec4(glm::vec3(lit[i]) * s, lit[i].a);
            }
        }

        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            std::uint32_t idx[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
            if (idx[0] >= n || idx[1] >= n || idx[2] >= n)
                continue;
            glm::vec3 w[3];
            for (int k = 0; k < 3; ++k)
                w[k] = glm::vec3(d.model * glm::vec4(m.positions[idx[k]], 1.0f));
            // Left unnormalised: the facing test needs just the sign, and flat shading divides by
            // the length later.
            glm::vec3 face = glm::cross(w[1] - w[0], w[2] - w[0]);
            if (mirrored)
                face = -face;
            // An orthographic view looks along one direction everywhere, so position plays no
            // part. In perspective the line from the triangle to the camera decides, and any
            // corner gives the same sign.
            float facing =
                camera.orthographic ? glm::dot(face, -forward) : glm::dot(face, camPos - w[0]);
            // Edge-on and zero-area triangles give 0 and count as back faces, so they are culled
            // unless the material is double-sided.
            bool back = facing <= 0;
            if (back && !mat.doubleSided) {
                ++stats.culled;
                continue;
            }

            // Outcodes against the clip planes.
            int outside[6] = {};
            bool anyOut = false, dropped = false;
            for (int p = 0; p < 6; ++p) {
                for (int k = 0; k < 3; ++k)
                    if (glm::dot(kPlanes[p], clip[idx[k]]) < 0)
                        ++outside[p];
                // All three corners beyond the same plane means that no part can be inside, so the
                // triangle is dropped without clipping. Corners beyond different planes prove
                // nothing, and such a triangle goes on to be cut.
                if (outside[p] == 3)
                    dropped = true;
                if (outside[p])
                    anyOut = true;
            }
            if (dropped) {
                ++stats.clipped;
                continue;
            }

            poly.clear();
            glm::vec4 flat(0.0f);
            if (shading == Shading::Flat) {
                float len = glm::length(face);
                glm::vec3 fn = len > 1e-20f ? face / len : glm::vec3(0, 1, 0);
                // A double-sided triangle seen from behind is lit on the side that faces the
                // camera.
                if (back)
                    fn = -fn;
                // Alpha 1 keeps the shade from changing the material's transparency.
                flat = glm::vec4(LightAt(light, fn), 1.0f);
            }
            for (int k = 0; k < 3; ++k) {
                glm::vec4 c = lit[idx[k]];
                if (shading == Shading::Flat)
                    c *= flat;
                glm::vec2 uv(0.0f);
                if (textured) {
                    glm::vec2 base = m.uvs.size() == n ? m.uvs[idx[k]] : glm::vec2(0.0f);
                    uv = base * mat.textureTiling + mat.textureOffset;
                }
                poly.push_back({clip[idx[k]], c, uv});
            }
            if (anyOut) {
                ++stats.clipped;
                for (int p = 0; p < 6 && poly.size() >= 3; ++p) {
                    // A plane with no corner beyond it cannot cut the triangle, since clipping by
                    // the others adds only points within it.
                    if (!outside[p])
                        continue;
                    ClipPolygon(
                        poly, scratch,
                        [&](const ClipVertex& v) { return glm::dot(kPlanes[p], v.clip); }, Lerp);
                }
                if (poly.size() < 3)
                    continue;
            }
            // Taken from the uncut corners, so all pieces of one triangle share a depth and stay
            // together in the stable sort.
            const float triDepth = (depth[idx[0]] + depth[idx[1]] + depth[idx[2]]) / 3.0f;

            auto emit = [&](const ClipVertex* const tri[3], glm::vec2 cellOrigin) {
                ScreenTriangle st;
                for (int j = 0; j < 3; ++j) {
                    const ClipVertex& v = *tri[j];
                    // Clipping lets w reach exactly 0, so the divisor is kept away from it.
                    float iw = 1.0f / (std::abs(v.clip.w) > 1e-12f ? v.clip.w : 1e-12f);
                    glm::vec2 ndc(v.clip.x * iw, v.clip.y * iw);
                    glm::vec2 uv = v.uv - cellOrigin;
                    // Maps -1..1 onto the viewport: ndc.x = 0.5 in a rect at x = 0 and 800 wide
                    // lands at 1.5 * 0.5 * 800 = 600. The v coordinate is flipped, so uv (2.25,
                    // 0.25) in cell (2, 0) becomes (0.25, 0.75).
                    st.v[j] = {{rect.x + (ndc.x + 1.0f) * 0.5f * rect.w,
                                rect.y + (ndc.y + 1.0f) * 0.5f * rect.h},
                               glm::clamp(v.colour, 0.0f, 1.0f),
                               textured ? glm::vec2(std::clamp(uv.x, 0.0f, 1.0f),
                                                    std::clamp(1.0f - uv.y, 0.0f, 1.0f))
                                        : glm::vec2(0.0f)};
                }
                st.depth = triDepth;
                st.texture = mat.texture;
                st.draw = di;
                out.push_back(st);
                ++stats.emitted;
            };

            if (!textured) {
                // The polygon is convex, so a fan from its first corner covers it exactly. Without
                // a texture there is nothing for affine interpolation to distort, so no splitting
                // is needed.
                for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
                    const ClipVertex* tri[3] = {&poly[0], &poly[k], &poly[k + 1]};
                    emit(tri, glm::vec2(0.0f));
                }
                continue;
            }
            // The rasteriser clamps uvs to the texture and interpolates them without
            // perspective: cut the polygon at whole uv cells (each piece drawn with
            // uvs back in 0..1), then split pieces whose depth varies a lot. Both
            // happen before the perspective divide, where every attribute is linear.
            glm::vec2 lo(1e30f), hi(-1e30f);
            for (const auto& v : poly) {
                lo = glm::min(lo, v.uv);
                hi = glm::max(hi, v.uv);
            }
            const float eps = 1e-4f;
            // eps keeps a range that ends on a whole number from opening a sliver of the next
            // cell. Uvs 0.5..2.5 give cells 0 to 2, and 0..1 gives cell 0 alone.
            int u0 = static_cast<int>(std::floor(lo.x + eps)),
                u1 = static_cast<int>(std::ceil(hi.x - eps)) - 1;
            int v0 = static_cast<int>(std::floor(lo.y + eps)),
                v1 = static_cast<int>(std::ceil(hi.y - eps)) - 1;
            // A range of no width can come out reversed: with every u at 1, u0 is 1 and u1 is 0.
            // Raising u1 keeps one cell, so the triangle is still drawn.
            u1 = std::max(u1, u0);
            v1 = std::max(v1, v0);
            // An 8 x 8 span is the full 64 cells and is still tiled; 9 x 8 is not. In that case
            // the polygon goes through uncut, and emit clamps uvs beyond the first cell to its
            // edge.
            bool stretch = !std::isfinite(lo.x) || !std::isfinite(lo.y) ||
                           static_cast<long>(u1 - u0 + 1) * (v1 - v0 + 1) > kMaxUvCells;
            if (stretch)
                u1 = u0, v1 = v0; // too many repeats: one stretched copy
            for (int cu = u0; cu <= u1; ++cu) {
                for (int cv = v0; cv <= v1; ++cv) {
                    // Clipping overwrites its input, so every cell starts from a fresh copy.
                    cell = poly;
                    if (!stretch) {
                        const float b[4] = {static_cast<float>(cu), static_cast<float>(cu + 1),
                                            static_cast<float>(cv), static_cast<float>(cv + 1)};
                        ClipPolygon(
                            cell, cellScratch, [&](const ClipVertex& v) { return v.uv.x - b[0]; },
                            Lerp);
                        ClipPolygon(
                            cell, cellScratch, [&](const ClipVertex& v) { return b[1] - v.uv.x; },
                            Lerp);
                        ClipPolygon(
                            cell, cellScratch, [&](const ClipVertex& v) { return v.uv.y - b[2]; },
                            Lerp);
                        ClipPolygon(
                            cell, cellScratch, [&](const ClipVertex& v) { return b[3] - v.uv.y; },
                            Lerp);
                    }
                    // A cell that the polygon misses is left with fewer than three corners and
                    // yields nothing here.
                    for (std::size_t k = 1; k + 1 < cell.size(); ++k) {
                        // Orthographic views have no perspective to correct, so they start at the
                        // split limit and the piece is emitted whole.
                        Subdivide(
                            cell[0], cell[k], cell[k + 1], camera.orthographic ? kMaxSplits : 0,
                            [&](const ClipVertex* const tri[3]) { emit(tri, glm::vec2(cu, cv)); });
                    }
                }
            }
        }
    }
    // Painter's order: farther triangles come first, so that nearer ones cover them.
    std::stable_sort(
        out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
        [](const ScreenTriangle& a, const ScreenTriangle& b) { return a.depth > b.depth; });
    return stats;
}

} // namespace engine::gfx
