/*
 * Covers the rating prompt and the pieces around it: the feedback mail link, the authored
 * addresses, the weighted choice of a link, the popup with its stars and form, and the yes or no
 * question. The popup tests share a rig that opens the popup by invoking an event and then invokes
 * the click events of its buttons. Results are read from which objects are active, a count of
 * timer restarts, a stored preference and the captured log.
 */
#include "services/rating/pop_up_ratings.h"

#include "support.h"

#include "engine/app/app_info.h"
#include "engine/assets/records.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/make.h"

#include <gtest/gtest.h>

using svctest::ServicesRig;

namespace {

TEST(FeedbackMail, TheSubjectWithItsVersionIsOneEncodedValue) {
    struct Case {
        const char* subject;
        const char* version;
        const char* link;
    };
    // Subject, the word Version and the number are joined first and encoded as one value. The &
    // and = in "x&cc=" therefore become %26 and %3D and cannot begin a second mail field. An empty
    // subject still leaves the joining space, seen as the leading %20.
    const Case cases[] = {
        {"Twinfold feedback", "0.1.0",
         "mailto:a@b.org?subject=Twinfold%20feedback%20Version%200.1.0"},
        {"Q&A #1", "2", "mailto:a@b.org?subject=Q%26A%20%231%20Version%202"},
        {"x&cc=evil@c.org", "1", "mailto:a@b.org?subject=x%26cc%3Devil%40c.org%20Version%201"},
        {"", "1.2", "mailto:a@b.org?subject=%20Version%201.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(FeedbackMailLink("a@b.org", c.subject, c.version), c.link);
    }
    engine::LogCapture log;
    // Each address breaks one rule: empty, no @, a query part, a space, two @ signs. The answer is
    // an empty link, so a caller can test for that.
    for (const char* bad : {"", "nobody", "a@b.org?cc=c@d.org", "a b@c.org", "a@b@c.org"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(FeedbackMailLink(bad, "s", "1"), "");
    }
}

TEST(RatingsInfo, AddressesComeFromTheAuthoredRecord) {
    engine::Assets::ResetRoots();
    ServicesRig rig;
    auto* info = rig.world.CreateObject("Ratings")->AddComponent<RatingsInfo>();
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the address begins with https.
    EXPECT_EQ(info->URLStore.rfind("https://", 0), 0u);
    EXPECT_NE(info->Gmail.find('@'), std::string::npos);
    EXPECT_FALSE(info->EmailSubject.empty());
    EXPECT_GE(info->MoreGames.size(), 3u);
}

TEST(MoreGameButton, FirstTwoLinksShareFortyPercent) {
    // 100 draws against many second draws: 40 land on links 0 and 1, 60 on 2..4.
    int firstTwo = 0;
    // There are 100 x 6 = 600 picks. The first two links share 240 and the other three share 360,
    // so an even spread gives 120 to each of the five. Six second draws divide evenly by both two
    // and three, which lets the counts be compared exactly.
    std::vector<int> hits(5, 0);
    for (int draw = 0; draw < 100; ++draw)
        for (int second = 0; second < 6; ++second) {
            const std::size_t i = MoreGameButton::PickLink(draw, second, 5);
            ASSERT_LT(i, 5u);
            ++hits[i];
            firstTwo += i < 2;
        }
    EXPECT_EQ(firstTwo, 40 * 6);
    EXPECT_EQ(hits[0], hits[1]);
    EXPECT_EQ(hits[2], hits[3]);
    EXPECT_EQ(hits[3], hits[4]);
    // A first draw of 80 falls in the share of links 2 and up, and a list of two has none of
    // those.
    EXPECT_LT(MoreGameButton::PickLink(80, 7, 2), 2u) << "two links: no index past the end";
}

// Puts RatingsInfo and the popup on one object under a canvas, with addresses of its own in place
// of the authored ones so that the tests can compare exact links. The restart callback only
// counts.
struct RatingsRig : ServicesRig {
    engine::Event<> openRatings;
    PopUpRatings* popup = nullptr;
    int restarts = 0;
    RatingsRig() {
        engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "Canvas");
        engine::Object* host = world.CreateObject("PopUpRatings", &canvas->object());
        auto* info = host->AddComponent<RatingsInfo>();
        info->URLStore = "https://store.example.org/app";
        info->Gmail = "help@example.org";
        info->EmailSubject = "Feedback";
        popup = host->AddComponent<PopUpRatings>();
        popup->countTimeForNextRatings = [this] { ++restarts; };
        popup->Connect(openRatings);
        Frames(1);
    }
    // Activity in the hierarchy also needs the parents to be active, so a closed popup reads as
    // not showing Later even if the button's own flag is on.
    bool LaterShown() const { return popup->btnLater->object().activeInHierarchy(); }
    bool FormShown() const { return popup->questionAnswer->object().activeInHierarchy(); }
};

TEST(PopUpRatings, LaterWaitsFiveSecondsOfGameTimeEachOpening) {
    RatingsRig rig;
    EXPECT_FALSE(rig.popup->IsShowing()) << "hidden until asked";
    // The second round shows that closing resets the wait: Later must be hidden again after
    // reopening, not still on from the first time.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        rig.openRatings.Invoke();
        ASSERT_TRUE(rig.popup->IsShowing());
        // Only running time counts: 4.9 seconds, then 3 with time stopped, then 0.2 make 5.1
        // seconds of game time. A timer on real time would already show Later during the stop.
        rig.Seconds(4.9);
        EXPECT_FALSE(rig.LaterShown());
        engine::Time::setTimeScale(0.0f);
        rig.Seconds(3);
        EXPECT_FALSE(rig.LaterShown()) << "stopped time holds Later back";
        // The time scale is global, so it has to go back to 1 before the wait can end and before
        // the next opening.
        engine::Time::setTimeScale(1.0f);
        rig.Seconds(0.2);
        EXPECT_TRUE(rig.LaterShown());
        rig.popup->btnLater->onClick.Invoke();
        EXPECT_FALSE(rig.popup->IsShowing());
        EXPECT_EQ(rig.restarts, opening + 1) << "Later restarts the rating timer";
    }
}

TEST(PopUpRatings, StarsHighlightUpToTheTappedOne) {
    RatingsRig rig;
    rig.openRatings.Invoke();
    rig.Frames(1);
    // Collects the numbers of the stars whose yellow image is on. The list of buttons counts from
    // 0 and starIndex from 1, so tapping element 2 lights stars 1, 2 and 3.
    auto lit = [&] {
        std::vector<int> out;
        for (const auto& s : rig.popup->starButtons)
            if (s->starYellow->object().activeSelf())
                out.push_back(s->starIndex);
        return out;
    };
    rig.popup->starButtons[2]->thisButton->onClick.Invoke();
    EXPECT_EQ(lit(), (std::vector<int>{1, 2, 3}));
    // Tapping a lower star must also put out the higher ones lit before.
    rig.popup->starButtons[0]->thisButton->onClick.Invoke();
    EXPECT_EQ(lit(), (std::vector<int>{1}));
}

// What each way out of the prompt leaves behind.
TEST(PopUpRatings, SubmitsAndTheFeedbackForm) {
    struct Case {
        const char* way;
        bool submitted;
        int restarts;
        bool stillShown;
        const char* opened;
    };
    // Five stars stores the submission, opens the store and closes the popup. One to four stars
    // restarts the timer at once and keeps the popup up with its form. The send row carries on
    // from there, so its count of 2 is one restart from submitting and one from Send.
    const Case cases[] = {
        {"five", true, 0, false, "open url: https://store.example.org/app"},
        {"oneToFour", false, 1, true, nullptr},
        {"send", false, 2, false,
         "open url: mailto:help@example.org?subject=Feedback%20Version%20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        RatingsRig rig;
        // The preferences are shared by the whole process; without clearing them the flag stored
        // by the first row would make the later rows look submitted.
        engine::Prefs::Shared().DeleteAll();
        rig.openRatings.Invoke();
        rig.Frames(1);
        engine::LogCapture log;
        const std::string way = c.way;
        if (way == "five") {
            rig.popup->btnSubmit5->onClick.Invoke();
        } else {
            rig.popup->btnSubmit1to4->onClick.Invoke();
            EXPECT_TRUE(rig.FormShown()) << "even when no mail is sent the timer restarted";
            if (way == "send") {
                rig.Frames(1);
                rig.popup->questionAnswer->btnSend->onClick.Invoke();
            }
        }
        // The default of 0 makes a key that was never written read as not submitted.
        EXPECT_EQ(engine::Prefs::Shared().GetInt("RatingsSubmit", 0) == 1, c.submitted);
        EXPECT_EQ(rig.restarts, c.restarts);
        EXPECT_EQ(rig.popup->IsShowing(), c.stillShown);
        if (c.opened) {
            EXPECT_TRUE(log.Contains(c.opened)) << c.opened;
        }
        // The mail's own line names the address only: the subject stays out of the log.
        int mailLines = 0;
        for (const auto& line : log.lines())
            if (line.text.starts_with("Send email: ")) {
                ++mailLines;
                EXPECT_EQ(line.text, "Send email: mailto:help@example.org");
            }
        EXPECT_EQ(mailLines, way == "send" ? 1 : 0);
        engine::Prefs::Shared().DeleteAll();
    }
}

TEST(QuestionBG, YesAndNoFormsFromButtonsAndFingers) {
    ServicesRig rig;
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(rig.world, "Canvas");
    engine::Object* root = rig.world.CreateObject("Question", &canvas->object());
    // The tree is built while its root is inactive and switched on only once the buttons and forms
    // are assigned, so nothing in it becomes active with references still empty.
    root->SetActive(false);
    auto* bg = root->AddComponent<QuestionBG>();
    engine::Object* bannerObj = rig.world.CreateObject("Banner", root);
    auto* banner = bannerObj->AddComponent<QuestionBanner>();
    auto* yes = engine::ui::MakeButton(*bannerObj, "Yes", "YES");
    engine::ui::RectOf(yes->object()).anchoredPosition = {-300, 0};
    auto* no = engine::ui::MakeButton(*bannerObj, "No", "NO");
    engine::ui::RectOf(no->object()).anchoredPosition = {300, 0};
    banner->btnYes = yes->handleAs<engine::ui::Button>();
    banner->btnNo = no->handleAs<engine::ui::Button>();
    auto* yesForm = rig.world.CreateObject("YesForm", root)->AddComponent<QuestionAnswer>();
    auto* noForm = rig.world.CreateObject("NoForm", root)->AddComponent<QuestionAnswer>();
    // With this flag off, Send leads back to the question instead of taking the rating popup's way
    // out.
    yesForm->UseInRatings = noForm->UseInRatings = false;
    bg->questionBanner = banner->handleAs<QuestionBanner>();
    bg->questionAnswerYes = yesForm->handleAs<QuestionAnswer>();
    bg->questionAnswerNo = noForm->handleAs<QuestionAnswer>();
    root->SetActive(true);
    rig.Frames(1);
    EXPECT_TRUE(bannerObj->activeSelf());
    EXPECT_FALSE(yesForm->object().activeSelf());

    const glm::vec2 onNo = engine::ui::RectOf(no->object()).screenRect().Center();
    // The touch goes through the world's input, not the button's click event, and the form is
    // expected after Down alone, before the finger lifts.
    rig.world.input().Push({0, engine::PointerEvent::Down, onNo});
    rig.Frames(1);
    EXPECT_TRUE(noForm->object().activeSelf()) << "a finger down on No picks No";
    EXPECT_FALSE(bannerObj->activeSelf());
    rig.world.input().Push({0, engine::PointerEvent::Up, onNo});
    rig.Frames(1);
    noForm->btnSendOnClick();
    EXPECT_TRUE(bannerObj->activeSelf())
        << "outside the rating popup Send goes back to the question";
    // The question has to work again after coming back, and choosing Yes must show its own form
    // without the earlier No form.
    banner->btnYesOnClick();
    EXPECT_TRUE(yesForm->object().activeSelf());
    EXPECT_FALSE(noForm->object().activeSelf());
}

} // namespace
