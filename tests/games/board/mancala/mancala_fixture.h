#pragma once
// A mancala match in the booted shell on the real template: the count, the board
// set up, pits arranged to a position, moves made by taps or by the bot's entry,
// and what the bar and the shell heard.
#include "games/match_fixture.h"

#include "games/board/mancala/mancala_board.h"
#include "games/board/mancala/mancala_config.h"
#include "games/board/mancala/mancala_game_manager.h"
#include "games/board/mancala/register.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

#include <array>
#include <vector>

namespace mancala_test {

using namespace Games::_82_MANCALA::Script;
constexpr int kEntry = 1; // a catalogue row of the test shell

class MancalaMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/board/mancala");
        world().RegisterTemplate("Mancala", [](engine::World& w, engine::Object& root) {
            BuildMancala(w, root, MancalaConfig{});
        });
    }

    // A match as the shell leaves it; returns once the board has been set up and
    // the sides are known (the base's 3 s).
    void Begin(bool pvsP, BotState level = BotState::Normal) {
        Settings(kEntry, pvsP, level);
        ASSERT_NE(Arrive("Mancala"), nullptr);
        board = world().FindObjectOfType<MancalaBoard>();
        game = world().FindObjectOfType<MancalaGameManager>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(game, nullptr);
        RunUntil([] { return false; }, 3.1f);
    }

    MancalaPlayer& Red() { return *board->playerRed.get(); }
    MancalaPlayer& Blue() { return *board->playerBlue.get(); }
    MancalaHole& RedPit(int slot) { return *Red().holes[static_cast<std::size_t>(slot)]; }
    MancalaHole& BluePit(int slot) { return *Blue().holes[static_cast<std::size_t>(slot)]; }

    // Puts the given counts on the pits (red's six in sowing order, then blue's),
    // empties both stores and leaves the other balls out of play.
    void Arrange(const std::array<int, 12>& counts) {
        std::vector<engine::Handle<MancalaBall>> pool;
        for (auto& h : board->balls)
            if (MancalaBall* b = h.get(); b)
                pool.push_back(h);
        for (MancalaPlayer* p : {&Red(), &Blue()}) {
            for (MancalaHole* pit : p->holes)
                pit->balls.clear();
            MancalaBigHole* store = p->bigHole.get();
            store->balls.clear();
            for (auto& c : store->containBall)
                c.get()->attachedBalls.clear();
        }
        std::size_t next = 0;
        for (std::size_t k = 0; k < 12; ++k) {
            MancalaHole& pit =
                k < 6 ? RedPit(static_cast<int>(k)) : BluePit(static_cast<int>(k - 6));
            for (int i = 0; i < counts[k]; ++i) {
                ASSERT_LT(next, pool.size()) << "more balls than the board holds";
                MancalaBall* ball = pool[next++].get();
                ball->object().SetActive(true);
                ball->ChangeParent(pit.innerPos.get()->transform());
                ball->transform().setPosition(pit.transform().position() +
                                              glm::vec3(0.05f * static_cast<float>(i % 3), 0, 0));
                pit.balls.push_back(ball->handleAs<MancalaBall>());
            }
            pit.setNumOfBall(counts[k]);
        }
        for (; next < pool.size(); ++next)
            pool[next].get()->object().SetActive(false);
    }

    // Plays a pit without the touch checks and waits until the next move may
    // start (or the match ended).
    bool Play(MancalaHole& pit, float seconds = 20.0f) {
        board->OnHoleClicked(&pit, true);
        return RunUntil([&] { return !results.empty() || board->canTouch; }, seconds);
    }

    int StoreHeld(MancalaPlayer& p) { return p.bigHole.get()->Held(); }

    glm::vec2 ScreenOf(const MancalaHole& pit) const {
        return glm::vec2(board->mainCamera.get()->WorldToScreenPoint(pit.transform().position()));
    }

    MancalaBoard* board = nullptr;
    MancalaGameManager* game = nullptr;
};

} // namespace mancala_test
