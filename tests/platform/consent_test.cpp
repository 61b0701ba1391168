/*
 * Walks the consent platforms through a launch: an info update, then the form, then an answer,
 * with MainThread::Drain() between the steps because completions arrive through that queue. The
 * local platform keeps a question pending until Answer() is called and stores the choice in Prefs;
 * the scripted one returns what the test sets on it. Outcomes turns each completion into a line of
 * text, so one vector comparison checks which calls completed, in what order and with which error
 * code. The builder of the additional consent string is also tested by itself.
 */
#include "engine/core/main_thread.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "platform/consent/additional_consent.h"
#include "platform/consent/local_consent_platform.h"
#include "platform/consent/scripted_consent_platform.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Outcomes of completions: "ok" or "error <code>".
struct Outcomes {
    std::vector<std::string> lines;
    // Returns a completion that appends to lines; Record("update") called with code 7 adds "update
    // error 7". It captures this, so the Outcomes must outlive every completion still queued.
    ConsentCompletion Record(const std::string& what) {
        return [this, what](const std::optional<ConsentError>& e) {
            lines.push_back(what + (e ? " error " + std::to_string(e->code) : " ok"));
        };
    }
};

class LocalConsent : public ::testing::Test {
protected:
    LocalConsent() { engine::MainThread::Clear(); }
    // Opened here and not in the constructor, because gtest's ASSERT macros return from the
    // function and cannot be used in a constructor.
    void SetUp() override { ASSERT_TRUE(prefs.Open(dir.path() / "prefs.json")); }

    // Each call builds a new platform over the same prefs, which is how a test plays a second
    // launch.
    std::unique_ptr<LocalConsentPlatform> Make(bool auto_accept = false) {
        return std::make_unique<LocalConsentPlatform>(
            prefs, LocalConsentOptions{{2878, 1301}, auto_accept});
    }
    // The launch's consent flow up to the question.
    void Ask(LocalConsentPlatform& cmp) {
        cmp.RequestConsentInfoUpdate({}, out.Record("update"));
        // The update has to complete before the form is asked for; otherwise the form call ends in
        // error 1.
        engine::MainThread::Drain();
        cmp.LoadAndShowFormIfRequired(out.Record("form"));
        engine::MainThread::Drain();
    }

    tftest::TempDir dir;
    engine::Prefs prefs;
    Outcomes out;
};

TEST_F(LocalConsent, AnswerIsStoredWithTheAdditionalConsentString) {
    struct Case {
        bool accept;
        const char* ac;
        int choice;
    };
    // Accepting lists both providers before "~dv."; declining moves them behind it.
    for (const Case c : {Case{true, "2~2878.1301~dv.", 1}, Case{false, "2~~dv.2878.1301", 0}}) {
        SCOPED_TRACE(c.accept ? "accept" : "decline");
        // Both rounds share one prefs file, so the first answer must go or the second round would
        // not be asked.
        prefs.DeleteAll();
        out.lines.clear();
        auto cmp = Make();
        EXPECT_EQ(cmp->Status(), ConsentStatus::Unknown);
        Ask(*cmp);
        EXPECT_EQ(cmp->Status(), ConsentStatus::Required);
        EXPECT_FALSE(cmp->CanRequestAds());
        ASSERT_TRUE(cmp->QuestionPending());
        EXPECT_EQ(out.lines, (std::vector<std::string>{"update ok"}))
            << "dismissed before an answer";

        EXPECT_TRUE(cmp->Answer(c.accept));
        EXPECT_FALSE(cmp->QuestionPending());
        // The question is closed by the first answer, so this one must be refused and must not
        // overwrite the stored choice.
        EXPECT_FALSE(cmp->Answer(true)) << "a second answer was taken";
        for (int i = 0; i < 3; ++i)
            engine::MainThread::Drain();
        EXPECT_EQ(out.lines, (std::vector<std::string>{"update ok", "form ok"}));
        EXPECT_EQ(cmp->Status(), ConsentStatus::Obtained);
        EXPECT_TRUE(cmp->CanRequestAds()) << "either answer lets ads be requested";

        // A second Prefs reads the file from disk, which proves that the answer was saved and not
        // just held in memory.
        engine::Prefs reread;
        ASSERT_TRUE(reread.Open(dir.path() / "prefs.json"));
        EXPECT_EQ(reread.GetString(kAdditionalConsentKey), c.ac);
        // The fallback of -1 tells a missing key from a stored decline, which is 0.
        EXPECT_EQ(reread.GetInt("cmp_consent", -1), c.choice);
    }
}

TEST_F(LocalConsent, StoredAnswerMeansNoQuestionOnTheNextLaunch) {
    {
        // The first platform is destroyed at the end of this block, so the second can know the
        // answer only through prefs.
        auto first = Make();
        Ask(*first);
        first->Answer(true);
        engine::MainThread::Drain();
    }
    out.lines.clear();
    auto second = Make();
    Ask(*second);
    EXPECT_FALSE(second->QuestionPending());
    EXPECT_EQ(out.lines, (std::vector<std::string>{"update ok", "form ok"}));
    EXPECT_EQ(second->Status(), ConsentStatus::Obtained);
    // Even with an answer stored, the user must still be offered a way to change it.
    EXPECT_EQ(second->PrivacyOptionsRequirementStatus(), PrivacyOptionsRequirement::Required);
}

TEST_F(LocalConsent, HeadlessRunnerAcceptsInALaterFrame) {
    auto cmp = Make(/*auto_accept=*/true);
    Ask(*cmp);
    // No Answer() is called: the auto_accept option has to supply it within these drains.
    for (int i = 0; i < 3; ++i)
        engine::MainThread::Drain();
    EXPECT_EQ(out.lines, (std::vector<std::string>{"update ok", "form ok"}));
    EXPECT_EQ(prefs.GetString(kAdditionalConsentKey), "2~2878.1301~dv.");
}

TEST_F(LocalConsent, PrivacyOptionsAskAgainAndReplaceTheAnswer) {
    auto cmp = Make();
    Ask(*cmp);
    cmp->Answer(true);
    engine::MainThread::Drain();
    cmp->ShowPrivacyOptionsForm(out.Record("privacy"));
    // The question is open straight after the call, without a drain, although an answer is already
    // stored.
    ASSERT_TRUE(cmp->QuestionPending());
    cmp->Answer(false);
    engine::MainThread::Drain();
    EXPECT_EQ(out.lines.back(), "privacy ok");
    EXPECT_EQ(prefs.GetString(kAdditionalConsentKey), "2~~dv.2878.1301");
}

// Each misplaced call must still complete, with its own code: 1 for a form before the update or
// not loaded, 3 for privacy options before the update, 2 for a form while a question is open, 4
// for a question cut off by Reset().
TEST_F(LocalConsent, MisorderedCallsEndInErrorsNotSilence) {
    auto cmp = Make();
    cmp->LoadAndShowFormIfRequired(out.Record("form before update"));
    cmp->ShowForm(out.Record("show unloaded"));
    cmp->ShowPrivacyOptionsForm(out.Record("privacy before update"));
    engine::MainThread::Drain();
    Ask(*cmp);
    cmp->ShowPrivacyOptionsForm(out.Record("second form"));
    engine::MainThread::Drain();
    cmp->Reset(); // cuts the waiting question off
    engine::MainThread::Drain();
    // "form" was requested before "second form" but comes last, since it stays open until Reset()
    // ends it.
    EXPECT_EQ(out.lines,
              (std::vector<std::string>{"form before update error 1", "show unloaded error 1",
                                        "privacy before update error 3", "update ok",
                                        "second form error 2", "form error 4"}));
    EXPECT_FALSE(cmp->QuestionPending());
    EXPECT_EQ(cmp->Status(), ConsentStatus::Unknown);
}

TEST_F(LocalConsent, ResetForgetsTheStoredChoice) {
    auto cmp = Make();
    Ask(*cmp);
    cmp->Answer(true);
    engine::MainThread::Drain();
    // A consent-related key that the platform did not write; Reset() must leave it alone.
    prefs.SetInt("gdpr", 0);
    cmp->Reset();
    EXPECT_FALSE(prefs.HasKey(kAdditionalConsentKey));
    EXPECT_FALSE(prefs.HasKey("cmp_consent"));
    EXPECT_TRUE(prefs.HasKey("gdpr")) << "reset touched a key that is not the platform's";
    Ask(*cmp);
    EXPECT_TRUE(cmp->QuestionPending());
}

TEST(AdditionalConsent, StandardForm) {
    struct Case {
        std::vector<int> consented, disclosed;
        const char* expected;
    };
    // In the last row the repeated 2878 appears once, 0 and -5 are dropped, and 89 is left out of
    // the disclosed part because it is already consented: "2~2878.89~dv.12". Order of input is
    // kept, not sorted.
    const std::vector<Case> cases = {
        {{2878, 1301}, {}, "2~2878.1301~dv."},
        {{}, {2878, 1301}, "2~~dv.2878.1301"},
        {{}, {}, "2~~dv."},
        {{2878, 2878, 0, -5, 89}, {89, 12}, "2~2878.89~dv.12"},
    };
    engine::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(BuildAdditionalConsent(c.consented, c.disclosed), c.expected);
    }
    // Counted over all four rows together, as the capture is not cleared between them.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(ScriptedConsent, ScriptedErrorsReachTheCaller) {
    engine::MainThread::Clear();
    // Not opened on a file; the values are checked in memory only.
    engine::Prefs prefs;
    ScriptedConsentPlatform cmp(&prefs);
    Outcomes out;
    cmp.update_error = ConsentError{7, "offline"};
    cmp.RequestConsentInfoUpdate({}, out.Record("update"));
    engine::MainThread::Drain();
    // Clearing the error lets the same platform object succeed on a retry.
    cmp.update_error.reset();
    cmp.additional_consent = "2~12878~dv.";
    cmp.RequestConsentInfoUpdate({}, out.Record("update"));
    engine::MainThread::Drain();
    cmp.LoadAndShowFormIfRequired(out.Record("form"));
    engine::MainThread::Drain();
    EXPECT_EQ(out.lines, (std::vector<std::string>{"update error 7", "update ok", "form ok"}));
    EXPECT_EQ(prefs.GetString(kAdditionalConsentKey), "2~12878~dv.");
    EXPECT_EQ(cmp.Status(), ConsentStatus::Obtained);
}

} // namespace
