/*
 * Drives trail and line renderers through a scene world and checks the points they store. The
 * trail tests move an object, step the world one frame at a time and compare the trail with the
 * path travelled. Translation comes before the frame, because the trail samples its object while
 * the world steps. The line test needs no frames: it sets points directly and reads back counts,
 * warnings and bounds.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"

#include "scene_fixture.h"

namespace engine {
namespace {

using testing::SceneTest;

class Trails : public SceneTest {
protected:
    // Span from the oldest stored point to the object.
    static float Span(const TrailRenderer& t) {
        // An empty trail has no point 0 to measure from, so its span is 0.
        return t.positionCount() == 0 ? 0.0f
                                      : glm::distance(t.GetPosition(0), t.transform().position());
    }
};

TEST_F(Trails, LengthIsSpeedTimesTimeOnceFull) {
    struct Case {
        const char* what;
        float speed, time, minVertexDistance;
        int frames;
        float span;
    };
    // A full trail spans speed x time, 6 x 0.5 = 3. The first case has run only 30 frames, half a
    // second at speed 6, so it also spans 3 although its full length would be 6.
    const Case cases[] = {
        {"still growing", 6, 1, 0.1f, 30, 3.0f},
        {"full: speed x time", 6, 0.5f, 0.1f, 120, 3.0f},
        {"longer life, longer trail", 3, 2, 0.1f, 300, 6.0f},
        {"coarse vertices still keep the length", 6, 0.5f, 0.5f, 120, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = world.CreateObject("mover");
        TrailRenderer* t = o->AddComponent<TrailRenderer>();
        t->time = c.time;
        t->minVertexDistance = c.minVertexDistance;
        for (int i = 0; i < c.frames; ++i) {
            o->transform().Translate({c.speed / 60.0f, 0, 0});
            world.Frame(1.0f / 60.0f);
        }
        // The oldest point may be off by one frame of travel plus one vertex spacing, so the
        // tolerance is the sum of both.
        EXPECT_NEAR(Span(*t), c.span, c.speed / 60.0f + c.minVertexDistance);
        // Stored points run oldest first along the path.
        for (int i = 1; i < t->positionCount(); ++i)
            EXPECT_LT(t->GetPosition(i - 1).x, t->GetPosition(i).x);
        world.DestroyImmediate(o);
    }
}

TEST_F(Trails, AStoppedOrSilentTrailShrinksAwayAndClearEmptiesIt) {
    Object* o = world.CreateObject("mover");
    TrailRenderer* t = o->AddComponent<TrailRenderer>();
    t->time = 0.5f;
    for (int i = 0; i < 60; ++i) {
        o->transform().Translate({0.1f, 0, 0});
        world.Frame(1.0f / 60.0f);
    }
    // Without this check the zero expected next could come from a trail that never grew.
    ASSERT_GT(t->positionCount(), 20);
    Frames(40); // standing still past the trail's time
    EXPECT_EQ(t->positionCount(), 0);

    t->emitting = false;
    for (int i = 0; i < 20; ++i) {
        o->transform().Translate({0.1f, 0, 0});
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(t->positionCount(), 0) << "no points while not emitting";

    t->emitting = true;
    for (int i = 0; i < 10; ++i) {
        o->transform().Translate({0.1f, 0, 0});
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_GT(t->positionCount(), 5);
    t->Clear();
    EXPECT_EQ(t->positionCount(), 0);
}

TEST_F(Trails, LinePositionsAndBadIndices) {
    LineRenderer* line = world.CreateObject("line")->AddComponent<LineRenderer>();
    line->object().transform().setPosition({10, 0, 0});
    line->setPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {2, 1, 0});
    LogCapture log;
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(-1), glm::vec3(0.0f));
    line->setPositionCount(-3);
    // One warning each comes from writing past the two points, reading index -1 and asking for a
    // negative count, which ends up as 0.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(line->positionCount(), 0);

    line->SetPositions({{0, 0, 0}, {2, 1, 0}});
    line->startWidth = line->endWidth = 0.5f;
    EXPECT_NEAR(line->bounds().center.x, 1.0f, 1e-5f) << "world space ignores the transform";
    line->useWorldSpace = false;
    // The points run from x = 0 to 2, centre 1. In local space the object's offset of 10 is added,
    // giving 11.
    EXPECT_NEAR(line->bounds().center.x, 11.0f, 1e-5f);
    // The points span 0 to 1 in y, so half of that is 0.5, and half the 0.5 width adds 0.25.
    EXPECT_NEAR(line->bounds().extents.y, 0.75f, 1e-5f) << "half the width pads the box";
}

} // namespace
} // namespace engine
