/*
 * Runs the curl web client against a small server on the loopback address, and checks the URL
 * helpers and the scripted client without a network. Requests finish through the main-thread
 * queue, so a test issues one, drains until its callback has run, then reads the copied result.
 * Most curl tests share a fixture that also checks that a completion comes neither inside the call
 * nor twice. Shutdown and reachability build their own clients, because they need control over its
 * lifetime or its source.
 */
#include "engine/log/log.h"
#include "loopback_server.h"
#include "platform/web/curl_web_client.h"
#include "platform/web/scripted_web_client.h"
#include "platform/web/url.h"
#include "support.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

namespace {

// What one request delivered. The calls field counts completions instead of flagging them, so that
// a duplicate can be told from a single one.
struct Got {
    int calls = 0;
    WebResult result;
    std::string body;
    std::string content_type;
};

class CurlAgainstLoopback : public ::testing::Test {
protected:
    CurlAgainstLoopback() { engine::MainThread::Clear(); }
    // The check sits here and not in the constructor because a fatal assertion returns from its
    // function, which constructors do not allow. A failure here also skips the test body.
    void SetUp() override { ASSERT_TRUE(server.ok()) << "cannot listen on 127.0.0.1"; }

    Got Text(const std::string& path, WebRequestOptions options = Fast()) {
        Got got;
        // The callback writes to the local variable by reference, so Wait has to run before the
        // function returns.
        client.GetText(server.Url(path), options, [&](const WebResult& r, const std::string& text) {
            ++got.calls;
            got.result = r;
            got.body = text;
        });
        Wait(got);
        return got;
    }
    void Wait(Got& got) {
        // No drain has happened yet, so a count above zero would mean that the callback ran inside
        // the request call.
        EXPECT_EQ(got.calls, 0) << "completed inside the call";
        // The default of 2000 frames at about 5 ms gives roughly 10 s, more than the 5 s total
        // time-out of Fast, so a request that times out is still seen to complete.
        EXPECT_TRUE(tftest::DrainUntil([&] { return got.calls > 0; })) << "no completion";
        // A few more frames: a second completion would show here.
        for (int i = 0; i < 5; ++i)
            engine::MainThread::Drain();
        EXPECT_EQ(got.calls, 1);
    }
    static WebRequestOptions Fast() {
        WebRequestOptions o;
        o.connect_timeout_s = 2.0;
        o.total_timeout_s = 5.0;
        // Small on purpose: the oversized paths must exceed it, while the short bodies fit.
        o.max_bytes = 1024;
        return o;
    }

    tftest::LoopbackServer server;
    // Declared after the server, so it is destroyed first and the server outlives the requests.
    // The source given here reports the network as reachable at all times.
    CurlWebClient client{[] { return true; }};
};

TEST_F(CurlAgainstLoopback, SuccessHandsOverTheBody) {
    const Got got = Text("/text");
    EXPECT_TRUE(got.result.ok()) << got.result.message;
    EXPECT_EQ(got.result.status, 200);
    EXPECT_EQ(got.body, "hello, loopback");
    EXPECT_EQ(got.result.content_type, "text/plain; charset=utf-8");

    Got bytes;
    std::vector<std::uint8_t> data;
    client.GetBytes(server.Url("/bytes"), Fast(),
                    [&](const WebResult& r, const std::vector<std::uint8_t>& b) {
                        ++bytes.calls;
                        bytes.result = r;
                        data = b;
                    });
    Wait(bytes);
    // The zero bytes at both ends would be lost if the body were handled as a C string on the way.
    EXPECT_EQ(data, (std::vector<std::uint8_t>{0x00, 0x01, 0xff, 0x00}));
}

TEST_F(CurlAgainstLoopback, FailuresCarryTheirKindAndNeverTheBody) {
    struct Case {
        const char* path;
        WebError error;
        long status;
    };
    // The last two cases answer with status 200 and still fail, so the error kind has to be read
    // and not guessed from the status. One of them is the variant without a declared size, where
    // the cap has to work on what actually arrives.
    for (const Case c :
         {Case{"/missing", WebError::HttpStatus, 404}, Case{"/error", WebError::HttpStatus, 500},
          Case{"/big", WebError::TooLarge, 200}, Case{"/big-unsized", WebError::TooLarge, 200}}) {
        SCOPED_TRACE(c.path);
        const Got got = Text(c.path);
        EXPECT_EQ(got.result.error, c.error) << got.result.message;
        EXPECT_EQ(got.result.status, c.status);
        EXPECT_FALSE(got.result.message.empty());
        EXPECT_TRUE(got.body.empty());
    }
}

TEST_F(CurlAgainstLoopback, SilentServerTimesOut) {
    WebRequestOptions o = Fast();
    // Replaces only the 5 s total limit; the 2 s connect limit stays, and the server accepts but
    // does not answer.
    o.total_timeout_s = 0.3;
    const Got got = Text("/hang", o);
    EXPECT_EQ(got.result.error, WebError::Timeout) << got.result.message;
    // The client stays usable after a time-out.
    EXPECT_TRUE(Text("/text").result.ok());
}

TEST_F(CurlAgainstLoopback, BodyWithinALargerCapArrives) {
    WebRequestOptions o = Fast();
    // The cap equals the body size exactly, which shows that the limit is inclusive: a body of
    // max_bytes passes, and only a longer one is refused.
    o.max_bytes = tftest::LoopbackServer::kBigSize;
    const Got got = Text("/big", o);
    EXPECT_TRUE(got.result.ok()) << got.result.message;
    EXPECT_EQ(got.body.size(), static_cast<size_t>(tftest::LoopbackServer::kBigSize));
}

TEST_F(CurlAgainstLoopback, AudioClipNeedsAnAudioContentType) {
    for (const auto& [path, ok] :
         {std::pair<const char*, bool>{"/audio", true}, {"/page", false}}) {
        SCOPED_TRACE(path);
        Got got;
        AudioClipData clip;
        client.GetAudioClip(server.Url(path), Fast(),
                            [&](const WebResult& r, const AudioClipData& c) {
                                ++got.calls;
                                got.result = r;
                                clip = c;
                            });
        Wait(got);
        EXPECT_EQ(got.result.ok(), ok);
        // The clip is filled exactly when the request succeeds; a page refused for its type leaves
        // both the bytes and the type empty.
        EXPECT_EQ(clip.bytes.empty(), !ok);
        EXPECT_EQ(clip.content_type, ok ? "audio/ogg" : "");
        EXPECT_EQ(got.result.error, ok ? WebError::None : WebError::ContentType);
    }
}

TEST_F(CurlAgainstLoopback, OnlyHttpAndHttpsAreFetched) {
    // The list mixes other schemes with text that is no URL, an http URL without a host and an
    // empty string. Wait applies to them too, so even a URL refused up front is reported through
    // the queue and not inside the call.
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://h/", "not a url", "http://", ""}) {
        SCOPED_TRACE(url);
        Got got;
        engine::LogCapture log;
        client.GetText(url, Fast(), [&](const WebResult& r, const std::string& t) {
            ++got.calls;
            got.result = r;
            got.body = t;
        });
        Wait(got);
        EXPECT_EQ(got.result.error, WebError::InvalidUrl);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not http or https"));
    }
}

TEST_F(CurlAgainstLoopback, ClosedPortIsAConnectError) {
    int port = 0;
    {
        // The server lives only in this block. Once it is gone its port has no listener, which
        // gives a port number that was valid a moment ago and now refuses connections.
        tftest::LoopbackServer gone;
        // Cuts off the fixed scheme and address so that the text starts with the port; stoi stops
        // at the first character that is not a digit.
        port = std::stoi(gone.Url("").substr(std::string("http://127.0.0.1:").size()));
    }
    Got got;
    client.GetText("http://127.0.0.1:" + std::to_string(port) + "/text", Fast(),
                   [&](const WebResult& r, const std::string&) {
                       ++got.calls;
                       got.result = r;
                   });
    Wait(got);
    EXPECT_EQ(got.result.error, WebError::Connect) << got.result.message;
}

TEST(CurlShutdown, DestroyingTheClientCutsOffARunningRequest) {
    engine::MainThread::Clear();
    tftest::LoopbackServer server;
    ASSERT_TRUE(server.ok());
    // Declared outside the block, so a callback that ran after the client's end would still have a
    // live counter to raise.
    int calls = 0;
    {
        CurlWebClient client([] { return true; });
        WebRequestOptions o;
        // Far longer than the test runs, so the hanging request cannot end by time-out and only
        // the destructor can cut it off.
        o.total_timeout_s = 60.0;
        client.GetText(server.Url("/hang"), o,
                       [&](const WebResult&, const std::string&) { ++calls; });
        // This path would answer quickly by itself. The final count of zero shows that it waits
        // behind the hanging request and is dropped with it.
        client.GetText(server.Url("/text"), o,
                       [&](const WebResult&, const std::string&) { ++calls; });
        // Let the worker reach the hanging request.
        for (int i = 0; i < 20; ++i) {
            engine::MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    for (int i = 0; i < 5; ++i)
        engine::MainThread::Drain();
    EXPECT_EQ(calls, 0);
}

TEST(CurlReachability, ComesFromTheGivenSource) {
    bool online = false;
    // The source is captured by reference and flipped below: the client has to ask it again on
    // each call instead of keeping the first answer.
    CurlWebClient client([&] { return online; });
    EXPECT_FALSE(client.Reachable());
    online = true;
    EXPECT_TRUE(client.Reachable());
}

TEST(UrlHelpers, PercentEncodingAndHttpCheck) {
    EXPECT_EQ(PercentEncode("a-z_0.9~"), "a-z_0.9~");
    EXPECT_EQ(PercentEncode("a b&c=d?e/f#g+h@i%"), "a%20b%26c%3Dd%3Fe%2Ff%23g%2Bh%40i%25");
    // Encoding works byte by byte with upper-case digits, so a two-byte UTF-8 letter becomes two
    // escapes, %C3%A9.
    EXPECT_EQ(PercentEncode("\r\n\xc3\xa9"), "%0D%0A%C3%A9");

    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme matches in either case and a port is accepted. Refused are a missing host, a
    // blank in the host, a user name before the host, a control character and a URL without a
    // scheme.
    for (const Case c : {Case{"https://example.com/static/twinfold/tutorial/a%20b.mp4", true},
                         Case{"HTTP://127.0.0.1:8080", true}, Case{"http://", false},
                         Case{"https://a b.com/", false}, Case{"https://user@evil.com/", false},
                         Case{"javascript:alert(1)", false}, Case{"https://x.com/\n", false},
                         Case{"//example.com", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsHttpUrl(c.url), c.ok);
    }

    struct Cut {
        const char* url;
        const char* logged;
    };
    for (const Cut c : {Cut{"http://h/p?q=1", "http://h/p"}, Cut{"http://h/p#f?x", "http://h/p"},
                        Cut{"mailto:a@b.org?subject=Hi", "mailto:a@b.org"},
                        Cut{"https://h/p", "https://h/p"}, Cut{"?token=k", ""}, Cut{"", ""}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WithoutQuery(c.url), c.logged);
    }
}

TEST(ScriptedWeb, CannedResponsesAndUnknownUrls) {
    engine::MainThread::Clear();
    ScriptedWebClient web;
    web.Serve("https://h/a", "body");
    web.Fail("https://h/b", WebError::HttpStatus, 500);
    std::vector<std::string> seen;
    for (const char* url : {"https://h/a", "https://h/b", "https://h/c"})
        web.GetText(url, [&](const WebResult& r, const std::string& t) {
            seen.push_back(std::to_string(r.status) + " " + t);
        });
    EXPECT_TRUE(seen.empty());
    engine::MainThread::Drain();
    // Completions keep the order of the requests. The failed URL carries its status with an empty
    // text, and a URL that was never registered answers as 404.
    EXPECT_EQ(seen, (std::vector<std::string>{"200 body", "500 ", "404 "}));
    EXPECT_EQ(web.Requests().size(), 3u);
}

} // namespace
