#include "ui_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

using testing::Box;
using testing::UiTest;

// Overlapping elements, a group, a nested canvas and a mask, so every kind of
// change below moves at least one hit.
class ListsTest : public UiTest {
protected:
    ListsTest() {
        panel = Box(canvas, "panel", {540, 960}, {800, 800});
        MakeImage(panel, "panelImage");
        panel->object().AddComponent<Image>();
        a = Box(panel, "a", {300, 300}, {300, 300});
        MakeImage(a, "aImage");
        b = Box(panel, "b", {400, 400}, {300, 300});
        b->object().AddComponent<Image>();
        group = b->object().AddComponent<CanvasGroup>();
        Object* nested = &Box(panel, "nested", {500, 500}, {200, 200})->object();
        inner = nested->AddComponent<Canvas>();
        nested->AddComponent<Image>();
        masked = Box(panel, "masked", {100, 700}, {200, 200});
        masked->object().AddComponent<Mask>();
        RectTransform* spill = Box(masked, "spill", {100, 100}, {400, 400});
        spill->object().AddComponent<Image>();
        spare = Box(canvas, "spare", {540, 300}, {200, 200});
        spare->object().AddComponent<Image>();
        Frame(2);
        Probe(); // headless frames leave the lists to their first use
    }

    std::vector<std::string> Hits(glm::vec2 p) {
        std::vector<std::string> out;
        for (Object* o : ui->RaycastAll(p))
            out.push_back(o->name());
        return out;
    }
    // Hits at a grid of points across the screen.
    std::vector<std::vector<std::string>> Probe() {
        std::vector<std::vector<std::string>> out;
        for (float x = 20; x < 1080; x += 60)
            for (float y = 20; y < 1920; y += 60)
                out.push_back(Hits({x, y}));
        return out;
    }

    RectTransform *panel = nullptr, *a = nullptr, *b = nullptr, *masked = nullptr, *spare = nullptr;
    CanvasGroup* group = nullptr;
    Canvas* inner = nullptr;
};

// With every canvas gone the change check compares two empty captures; under the
// sanitizers a compare of their (null) data stopped the run.
TEST_F(UiTest, FramesAfterTheLastCanvasIsDestroyedFindNothing) {
    world.Destroy(&canvas->object()); // before its first frame: nothing was ever captured
    for (int i = 0; i < 4; ++i) {
        Frame();
        EXPECT_TRUE(ui->RaycastAll({540, 960}).empty());
    }
}

TEST_F(ListsTest, UnchangedFramesAndQueriesDoNotRebuild) {
    const std::size_t before = ui->listBuilds();
    Frame(5);
    Probe();
    EXPECT_EQ(ui->listBuilds(), before);
}

// Each change rebuilds the lists on their next use, once, and the hits are those
// of a build from scratch (same elements, same order).
TEST_F(ListsTest, EachKindOfChangeRebuildsAndHitsMatchAFullBuild) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"anchored position", [&] { a->anchoredPosition += glm::vec2(150, 40); }},
        {"size",
         [&] {
             b->sizeDelta = {120, 500};
         }},
        {"anchors and pivot",
         [&] {
             a->anchorMin = {0.1f, 0.1f};
             a->pivot = {0, 0};
         }},
        {"transform moved",
         [&] {
             b->transform().setLocalPosition({250, 250, 0});
         }},
        {"transform scaled",
         [&] {
             a->transform().setLocalScale({2, 0.5f, 1});
         }},
        {"transform turned",
         [&] {
             a->transform().setEulerAngles({0, 0, 30});
         }},
        {"group blocks raycasts", [&] { group->blocksRaycasts = false; }},
        {"group disabled", [&] { group->setEnabled(false); }},
        {"graphic added", [&] { a->object().AddComponent<RawImage>(); }},
        {"graphic disabled", [&] { b->object().GetComponent<Image>()->setEnabled(false); }},
        {"nested canvas order",
         [&] {
             inner->overrideSorting = true;
             inner->sortingOrder = -5;
         }},
        {"mask disabled", [&] { masked->object().GetComponent<Mask>()->setEnabled(false); }},
        {"re-parented", [&] { spare->object().SetParent(&b->object(), false); }},
        {"object destroyed", [&] { world.Destroy(&inner->object()); }},
        {"deactivated", [&] { a->object().SetActive(false); }},
        {"screen size",
         [&] {
             ui->SetScreenSize({720, 1280});
         }},
        {"scaler reference",
         [&] {
             canvas->GetComponent<CanvasScaler>()->referenceResolution = {540, 960};
         }},
        {"scaler disabled", [&] { canvas->GetComponent<CanvasScaler>()->setEnabled(false); }},
        {"root canvas disabled", [&] { canvas->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Probe();
        const std::size_t builds = ui->listBuilds();
        c.change();
        Frame(2); // a destroyed object goes at the end of its frame
        // Headless and without fingers: the layout runs, the lists wait for a use.
        EXPECT_EQ(ui->listBuilds(), builds);
        const auto now = Probe();
        EXPECT_NE(now, before);
        EXPECT_EQ(ui->listBuilds(), builds + 1);
        ui->SetDirty();
        EXPECT_EQ(Probe(), now);
    }
}

// Roots drawn under, beside and over the first one, one with a nested canvas
// sorted under everything: a change under a single root rebuilds that root's
// lists alone, which must land among the others' in the order of a full build.
TEST_F(ListsTest, AChangeUnderOneOfSeveralRootsKeepsTheOrderOfAFullBuild) {
    Canvas* under = MakeCanvas(world, "Under", -1);
    RectTransform* low = Box(under, "low", {540, 960}, {900, 900});
    low->object().AddComponent<Image>();
    // The same order as the first root: made later, so drawn over it.
    Canvas* beside = MakeCanvas(world, "Beside", 0);
    Box(beside, "level", {300, 500}, {400, 400})->object().AddComponent<Image>();
    Canvas* over = MakeCanvas(world, "Over", 1);
    RectTransform* high = Box(over, "high", {400, 700}, {300, 300});
    high->object().AddComponent<Image>();
    RectTransform* sunk = Box(over, "sunk", {600, 900}, {300, 300});
    sunk->object().AddComponent<Image>();
    Canvas* sunkCanvas = sunk->object().AddComponent<Canvas>();
    sunkCanvas->overrideSorting = true;
    sunkCanvas->sortingOrder = -2;
    Frame(2);
    Probe();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root over moved", [&] { high->anchoredPosition += glm::vec2(200, 150); }},
        {"root under moved",
         [&] {
             low->sizeDelta = {400, 1500};
         }},
        {"first root moved", [&] { a->anchoredPosition += glm::vec2(-100, 300); }},
        {"nested order", [&] { sunkCanvas->sortingOrder = 3; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const auto before = Probe();
        change();
        Frame(); // headless: synced without lists
        const auto now = Probe();
        EXPECT_NE(now, before);
        ui->SetDirty();
        EXPECT_EQ(Probe(), now);
        // And with fingers down, so the lists are rebuilt in the input phase.
        Down({50, 50});
        change();
        Frame();
        const auto held = Probe();
        ui->SetDirty();
        EXPECT_EQ(Probe(), held);
        Up({50, 50});
    }
}

// Between frames nothing else tells the lists that an object was queued for
// destruction: a query right after must already miss it, as after the frame.
TEST_F(ListsTest, AnObjectQueuedForDestructionIsMissedAtOnce) {
    glm::vec2 p{-1};
    for (float x = 20; x < 1080 && p.x < 0; x += 60)
        for (float y = 20; y < 1920 && p.x < 0; y += 60)
            if (const auto hits = Hits({x, y}); std::count(hits.begin(), hits.end(), "aImage"))
                p = {x, y};
    ASSERT_GE(p.x, 0) << "somewhere a's image is hit";
    std::vector<std::string> without = Hits(p);
    std::erase(without, "aImage");
    world.Destroy(&a->object());
    EXPECT_EQ(Hits(p), without);
    Frame();
    EXPECT_EQ(Hits(p), without);
}

TEST_F(ListsTest, HeadlessLayoutReachesTransformsWithoutLists) {
    const std::size_t builds = ui->listBuilds();
    a->anchoredPosition = {10, 20};
    Frame();
    EXPECT_EQ(ui->listBuilds(), builds);
    // The layout moved the transform all the same (pivot in the parent's space).
    EXPECT_EQ(glm::vec2(a->transform().localPosition()), a->PivotIn(panel->rect()));
    Down({540, 960}); // a finger needs the lists in the input phase
    EXPECT_EQ(ui->listBuilds(), builds + 1);
}

} // namespace
} // namespace engine::ui
