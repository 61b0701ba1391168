/*
 * Creates health bars through a manager and checks when they show, where they sit and how they
 * turn. The fixture registers a small bar template, hands it to the manager and makes an owner
 * object; CreateHealth then spawns a copy under that owner. Bars join the manager's list and leave
 * it when disabled. Rotation locking takes effect during a frame, so those checks run one first.
 */
#include "foundation/oxbe/health.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Object;
using engine::World;
using Oxbe::Health;

namespace {

class HealthBars : public ::testing::Test {
protected:
    void SetUp() override {
        world.RegisterTemplate("Bar", [](World&, Object& root) {
            root.AddComponent<engine::SpriteRenderer>();
            root.AddComponent<Health>();
            // The size is deliberately uneven, so a mix-up of the axes shows in the scale test.
            root.transform().setLocalScale({1.5f, 0.25f, 1});
        });
        manager = world.CreateObject("Healths")->AddComponent<Oxbe::HealthManager>();
        manager->Source = world.GetTemplate("Bar");
        manager->position = {0, 0.5f, 0};
        owner = world.CreateObject("Enemy");
    }
    World world;
    Oxbe::HealthManager* manager = nullptr;
    Object* owner = nullptr;
};

TEST_F(HealthBars, ShownOnlyBetweenEmptyAndFullWithItsFraction) {
    Health* bar = manager->CreateHealth(80, {0, 1, 0}, owner);
    ASSERT_NE(bar, nullptr);
    std::vector<int> reported;
    bar->onValueChanged.Add([&](int v) { reported.push_back(v); });
    EXPECT_FALSE(bar->spriteRenderer()->enabled()) << "a new bar is full, so hidden";
    struct Case {
        int value;
        bool shown;
        float fraction;
    };
    // The fraction is value over the starting 80 and is not clamped: 60 gives 0.75, -5 gives
    // -0.0625 and 120 gives 1.5. Visibility depends on the value lying strictly between 0 and 80,
    // so out-of-range values hide the bar.
    for (const Case& c :
         {Case{60, true, 0.75f}, Case{80, false, 1.0f}, Case{1, true, 0.0125f},
          Case{0, false, 0.0f}, Case{-5, false, -0.0625f}, Case{120, false, 1.5f}}) {
        SCOPED_TRACE(c.value);
        bar->setHealth(c.value);
        EXPECT_EQ(bar->spriteRenderer()->enabled(), c.shown);
        EXPECT_FLOAT_EQ(bar->material.GetFloat("_Horizontal"), c.fraction);
        EXPECT_EQ(reported.back(), c.value);
    }
    // Loading sets a new maximum and fills the bar to it, so it is hidden again.
    bar->LoadHealth(10);
    EXPECT_EQ(bar->startHealth, 10);
    EXPECT_FALSE(bar->spriteRenderer()->enabled());
}

TEST_F(HealthBars, KeepsTheTemplateSizeUnderAScaledParentAndSitsAtItsOffset) {
    owner->transform().setLocalScale({2, 2, 1});
    Health* bar = manager->CreateHealth(10, {0, 1, 0}, owner);
    ASSERT_NE(bar, nullptr);
    // The owner doubles x and y, so the bar's own scale has to be halved to 0.75 by 0.125 for the
    // world size to stay at the template's.
    const glm::vec3 size = bar->object().transform().lossyScale();
    EXPECT_FLOAT_EQ(size.x, 1.5f);
    EXPECT_FLOAT_EQ(size.y, 0.25f);
    // The height is the 1 passed to CreateHealth plus the manager's 0.5, measured in the owner's
    // space.
    EXPECT_EQ(bar->object().transform().localPosition(), glm::vec3(0, 1.5f, 0));
    EXPECT_EQ(bar->object().parent(), owner);
}

TEST_F(HealthBars, LockedBarsStayUprightAndDisabledOnesLeaveTheList) {
    manager->lockRotation = true;
    manager->rotationConstraint = {0, 0, 0};
    Health* locked = manager->CreateHealth(10, {}, owner);
    Object* other = world.CreateObject("Other");
    Health* second = manager->CreateHealth(10, {}, other);
    owner->transform().setLocalEulerAngles({0, 0, 90});
    world.Frame(1.0f / 60);
    EXPECT_NEAR(locked->object().transform().eulerAngles().z, 0.0f, 1e-3f);

    manager->lockRotation = false;
    // The locked bar still points up here although its owner is turned by 90 degrees. Going from
    // 90 to 270 is half a turn, so an unlocked bar ends upside down, while one still locked would
    // keep its direction.
    const glm::vec3 upBefore = locked->object().transform().up();
    owner->transform().setLocalEulerAngles({0, 0, 270}); // half a turn past the lock
    world.Frame(1.0f / 60);
    const glm::vec3 up = locked->object().transform().up();
    EXPECT_NEAR(up.y, -upBefore.y, 1e-4f) << "unlocked bars turn with their parents";

    ASSERT_EQ(manager->Healths.size(), 2u);
    second->setEnabled(false);
    // The list shrinks as soon as the bar is disabled, with no frame in between.
    ASSERT_EQ(manager->Healths.size(), 1u);
    EXPECT_EQ(manager->Healths[0].get(), locked);
}

TEST_F(HealthBars, ATemplateWithoutABarIsLoggedAndMakesNothing) {
    world.RegisterTemplate("Empty", [](World&, Object&) {});
    manager->Source = world.GetTemplate("Empty");
    const int before = world.objectCount();
    EXPECT_EQ(manager->CreateHealth(5, {}, owner), nullptr);
    // The count is compared after a frame, by which time any object spawned from the unusable
    // template must be gone.
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_TRUE(manager->Healths.empty());
}

} // namespace
