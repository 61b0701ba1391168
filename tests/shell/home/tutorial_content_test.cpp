// The tutorial pages: the sequence follows each closed page's authored index.
#include "../panels/panels_fixture.h"

#include "shell/home/tutorial_content.h"

namespace shell_test {
namespace {

// Tutorial sequences are built from lists of authored indexes, walked by tapping Next, and checked
// for the pages they show and for a single finish callback. Make turns the indexes into pages and
// creates the sequence on a canvas of its own; Walk opens it and notes each list position until it
// closes. The position shown and the authored index are separate numbers, and the tests are mostly
// about how the second leads to the next first.
class TutorialPages : public PanelsWorld {
protected:
    Jurn_TutorialContent* Make(const std::vector<int>& authored) {
        std::vector<Jurn_TutorialContent::Page> pages;
        for (int index : authored) {
            Jurn_TutorialContent::Page p;
            p.indexTutorial = index;
            p.title = "Page " + std::to_string(index);
            pages.push_back(p);
        }
        engine::Object* host = world().CreateObject("TutorialHost");
        Brimo::look::MakeRootCanvas(*host, Brimo::look::kHomeOrder + 2);
        Jurn_TutorialContent* seq = Jurn_TutorialContent::Create(*host, pages);
        seq->Callback_TutorialFinish.Add([this] { ++finished; });
        return seq;
    }
    // The list positions shown, one per Next, until the sequence closes.
    std::vector<int> Walk(Jurn_TutorialContent* seq) {
        std::vector<int> shown;
        seq->Init();
        // Ten steps are more than the longest case needs, so a sequence that went round in circles
        // would still end and fail the comparison.
        for (int step = 0; step < 10; ++step) {
            // Two seconds let the previous page leave and the next one come in; Next is tapped
            // only after that.
            Run(2.0f);
            if (!Shown(seq))
                break;
            shown.push_back(seq->indexTutorial);
            Jurn_Tutorial* page =
                seq->tutorials[static_cast<std::size_t>(seq->indexTutorial)].get();
            EXPECT_TRUE(Shown(page));
            Tap(page->btnNext.get());
        }
        return shown;
    }
    int finished = 0;
};

TEST_F(TutorialPages, TheSequenceFollowsTheAuthoredIndex) {
    const struct {
        const char* name;
        // The next position is the closed page's authored index plus one. With {1, 0, 2} page 0
        // carries 1 and leads to position 2, skipping position 1; with {0, 2, 1} the page at
        // position 1 carries 2 and leads to 3, past the end, so the sequence closes.
        std::vector<int> authored, shown;
    } cases[] = {
        {"in order", {0, 1, 2}, {0, 1, 2}},
        {"one page", {0}, {0}},
        {"a later index ends early", {0, 2, 1}, {0, 1}},
        {"a skipped index jumps", {1, 0, 2}, {0, 2}},
        {"an index past the end closes", {5, 1}, {0}},
        {"no pages", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        Jurn_TutorialContent* seq = Make(c.authored);
        EXPECT_EQ(Walk(seq), c.shown);
        EXPECT_FALSE(Shown(seq));
        // The finish is called once even when there are no pages to show.
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(TutorialPages, ASecondNextWhileThePageLeavesAdvancesOnce) {
    Jurn_TutorialContent* seq = Make({0, 1});
    seq->Init();
    Run(2.0f);
    Jurn_Tutorial* first = seq->tutorials[0].get();
    Tap(first->btnNext.get());
    // The second tap meets a page that is already leaving.
    first->TutorialFadeOut();
    Run(2.0f);
    // Had both calls advanced, the sequence would have gone past its two pages and closed.
    EXPECT_EQ(seq->indexTutorial, 1);
    EXPECT_TRUE(Shown(seq->tutorials[1].get()));
    EXPECT_FALSE(Shown(first));
}

TEST_F(TutorialPages, AuthoredPagesComeFromTheirRecord) {
    const struct {
        const char* record;
        std::size_t pages;
    } cases[] = {
        {R"({"tutorials":[{"indexTutorial":0,"title":"A"},{"indexTutorial":1,"title":"B"}]})", 2},
        {R"({"tutorials":[]})", 0},
        {"[1, 2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        WriteFile(assets_ / "config" / "TutorialPages.json", c.record);
        log_->Clear();
        EXPECT_EQ(Jurn_TutorialContent::LoadPages().size(), c.pages);
        // An empty list and a record that can't be parsed end alike: no pages and one kind of
        // message in the log.
        EXPECT_EQ(log_->Contains("holds no tutorial pages"), c.pages == 0);
    }
}

} // namespace
} // namespace shell_test
