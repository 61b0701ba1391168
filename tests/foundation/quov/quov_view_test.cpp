/*
 * Exercises views that are made from templates by type name, stacked in the history of a parent
 * view, and returned to a pool when hidden. ShowSubView takes a view from the pool and pushes it,
 * and Back removes from the newest end or, when a view has no sub views, passes the request to its
 * parent. The fixture needs a pool, the table from type names to templates, and a window as the
 * root. Windows are also ranked by level to find the top one.
 */
#include "foundation/quov/quov_pooling.h"
#include "foundation/quov/quov_view.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Object;
using engine::World;
using QuovUIManagerV2::QuovView;
using QuovUIManagerV2::QuovWindow;

namespace {

// Counts its initialisations, so a test can tell a reused object from a newly prepared one.
struct Panel : QuovView {
    int inits = 0;
    void Init() override { ++inits; }
};
struct Popup : QuovView {
    void Init() override {}
};

class Views : public ::testing::Test {
protected:
    void SetUp() override {
        // The panel gets a canvas group and the popup does not, which covers views with and
        // without one.
        world.RegisterTemplate("Views/Panel", [](World&, Object& root) {
            root.AddComponent<Panel>();
            root.AddComponent<engine::ui::CanvasGroup>();
        });
        world.RegisterTemplate("Views/Popup",
                               [](World&, Object& root) { root.AddComponent<Popup>(); });
        pool = world.CreateObject("Pool")->AddComponent<QuovPoolingGameManager>();
        auto* init = world.CreateObject("InitView")->AddComponent<QuovUIManagerV2::QuovInitView>();
        // The names come from typeid, so they match the types even though these live in an unnamed
        // namespace.
        init->ViewInfoSystem.ViewInfos = {{engine::DemangledName(typeid(Panel)), "Views/Panel"},
                                          {engine::DemangledName(typeid(Popup)), "Views/Popup"}};
        window = MakeWindow("Main", 0);
    }
    QuovWindow* MakeWindow(const std::string& name, int level) {
        Object* o = world.CreateObject(name);
        o->SetActive(false); // the level is authored before the window wakes
        auto* w = o->AddComponent<QuovWindow>();
        w->level = level;
        o->SetActive(true);
        return w;
    }
    // A view is back in the pool when it is inactive and its object hangs directly under the
    // pool's object.
    bool Pooled(QuovView* v) const {
        return !v->object().activeSelf() && v->object().parent() == &pool->object();
    }

    World world;
    QuovPoolingGameManager* pool = nullptr;
    QuovWindow* window = nullptr;
};

TEST_F(Views, GetViewIsInactiveUnderTheViewAndShowSubViewPushesAndShowsIt) {
    Panel* panel = window->GetView<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_EQ(panel->object().parent(), &window->object());
    EXPECT_TRUE(window->_history.empty()) << "neither pushed nor shown";

    // The offset is there to be undone: showing the view has to put it back at the local origin.
    panel->object().transform().setLocalPosition({3, 4, 0});
    EXPECT_EQ(window->ShowSubView(panel), panel);
    EXPECT_TRUE(panel->object().activeSelf());
    EXPECT_EQ(panel->object().transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(panel->parentView.get(), window);
    EXPECT_EQ(window->LastView(), panel);
    EXPECT_TRUE(panel->canvasGroup->interactable);
    EXPECT_EQ(panel->inits, 1);

    // The panel's close button: it has no sub views, so the window hides it.
    panel->Back();
    EXPECT_TRUE(window->_history.empty());
    EXPECT_TRUE(Pooled(panel));
    EXPECT_FALSE(panel->canvasGroup->interactable);

    // The pool hands the same object back; it is initialised only once.
    Panel* again = window->ShowSubView<Panel>();
    EXPECT_EQ(again, panel);
    EXPECT_EQ(again->inits, 1);
}

// The index is the number of entries that stay. From three views, Back(1) hides the third and the
// second and keeps the first; 5 is beyond the end and hides nothing; -1 hides all of them.
TEST_F(Views, BackByIndexHidesFromTheNewestDown) {
    struct Case {
        int index;
        size_t left;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.index);
        // Clears what the round before left on screen, for example the three views still shown
        // after index 5.
        window->Back(0);
        std::vector<QuovView*> shown;
        for (int i = 0; i < 3; ++i)
            shown.push_back(window->ShowSubView<Panel>());
        ASSERT_EQ(window->_history.size(), 3u) << "the same type twice gives two entries";
        EXPECT_NE(shown[0], shown[1]) << "a second copy while the first is shown";
        window->Back(c.index);
        ASSERT_EQ(window->_history.size(), c.left);
        // For index 1 this expects shown[0] to be visible still and shown[1] and shown[2] to be
        // pooled.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Pooled(shown[i]), i >= c.left) << i;
    }
}

// Each view keeps a history of its direct sub views only, so the popup is found through the panel
// and not through the window.
TEST_F(Views, IndexOfAndBackThroughNestedViews) {
    Panel* panel = window->ShowSubView<Panel>();
    Popup* popup = panel->ShowSubView<Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(window->IndexOf(panel), 0);
    EXPECT_EQ(window->IndexOf(popup), -1) << "the popup sits in the panel's history";
    EXPECT_EQ(panel->IndexOf(popup), 0);
    // The popup has no animator and no canvas group: it shows and hides all the same.
    // With no sub views of its own it asks the panel, which hides its newest: the popup.
    popup->Back();
    EXPECT_TRUE(panel->_history.empty());
    EXPECT_TRUE(Pooled(popup));
    EXPECT_EQ(window->LastView(), panel);
    // The panel's own history is empty by now, so this request goes up to the window, which hides
    // the panel.
    panel->Back();
    EXPECT_TRUE(window->_history.empty());
    EXPECT_TRUE(Pooled(panel));
    // A root view with an empty history hides itself (not pool-made: destroyed).
    window->Back();
    EXPECT_TRUE(window->object().destroyed());
}

// The name has no entry in the type table, so nothing is created or pushed and the caller gets
// null.
TEST_F(Views, UnknownViewTypeIsLoggedAndMakesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(window->ShowSubView("Nowhere::View"), nullptr);
    EXPECT_TRUE(window->_history.empty());
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(Views, TopWindowIsTheFirstOfTheHighestLevel) {
    EXPECT_EQ(QuovWindow::FindTopWindow(), window);
    // Two windows share level 3; the one made first wins, and the later window of level 1 changes
    // nothing.
    QuovWindow* high = MakeWindow("High", 3);
    MakeWindow("AlsoHigh", 3);
    MakeWindow("Low", 1);
    EXPECT_EQ(QuovWindow::FindTopWindow(), high);
    high->object().SetActive(false);
    EXPECT_EQ(QuovWindow::FindTopWindow(), high) << "hidden windows stay listed";
    // Destroying a window, unlike hiding it, takes it off the list, and the other window of level
    // 3 moves up.
    world.Destroy(&high->object());
    world.Frame(0.1f);
    EXPECT_EQ(QuovWindow::FindTopWindow()->name(), "AlsoHigh");
}

// Stands outside the fixture, whose SetUp always makes a window.
TEST(QuovWindowList, NoWindowGivesNone) {
    World world;
    EXPECT_EQ(QuovWindow::FindTopWindow(), nullptr);
}

} // namespace
