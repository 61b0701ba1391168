/*
 * Drives the view manager through showing, going back and looking up by type, and checks the exact
 * order of the steps each view is taken through. The test pages write their steps to one shared
 * list, which the fixture empties after start-up so that a test sees just its own. The manager is
 * reached through a static instance, which has to be cleared after each test because it outlives
 * the world.
 */
#include "foundation/quov/quov_pooling.h"
#include "foundation/quov/quov_view_management.h"

#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using QuovUIManager::QuovViewManagement;

std::vector<std::string> calls;

// Hide and Show note the call first and then run the base version, which the tests rely on to
// switch the object off and on.
struct Page : QuovUIManager::QuovView {
    std::string tag;
    void InitView() override { calls.push_back(tag + " init"); }
    void WillHide() override { calls.push_back(tag + " will hide"); }
    void Hide() override {
        calls.push_back(tag + " hide");
        QuovView::Hide();
    }
    void WillShow() override { calls.push_back(tag + " will show"); }
    void Show() override {
        calls.push_back(tag + " show");
        QuovView::Show();
    }
};
// A type that is in no view list, for lookups that must find nothing.
struct OtherPage : Page {};

class OlderViews : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        a = Make<Page>("a");
        b = Make<Page>("b");
        engine::Object* o = world.CreateObject("Views");
        // Kept inactive while the views and the starting view are filled in, so the manager does
        // not wake with an empty list.
        o->SetActive(false);
        manager = o->AddComponent<QuovViewManagement>();
        manager->_views = {a->handleAs<QuovUIManager::QuovView>(),
                           b->handleAs<QuovUIManager::QuovView>()};
        manager->_startingView = a->handleAs<QuovUIManager::QuovView>();
        o->SetActive(true);
        world.Frame(0.02f);
        calls.clear();
    }
    void TearDown() override { QuovViewManagement::_instance.reset(); }
    template <class T> T* Make(const std::string& tag) {
        auto* p = world.CreateObject(tag)->AddComponent<T>();
        p->tag = tag;
        return p;
    }

    engine::World world;
    Page *a = nullptr, *b = nullptr;
    QuovViewManagement* manager = nullptr;
};

TEST_F(OlderViews, ShowRemembersTheCurrentViewAndShowLastGoesBack) {
    EXPECT_EQ(manager->_currentView.get(), a);
    QuovViewManagement::Show(b, true);
    // Only b is initialised here, since a went through that step at start-up. The old view is
    // hidden completely before the new one is touched.
    EXPECT_EQ(calls, (std::vector<std::string>{"a will hide", "a hide", "b init", "b will show",
                                               "b show"}));
    EXPECT_FALSE(a->object().activeSelf());
    ASSERT_EQ(manager->_history.size(), 1u);
    QuovViewManagement::ShowLast();
    EXPECT_EQ(manager->_currentView.get(), a);
    EXPECT_TRUE(manager->_history.empty());
    calls.clear();
    QuovViewManagement::ShowLast(); // empty history: nothing
    EXPECT_TRUE(calls.empty());
}

// There is no shortcut for the view already on screen: a is hidden, shown again and put into the
// history, so ShowLast() would lead back to a itself.
TEST_F(OlderViews, ShowingTheCurrentViewAgainRunsEveryStepAndRemembersIt) {
    QuovViewManagement::Show(a, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a will hide", "a hide", "a will show", "a show"}));
    EXPECT_EQ(manager->_history.size(), 1u);
    EXPECT_TRUE(a->object().activeSelf());
}

TEST_F(OlderViews, ShowByTypeWithNoSuchViewChangesNothing) {
    QuovViewManagement::Show<OtherPage>(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager->_currentView.get(), a);
    EXPECT_EQ(QuovViewManagement::GetView<OtherPage>(), nullptr);
    // Both a and b are of this type; the first in the list is returned.
    EXPECT_EQ(QuovViewManagement::GetView<Page>(), a);
}

TEST(OlderViewManager, ASecondManagerDestroysItself) {
    engine::World world;
    auto* first = world.CreateObject("First")->AddComponent<QuovViewManagement>();
    // A handle, not a pointer, because the object is destroyed during the frame and the handle
    // then tests as false.
    engine::Handle<engine::Object> second = world.CreateObject("Second")->handle();
    second->AddComponent<QuovViewManagement>();
    world.Frame(0.02f);
    EXPECT_EQ(QuovViewManagement::_instance.get(), first);
    EXPECT_FALSE(second) << "the later duplicate is gone";
    QuovViewManagement::_instance.reset();
}

} // namespace
