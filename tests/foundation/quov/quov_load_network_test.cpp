/*
 * Checks the time and coin texts, the one-time fit of an element into its parent, and the download
 * of texts and audio clips. The download tests share a fixture: a test installs a web client, Text
 * or Clip starts a request, and RunUntil runs world frames until the callback has filled a Got.
 * One test uses a real client against a loopback server, others use scripted answers or no client
 * at all. The client is set on the class rather than on an instance, so TearDown unsets it and the
 * next test starts without one.
 */
#include "foundation/quov/quov_date.h"
#include "foundation/quov/quov_load_network.h"
#include "foundation/quov/quov_ui_fit_in_parent.h"

#include "engine/core/main_thread.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"
#include "platform/loopback_server.h"
#include "platform/web/curl_web_client.h"
#include "platform/web/scripted_web_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using platform::WebError;

// ---- time and number texts ---------------------------------------------------------

TEST(QuovDate, HoursMinutesSecondsText) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "0:0:0"},    {59, "0:0:59"},      {60, "0:1:0"},     {3600, "1:0:0"}, {3661, "1:1:1"},
        {299, "0:4:59"}, {86399, "23:59:59"}, {90061, "25:1:1"}, // hours do not wrap at a day
    };
    // 86399 is the last second of a day and still fills just the three fields; 3661 is one of each
    // unit and shows that no field is padded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(QuovDate::GetDayHouseMinSecondString(c.seconds), c.text);
    }
}

TEST(QuovDate, UnixSecondsCutTheFraction) {
    using namespace std::chrono;
    // Midnight of this day is 19783 days after the epoch, and 19783 * 86400 is 1709251200.
    const sys_days day = year{2024} / March / 1;
    EXPECT_EQ(QuovDate::TimeInterval(time_point_cast<microseconds>(day)), 1709251200);
    // The hour adds 3600 and the 999 milliseconds are dropped; rounding would give 1709254801.
    EXPECT_EQ(QuovDate::TimeInterval(day + hours(1) + milliseconds(999)), 1709254800);
    const std::int64_t now = QuovDate::NowTimeInterval();
    EXPECT_GT(now, 1709251200);
}

TEST(QuovNumber, CoinCountsWithSuffixes) {
    const struct {
        std::int64_t coins;
        const char* text;
    } cases[] = {
        {0, "0"},           {999, "999"},       {1000, "1K"},
        {1500, "1.5K"},     {1005, "1K"}, // 1.005 is a tie: to the even hundredth, 1.00
        {1015, "1.02K"},                  // 1.015 is a tie: to the even hundredth, 1.02
        {1006, "1.01K"},    {999999, "1000K"},  {2500000, "2.5M"},
        {1234567, "1.23M"}, {1000000000, "1B"}, {7777777777, "7.78B"},
    };
    // The suffix is chosen before rounding: 999999 is 999.999 thousands, which rounds to 1000 and
    // keeps its K instead of turning into 1M. Trailing zeros are dropped, so 2500000 reads 2.5M.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(QuovNumber::FomatCoin(c.coins), c.text);
    }
}

// ---- fit in parent -----------------------------------------------------------------

TEST(QuovUIFitInParent, ScalesOnceToTheSmallerRatio) {
    // The scale is the smaller of parent width / own width and parent height / own height. For
    // 100x100 in 300x200 the ratios are 3 and 2, so the element grows by 2 and still fits. A zero
    // width has no ratio, hence the 1.
    const struct {
        glm::vec2 own, parent;
        float scale;
    } cases[] = {
        {{200, 100}, {100, 100}, 0.5f}, // twice as wide, same height
        {{100, 100}, {300, 200}, 2.0f},
        {{100, 400}, {100, 100}, 0.25f},
        {{0, 100}, {100, 100}, 1.0f}, // an empty element keeps its scale
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own.x << "x" << c.own.y);
        engine::World world;
        auto* canvas = engine::ui::MakeCanvas(world, "Canvas");
        auto* parent = engine::ui::MakeRect(*canvas, "Parent");
        parent->sizeDelta = c.parent;
        auto* child = engine::ui::MakeRect(*parent, "Child");
        child->sizeDelta = c.own;
        auto* fit = child->object().AddComponent<QuovUIFitInParent>();
        world.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(fit->delta, c.scale);
        EXPECT_FLOAT_EQ(child->object().transform().localScale().x, c.scale);
        // Not repeated when the parent changes later.
        parent->sizeDelta = c.parent * 3.0f;
        // A second fit would show here: in the first case the parent is now 300x300, which would
        // give 1.5 instead of 0.5.
        world.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(child->object().transform().localScale().x, c.scale);
    }
}

// ---- downloader --------------------------------------------------------------------

struct Got {
    // Stays 0 when no answer came within the frames of RunUntil, so tests check it before they
    // look at the result.
    int calls = 0;
    std::optional<std::string> text;
    std::optional<platform::AudioClipData> clip;
    std::string error;
};

class Downloader : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::Clear();
        world.emplace();
    }
    void TearDown() override {
        // Done while the world still exists, and needed by the test that expects to find no
        // client.
        QuovLoadNetwork::SetWebClient(nullptr);
        world.reset();
        engine::MainThread::Clear();
    }
    // Frames (with a short real pause, for the web worker) until `got` arrives.
    void RunUntil(const Got& got, int frames = 1500) {
        // 1500 pauses of 2 ms last at least 3 seconds of real time, longer than the 1 second total
        // time-out set in Text, so a hanging request can report its time-out before the loop gives
        // up.
        for (int i = 0; i < frames && got.calls == 0; ++i) {
            world->Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    Got Text(const std::string& url) {
        Got got;
        QuovLoadNetwork* net = QuovLoadNetwork::Instance();
        EXPECT_NE(net, nullptr);
        // Set before the request starts. The short total time-out keeps the hanging case quick,
        // and the 1024 byte cap is what the oversized bodies run into.
        net->options.connect_timeout_s = 2;
        net->options.total_timeout_s = 1;
        net->options.max_bytes = 1024;
        // The callback writes into the local result by reference, so the wait below has to come
        // before the return.
        net->StartDownloadText(url,
                               [&got](const std::optional<std::string>& t, const std::string& e) {
                                   ++got.calls;
                                   got.text = t;
                                   got.error = e;
                               });
        RunUntil(got);
        return got;
    }
    // Works like Text but leaves the options as they are.
    Got Clip(const std::string& url, QuovLoadNetwork::AudioType type) {
        Got got;
        QuovLoadNetwork::Instance()->StartDownloadAudioClip(
            url, type,
            [&got](const std::optional<platform::AudioClipData>& c, const std::string& e) {
                ++got.calls;
                got.clip = c;
                got.error = e;
            });
        RunUntil(got);
        return got;
    }

    std::optional<engine::World> world;
    engine::LogCapture log;
};

TEST_F(Downloader, OneHiddenPersistentInstance) {
    QuovLoadNetwork* first = QuovLoadNetwork::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().name(), QuovLoadNetwork::kObjectName);
    EXPECT_EQ(QuovLoadNetwork::Instance(), first);
    // Creating and fetching the instance does not set this flag.
    EXPECT_FALSE(first->IsInitialized);
}

TEST_F(Downloader, AgainstALoopbackServer) {
    tftest::LoopbackServer server;
    ASSERT_TRUE(server.ok());
    platform::CurlWebClient web([] { return true; });
    // The class gets a pointer to a local object, so the client has to outlive the downloads; Text
    // helps by waiting for each answer before the next request.
    QuovLoadNetwork::SetWebClient(&web);
    const struct {
        const char* path;
        const char* text; // null: an error
        const char* error;
    } cases[] = {
        {"/text", "hello, loopback", ""},
        {"/missing", nullptr, "HTTP 404"}, // never the error page as content
        {"/error", nullptr, "HTTP 500"},
        {"/big", nullptr, "body larger than 1024 bytes"},         // over the cap
        {"/big-unsized", nullptr, "body larger than 1024 bytes"}, // cut while reading
        {"/hang", nullptr, "timeout"},                            // total time-out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Got got = Text(server.Url(c.path));
        ASSERT_EQ(got.calls, 1);
        if (c.text) {
            ASSERT_TRUE(got.text.has_value());
            EXPECT_EQ(*got.text, c.text);
            EXPECT_EQ(got.error, "");
        } else {
            EXPECT_FALSE(got.text.has_value());
            // Only part of the message is compared here, as the real client may add details; the
            // scripted test compares whole messages.
            EXPECT_NE(got.error.find(c.error), std::string::npos) << got.error;
        }
    }
}

TEST_F(Downloader, ErrorsOfAScriptedClient) {
    platform::ScriptedWebClient web;
    QuovLoadNetwork::SetWebClient(&web);
    // The address with unknown in its name is deliberately not registered, and the scripted client
    // answers such a request with a 404.
    web.Serve("https://example.org/ok.txt", "fine");
    web.Fail("https://example.org/403.txt", WebError::HttpStatus, 403);
    web.Fail("https://example.org/down.txt", WebError::Connect);
    web.Fail("https://example.org/slow.txt", WebError::Timeout);
    // Twice the cap of 1024 bytes, so the limit is shown to hold for a scripted client as well.
    web.Serve("https://example.org/huge.txt", std::string(2048, 'x'));
    const struct {
        const char* url;
        bool ok;
        const char* error;
    } cases[] = {
        {"https://example.org/ok.txt", true, ""},
        {"https://example.org/403.txt", false, "HTTP 403"},
        {"https://example.org/unknown.txt", false, "HTTP 404"},
        {"https://example.org/down.txt", false, "connect"},
        {"https://example.org/slow.txt", false, "timeout"},
        {"https://example.org/huge.txt", false, "body larger than 1024 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const Got got = Text(c.url);
        ASSERT_EQ(got.calls, 1);
        EXPECT_EQ(got.text.has_value(), c.ok);
        EXPECT_EQ(got.error, c.error);
    }
}

TEST_F(Downloader, AudioClipsMustBeAudioOfTheAskedKind) {
    platform::ScriptedWebClient web;
    QuovLoadNetwork::SetWebClient(&web);
    // The bodies are just a few leading bytes, so a clip counts as received without being
    // playable. Each body agrees with its content type, so these cases do not tell which of the
    // two decides.
    web.Serve("https://example.org/a.ogg", "OggS", "audio/ogg");
    web.Serve("https://example.org/a.mp3", "ID3", "audio/mpeg");
    web.Serve("https://example.org/page", "<html>", "text/html");
    using T = QuovLoadNetwork::AudioType;
    // Unknown accepts the Ogg clip but still refuses the HTML page, so it means any kind of audio,
    // not any content. Asking for Ogg refuses the MP3 although it is audio.
    const struct {
        const char* url;
        T type;
        bool ok;
    } cases[] = {
        {"https://example.org/a.ogg", T::Ogg, true},
        {"https://example.org/a.ogg", T::Unknown, true},
        {"https://example.org/a.mp3", T::Ogg, false},
        {"https://example.org/page", T::Unknown, false},
        {"https://example.org/none.ogg", T::Ogg, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const Got got = Clip(c.url, c.type);
        ASSERT_EQ(got.calls, 1);
        EXPECT_EQ(got.clip.has_value(), c.ok) << got.error;
        // A clip and an error exclude each other: exactly one of them is present.
        EXPECT_EQ(got.error.empty(), c.ok);
    }
}

TEST_F(Downloader, LogsTheAddressWithoutItsQuery) {
    platform::ScriptedWebClient web;
    QuovLoadNetwork::SetWebClient(&web);
    // A failing request is used so that both the line at the start and the line with the error are
    // logged, and neither may carry the query.
    web.Fail("https://example.org/clip.txt?token=SECRET#part", WebError::HttpStatus, 401);
    const Got got = Text("https://example.org/clip.txt?token=SECRET#part");
    ASSERT_EQ(got.calls, 1);
    EXPECT_TRUE(log.Contains("Downloading: https://example.org/clip.txt"));
    EXPECT_TRUE(log.Contains("HTTP 401"));
    // Looks at each captured line, not just the two expected above.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    EXPECT_EQ(QuovLoadNetwork::LoggedAddress("http://h/p?q=1"), "http://h/p");
    // The cut is at whichever mark comes first. Here the fragment begins before the question mark,
    // so cutting only at the question mark would leave "#f" behind.
    EXPECT_EQ(QuovLoadNetwork::LoggedAddress("http://h/p#f?x"), "http://h/p");
}

TEST_F(Downloader, WithoutAWebClientEveryDownloadFails) {
    // The fixture installs no client by itself. The callback must still run once with an error, so
    // a caller waiting for an answer is not left hanging.
    const Got got = Text("https://example.org/ok.txt");
    ASSERT_EQ(got.calls, 1);
    EXPECT_FALSE(got.text.has_value());
    EXPECT_EQ(got.error, "no web client");
}

} // namespace
