// The game-loading bar and the countdown panel on their own.
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Uses a bare world holding nothing but the bar, so time moves only when Run steps frames;
// `finished` counts calls of the finish callback.
class LoadingBar : public ShellEnv {
protected:
    void SetUp() override {
        ShellEnv::SetUp();
        panel = world.CreateObject("bar")->AddComponent<Jurn_LoadingModeGamePanel>();
        panel->OnLoadingFinish = [this] { ++finished; };
    }
    // Rounds to whole frames of `dt`, so the time run can differ a little from `seconds`: 3.2 s at
    // 0.3 s a frame is 10.67, hence 11 frames or 3.3 s.
    void Run(float seconds, float dt = kFrame) {
        const long frames = std::lround(seconds / dt);
        for (long i = 0; i < frames; ++i)
            world.Frame(dt);
    }
    engine::World world;
    Jurn_LoadingModeGamePanel* panel = nullptr;
    int finished = 0;
};

TEST_F(LoadingBar, FillsInThreeSecondsAndFinishesOnce) {
    EXPECT_EQ(panel->fill, 0.0f);
    EXPECT_FALSE(panel->isCounting);
    std::vector<std::string> labels;
    // Hooked up before Init so that labels from the very start of the count are collected too.
    panel->onProgress = [&](float, const std::string& t) { labels.push_back(t); };
    panel->Init();
    Run(1.0f);
    EXPECT_EQ(panel->text, "Loading... 33%");
    // Brings the total to 174 frames, 2.9 s, just short of the three-second end; the 12 frames of
    // the next run carry it past frame 180.
    Run(1.9f);
    EXPECT_EQ(finished, 0);
    Run(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(panel->text, "Loading... 100%");
    EXPECT_EQ(panel->fill, 1.0f);
    EXPECT_FALSE(panel->isCounting);
    Run(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log().Contains("Loading Finish"));
    // "Loading... " is 11 characters long, so substr(11) leaves "33%" and stoi stops at the
    // percent sign. The percentage may repeat between labels but must not fall.
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GE(std::stoi(labels[i].substr(11)), std::stoi(labels[i - 1].substr(11)));
}

TEST_F(LoadingBar, ASecondStartRestartsTheBarInsteadOfDoublingItsSpeed) {
    panel->Init();
    Run(1.0f);
    panel->Init();
    // Had the first count gone on, it would have ended 2.0 s into this run. Nothing may finish
    // before three seconds have passed since the second Init.
    Run(2.9f);
    EXPECT_EQ(finished, 0);
    Run(0.2f);
    EXPECT_EQ(finished, 1);
}

TEST_F(LoadingBar, ALongFrameOrOddSettingsStillFinishAtOneHundredPercent) {
    struct Case {
        const char* name;
        float countTime, speed, dt;
    };
    // The cases share one panel, so each pass also starts a bar that has already finished. The
    // settings are written before Init, and `finished` is reset to count each pass alone.
    for (Case c : {Case{"long frames", 3, 1, 0.3f}, Case{"no count time", 0, 1, kFrame},
                   Case{"negative speed", 3, -1, kFrame}}) {
        SCOPED_TRACE(c.name);
        finished = 0;
        panel->countTime = c.countTime;
        panel->speed = c.speed;
        panel->Init();
        Run(3.2f, c.dt);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(panel->text, "Loading... 100%");
        EXPECT_EQ(panel->fill, 1.0f);
    }
}

// ---- countdown ----------------------------------------------------------------------

class Countdown : public ShellWorld {
protected:
    void Raise(bool shortCount = false) {
        if (shortCount)
            manager->OnStartCountdownP1.Invoke();
        else
            manager->OnStartCountdown.Invoke();
    }
    int fired = 0;
};

// The second count starts 15 frames into the first and both run to their end: 8 recorded texts are
// twice "3", "2", "1", "0". The count that ends first uses up the handler, so the other finds none
// to fire.
TEST_F(Countdown, TwoCountsSideBySideFireTheWaitingHandlerOnce) {
    manager->OnEndCountdown.Add([this] { ++fired; });
    Raise();
    Run(0.25f);
    Raise();
    Run(2.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rec.countdown.size(), 8u);
}

// A handler serves one count, yet one added while the handlers are being fired must survive for
// the next. The first two calls add it again and raise a count; the third does not, which leaves
// the event empty. The lambda refers to `roundStart` and `fired` by reference, so both must
// outlive the run.
TEST_F(Countdown, AHandlerAddedDuringTheStartServesTheNextCount) {
    // A game that starts a new round from its start handler adds itself again.
    std::function<void()> roundStart = [&] {
        ++fired;
        if (fired < 3) {
            manager->OnEndCountdown.Add(roundStart);
            Raise(true);
        }
    };
    manager->OnEndCountdown.Add(roundStart);
    Raise(true);
    Run(2.0f);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(manager->OnEndCountdown.Empty());
}

TEST_F(Countdown, HomeInterruptsTheCountAndItsStartNeverFires) {
    manager->OnEndCountdown.Add([this] { ++fired; });
    Raise();
    // By 0.6 s two texts have been shown. The size of 2 checked after a further 2 s proves that
    // the interrupted count wrote nothing more.
    Run(0.6f);
    hub->OpenHome.Invoke();
    Run(2.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(countdown->object().activeSelf());
    EXPECT_EQ(rec.countdown.size(), 2u);
}

// The state after a whole frame is what that frame draws: each number, "0"
// included, is on screen for at least one frame, and the panel is gone the frame
// after the start fired.
TEST_F(Countdown, EveryNumberIsDrawnAndThePanelGoesTheFrameAfterTheStart) {
    for (bool shortCount : {false, true}) {
        SCOPED_TRACE(shortCount ? "short count" : "full count");
        bool started = false;
        manager->OnEndCountdown.Add([&] {
            started = true;
            ++fired;
        });
        Raise(shortCount);
        std::vector<std::string> drawn;
        int frame = 0, zeroFrames = 0, hiddenAt = -1;
        // The cap of 200 frames ends the loop if the panel never hides; `hiddenAt` then stays -1
        // and the last check of the pass fails.
        for (; frame < 200 && hiddenAt < 0; ++frame) {
            world().Frame(kFrame);
            if (!countdown->object().activeInHierarchy()) {
                hiddenAt = frame;
                break;
            }
            // Only a change of text is stored, so a number held for many frames appears once in
            // `drawn`.
            if (!countdown->currentText.empty() &&
                (drawn.empty() || drawn.back() != countdown->currentText))
                drawn.push_back(countdown->currentText);
            // The start fires at the end of the frame that shows "0", not before.
            EXPECT_EQ(started, countdown->currentText == "0");
            zeroFrames += countdown->currentText == "0";
        }
        const std::vector<std::string> want = shortCount
                                                  ? std::vector<std::string>{"1", "0"}
                                                  : std::vector<std::string>{"3", "2", "1", "0"};
        EXPECT_EQ(drawn, want);
        EXPECT_EQ(zeroFrames, 1);
        EXPECT_GT(hiddenAt, 0);
    }
    // One call per pass: the handler of the first pass, which refers to that pass's own `started`,
    // did not fire again in the second.
    EXPECT_EQ(fired, 2);
}

TEST_F(Countdown, SetsStartAndRunsSilentlyWithSoundOff) {
    Brimo::SoundManager::Instance()->OnDisabledSound();
    // Set to PLAY first so that the START seen three frames into the count must come from the
    // count itself.
    manager->gameState = GameState::PLAY;
    manager->OnEndCountdown.Add([this] { ++fired; });
    Raise();
    Run(0.05f);
    EXPECT_EQ(manager->gameState, GameState::START);
    Run(2.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(log().Contains("There is something wrong with sound"));
}

} // namespace
} // namespace shell_test
