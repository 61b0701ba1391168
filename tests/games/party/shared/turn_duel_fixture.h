#pragma once
// A turn duel (the 3D crocodile dentist, the pop-up pirate) on its real template
// in the booted shell: arrival past the 3 s start, taps at a piece's screen point,
// and bot matches at every level and seed with red tapping a random free piece.
#include "games/match_fixture.h"

#include "games/party/shared/turn_duel.h"

#include "engine/core/object.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

#include <string>

namespace duel_test {

template <class System> class TurnDuelMatch : public games_test::MatchWorld {
protected:
    void TearDown() override {
        End();
        MatchWorld::TearDown();
    }

    void BeginDuel(const std::string& templ, bool pvsP, BotState level) {
        End();
        results.clear();
        Settings(1, pvsP, level, false);
        engine::Object* game = Arrive(templ);
        ASSERT_NE(game, nullptr);
        game_ = game->handle();
        system = game->GetComponentInChildren<System>();
        ASSERT_NE(system, nullptr);
        Run(TurnDuelManager::kStartWait + 0.05f);
    }
    // A match against the bot in which red begins, or the bot, found over seeds.
    void BeginWithFirst(const std::string& templ, bool redFirst, BotState level) {
        for (int seed = 1; seed < 40; ++seed) {
            engine::Random::SeedAll(seed);
            BeginDuel(templ, false, level);
            if (system->IsRedPlayer == redFirst)
                return;
        }
        FAIL() << "no seed where " << (redFirst ? "red" : "the bot") << " begins";
    }
    void End() {
        if (engine::Object* g = game_.get()) {
            world().Destroy(g);
            world().Frame(games_test::kFrame);
        }
    }
    void TapOn(const engine::Component& piece) {
        const engine::Camera* cam = engine::Camera::Main(world());
        TapAt(glm::vec2(cam->WorldToScreenPoint(piece.transform().position())));
    }
    bool WaitForPeople() {
        return RunUntil([&] { return system->PeopleMayTouch(); }, 6.0f);
    }

    // Every level and seeds 1 to 3 end with the result taken at the fatal press.
    template <class Pieces> void PlayBotMatches(const std::string& templ, Pieces pieces) {
        for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
            for (int seed = 1; seed <= 3; ++seed) {
                SCOPED_TRACE("level " + std::to_string(static_cast<int>(level)) + " seed " +
                             std::to_string(seed));
                engine::Random::SeedAll(seed);
                BeginDuel(templ, false, level);
                engine::Rng pick(seed * 7919 + 13); // apart from the game's own draws
                const bool ended = RunUntil(
                    [&] {
                        if (!results.empty())
                            return true;
                        const auto& list = pieces();
                        if (system->PeopleMayTouch() && !list.empty())
                            TapOn(*list[pick.Index(static_cast<int>(list.size()))]);
                        return false;
                    },
                    120.0f);
                ASSERT_TRUE(ended);
                EXPECT_EQ(results, std::vector<GamePlayer>{system->Winner()});
            }
        }
    }

    engine::Handle<engine::Object> game_;
    System* system = nullptr;
};

} // namespace duel_test
