/*
 * Checks the order in which 2D renderers are drawn and the layer list behind it. Sprites are made
 * in hierarchy order, sorted in place for one camera view, and their names joined into a string
 * that shows the result. The layer list is set through static functions, so each test sets the
 * list it needs before relying on it.
 */
#include "engine/render/draw_order.h"

#include "scene_fixture.h"

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::SceneTest;

class DrawOrder : public SceneTest {};

TEST_F(DrawOrder, LayerThenOrderThenFartherFirstThenHierarchy) {
    SortingLayers::Set({"Background", "Default", "Foreground", "UI"});
    struct Item {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        const char* what;
        std::vector<Item> items; // in hierarchy order
        std::string drawn;       // names, first drawn first
    };
    // In the first row Background comes before Default and Foreground, so c leads in spite of its
    // order 10 and b comes last in spite of -5.
    const Case cases[] = {
        {"layer beats order",
         {{"a", "Default", 0, 0}, {"b", "Foreground", -5, 0}, {"c", "Background", 10, 0}},
         "cab"},
        {"UI over everything", {{"u", "UI", -100, 50}, {"d", "Default", 100, -5}}, "du"},
        {"order within a layer", {{"a", "Default", 2, 0}, {"b", "Default", 1, 0}}, "ba"},
        {"farther first at equal order", {{"a", "Default", 0, 0}, {"b", "Default", 0, 5}}, "ba"},
        {"hierarchy breaks full ties",
         {{"a", "Default", 0, 0}, {"b", "Default", 0, 0}, {"c", "Default", 0, 0}},
         "abc"},
        {"order beats depth", {{"a", "Default", 1, 9}, {"b", "Default", 0, -9}}, "ba"},
    };
    Camera* cam = MakeCamera();
    const CameraView view(cam->ToCamera3D(), 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Renderer2D*> list;
        std::vector<Object*> made;
        for (const Item& it : c.items) {
            // Creation order gives the hierarchy order, which is the last tie-breaker, so the
            // items must be made in the order listed.
            SpriteRenderer* s = MakeSprite(it.name, {0, 0, it.z}, glm::vec4(1.0f));
            s->sortingLayerName = it.layer;
            s->sortingOrder = it.order;
            list.push_back(s);
            made.push_back(&s->object());
        }
        SortForDrawing(list, view);
        std::string got;
        for (Renderer2D* r : list)
            got += r->name();
        EXPECT_EQ(got, c.drawn);
        // The sprites go before the next row so that they take no part in its hierarchy. The names
        // have been read by then, as the pointers in the list are no longer usable afterwards.
        for (Object* o : made)
            world.DestroyImmediate(o);
    }
}

TEST_F(DrawOrder, SortingLayerListKeepsDefaultAtZeroAndLogsOddInput) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::pair<const char*, int>> orders;
        bool logs;
    };
    // A layer's number is its position relative to Default, so layers listed before it are
    // negative. When Default is missing it goes in front and the others count up from 1.
    const Case cases[] = {
        {"layers around Default",
         {"Background", "Default", "Foreground", "UI"},
         {{"Background", -1}, {"Default", 0}, {"Foreground", 1}, {"UI", 2}},
         false},
        {"Default added first when missing",
         {"Back", "Front"},
         {{"Default", 0}, {"Back", 1}, {"Front", 2}},
         true},
        {"repeats dropped", {"A", "Default", "A", ""}, {{"A", -1}, {"Default", 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture must exist before the list is set, because that call is what logs the
        // warnings.
        LogCapture log;
        SortingLayers::Set(c.names);
        for (auto [name, order] : c.orders)
            EXPECT_EQ(SortingLayers::Order(name), order) << name;
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.logs);
    }
    LogCapture log;
    // An unknown layer falls back to 0, the same place as Default, on both calls. Only the first
    // call warns.
    EXPECT_EQ(SortingLayers::Order("Nowhere"), 0);
    EXPECT_EQ(SortingLayers::Order("Nowhere"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "an unknown layer is reported once";
}

} // namespace
} // namespace engine
