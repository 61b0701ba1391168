#include "panels_fixture.h"

#include "services/rating/pop_up_ratings.h"

#include "engine/render/render_system.h"

#include <gtest/gtest.h>

namespace shell_test {
namespace {

// How the player leaves the prompt, and the gate it leaves for the next one.
struct ExitCase {
    const char* name;
    const char* way; // "later", "feedback", "five"
    float threshold; // the rating timer's threshold afterwards
    bool submitted;
};

class RatingsPrompt : public PanelsWorld, public ::testing::WithParamInterface<ExitCase> {
protected:
    PopUpRatings* Popup() const { return Find<PopUpRatings>(); }
    // A two-player match that ends with a winner once the timer holds `count`.
    void EndMatchAt(float count) {
        StartMatch(1);
        manager->timeRatingCheck = std::max(manager->timeRatingCheck, 1.0f);
        manager->_timeCountForRatings = count;
        manager->OnEndModeGame(GamePlayer::P1);
        Run(0.2f);
    }
    void Leave(const std::string& way) {
        PopUpRatings* p = Popup();
        if (way == "later") {
            Run(5.1f);
            Tap(p->btnLater.get());
        } else if (way == "feedback") {
            Tap(p->btnSubmit1to4.get());
            Tap(p->questionAnswer->btnSend.get());
        } else {
            Tap(p->btnSubmit5.get());
        }
    }
};

TEST_P(RatingsPrompt, ItsExitSetsTheNextGate) {
    const ExitCase& c = GetParam();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Shown(Popup())) << "hidden at start";
    manager->CountTimeForRatings();
    EXPECT_EQ(manager->timeRatingCheck, 120.0f);
    EndMatchAt(120.0f);
    ASSERT_TRUE(Shown(Popup()));
    EXPECT_FALSE(Shown(Popup()->btnLater.get())) << "Later waits 5 s";
    if (const char* keep = std::getenv("TWINFOLD_RATINGS_SHOT"))
        engine::RenderSystem::Install(world()).Screenshot(world(), keep);
    Leave(c.way);
    EXPECT_FALSE(Shown(Popup()));
    EXPECT_EQ(engine::Prefs::Shared().GetInt("RatingsSubmit", 0) == 1, c.submitted);
    EXPECT_EQ(manager->timeRatingCheck, c.threshold);

    // Back home and a further match: short of the gate, then at it.
    result->OnClickExit();
    Run(0.5f);
    EndMatchAt(c.threshold - 1);
    EXPECT_FALSE(Shown(Popup()));
    result->OnClickExit();
    Run(0.5f);
    EndMatchAt(c.threshold);
    EXPECT_EQ(Shown(Popup()), !c.submitted) << "after five stars it never opens again";
}

INSTANTIATE_TEST_SUITE_P(Exits, RatingsPrompt,
                         ::testing::Values(ExitCase{"later", "later", 900, false},
                                           ExitCase{"feedback", "feedback", 900, false},
                                           ExitCase{"five_stars", "five", 120, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace shell_test
