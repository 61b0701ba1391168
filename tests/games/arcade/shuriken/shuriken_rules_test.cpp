// The rules that decide a shuriken match, on the authored template: the first
// thrower, the lives, who may throw the star and how fast, the cut and the carry
// to the wall, and the revive.
#include "shuriken_fixture.h"

#include "engine/core/time.h"
#include "engine/random/random.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace shuriken_test {
namespace {

// ---- start -------------------------------------------------------------------

TEST_F(ShurikenWorld, TwoPlayersStartByLotAndTheBotMatchAlwaysWithRed) {
    // Play returns once the star rests with its first thrower, so the sign of its y tells who
    // starts: negative is red's half.
    int redStarts = 0, blueStarts = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        // Seeded before Play, since the lot is drawn during the opening. Fixed seeds make the
        // draws repeatable, and eight of them have to bring up both sides.
        engine::Random::SeedAll(static_cast<std::uint64_t>(seed));
        Play(true);
        (star->position().y < 0.0f ? redStarts : blueStarts)++;
        Leave(game);
    }
    EXPECT_GT(redStarts, 0);
    EXPECT_GT(blueStarts, 0);
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("bot seed " + std::to_string(seed));
        engine::Random::SeedAll(static_cast<std::uint64_t>(seed));
        Play(false);
        // No lot here: the star lies on red's side for each of the seeds and can be picked up at
        // once.
        EXPECT_LT(star->position().y, 0.0f);
        EXPECT_TRUE(star->CanTouch);
        Leave(game);
    }
}

// The shorter match setting changes nothing in this game, and the number of canes equals the
// number of lives.
TEST_F(ShurikenWorld, BothPlayersHaveSevenLivesInTheFullAndTheShorterMatch) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(true, BotState::Easy, reduce);
        EXPECT_EQ(sys->P1Score, 7);
        EXPECT_EQ(sys->P2Score, 7);
        EXPECT_EQ(Reported(GamePlayer::P1), 7);
        EXPECT_EQ(Reported(GamePlayer::P2), 7);
        EXPECT_EQ(Canes(GamePlayer::P1).size(), 7u);
        Leave(game);
    }
}

// ---- the throw ---------------------------------------------------------------

class ShurikenThrow : public ShurikenWorld {
protected:
    // Returns the star's velocity after red's swipe, run at frames of `dt`.
    glm::vec2 Swipe(float dt, bool& thrownByOther, glm::vec2 to = {0.4f, -2.0f}) {
        // The same seed for each run leaves the frame length as the only difference between two
        // swipes.
        engine::Random::SeedAll(1);
        Play(false);
        // The finger has to land on the star itself to take hold of it, so the swipe starts from
        // wherever the star rests.
        const glm::vec2 at = star->position();
        Push(1, engine::PointerEvent::Down, at);
        world().Frame(dt);
        Push(1, engine::PointerEvent::Move, at + (to - at) * 0.5f);
        world().Frame(dt);
        // Another finger lands and lifts on red's half while red holds the star.
        Push(2, engine::PointerEvent::Down, {3.0f, -6.0f});
        world().Frame(dt);
        Push(2, engine::PointerEvent::Up, {3.0f, -6.0f});
        world().Frame(dt);
        // Read while the first finger is still down, so any speed at this point could only come
        // from the second finger's lift.
        thrownByOther = glm::length(star->rb->velocity()) > 0.0f;
        Push(1, engine::PointerEvent::Move, to);
        world().Frame(dt);
        Push(1, engine::PointerEvent::Up, to);
        world().Frame(dt);
        return star->rb->velocity();
    }
};

// Both swipes cover the same path in the same number of frames, so the one at 30 Hz takes twice as
// long. A speed worked out from distance over time would come out halved there.
TEST_F(ShurikenThrow, OnlyTheHoldingFingerThrowsAndTheSpeedIgnoresTheFrameTime) {
    bool other60 = false, other30 = false;
    const glm::vec2 v60 = Swipe(1.0f / 60.0f, other60);
    Leave(game);
    const glm::vec2 v30 = Swipe(1.0f / 30.0f, other30);
    EXPECT_FALSE(other60) << "another finger's lift threw the star";
    EXPECT_FALSE(other30);
    EXPECT_GT(v60.y, 0.0f);
    EXPECT_NEAR(v60.x, v30.x, 1e-3f);
    EXPECT_NEAR(v60.y, v30.y, 1e-3f);
}

// The limit holds for x and y separately, so a diagonal throw may be up to about 1.41 times
// maxThrow in length.
TEST_F(ShurikenThrow, AHugeSwipeIsBoundedAlongBothAxes) {
    bool other = false;
    const glm::vec2 v = Swipe(1.0f / 60.0f, other, {5.0f, -0.2f});
    EXPECT_GT(v.y, 0.0f) << "the throw is kept, not dropped";
    EXPECT_LE(std::abs(v.x), star->maxThrow + 1e-3f);
    EXPECT_LE(std::abs(v.y), star->maxThrow + 1e-3f);
}

// ---- cuts --------------------------------------------------------------------

TEST_F(ShurikenWorld, ACutCostsTheOwnerALifeAndCarriesTheStarToTheWallBehind) {
    Play(true);
    // Marks the star as thrown by red. StarEntered is called directly in place of a physics
    // contact, and this flag decides whether a cane is the thrower's own.
    star->IsRedPlayer = true;
    ShurikenCanna* blue = Canes(GamePlayer::P2)[3];
    ShurikenCanna* red = Canes(GamePlayer::P1)[3];
    red->StarEntered(); // red's own cane stands
    EXPECT_FALSE(red->IsDead);
    blue->StarEntered();
    EXPECT_TRUE(blue->IsDead);
    EXPECT_EQ(sys->P2Score, 6);
    EXPECT_EQ(Reported(GamePlayer::P2), 6);
    blue->StarEntered(); // a dead cane costs nothing more
    EXPECT_EQ(sys->P2Score, 6);
    // Time enough for the carry to the wall and the hand-over that follows it.
    Frames(0.8f);
    // Handed to blue at his resting point.
    EXPECT_NEAR(star->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(star->position().y, star->P2Position.y, 1e-3f);
}

// Seven cuts take blue from 7 lives to 0, and the result is there without a further frame.
TEST_F(ShurikenWorld, TheLastCaneOfBlueEndsTheMatchForRed) {
    Play(true);
    star->IsRedPlayer = true;
    for (ShurikenCanna* c : Canes(GamePlayer::P2))
        c->StarEntered();
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
}

// ---- revive ------------------------------------------------------------------

TEST_F(ShurikenWorld, ReviveStandsRedsCanesUpAgainAndBlueKeepsItsLives) {
    Play(false, BotState::Hard);
    star->IsRedPlayer = true;
    // Blue loses one life first, so that its score of 6 later shows the revive did not refill both
    // sides.
    Canes(GamePlayer::P2)[0]->StarEntered();
    star->IsRedPlayer = false;
    for (ShurikenCanna* c : Canes(GamePlayer::P1)) {
        // Set again before each cut, so that it counts as blue's throw whatever the previous cut
        // did to the flag.
        star->IsRedPlayer = false;
        c->StarEntered();
    }
    EXPECT_EQ(sys->P1Score, 0);
    EXPECT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveInShuriken});
    EXPECT_TRUE(results.empty());
    // Further contacts while the popup is open raise nothing new.
    Canes(GamePlayer::P1)[0]->StarEntered();
    // Asks for the check by hand with red still at 0, the state that raised the offer, and the
    // count must stay at one.
    sys->CheckScore();
    EXPECT_EQ(offers.size(), 1u);
    // Plays the part of the finished revive. The scores are checked straight after it, so the
    // refill has to happen within the call.
    hub->RevivalBotModeCompletedFunc.Invoke();
    EXPECT_EQ(sys->P1Score, 7);
    EXPECT_EQ(sys->P2Score, 6);
    EXPECT_EQ(Reported(GamePlayer::P1), 7);
    for (ShurikenCanna* c : Canes(GamePlayer::P1))
        EXPECT_FALSE(c->IsDead);
    EXPECT_TRUE(Canes(GamePlayer::P2)[0]->IsDead);
    // Puts the clock at full speed, so that the next 3.2 s really pass for the game and the count
    // can end.
    engine::Time::setTimeScale(1.0f);
    Frames(3.2f);
    EXPECT_LT(star->position().y, 0.0f) << "the star goes to red after the count";
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace shuriken_test
