/*
 * Tests frame-by-frame animation players that show sprites through a sprite renderer, a UI image
 * or a mesh material. A test either calls MoveNext for one exact step or uses Run to advance the
 * world and let the player step by its own frame rate. Each test frame is a polygon with a
 * different number of sides, so what is shown can be read from the renderer and compared with
 * currentFrame. Completion callbacks take the same reading, which exposes their order relative to
 * drawing.
 */
#include "foundation/oxbe/simple_animation.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Object;
using engine::World;

namespace {

// Frame i is a polygon of 3 + i sides, so the shown frame can be read back.
std::vector<engine::Sprite2D> Frames(int n) {
    std::vector<engine::Sprite2D> out;
    for (int i = 0; i < n; ++i)
        out.push_back(engine::Sprite2D::RegularPolygon(3 + i));
    return out;
}
// Reverses the numbering of Frames: five sides mean frame 2. The result is -1 while no shape has
// been set.
int Shown(const engine::Sprite2D& s) {
    return s.shape ? s.shape->sides - 3 : -1;
}

class FramePlayer : public ::testing::Test {
protected:
    // A sprite player at 10 steps a second, added switched on.
    Oxbe::SpriteAnimation* Make(int frames, bool loop, bool reverse) {
        Object* o = world.CreateObject("Flame");
        // The object stays off until the player is configured, so that switching it on works with
        // the final settings. A reverse player needs this to start at its last frame.
        o->SetActive(false);
        renderer = o->AddComponent<engine::SpriteRenderer>();
        auto* a = o->AddComponent<Oxbe::SpriteAnimation>();
        a->frameRate = 10;
        a->Loop = loop;
        a->Reverse = reverse;
        a->Frames = Frames(frames);
        // Reads the renderer at the moment of the call, so the recorded number tells whether the
        // callback ran before or after the new frame was drawn.
        a->OnComplete([this] { completions.push_back(Shown(renderer->sprite)); });
        o->SetActive(true);
        return a;
    }
    // Frames of 1/60 s for `seconds`, recording each new frame shown.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest count, so float error cannot lose a frame: 0.25 s gives
        // 15.5, cut to 15.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            world.Frame(1.0f / 60);
            const int now = Shown(renderer->sprite);
            if (shown.empty() || shown.back() != now)
                shown.push_back(now);
        }
    }

    World world;
    engine::SpriteRenderer* renderer = nullptr;
    std::vector<int> shown;       // distinct frames in the order they appeared
    std::vector<int> completions; // frame shown when the completion callback ran
};

TEST_F(FramePlayer, StepsOnRealTimeWhileTheTimeScaleIsZero) {
    engine::Time::setTimeScale(0);
    Oxbe::SpriteAnimation* a = Make(4, false, false);
    Run(1.0f);
    // The time scale is global, so it is put back before the checks and later tests run at normal
    // speed.
    engine::Time::setTimeScale(1);
    // A step advances first and then draws, so the renderer goes from empty straight to frame 1
    // and frame 0 is not seen.
    EXPECT_EQ(shown, (std::vector<int>{-1, 1, 2, 3})) << "nothing shown before the first step";
    EXPECT_FALSE(a->isPlaying) << "a player without loop stops on the last frame";
    EXPECT_EQ(completions, (std::vector<int>{2})) << "raised before the last frame is shown";
}

TEST_F(FramePlayer, DirectionsLoopsAndCompletions) {
    struct Case {
        const char* what;
        int frames;
        bool loop, reverse;
        std::vector<int> steps; // currentFrame after each MoveNext
        int completions;
        bool playing;
    };
    // Completion is raised on arriving at either end. The forward loop starts at 0 and reaches 2,
    // 0 and 2 again, which makes three. The reverse loop starts at 2 and reaches 0 and then 2,
    // which makes two. With a single frame both ends are the same, yet each step raises it once.
    const Case cases[] = {
        {"forward once", 3, false, false, {1, 2}, 1, false},
        {"reverse once", 3, false, true, {1, 0}, 1, false},
        {"forward loop: last and first both complete", 3, true, false, {1, 2, 0, 1, 2}, 3, true},
        {"reverse loop", 3, true, true, {1, 0, 2, 1}, 2, true},
        {"a single frame completes at every step", 1, true, false, {0, 0, 0}, 3, true},
        {"a single frame without loop stops at once", 1, false, false, {0}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        completions.clear();
        Oxbe::SpriteAnimation* a = Make(c.frames, c.loop, c.reverse);
        EXPECT_EQ(a->currentFrame, c.reverse ? c.frames - 1 : 0);
        for (int expected : c.steps) {
            a->MoveNext();
            EXPECT_EQ(a->currentFrame, expected);
            EXPECT_EQ(Shown(renderer->sprite), expected);
        }
        EXPECT_EQ(static_cast<int>(completions.size()), c.completions);
        EXPECT_EQ(a->isPlaying, c.playing);
        world.Destroy(&a->object());
    }
}

TEST_F(FramePlayer, StopResetsRestartNotifiesAndZeroRateNeverSteps) {
    Oxbe::SpriteAnimation* a = Make(4, true, false);
    // At 10 steps a second, 0.25 s is enough for a step but too short for four frames to wrap back
    // to 0.
    Run(0.25f);
    EXPECT_GT(a->currentFrame, 0);
    a->Stop();
    EXPECT_FALSE(a->isPlaying);
    EXPECT_EQ(a->currentFrame, 0);
    a->Play();
    a->MoveNext();
    EXPECT_EQ(a->currentFrame, 1) << "Play goes on from the reset frame";
    int restarts = 0;
    a->OnRestart([&] { ++restarts; });
    // The direction is changed before Restart because Restart picks the starting frame from it:
    // the last of four, index 3.
    a->Reverse = true;
    a->Restart();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(a->currentFrame, 3);
    EXPECT_TRUE(a->isPlaying);

    // A rate of 0 holds the current frame, however much time passes.
    a->frameRate = 0;
    const int at = a->currentFrame;
    Run(2.0f);
    EXPECT_EQ(a->currentFrame, at);
}

TEST_F(FramePlayer, ImageAndMeshPlayersShowTheirFrame) {
    Object* ui = world.CreateObject("Icon");
    auto* image = ui->AddComponent<engine::ui::Image>();
    auto* ia = ui->AddComponent<Oxbe::ImageAnimation>();
    ia->Frames = Frames(3);
    ia->MoveNext();
    ASSERT_TRUE(image->sprite.shape.has_value());
    // One step from frame 0 shows frame 1, which has 3 + 1 = 4 sides.
    EXPECT_EQ(image->sprite.shape->sides, 4);

    Object* mesh = world.CreateObject("Screen");
    auto* mr = mesh->AddComponent<engine::MeshRenderer>();
    auto* ma = mesh->AddComponent<Oxbe::MeshAnimation>();
    ma->Frames = Frames(3);
    ma->MoveNext();
    ma->MoveNext();
    EXPECT_EQ(Shown(mr->material.mainTexture), 2);
}

} // namespace
