#pragma once
// A tic-tac-toe match in the booted shell: the real template, the real countdown,
// taps pushed as pointer events at the cells' screen points, and a journal of the
// turns and results the shell heard.
#include "games/match_fixture.h"

#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"
#include "games/board/tic-tac-toe/register.h"
#include "games/board/tic-tac-toe/tic_tac_toe_config.h"
#include "games/board/tic-tac-toe/tic_tac_toe_system.h"
#include "games/board/tic-tac-toe/tic_tac_toe_winline.h"

#include "engine/render/camera.h"

#include <string>
#include <vector>

namespace ttt_test {

struct Move {
    int x, y;
};

class TicTacToeMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        world().RegisterTemplate("TicTacToe", [](engine::World& w, engine::Object& root) {
            BuildTicTacToe(w, root, TicTacToeConfig{});
        });
        TicTacToeSystem::fistPlayer = 1;
        hub->OnTurnOfPlayer.Add([this](GamePlayer p) { turns.push_back(p); });
    }
    void TearDown() override {
        TicTacToeSystem::fistPlayer = 1;
        MatchWorld::TearDown();
    }

    // A match as the shell starts one; returns once the countdown is over.
    void Begin(bool pvsP, BotState level = BotState::Easy) {
        if (engine::Object* old = game.get())
            world().Destroy(old);
        world().Frame(shell_test::kFrame);
        Settings(1, pvsP, level, manager->UseReduceWinPoint);
        countdownOver = -1;
        rec.events.clear();
        turns.clear();
        engine::Object* made = world().Instantiate("TicTacToe");
        ASSERT_NE(made, nullptr);
        game = made->handle();
        system = TicTacToeSystem::Instance();
        ASSERT_NE(system, nullptr);
        manager->OnEndCountdown.Add([this] { countdownOver = world().clock().time; });
        ASSERT_TRUE(RunUntil([this] { return countdownOver >= 0; }, 3.0f));
    }

    // Until a person may tap for `player` (1 or 2).
    bool WaitForTurn(int player) {
        return RunUntil([&] { return system->canTouch && system->isPlayer1Turn == player; }, 3.0f);
    }

    glm::vec2 ScreenOf(int x, int y) const {
        const glm::vec3 cell = system->board->transform().TransformPoint(
            {static_cast<float>(x), static_cast<float>(y), 0.0f});
        return glm::vec2(system->mainCamera->WorldToScreenPoint(cell));
    }
    // A quick tap: down for one frame, up the next.
    void Tap(int x, int y, int finger = 0) { TapAt(ScreenOf(x, y), finger); }

    int Pieces(const std::string& kind) const {
        int n = 0;
        for (engine::Object* child : system->board->children())
            n += child->name().rfind(kind, 0) == 0 && !child->destroyed();
        return n;
    }
    std::vector<std::string> Results() const {
        std::vector<std::string> out;
        for (const auto& e : rec.events)
            if (e.rfind("end ", 0) == 0)
                out.push_back(e.substr(4));
        return out;
    }

    engine::Handle<engine::Object> game;
    TicTacToeSystem* system = nullptr;
    double countdownOver = -1;
    std::vector<GamePlayer> turns;
};

} // namespace ttt_test
