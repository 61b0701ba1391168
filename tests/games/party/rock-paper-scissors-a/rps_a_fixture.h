#pragma once
// The booted shell with the simultaneous rock-paper-scissors duel arrived from its
// catalogue row, and presses on the real buttons of either row.
#include "games/match_fixture.h"

#include "games/party/rock-paper-scissors-a/register.h"
#include "games/party/rock-paper-scissors-a/rps_button.h"
#include "games/party/rock-paper-scissors-a/rps_game_controller.h"
#include "games/party/rock-paper-scissors-a/rps_player_controller.h"

#include "engine/random/random.h"
#include "engine/ui/make.h"

namespace rps_a_test {

using games_test::kFrame;
using Res = RPS_PlayerController::ResType;
constexpr int kEntry = 45;

class RpsWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/rock-paper-scissors-a");
        RegisterRockPaperScissors(world());
    }

    void Open(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("RockPaperScissors");
        ASSERT_NE(game, nullptr);
        rps = Brimo::RPS_GameController::Instance();
        ASSERT_NE(rps, nullptr);
    }

    RPS_PlayerController* Side(bool top) const {
        return top ? rps->Player2.get() : rps->Player1.get();
    }
    bool Unlocked(bool top) const {
        RPS_PlayerController* p = Side(top);
        return p && p->ButtonBar && !p->ButtonBar->isLock();
    }

    // Frames until both rows take presses for the turn after `judged` turns.
    bool WaitForPicks(int judged, float seconds = 6.0f) {
        return RunUntil(
            [&] { return rps->turns() == judged && rps->IsPlayingState() && Unlocked(false); },
            seconds);
    }

    // A tap on the middle of a side's button for `sign`.
    void Press(bool top, int sign) {
        RPS_ButtonController* row = Side(top)->ButtonBar.get();
        ASSERT_NE(row, nullptr);
        for (const auto& b : row->Buttons)
            if (b && b->type == sign) {
                const auto c =
                    b->object().GetComponent<engine::ui::RectTransform>()->GetScreenCorners();
                TapAt((c[0] + c[2]) * 0.5f);
                return;
            }
        ADD_FAILURE() << "no button for sign " << sign;
    }

    // One turn: each side presses its sign (none when outside 0..2), then the
    // frames run until the turn is judged.
    void PlayTurn(int red, int blue) {
        const int judged = rps->turns();
        ASSERT_TRUE(WaitForPicks(judged));
        if (red >= 0 && red < 3)
            Press(false, red);
        if (!rps->com && blue >= 0 && blue < 3) // the bot draws its own pick
            Press(true, blue);
        ASSERT_TRUE(RunUntil(
            [&] { return rps->stateGame == Brimo::RPS_GameController::StateGame::End; }, 4.0f));
        world().Frame(kFrame); // the reveal
        shown = {Side(false)->Result, Side(true)->Result};
        ASSERT_TRUE(RunUntil([&] { return rps->turns() == judged + 1; }, 6.0f));
    }

    // The picks of the last turn PlayTurn played, as revealed.
    std::pair<Res, Res> shown{Res::None, Res::None};

    engine::Object* game = nullptr;
    Brimo::RPS_GameController* rps = nullptr;
};

} // namespace rps_a_test
