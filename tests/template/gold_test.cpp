// Gold bursts in a real level scene: where a burst lands, reuse of the queue,
// flights that end in the queue, and pickups still out when the level is won.
#include "level_fixture.h"

namespace level_test {
namespace {

constexpr float kPi = 3.14159265f;

class GoldBurst : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        OpenLevel(0);
    }
    std::vector<Brimo::Gold*> Pickups() {
        std::vector<Brimo::Gold*> out;
        for (Brimo::Gold* g : world().FindObjectsOfType<Brimo::Gold>(true))
            out.push_back(g);
        return out;
    }
    // Degrees of each shown pickup around `at`, in the order they were made.
    std::vector<float> Angles(glm::vec3 at) {
        std::vector<float> out;
        for (Brimo::Gold* g : Pickups()) {
            if (!g->object().activeSelf())
                continue;
            const glm::vec3 p = g->transform().position() - at;
            float a = std::atan2(p.z, p.x) * 180.0f / kPi;
            out.push_back(a < -5.0f ? a + 360.0f : a);
        }
        return out;
    }
};

TEST_F(GoldBurst, LandingPointsSpreadByWholeDegreesOfTheCount) {
    struct Case {
        int amount;
        int step; // 360 div amount
    } cases[] = {{3, 120}, {7, 51}, {1, 360}};
    const glm::vec3 at{0.0f, 1.0f, 6.0f}; // far from the hero, so nothing flies yet
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        spawner()->SpawnGold(c.amount, at, nullptr, 1.0f, 5.0f);
        Run(0.5f); // the arc (twenty steps, a frame or more each) is over; the pickups wait
        const std::vector<float> angles = Angles(at);
        ASSERT_EQ(angles.size(), static_cast<std::size_t>(c.amount));
        for (int i = 0; i < c.amount; ++i) {
            const float expected = static_cast<float>((i * c.step) % 360);
            float off = std::fmod(std::abs(angles[static_cast<std::size_t>(i)] - expected), 360.0f);
            off = std::min(off, 360.0f - off);
            // Within 5 degrees, the draw rounded to hundredths of a radian.
            EXPECT_LE(off, 5.3f) << "pickup " << i;
            const glm::vec3 p = Pickups()[static_cast<std::size_t>(i)]->transform().position() - at;
            const float r = glm::length(glm::vec2(p.x, p.z)) / 0.95f; // the arc stops at t = 0.95
            EXPECT_GE(r, 0.2f * config.goldRadius - 0.01f);
            EXPECT_LE(r, config.goldRadius + 0.01f);
            // 0.95 of the way down an arc from 0 over 0.2 to -0.2.
            EXPECT_NEAR(p.y, -0.1615f, 0.002f) << "lands just under the burst point";
        }
        for (Brimo::Gold* g : Pickups())
            if (g->object().activeSelf()) {
                g->Recall();
                spawner()->Enqueue(g);
            }
    }
}

TEST_F(GoldBurst, PickupsFlyToAStillHeroAndAreReusedBeforeNewOnesAreMade) {
    const glm::vec3 from = hero()->transform().position() + glm::vec3(2.0f, 0.0f, 0.0f);
    spawner()->SpawnGold(3, from, hero(), 0.05f, 0.1f);
    EXPECT_EQ(spawner()->Made(), 3u);
    ASSERT_TRUE(RunUntil([&] { return spawner()->QueueSize() == 3; }, 5));
    EXPECT_EQ(spawner()->Out(), 0u);
    spawner()->SpawnGold(5, from, hero(), 0.05f, 0.1f);
    EXPECT_EQ(spawner()->Made(), 5u) << "three reused, two made";
    EXPECT_EQ(spawner()->QueueSize(), 0u);
    spawner()->SpawnGold(0, from, hero(), 0.05f, 0.1f);
    EXPECT_EQ(spawner()->Made(), 5u);
}

TEST_F(GoldBurst, APickupChasingAFasterHeroKeepsFollowing) {
    movement()->speed = 2; // the pickups fly at the hero's speed
    spawner()->SpawnGold(1, hero()->transform().position() + glm::vec3(3, 0, 0), hero(), 0, 0);
    Run(0.5f);
    Brimo::Gold* g = Pickups().front();
    ASSERT_TRUE(g->follow);
    // The hero runs away faster than the pickup flies.
    for (int i = 0; i < 60; ++i) {
        hero()->transform().setPosition(hero()->transform().position() - glm::vec3(0.1f, 0, 0));
        world().Frame(kFrame);
    }
    EXPECT_TRUE(g->follow);
    EXPECT_EQ(spawner()->QueueSize(), 0u);
}

TEST_F(GoldBurst, AWinTakesPickupsStillOutBackIntoTheQueue) {
    StartPlay();
    spawner()->SpawnGold(4, {0.0f, 1.0f, 6.0f}, hero(), 0.5f, 2.0f);
    Run(0.05f); // mid-arc
    ASSERT_EQ(spawner()->Out(), 4u);
    controller()->WinGame();
    world().Frame(kFrame);
    EXPECT_EQ(spawner()->Out(), 0u);
    EXPECT_EQ(spawner()->QueueSize(), 4u);
    spawner()->SpawnGold(4, {0.0f, 1.0f, 6.0f}, hero(), 0.5f, 2.0f);
    EXPECT_EQ(spawner()->Made(), 4u) << "the next burst reuses them";
}

TEST_F(GoldBurst, ALostLevelsPickupsStillReachTheHero) {
    StartPlay();
    spawner()->SpawnGold(2, hero()->transform().position() + glm::vec3(2, 0, 0), hero(), 0, 0.1f);
    controller()->LoseGame();
    ASSERT_TRUE(RunUntil([&] { return spawner()->QueueSize() == 2; }, 3));
}

} // namespace
} // namespace level_test
