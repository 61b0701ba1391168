/*
 * Runs tweens on transforms by stepping a World in frames of 1/60 s, and checks where the object
 * is and how many tweens are left. World::Frame is what advances both the clock and the tweens, so
 * no real time passes.
 */
#include "engine/core/tweens.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TransformTweens, ReachEndValuesAndStopWithTheirObject) {
    World w;
    Object* a = w.CreateObject("a");
    Object* b = w.CreateObject("b");
    bool bDone = false;
    DOMove(a->transform(), {3, 4, 0}, 0.5f).SetEase(Ease::Linear);
    DOScale(b->transform(), 2.0f, 1.0f).OnComplete([&] { bDone = true; });
    for (int i = 0; i < 15; ++i)
        w.Frame(1.0f / 60);
    // 15 frames are 0.25 s of 0.5 s, so x is 3 * 0.5 = 1.5. One frame moves x by 0.1, so the
    // tolerance does not allow a whole frame of error.
    EXPECT_NEAR(a->transform().position().x, 1.5f, 0.06f) << "halfway after a quarter second";
    // The scale tween is 0.25 s into its 1 s here. The 60 frames below pass its end, so a tween
    // still alive would have set bDone.
    w.Destroy(b);
    for (int i = 0; i < 60; ++i)
        w.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(a->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(a->transform().position().y, 4.0f);
    EXPECT_FALSE(bDone) << "a tween whose object is gone stops without callbacks";
    EXPECT_EQ(w.tweens().Count(), 0);
}

TEST(TransformTweens, KillByObjectAndTimeScaleZeroFreezes) {
    World w;
    Object* a = w.CreateObject("a");
    DOLocalMoveX(a->transform(), 10, 1.0f);
    w.clock().timeScale = 0;
    for (int i = 0; i < 120; ++i)
        w.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 0.0f);
    // The count of 1 shows that two seconds of frozen frames neither finished nor dropped the
    // tween. Time then runs again, to show that the killed tween no longer moves the object.
    EXPECT_EQ(KillTweens(*a), 1);
    w.clock().timeScale = 1;
    for (int i = 0; i < 120; ++i)
        w.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 0.0f);
}
