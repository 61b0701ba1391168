/*
 * Tests the local and scripted video players on a main-thread queue that is drained by hand. A
 * fixture feeds the local player from a canned web client and records its prepared and error
 * callbacks as text. A test arranges a response, sets a URL, starts a prepare or a play, runs some
 * frames and compares the record. Results arrive through the queue, so state is often checked both
 * before and after the frames run.
 */
#include "engine/core/main_thread.h"
#include "engine/log/log.h"
#include "platform/video/local_video_player.h"
#include "platform/video/scripted_video_player.h"
#include "platform/web/scripted_web_client.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

const std::string kUrl = "https://videos.example/static/twinfold/tutorial/Air%20Hockey.mp4";
// The explicit length keeps the leading zero bytes, which would otherwise end the string at once:
// 4 escaped bytes plus 12 letters make 16. The literal is split because the f of "ftyp" is a hex
// digit and would be read as part of the \x18 escape.
const std::string kMp4("\x00\x00\x00\x18"
                       "ftypmp42rest",
                       16);

class LocalVideo : public ::testing::Test {
public: // the case tables below reach in
    LocalVideo() {
        // The queue is shared by the whole process, so callbacks left by an earlier test are
        // dropped first.
        engine::MainThread::Clear();
        player.prepared.Add([this] { outcomes.push_back("prepared"); });
        player.error.Add([this](const std::string& why) { outcomes.push_back("error " + why); });
    }
    void Frames(int n = 4) {
        for (int i = 0; i < n; ++i)
            engine::MainThread::Drain();
    }

    // Declared before the player, which is built from it, so the client is also destroyed after
    // the player.
    ScriptedWebClient web;
    LocalVideoPlayer player{web};
    std::vector<std::string> outcomes;
};

TEST_F(LocalVideo, VerifiedVideoPreparesAndPlays) {
    web.Serve(kUrl, kMp4, "video/mp4");
    player.SetUrl(kUrl);
    player.SetLooping(true);
    player.SetAudioTrackMuted(0, true);
    player.SetRenderTarget(7);
    player.Play(); // before prepared: prepares, then plays
    EXPECT_FALSE(player.IsPlaying());
    Frames();
    EXPECT_EQ(outcomes, std::vector<std::string>{"prepared"});
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.Looping());
    EXPECT_TRUE(player.AudioTrackMuted(0));
    EXPECT_FALSE(player.AudioTrackMuted(1));
    EXPECT_EQ(player.RenderTarget(), 7);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
}

TEST_F(LocalVideo, SourcesItCannotVerifyNeverPlay) {
    struct Case {
        const char* name;
        std::function<void(LocalVideo&)> arrange;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"offline",
         [](LocalVideo& t) {
             t.web.reachable = false;
             t.web.Serve(kUrl, kMp4);
         },
         kUrl},
        {"not http", [](LocalVideo&) {}, "file:///tmp/a.mp4"},
        {"error status", [](LocalVideo& t) { t.web.Fail(kUrl, WebError::HttpStatus, 404); }, kUrl},
        {"not a video", [](LocalVideo& t) { t.web.Serve(kUrl, "<html>", "text/html"); }, kUrl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning keeps the object the player was built with and replaces only its contents, so
        // no response or offline state leaks into the next case. The player itself is reused, so
        // each case also shows that it recovers from the failure before.
        web = ScriptedWebClient();
        outcomes.clear();
        c.arrange(*this);
        engine::LogCapture log;
        player.SetUrl(c.url);
        player.Play();
        Frames();
        // A fatal check, because the next line reads the first element.
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_TRUE(outcomes[0].starts_with("error "));
        EXPECT_FALSE(player.IsPrepared());
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "video: cannot prepare"));
    }
    // The table only proves that the offline case ends in an error; this part proves that no
    // request was even made.
    web = ScriptedWebClient();
    web.reachable = false;
    player.SetUrl(kUrl);
    player.Prepare();
    Frames();
    EXPECT_TRUE(web.Requests().empty()) << "fetched while offline";
}

TEST_F(LocalVideo, StopOrANewUrlCutsOffAPrepare) {
    web.Serve(kUrl, kMp4, "video/mp4");
    player.SetUrl(kUrl);
    player.Prepare();
    // Stop comes before any frame has run, so the completion is still outstanding and has to be
    // discarded when it arrives.
    player.Stop();
    Frames();
    EXPECT_TRUE(outcomes.empty());
    player.Prepare();
    player.SetUrl("https://videos.example/other.mp4");
    Frames();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(player.IsPrepared());
}

TEST_F(LocalVideo, DestroyedPlayerIgnoresALateFetch) {
    web.Serve(kUrl, kMp4, "video/mp4");
    auto doomed = std::make_unique<LocalVideoPlayer>(web);
    int calls = 0;
    doomed->prepared.Add([&] { ++calls; });
    doomed->SetUrl(kUrl);
    doomed->Prepare();
    // Destroyed with its fetch pending while the web client lives on, so the completion still has
    // a chance to arrive during the frames below.
    doomed.reset();
    Frames();
    EXPECT_EQ(calls, 0);
}

TEST(ScriptedVideo, PrepareWaitsForTheScript) {
    engine::MainThread::Clear();
    ScriptedVideoPlayer player;
    int prepared = 0;
    player.prepared.Add([&] { ++prepared; });
    player.SetUrl(kUrl);
    player.Play();
    engine::MainThread::Drain();
    EXPECT_TRUE(player.Preparing());
    EXPECT_EQ(prepared, 0);
    EXPECT_TRUE(player.FinishPrepare(true));
    // The first call used up the pending prepare, so a second one has nothing to finish and
    // returns false.
    EXPECT_FALSE(player.FinishPrepare(true));
    engine::MainThread::Drain();
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player.IsPlaying());
}

} // namespace
