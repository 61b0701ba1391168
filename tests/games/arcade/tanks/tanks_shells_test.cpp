// The tanks' pieces in the running game: the ring of ten shells, the fire loop
// under a held stick, how a shell ends, driving with its engine sound, and the
// bot's strengths and start.
#include "tanks_fixture.h"

#include "games/arcade/tanks/tanks_bullet.h"

#include "shell/audio_in_game.h"

namespace tanks_test {
namespace {

// Adds two views of a tank's shell pool, so a test can follow one shell by its place in the ring
// and count those in flight.
class TanksPieces : public TanksWorld {
protected:
    // Copies the raw pointers in ring order. In a fresh match shot n, counted from 0, takes
    // element n % 10, which is how the tests below know which shell they fired.
    std::vector<engine::Object*> Ring(TanksMovement& tank) {
        std::vector<engine::Object*> out;
        for (auto& h : tank.GetComponent<TanksPoolBullets>()->Bullets)
            out.push_back(h.get());
        return out;
    }
    // Counts the active shells. An empty slot gives null and counts as not flying, so the null
    // check has to stay before activeSelf.
    int Flying(TanksMovement& tank) {
        int n = 0;
        for (engine::Object* s : Ring(tank))
            n += s && s->activeSelf();
        return n;
    }
};

TEST_F(TanksPieces, ShotsTakeTheRingOfTenInTurnAndTheEleventhReusesTheFirst) {
    Play(true);
    auto* pool = red->GetComponent<TanksPoolBullets>();
    const std::vector<engine::Object*> ring = Ring(*red);
    ASSERT_EQ(ring.size(), 10u);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE("shot " + std::to_string(i + 1));
        // The starts lie half a unit apart, from x -3.0 to 1.5, and shot 11 (i = 10) is back at
        // -3.0. The test itself runs no frame inside the loop, so position and velocity are read
        // as SpawnBullet left them.
        const glm::vec2 at{-3.0f + 0.5f * static_cast<float>(i % 10), -1.5f};
        pool->SpawnBullet(1.0f, 0.0f, at.x, at.y);
        engine::Object* shell = ring[static_cast<size_t>(i % 10)];
        EXPECT_TRUE(shell->activeSelf());
        // The pool's count is the next slot to use, not a total: it is 9 after the ninth shot, 0
        // after the tenth and 1 after the eleventh.
        EXPECT_EQ(pool->count, (i + 1) % 10);
        EXPECT_NEAR(shell->transform().position().x, at.x, 1e-4f);
        const glm::vec2 v = shell->GetComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.x, TanksPoolBullets::kShellSpeed, 1e-3f);
        EXPECT_NEAR(v.y, 0.0f, 1e-3f);
    }
    EXPECT_EQ(Flying(*red), 10) << "the eleventh shot took a flying shell, it made none";
}

TEST_F(TanksPieces, HoldingTheAimStickFiresOnTheLoopsTicksOnly) {
    Play(true);
    auto* pool = red->GetComponent<TanksPoolBullets>();
    Press(1, "Player1Input/ShotStickRed", {1, 0});
    EXPECT_TRUE(redShot->isTouch);
    EXPECT_EQ(Flying(*red), 0) << "the first shell waits for the next tick";
    // The press falls at an unknown point between two ticks of the fire loop, so a hold of just
    // under a second may meet one tick or two. That is why a range is checked below and not an
    // exact number.
    Run(1.0f - 2 * kFrame);
    Lift(1);
    EXPECT_FALSE(redShot->isTouch);
    // With fewer than ten shots the ring index has not wrapped, so here it equals the number of
    // shells fired.
    const int fired = pool->count;
    EXPECT_GE(fired, 1);
    EXPECT_LE(fired, 2);
    // The turret turned to the stick, and the shells fly along it.
    EXPECT_GT(redShot->transform().up().x, 0.95f);
    // Longer than the hold that was sure to meet a tick, so a loop that ignored the released stick
    // would have moved the count by now.
    Run(1.2f);
    EXPECT_EQ(pool->count, fired) << "nothing fires once the stick is let go";
}

TEST_F(TanksPieces, AShellEndsOnWallsTanksAndShellsButFliesPastAnythingElse) {
    Play(true);
    engine::Object* stray = world().CreateObject("Crate", controller->object().parent());
    stray->transform().setPosition({-3.0f, -1.0f, 0});
    // The crate covers y -1.3 to -0.7 and x -3.3 to -2.7, across the path of the third red shell
    // below. The test gives it no tag, and the tag is what decides whether a shell ends.
    stray->AddComponent<engine::BoxCollider2D>()->setSize({0.6f, 0.6f});
    auto* redPool = red->GetComponent<TanksPoolBullets>();
    auto* bluePool = blue->GetComponent<TanksPoolBullets>();
    auto spark = Find("Bullets/SparkEffectRed")->GetComponent<engine::ParticleSystem>();

    // Into the left wall.
    redPool->SpawnBullet(-1, 0, -3.9f, -4.0f);
    // Red's shots in this test take ring places 0, 1 and 2 in order. A shot added in between would
    // shift the indexes used further down.
    engine::Object* toWall = Ring(*red)[0];
    Run(0.3f);
    EXPECT_FALSE(toWall->activeSelf());
    EXPECT_GT(spark->particleCount(), 0);

    // Head on into a blue shell: both end.
    redPool->SpawnBullet(1, 0, -2.0f, 1.5f);
    // The two shells start 4 units apart on one line and at the same speed, so they meet near x =
    // 0 after about 2 units each. The wait must be long enough for that.
    bluePool->SpawnBullet(-1, 0, 2.0f, 1.5f);
    Run(0.45f);
    EXPECT_FALSE(Ring(*red)[1]->activeSelf());
    EXPECT_FALSE(Ring(*blue)[0]->activeSelf());

    // Through the untagged crate; gone after 4.5 s of flight anyway.
    redPool->SpawnBullet(0, 1, -3.0f, -2.0f);
    engine::Object* pastCrate = Ring(*red)[2];
    auto* rb = pastCrate->GetComponent<engine::Rigidbody2D>();
    // Replaces the speed SpawnBullet gave. At 0.5 units a second the shell climbs 1.2 units in 2.4
    // s, from -2.0 to -0.8, which is well past the crate's lower edge at -1.3.
    rb->setVelocity({0.0f, 0.5f}); // slow, so no wall ends it first
    Run(2.4f);
    EXPECT_TRUE(pastCrate->activeSelf());
    EXPECT_GT(pastCrate->transform().position().y, -0.9f) << "it went through the crate";
    // Brings the flight to 4.6 s, just over the 4.5 s a shell lives. By then it has risen only to
    // about 0.25, so time ends it and not a wall.
    Run(2.2f);
    EXPECT_FALSE(pastCrate->activeSelf());
    EXPECT_EQ(Lives(true), 20);
    EXPECT_EQ(Lives(false), 20);
}

TEST_F(TanksPieces, AHitShakesTheCameraAndItComesBackToRest) {
    Play(true);
    engine::Object* camera = Find("Camera");
    const glm::quat rest = camera->transform().rotation();
    float widest = 0;
    // The shell starts one unit above red and flies down, so it hits within the first of the 30
    // frames that follow.
    blue->GetComponent<TanksPoolBullets>()->SpawnBullet(0, -1, Pos(*red).x, Pos(*red).y + 1.0f);
    for (int i = 0; i < 30; ++i) {
        world().Frame(kFrame);
        // Euler angles come back between 0 and 360, so a small swing to the other side reads as
        // 359.5. Taking off 360 makes that -0.5, and the absolute value lets both sides count
        // alike.
        widest = std::max(widest, std::abs(camera->transform().eulerAngles().z > 180
                                               ? camera->transform().eulerAngles().z - 360
                                               : camera->transform().eulerAngles().z));
    }
    // The peak is a quarter of the configured range: a range of 2 would give 0.5 degrees.
    EXPECT_NEAR(widest, 0.25f * config.cameraShakeRange, 1e-3f);
    const glm::quat end = camera->transform().rotation();
    // The dot product of two unit quaternions is 1 only when they are equal, so this one number
    // covers all three axes. The 30 frames must outlast the whole shake.
    EXPECT_NEAR(glm::dot(rest, end), 1.0f, 1e-6f);
}

TEST_F(TanksPieces, TheDriveStickPushesAndTurnsTheHullWithTheEngineHeardMeanwhile) {
    Play(true);
    // The engine sound is found by its place, so slot 0 of the sounds list has to stay the engine.
    engine::AudioSource* engineSound =
        controller->object().parent()->GetComponent<Brimo::AudioInGame>()->sounds[0].audio.get();
    ASSERT_NE(engineSound, nullptr);
    EXPECT_TRUE(engineSound->mute()) << "the engine is quiet until a hull drives";
    const glm::vec2 start = Pos(*red);
    Press(1, "Player1Input/MoveStickRed", {1, 0});
    EXPECT_FALSE(engineSound->mute());
    Run(0.5f);
    EXPECT_GT(Pos(*red).x - start.x, 0.8f);
    EXPECT_NEAR(Pos(*red).y, start.y, 0.05f);
    EXPECT_GT(red->Base->transform().up().x, 0.99f);
    Lift(1);
    // Checked before the hull has had time to stop: the mute follows the stick, not the hull's
    // speed.
    EXPECT_TRUE(engineSound->mute());
    // Gives the hull a second to coast before the half second in which it may hardly move.
    Run(1.0f);
    const glm::vec2 rest = Pos(*red);
    Run(0.5f);
    EXPECT_LT(glm::length(Pos(*red) - rest), 0.02f) << "the hull coasts to a stop";
}

TEST_F(TanksPieces, TheBotsStrengthSetsItsRaysAndItStartsTwoSecondsAfterTheCount) {
    struct Case {
        BotState level;
        std::size_t rays;
        float length;
        float shotTime;
    };
    // Columns are level, number of rays, ray length and seconds between shots. A stronger bot
    // looks in more directions, sees further and fires sooner.
    const Case cases[] = {
        {BotState::Easy, 8, 2, 3}, {BotState::Normal, 12, 5, 2}, {BotState::Hard, 20, 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Brimo::ToString(c.level)));
        Play(false, c.level);
        auto* drive = world().FindObjectOfType<TanksComMovement>(true);
        ASSERT_NE(drive, nullptr);
        EXPECT_EQ(drive->hits.size(), c.rays);
        EXPECT_EQ(drive->RayLength(), c.length);
        EXPECT_EQ(blueShot->ShotTime, c.shotTime);
        EXPECT_FALSE(Find("Player2Input") && Find("TanksCanvas/Player2Input")->activeSelf());

        // The count ends just after set-up; 2 s later the bot drives and fires.
        Run(1.8f);
        EXPECT_FALSE(blue->isTouch);
        EXPECT_FALSE(blueShot->isTouch);
        // The checks at 1.8 s and 2.2 s bracket the start at 2 s, with 0.2 s to spare on each side
        // for the moment the count ends.
        Run(0.4f);
        EXPECT_TRUE(blue->isTouch);
        EXPECT_TRUE(blueShot->isTouch);
        // The bot sits in the slot where blue's joystick would be, so the hull takes its direction
        // from the bot as it would from a thumb.
        EXPECT_EQ(blue->InputJoystick.get(), drive);
        const glm::vec2 from = Pos(*blue);
        Run(1.5f);
        EXPECT_GT(glm::length(Pos(*blue) - from), 0.5f) << "the bot drives off";
        // It aims at the red tank, wherever it is.
        const glm::vec2 toRed = glm::normalize(Pos(*red) - Pos(*blue));
        const glm::vec3 up = blueShot->transform().up();
        // A dot of 0.95 allows the turret to be about 18 degrees off, since the bot is still
        // moving while it aims.
        EXPECT_GT(glm::dot(glm::vec2(up.x, up.y), toRed), 0.95f);
    }
}

TEST_F(TanksPieces, TheSecondPlayersSticksShowOnlyInADuel) {
    Play(true);
    EXPECT_TRUE(Find("TanksCanvas/Player2Input")->activeSelf());
    EXPECT_FALSE(Find("ComInput")->activeSelf());
    // Longer than the two seconds after which a bot would have taken over.
    Run(2.5f);
    EXPECT_FALSE(blue->isTouch) << "no bot drives a second player's tank";
    // Blue's own stick drives it: pushed towards the bottom of the screen.
    const glm::vec2 start = Pos(*blue);
    // Blue's stick is not mirrored: a push down the screen lowers the hull's y.
    Press(2, "Player2Input/MoveStickBlue", {0, -1});
    Run(0.4f);
    Lift(2);
    EXPECT_LT(Pos(*blue).y, start.y - 0.5f);
}

} // namespace
} // namespace tanks_test
