#pragma once
// A connect-four match in the booted shell: the real template, the real count,
// fingers pushed as pointer events over the lanes, and drops made as the held
// piece makes them.
#include "games/match_fixture.h"

#include "games/board/connect-four/connect_four_config.h"
#include "games/board/connect-four/connect_four_held_disc.h"
#include "games/board/connect-four/connect_four_input.h"
#include "games/board/connect-four/connect_four_system.h"
#include "games/board/connect-four/quov_4_in_row_brain.h"
#include "games/board/connect-four/register.h"

#include "engine/render/camera.h"

#include <string>
#include <vector>

namespace c4_test {

class ConnectFourMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        world().RegisterTemplate("ConnectFour", [this](engine::World& w, engine::Object& root) {
            BuildConnectFour(w, root, config);
        });
        Connect4System::firstPlayer = 1;
        hub->OnTurnOfPlayer.Add([this](GamePlayer p) { turns.push_back(p); });
    }
    void TearDown() override {
        Connect4System::firstPlayer = 1;
        MatchWorld::TearDown();
    }

    // A match as the shell starts one; returns once the countdown is over.
    void Begin(bool pvsP, BotState level = BotState::Easy) {
        if (engine::Object* old = game.get())
            world().Destroy(old);
        world().Frame(games_test::kFrame);
        Settings(1, pvsP, level);
        countdownOver = -1;
        turns.clear();
        results.clear();
        engine::Object* made = world().Instantiate("ConnectFour");
        ASSERT_NE(made, nullptr);
        game = made->handle();
        system = Connect4System::Instance();
        ASSERT_NE(system, nullptr);
        manager->OnEndCountdown.Add([this] { countdownOver = world().clock().time; });
        ASSERT_TRUE(RunUntil([this] { return countdownOver >= 0; }, 4.0f));
    }

    Connect4FloatPiece* Held() const {
        return system->FloatPiece->GetComponent<Connect4FloatPiece>();
    }
    bool InputOn() const { return system->FloatPiece->activeSelf(); }

    // Until a person may drop for `player` (1 or 2).
    bool WaitForTurn(int player) {
        return RunUntil([&] { return InputOn() && system->playerTurnValue == player; }, 4.0f);
    }

    // The screen point over lane x, at the held piece's side (or `localX` along it).
    glm::vec2 OverLane(int x, float localX = -4.0f) const {
        const glm::vec3 at{localX, (static_cast<float>(x) - 3.0f) * Connect4System::kCell, 0.0f};
        return glm::vec2(system->mainCamera->WorldToScreenPoint(at));
    }
    glm::vec2 OffBoard() const {
        return glm::vec2(system->mainCamera->WorldToScreenPoint({-4.0f, 7.5f, 0.0f}));
    }

    // A finger down at `from`, dragged to `to`, lifted there.
    void Drag(glm::vec2 from, glm::vec2 to) {
        const int id = NextFinger();
        world().input().Push({id, engine::PointerEvent::Down, from});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Move, (from + to) * 0.5f});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Move, to});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Up, to});
        world().Frame(games_test::kFrame);
    }
    // A person's drop into lane x, as a tap over it; waits for the hand-over.
    void Drop(int x) { TapAt(OverLane(x)); }

    // The mover drops into x and the turn passes on (or the match ends).
    bool DropAndLand(int x) {
        const int pieces = system->countPiece;
        system->SpawnPiece(x);
        if (system->countPiece != pieces + 1)
            return false;
        return RunUntil([&] { return system->isEndGame || InputOn(); }, 3.0f);
    }

    int PiecesOnBoard() const {
        int n = 0;
        for (engine::Object* child : system->object().parent()->children())
            n += child->name().find("Piece") != std::string::npos && !child->destroyed();
        return n;
    }

    ConnectFourConfig config; // what the next match is built with
    engine::Handle<engine::Object> game;
    Connect4System* system = nullptr;
    double countdownOver = -1;
    std::vector<GamePlayer> turns;
};

} // namespace c4_test
