// 2D ray and overlap queries, layer masks, closest points, bounds and the debug
// outlines.
#include "physics2d_fixture.h"

#include "engine/log/log.h"

#include <functional>

using namespace engine;
using namespace physics_test;

namespace {

class Queries2D : public Physics2DTest {
protected:
    // Along the x axis the ghost covers 2.75 to 3.25, the wall 4.5 to 5.5, the trigger zone 7 to 9
    // and the far box 11.5 to 12.5. The ball at (0, 10) is out of the way of rays along that axis.
    void SetUp() override {
        Box("wall", {5, 0}, {1, 4}, Body::None);
        Box("ghost", {3, 0}, {0.5f, 4}, Body::None)->setLayer(Layers::IgnoreRaycast);
        Ball("zone", {8, 0}, 1, Body::None, true);
        Box("far", {12, 0}, {1, 1}, Body::None)->setLayer(9);
        Ball("around", {0, 10}, 0.5f, Body::None)->setLayer(10);
        // One step runs before any query, so the tests start from a world that has taken in the
        // new colliders.
        Steps(1);
    }
    // Maps a miss to "-", the same mark the tables use, so hits and misses go through one
    // comparison.
    static std::string NameOf(Collider2D* c) { return c ? c->name() : "-"; }
};

// One ray and its expected result. When expect is "-", the distance and normal are fillers that
// the test does not read.
struct RayCase {
    const char* what;
    glm::vec2 origin, dir;
    float distance;
    int mask;
    bool hitTriggers, startInColliders;
    const char* expect; // "-" for no hit
    float expectDistance;
    glm::vec2 expectNormal;
};

TEST_F(Queries2D, RaycastTable) {
    const float inf = kInfiniteDistance;
    const int def = Layers::DefaultRaycastLayers;
    // Each distance is the gap to a face listed in SetUp: from x 6 the zone is 1 away, and with
    // triggers off the far box is 11.5 - 6 = 5.5 away. A length of exactly 4.5 still reaches the
    // wall. A ray that starts inside a collider reports distance 0 and a normal against its
    // direction, or skips that collider when the flag is off.
    const RayCase cases[] = {
        {"first solid", {0, 0}, {1, 0}, inf, def, true, true, "wall", 4.5f, {-1, 0}},
        {"unnormalised direction", {0, 0}, {2, 0}, inf, def, true, true, "wall", 4.5f, {-1, 0}},
        {"mask names ignore-raycast",
         {0, 0},
         {1, 0},
         inf,
         Layers::Mask(2),
         true,
         true,
         "ghost",
         2.75f,
         {-1, 0}},
        {"mask skips to layer 9",
         {0, 0},
         {1, 0},
         inf,
         Layers::Mask(9),
         true,
         true,
         "far",
         11.5f,
         {-1, 0}},
        {"trigger is hit", {6, 0}, {1, 0}, inf, def, true, true, "zone", 1.0f, {-1, 0}},
        {"triggers off", {6, 0}, {1, 0}, inf, def, false, true, "far", 5.5f, {-1, 0}},
        {"too short", {0, 0}, {1, 0}, 4.0f, def, true, true, "-", 0, {0, 0}},
        {"exactly long enough", {0, 0}, {1, 0}, 4.5f, def, true, true, "wall", 4.5f, {-1, 0}},
        {"from the top", {5, 5}, {0, -1}, inf, def, true, true, "wall", 3.0f, {0, 1}},
        {"starts inside",
         {0, 10},
         {1, 0},
         inf,
         Layers::AllLayers,
         true,
         true,
         "around",
         0.0f,
         {-1, 0}},
        {"starts inside, skipped",
         {0, 10},
         {1, 0},
         inf,
         Layers::AllLayers,
         true,
         false,
         "-",
         0,
         {0, 0}},
        {"nothing behind", {0, 0}, {-1, 0}, inf, def, true, true, "-", 0, {0, 0}},
        {"zero direction", {0, 0}, {0, 0}, inf, def, true, true, "-", 0, {0, 0}},
        {"negative distance", {0, 0}, {1, 0}, -1.0f, def, true, true, "-", 0, {0, 0}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags are scene state that outlasts the query, so each row sets the two of them.
        phys.scene().setQueriesHitTriggers(c.hitTriggers);
        phys.scene().setQueriesStartInColliders(c.startInColliders);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.dir, c.distance, c.mask);
        EXPECT_EQ(NameOf(hit.collider), c.expect);
        if (!hit)
            continue;
        EXPECT_NEAR(hit.distance, c.expectDistance, 0.02f);
        EXPECT_NEAR(hit.normal.x, c.expectNormal.x, 1e-3f);
        EXPECT_NEAR(hit.normal.y, c.expectNormal.y, 1e-3f);
        // Only hits get this far, so the row with a zero direction never reaches normalize, which
        // would divide by zero. Normalising also shows that distances are world units for the
        // direction (2, 0).
        const glm::vec2 along = c.origin + glm::normalize(c.dir) * hit.distance;
        EXPECT_NEAR(glm::length(hit.point - along), 0.0f, 1e-3f);
        // Everything in SetUp is made with Body::None, so a hit has a collider but no rigidbody.
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
}

TEST_F(Queries2D, RaycastAllListsEveryColliderNearestFirst) {
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, kInfiniteDistance, Layers::AllLayers);
    std::vector<std::string> names;
    for (auto& h : hits)
        names.push_back(h.collider->name());
    // SetUp creates the wall before the ghost, so this order can only come from sorting by
    // distance.
    EXPECT_EQ(names, (std::vector<std::string>{"ghost", "wall", "zone", "far"}));
    for (size_t i = 1; i < hits.size(); ++i)
        EXPECT_LE(hits[i - 1].distance, hits[i].distance);
}

TEST_F(Queries2D, OverlapQueriesHonourLayerMasks) {
    auto names = [](const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs)
            out.push_back(c->name());
        return out;
    };
    using V = std::vector<std::string>;
    // The size is the full width, so the box covers x 0 to 12 and just reaches the far box. The
    // ghost lies inside it too but is left out by the default mask.
    EXPECT_EQ(names(Physics2D::OverlapBoxAll({6, 0}, {12, 1}, 0)), (V{"wall", "zone", "far"}));
    EXPECT_EQ(
        names(Physics2D::OverlapBoxAll({6, 0}, {12, 1}, 0, Layers::Mask(9) | Layers::Mask(2))),
        (V{"ghost", "far"}));
    // The same thin box stood up only meets the wall.
    EXPECT_EQ(names(Physics2D::OverlapBoxAll({5, 4}, {0.2f, 10}, 0)), (V{"wall"}));
    // The angle is in degrees. Upright, the box covers y -1 to 9 and meets the wall, whose top is
    // at y 2; turned by 90 it lies flat near y 4 and passes above.
    EXPECT_EQ(names(Physics2D::OverlapBoxAll({5, 4}, {0.2f, 10}, 90)), V{});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3, 0})), "-");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3, 0}, Layers::Mask(2))), "ghost");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({5, 1.9f})), "wall");
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({12, 0}, 0.1f)), "far");
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({12, 0}, 0.1f, Layers::Mask(0))), "-");
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 10}, 0.1f, Layers::AllLayers)), (V{"around"}));
    // The trigger flag applies to overlaps as well as to rays: the point is the centre of the zone
    // and finds nothing.
    phys.scene().setQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({8, 0})), "-");
}

TEST_F(Queries2D, ClosestPointAndBoundsFollowShapeAndScale) {
    auto* wall = world.Find("wall")->GetComponent<Collider2D>();
    auto* around = world.Find("around")->GetComponent<Collider2D>();
    // The wall's right face is at x 5.5, and y 1 is within its height, so only x changes.
    EXPECT_NEAR(glm::length(wall->ClosestPoint({10, 1}) - glm::vec2(5.5f, 1)), 0, 0.02f);
    EXPECT_EQ(wall->ClosestPoint({5, 0}), glm::vec2(5, 0)); // inside: itself
    EXPECT_NEAR(glm::length(around->ClosestPoint({0, 12}) - glm::vec2(0, 10.5f)), 0, 1e-3f);
    Bounds2D b = wall->bounds();
    EXPECT_NEAR(b.center.x, 5, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);
    // Extents are half sizes: the wall is 1 by 4.
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-4f);
    EXPECT_TRUE(b.Contains({5.4f, -1.9f}));
    Object* far = world.Find("far");
    // Scaling the 1 by 1 box by 2 and 3 gives half sizes of 1 and 1.5. The ray at y 1.4 further
    // down would pass over the unscaled box, whose top is at 0.5, so its hit shows that the shape
    // itself grew and not just its bounds.
    far->transform().setLocalScale({2, 3, 1});
    Steps(1);
    b = far->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1.5f, 1e-4f);
    auto hit = Physics2D::Raycast({0, 1.4f}, {1, 0}, kInfiniteDistance, Layers::Mask(9));
    EXPECT_EQ(NameOf(hit.collider), "far");
}

TEST_F(Queries2D, DebugShapesOutlineEveryCollider) {
    // The outlines are available on request even while the scene's debug drawing is off.
    EXPECT_FALSE(phys.scene().debugDraw());
    auto segs = Physics2D::DebugShapes();
    // Four boxes of 4 edges, two circles of 24.
    ASSERT_EQ(segs.size(), 4u * 3 + 24u * 2);
    int triggerSegs = 0;
    for (auto& s : segs) {
        if (s.trigger) {
            ++triggerSegs;
            // Each segment of the trigger starts on the zone's circle, at radius 1 around (8, 0).
            EXPECT_NEAR(glm::length(s.a - glm::vec2(8, 0)), 1.0f, 1e-4f);
        }
    }
    EXPECT_EQ(triggerSegs, 24);
}

TEST_F(Queries2D, MovingAStaticColliderByItsTransformMovesIt) {
    // The wall has no rigidbody, so its transform is the only way to move it. With it gone from
    // the right side, the ray that way reaches the zone behind its old place.
    world.Find("wall")->transform().setPosition({-5, 0, 0});
    Steps(1);
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {-1, 0}).collider), "wall");
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "zone");
}

// A collider follows changes made only to a parent without physics, after steps
// in which nothing moved: the step must see them through the parent chain.
TEST_F(Physics2DTest, ACollidersShapeFollowsItsParentsChanges) {
    // The wall starts at (2, 0) under a holder at the origin. Moving the holder by 5 puts it at 7,
    // and a quarter turn takes it to (0, 2). Scaling by 3 puts its centre at 6 and its width at 3,
    // so it covers 4.5 to 7.5 and contains 7.2. Under the other parent at -10 it keeps its local 2
    // and ends at -8.
    const struct {
        const char* name;
        std::function<void(Object& holder, Object& wall, Object& other)> change;
        glm::vec2 inside, outside;
    } cases[] = {
        {"parent moved",
         [](Object& h, Object&, Object&) {
             h.transform().setPosition({5, 0, 0});
         },
         {7, 0},
         {2, 0}},
        {"parent turned",
         [](Object& h, Object&, Object&) {
             h.transform().setLocalEulerAngles({0, 0, 90});
         },
         {0, 2},
         {2, 0}},
        {"parent scaled",
         [](Object& h, Object&, Object&) {
             h.transform().setLocalScale({3, 3, 1});
         },
         {7.2f, 0},
         {2, 0}},
        {"moved under another parent",
         [](Object&, Object& w, Object& o) { w.SetParent(&o, false); },
         {-8, 0},
         {2, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new scene for each row keeps one change from affecting the next.
        Scene2D s;
        Object* holder = s.world.CreateObject("holder");
        Object* other = s.world.CreateObject("other");
        other->transform().setPosition({-10, 0, 0});
        Object* wall = s.Box("wall", {2, 0}, {1, 1}, Body::None);
        // Passing true keeps the wall where it is in the world, while false in the last row keeps
        // its local position.
        wall->SetParent(holder, true);
        s.Steps(3);
        // The wall must first be found at its old place, or finding nothing there afterwards would
        // prove nothing.
        ASSERT_NE(Physics2D::OverlapPoint({2, 0}), nullptr);
        k.change(*holder, *wall, *other);
        s.Steps(1);
        EXPECT_NE(Physics2D::OverlapPoint(k.inside), nullptr);
        EXPECT_EQ(Physics2D::OverlapPoint(k.outside), nullptr);
    }
}

TEST_F(Physics2DTest, ConcaveAndEdgeShapes) {
    Object* l = Make("L", {0, 0}, Body::None);
    // The points trace an L two units wide and high. The later probes test its foot, its upright
    // and the empty corner between them, which a convex hull would partly fill.
    l->AddComponent<PolygonCollider2D>()->setPoints(
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    Object* ramp = Make("ramp", {10, 0}, Body::None);
    ramp->AddComponent<EdgeCollider2D>()->setPoints({{-2, 0}, {0, -1}, {2, 0}});
    Steps(1);
    EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr); // the notch
    // An edge has no inside but stops rays from either side.
    EXPECT_EQ(Physics2D::OverlapPoint({10, -0.1f}), nullptr);
    // The edge dips to y -1 at x 10, so a ray from 5 above travels 6 and one from -5 below travels
    // 4.
    EXPECT_NEAR(Physics2D::Raycast({10, 5}, {0, -1}).distance, 6.0f, 1e-3f);
    EXPECT_NEAR(Physics2D::Raycast({10, -5}, {0, 1}).distance, 4.0f, 1e-3f);
    // Dropped to the right of the lowest point, the ball lands on the slope and has 2 seconds to
    // roll in the dip.
    Object* ball = Ball("ball", {10.5f, 2}, 0.2f, Body::Dynamic);
    Steps(100);
    // Rolling in the dip, not through it.
    EXPECT_GT(Pos(ball).y, -1.0f);
    EXPECT_LT(std::abs(Pos(ball).x - 10.0f), 1.5f);
}

TEST_F(Physics2DTest, BadQueryValuesAreLoggedNotFatal) {
    LogCapture logs;
    // A NaN origin, a negative radius and a NaN size each have to give an empty result and a
    // warning, which makes up the count of 3.
    EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {1, 0}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {NAN, 1}, 0), nullptr);
    EXPECT_GE(logs.Count(LogLevel::Warning), 3);
}

} // namespace
