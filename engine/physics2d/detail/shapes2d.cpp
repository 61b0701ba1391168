/*
 * Turns circles, boxes, outlines and chains into the Shape list from which the world makes its
 * fixtures. An outline is cleaned, wound counter-clockwise and then stored whole, fanned out or
 * ear-clipped, so each stored piece is convex and has few enough vertices. Input left with too few
 * usable points adds no shape at all, so a collider may end up without fixtures.
 */
#include "engine/physics2d/detail/world2d.h"

#include <algorithm>
#include <cmath>

namespace engine::detail2d {
namespace {

constexpr float kMinLength = 1e-5f;

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for a counter-clockwise outline. The modulo closes the outline: the unit
// square from (0,0) gives crosses 0, 1, 1, 0 and so an area of 1.
float SignedArea(const std::vector<glm::vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Drops repeated and collinear points so every piece has real edges.
std::vector<glm::vec2> Clean(const std::vector<glm::vec2>& in) {
    std::vector<glm::vec2> out;
    for (glm::vec2 p : in) {
        if (!Finite(p))
            continue;
        if (!out.empty() && glm::length(p - out.back()) < kMinLength)
            continue;
        out.push_back(p);
    }
    // The loop above compares neighbours only; here a last point that repeats the first is
    // dropped.
    while (out.size() > 1 && glm::length(out.front() - out.back()) < kMinLength)
        out.pop_back();
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size(); ++i) {
            glm::vec2 a = out[(i + out.size() - 1) % out.size()];
            glm::vec2 b = out[i];
            glm::vec2 c = out[(i + 1) % out.size()];
            // A zero cross product means b lies on the line through a and c. The scan restarts
            // after each removal, because the neighbours have new edges.
            if (std::abs(Cross(b - a, c - b)) < 1e-9f) {
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    return out;
}

// Expects counter-clockwise order, where a negative cross product is a right turn.
bool Convex(const std::vector<glm::vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        glm::vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (Cross(b - a, c - b) < 0)
            return false;
    }
    return true;
}

// Points on the border count as inside, so a vertex touching a candidate ear blocks the cut.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

} // namespace

void ShapeList::Circle(glm::vec2 c, float r) {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.center = c;
    s.radius = r;
    shapes.push_back(std::move(s));
}

void ShapeList::Box(glm::vec2 center, glm::vec2 half) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = {center + glm::vec2(-half.x, -half.y), center + glm::vec2(half.x, -half.y),
                center + glm::vec2(half.x, half.y), center + glm::vec2(-half.x, half.y)};
    shapes.push_back(std::move(s));
}

void ShapeList::Polygon(const std::vector<glm::vec2>& pts) {
    std::vector<glm::vec2> p = Clean(pts);
    if (p.size() < 3)
        return;
    if (SignedArea(p) < 0)
        std::reverse(p.begin(), p.end());
    auto push = [&](std::vector<glm::vec2> piece) {
        if (std::abs(SignedArea(piece)) < 1e-10f)
            return;
        Shape s;
        s.kind = Shape::Kind::Polygon;
        s.points = std::move(piece);
        shapes.push_back(std::move(s));
    };
    if (Convex(p)) {
        // Box2D pieces hold at most 8 vertices: fan the rest out from vertex 0.
        constexpr size_t kMax = b2_maxPolygonVertices;
        if (p.size() <= kMax)
            return push(p);
        // Neighbouring pieces share one rim vertex, hence the stride of two less than the limit.
        // With 10 points and a limit of 8 the pieces are 0,1..7 and 0,7,8,9.
        for (size_t start = 1; start + 1 < p.size(); start += kMax - 2) {
            std::vector<glm::vec2> piece{p[0]};
            for (size_t i = start; i < p.size() && piece.size() < kMax; ++i)
                piece.push_back(p[i]);
            push(piece);
        }
        return;
    }
    // Ear clipping: a simple concave outline becomes triangles.
    std::vector<glm::vec2> rest = p;
    int guard = static_cast<int>(rest.size() * rest.size()) + 8;
    while (rest.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            size_t ia = (i + rest.size() - 1) % rest.size(), ic = (i + 1) % rest.size();
            glm::vec2 a = rest[ia], b = rest[i], c = rest[ic];
            // A reflex or straight corner cannot be an ear.
            if (Cross(b - a, c - b) <= 0)
                continue;
            bool empty = true;
            for (size_t j = 0; j < rest.size() && empty; ++j)
                if (j != ia && j != i && j != ic && InTriangle(rest[j], a, b, c))
                    empty = false;
            if (!empty)
                continue;
            push({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            cut = true;
            break;
        }
        if (!cut)
            break; // self-intersecting outline: keep what was cut
    }
    if (rest.size() == 3)
        push(rest);
}

void ShapeList::Chain(const std::vector<glm::vec2>& pts, bool loop) {
    Shape s;
    s.kind = Shape::Kind::Chain;
    for (glm::vec2 p : pts) {
        if (!Finite(p))
            continue;
        if (!s.points.empty() && glm::length(p - s.points.back()) < b2_linearSlop)
            continue;
        s.points.push_back(p);
    }
    // Looping two points would only lay the same segment twice.
    s.loop = loop && s.points.size() >= 3;
    if (s.points.size() >= 2)
        shapes.push_back(std::move(s));
}

} // namespace engine::detail2d
