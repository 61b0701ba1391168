/*
 * Checks the local mail, text sharing, store page and vibration classes without opening anything
 * on the machine. Links go to an injected UrlOpener, which Opened replaces with a recorder, so a
 * test can compare the exact URLs and also play an opener that refuses. Where nothing is opened,
 * the captured log is the evidence.
 */
#include "engine/log/log.h"
#include "platform/device/local_haptics.h"
#include "platform/device/local_share.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Opened {
    std::vector<std::string> urls;
    bool accept = true;
    // The closure points at this object, so an Opened must outlive the class it is given to. It
    // reads accept at each call, which lets a test change the outcome after handing the opener
    // over.
    UrlOpener Opener() {
        return [this](const std::string& url) {
            urls.push_back(url);
            return accept;
        };
    }
};

TEST(LocalShareMail, EveryFieldIsPercentEncoded) {
    Opened opened;
    LocalShare share(opened.Opener());
    EXPECT_TRUE(
        share.SendEmail("help@studio.example", "Feedback Version 0.1.0", "Line 1\nA&B=C?#"));
    ASSERT_EQ(opened.urls.size(), 1u);
    // Reserved characters in the fields are escaped, so "A&B=C?#" becomes "A%26B%3DC%3F%23" and
    // the newline "%0A"; the bare "?" and "&" are the link's own separators.
    EXPECT_EQ(opened.urls[0], "mailto:help%40studio.example?subject=Feedback%20Version%200.1.0"
                              "&body=Line%201%0AA%26B%3DC%3F%23");
    // A field cannot add headers of its own.
    EXPECT_EQ(MailtoLink("a@b.c?cc=x@y.z", "s&bcc=q", ""),
              "mailto:a%40b.c%3Fcc%3Dx%40y.z?subject=s%26bcc%3Dq");
}

TEST(LocalShareMail, NoAddressOrARefusedOpenerIsReported) {
    Opened opened;
    LocalShare share(opened.Opener());
    engine::LogCapture log;
    EXPECT_FALSE(share.SendEmail("", "s", "b"));
    EXPECT_TRUE(opened.urls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without an address"));
    // The opener is still called, but its false must come back as SendEmail's result.
    opened.accept = false;
    EXPECT_FALSE(share.SendEmail("a@b.c", "s", ""));
}

TEST(LocalShareText, IsLoggedOnOneLine) {
    LocalShare share([](const std::string&) { return true; });
    engine::LogCapture log;
    share.ShareText("Play with me!\nnow", "Twinfold");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos);
    EXPECT_TRUE(log.Contains("Play with me!"));
}

TEST(LocalStorePage, OnlyWebAddressesAreOpened) {
    Opened opened;
    LocalStore store(opened.Opener());
    engine::LogCapture log;
    EXPECT_TRUE(store.OpenStorePage("https://play.example.com/store/apps/details?id=twinfold"));
    EXPECT_FALSE(store.OpenStorePage("file:///home/user/.ssh/id_rsa"));
    // Refused along with the file address and the empty one, each with one warning, which makes
    // the 3 below.
    EXPECT_FALSE(store.OpenStorePage("market://details?id=x\n--help"));
    EXPECT_FALSE(store.OpenStorePage(""));
    EXPECT_EQ(opened.urls, (std::vector<std::string>{
                               "https://play.example.com/store/apps/details?id=twinfold"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

TEST(LocalHapticsLog, VibrationIsClampedAndLogged) {
    LocalHaptics haptics; // SDL's controller support is not started: log only
    struct Case {
        std::int64_t asked;
        const char* logged;
        bool warns;
    };
    // Durations are limited to 0 to 5000 ms: -3 becomes 0 and 60000 becomes 5000, both with a
    // warning, while 40 passes unchanged and silently.
    for (const Case c : {Case{40, "vibrate 40 ms", false}, Case{-3, "vibrate 0 ms", true},
                         Case{60000, "vibrate 5000 ms", true}}) {
        SCOPED_TRACE(c.asked);
        engine::LogCapture log;
        haptics.Vibrate(c.asked);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logged));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns);
    }
}

} // namespace
