/*
 * Builds triangle meshes from caller arrays or as basic solids and flat shapes. The shape builders
 * add vertices with their normals first and then index them through AddTriangle, which settles the
 * winding from those normals. Round shapes are described as rows from top to bottom that AddLathe
 * sweeps around the y axis. FromArrays instead filters what it is given and computes normals when
 * it has no usable ones.
 */
#include "engine/render/mesh.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::gfx {
namespace {

constexpr float kPi = 3.14159265358979f;

// Appends a triangle, wound so its front faces the side its vertex normals point to.
void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product gives the side the front faces for order a, b, c; if it points against the
    // summed normals, swapping b and c reverses it. Callers may therefore pass corners in either
    // order, but the three vertices must already have their normals. A zero-area triangle gives 0
    // and is left as it is.
    glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    glm::vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
    if (glm::dot(face, n) < 0)
        std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Returns the new vertex's index. Positions, normals and uvs grow together, which keeps the arrays
// parallel.
std::uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Rows of `segments + 1` vertices (the seam repeats for the uv wrap), from the top row down.
// Each row: height y, ring radius r, the normal's vertical part and the uv v.
struct Row {
    // nr is the normal's horizontal part. It is kept apart from r, and a value near 0 marks the
    // row as a pole in AddLathe.
    float y, r, ny, nr, v;
};

// Rows must run from top to bottom. Vertices are appended after those already in the mesh, so
// several parts can share one Mesh, as the cylinder's wall and caps do.
void AddLathe(Mesh& m, const std::vector<Row>& rows, int segments) {
    auto first = static_cast<std::uint32_t>(m.positions.size());
    for (const Row& row : rows) {
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * kPi * s / segments;
            glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
            glm::vec3 n = glm::normalize(glm::vec3(dir.x * row.nr, row.ny, dir.z * row.nr));
            AddVertex(m, glm::vec3(dir.x * row.r, row.y, dir.z * row.r), n,
                      glm::vec2(1.0f - static_cast<float>(s) / segments, row.v));
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            // Corners of one wall cell: a and b on the upper row, c and d below them. With 8
            // segments the stride is 9, so the cell at r = 1, s = 2 of a fresh mesh has a = 11, b
            // = 12, c = 20 and d = 21.
            std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + s, b = a + 1;
            std::uint32_t c = a + stride, d = c + 1;
            // At a pole all vertices of the row share one position, so the triangle with its edge
            // on that row would have no area and is left out.
            bool topPole = rows[r].nr <= 1e-6f, bottomPole = rows[r + 1].nr <= 1e-6f;
            if (!topPole)
                AddTriangle(m, a, b, d);
            if (!bottomPole)
                AddTriangle(m, a, d, c);
        }
    }
}

// A fan around a centre vertex. The rim gets vertices of its own because its normals point
// straight up or down, while the wall's vertices at the same places point outwards; sharing them
// would blur the edge.
void AddCap(Mesh& m, float y, float radius, int segments, float ny) {
    auto centre = AddVertex(m, glm::vec3(0, y, 0), glm::vec3(0, ny, 0), glm::vec2(0.5f));
    for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * kPi * s / segments;
        AddVertex(m, glm::vec3(std::cos(a) * radius, y, std::sin(a) * radius), glm::vec3(0, ny, 0),
                  glm::vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    }
    for (int s = 0; s < segments; ++s)
        AddTriangle(m, centre, centre + 1 + s, centre + 2 + s);
}

// Out-of-range counts are corrected rather than rejected, so the shape builders return a mesh
// whatever count they are given.
int ClampCount(int v, int lo, int hi, const char* what) {
    if (v < lo || v > hi) {
        Log::Warning(std::string("Mesh ") + what + " " + std::to_string(v) +
                     " out of range, clamped");
        return std::clamp(v, lo, hi);
    }
    return v;
}

} // namespace

Mesh Mesh::FromArrays(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices,
                      std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
                      std::vector<glm::vec4> colours) {
    Mesh m;
    m.positions = std::move(positions);
    const std::size_t n = m.positions.size();
    if (indices.size() % 3 != 0) {
        Log::Warning("Mesh index count " + std::to_string(indices.size()) +
                     " is not a multiple of 3, extra dropped");
        // Rounds down to whole triangles: 7 indices become 6, so the loop below can read i + 2.
        indices.resize(indices.size() / 3 * 3);
    }
    std::size_t dropped = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // A triangle goes as a whole if one of its indices is bad; the others keep their order.
        if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n)
            m.indices.insert(m.indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
        else
            ++dropped;
    }
    if (dropped)
        Log::Warning("Mesh has " + std::to_string(dropped) +
                     " triangles with an index out of range, removed");
    // Optional arrays are taken only with one entry per vertex. Empty ones are skipped silently,
    // others of the wrong length are logged and left out.
    auto keep = [n](auto& v, auto& dst, const char* what) {
        if (v.empty())
            return;
        if (v.size() == n) {
            dst = std::move(v);
        } else {
            Log::Warning(std::string("Mesh ") + what + " count " + std::to_string(v.size()) +
                         " does not match " + std::to_string(n) + " vertices, ignored");
        }
    };
    keep(normals, m.normals, "normal");
    keep(uvs, m.uvs, "uv");
    keep(colours, m.colours, "colour");
    // Runs after the index filter, so only the kept triangles count. It also covers normals that
    // were given but ignored for their length.
    if (m.normals.empty())
        m.RecalculateNormals();
    return m;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size())
            continue;
        // Left unnormalised on purpose of weighting: the cross product's length is twice the
        // triangle's area, so larger faces pull a shared vertex's normal more.
        glm::vec3 f = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += f;
        normals[b] += f;
        normals[c] += f;
    }
    for (auto& nrm : normals) {
        float len = glm::length(nrm);
        // Vertices used by no triangle, or whose faces cancel out, get straight up instead of a
        // division by zero.
        nrm = len > 1e-12f ? nrm / len : glm::vec3(0, 1, 0);
    }
}

Mesh Mesh::Box(glm::vec3 size) {
    Mesh m;
    glm::vec3 h = size * 0.5f;
    // Normal, then the face's u and v axes.
    const glm::vec3 faces[6][3] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    // Each face gets four vertices of its own, so the box has 24 and its edges stay sharp, with a
    // full 0..1 uv square per face.
    for (const auto& f : faces) {
        auto base = static_cast<std::uint32_t>(m.positions.size());
        for (int k = 0; k < 4; ++k) {
            float u = (k == 1 || k == 2) ? 1.0f : 0.0f, v = k >= 2 ? 1.0f : 0.0f;
            // Maps u and v from 0..1 to -1..1 and scales by the half size. For size (2, 4, 6) the
            // first face's corner k = 0 is (-1, -1, -1) * (1, 2, 3) = (-1, -2, -3).
            glm::vec3 p = (f[0] + f[1] * (u * 2 - 1) + f[2] * (v * 2 - 1)) * h;
            AddVertex(m, p, f[0], {u, v});
        }
        AddTriangle(m, base, base + 1, base + 2);
        AddTriangle(m, base, base + 2, base + 3);
    }
    return m;
}

Mesh Mesh::Sphere(float radius, int segments, int rings) {
    segments = ClampCount(segments, 3, 512, "segments");
    rings = ClampCount(rings, 2, 512, "rings");
    std::vector<Row> rows;
    for (int r = 0; r <= rings; ++r) {
        float phi = kPi * r / rings; // 0 at the top
        float ny = std::cos(phi), nr = std::sin(phi);
        // Set to exactly 0 because the sine of a rounded pi is not; the pole's vertices then all
        // meet on the axis.
        if (r == 0 || r == rings)
            nr = 0;
        rows.push_back({ny * radius, nr * radius, ny, nr, 1.0f - static_cast<float>(r) / rings});
    }
    Mesh m;
    AddLathe(m, rows, segments);
    return m;
}

Mesh Mesh::Cylinder(float radius, float height, int segments) {
    segments = ClampCount(segments, 3, 512, "segments");
    float hh = height * 0.5f;
    Mesh m;
    // Two rows with horizontal normals make the wall; the caps are added separately.
    AddLathe(m, {{hh, radius, 0, 1, 1}, {-hh, radius, 0, 1, 0}}, segments);
    AddCap(m, hh, radius, segments, 1.0f);
    AddCap(m, -hh, radius, segments, -1.0f);
    return m;
}

Mesh Mesh::Capsule(float radius, float height, int segments, int ringsPerCap) {
    segments = ClampCount(segments, 3, 512, "segments");
    ringsPerCap = ClampCount(ringsPerCap, 1, 256, "rings");
    // A height below twice the radius leaves no straight part, and the shape becomes a sphere of
    // that radius.
    float body = std::max(0.0f, height * 0.5f - radius); // half length of the straight part
    float total = std::max(height, 2 * radius);
    std::vector<Row> rows;
    auto addRow = [&](float phi, float centreY) {
        float ny = std::cos(phi), nr = std::sin(phi);
        if (phi <= 0 || phi >= kPi)
            nr = 0;
        float y = centreY + ny * radius;
        // v follows height, not angle. With radius 1 and height 4, body is 1 and total is 4: the
        // top at y = 2 gets v = 1, and the upper cap's rim at y = 1 gets 0.75.
        rows.push_back({y, nr * radius, ny, nr, 0.5f + y / total});
    };
    for (int r = 0; r <= ringsPerCap; ++r)
        addRow(0.5f * kPi * r / ringsPerCap, body);
    // Repeats the equator at -body, so the upper cap's last row and this first one bound the
    // straight wall.
    for (int r = 0; r <= ringsPerCap; ++r)
        addRow(0.5f * kPi + 0.5f * kPi * r / ringsPerCap, -body);
    Mesh m;
    AddLathe(m, rows, segments);
    return m;
}

Mesh Mesh::Plane(glm::vec2 size, int subdivisions) {
    subdivisions = ClampCount(subdivisions, 1, 1024, "subdivisions");
    Mesh m;
    int n = subdivisions;
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            float u = static_cast<float>(x) / n, v = static_cast<float>(z) / n;
            AddVertex(m, glm::vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y), glm::vec3(0, 1, 0),
                      {u, v});
        }
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // Each grid row holds n + 1 vertices, and c lies one row further along z. With n = 2,
            // the cell at z = 1, x = 0 has a = 3 and c = 6.
            auto a = static_cast<std::uint32_t>(z * (n + 1) + x);
            auto c = a + static_cast<std::uint32_t>(n + 1);
            AddTriangle(m, a, c, c + 1);
            AddTriangle(m, a, c + 1, a + 1);
        }
    }
    return m;
}

Mesh Mesh::Quad(glm::vec2 size) {
    Mesh m;
    glm::vec2 h = size * 0.5f;
    // The quad lies in the x-y plane facing -z, with uv (0, 0) at its lowest x and y.
    AddVertex(m, {-h.x, -h.y, 0}, {0, 0, -1}, {0, 0});
    AddVertex(m, {h.x, -h.y, 0}, {0, 0, -1}, {1, 0});
    AddVertex(m, {h.x, h.y, 0}, {0, 0, -1}, {1, 1});
    AddVertex(m, {-h.x, h.y, 0}, {0, 0, -1}, {0, 1});
    AddTriangle(m, 0, 2, 1);
    AddTriangle(m, 0, 3, 2);
    return m;
}

} // namespace engine::gfx
