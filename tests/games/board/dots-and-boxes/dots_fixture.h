#pragma once
// A dots-and-boxes match in the booted shell: the real template (with the grid
// the test asks for), the real count and the sides set 3 s later, taps pushed as
// pointer events at the lines' screen points.
#include "games/match_fixture.h"

#include "games/board/dots-and-boxes/dot_board_manager.h"
#include "games/board/dots-and-boxes/dot_game_manager.h"
#include "games/board/dots-and-boxes/dot_parts.h"
#include "games/board/dots-and-boxes/dots_and_boxes_config.h"
#include "games/board/dots-and-boxes/register.h"

#include "engine/render/camera.h"

#include <string>
#include <vector>

namespace dots_test {

using namespace Games::_63_DOTSBOXES::Scripts;

class DotsMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        world().RegisterTemplate("DotsAndBoxes", [this](engine::World& w, engine::Object& root) {
            BuildDotsAndBoxes(w, root, config);
        });
    }

    // A match as the shell starts one; returns once red may tap.
    void Begin(bool pvsP, BotState level = BotState::Easy) {
        Settings(1, pvsP, level);
        results.clear();
        engine::Object* made = world().Instantiate("DotsAndBoxes");
        ASSERT_NE(made, nullptr);
        game = made->handle();
        board = made->GetComponentInChildren<DotBoardManager>();
        adapter = made->GetComponentInChildren<DotGameManager>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(adapter, nullptr);
        ASSERT_TRUE(RunUntil([this] { return board->TapEnabled(); }, 4.0f));
    }

    DotLine* Line(const std::string& name) const {
        for (const auto& l : board->currentLines)
            if (l && l->object().name() == name)
                return l.get();
        ADD_FAILURE() << "no line " << name;
        return nullptr;
    }
    DotBox* Box(int i, int j) const {
        const std::string name = "Box " + std::to_string(i) + " " + std::to_string(j);
        for (const auto& b : board->dotBoxes)
            if (b && b->object().name() == name)
                return b.get();
        return nullptr;
    }
    glm::vec2 ScreenOf(const DotLine& line) const {
        return glm::vec2(board->mainCamera->WorldToScreenPoint(line.transform().position()));
    }
    // A person's tap on a line; then frames until someone may move again (or the end).
    bool TapLine(const std::string& name) {
        DotLine* line = Line(name);
        if (!line)
            return false;
        TapAt(ScreenOf(*line));
        return Settle();
    }
    bool Settle() {
        return RunUntil([this] { return board->TapEnabled() || !DotGameManager::isPlaying; },
                        10.0f);
    }
    int OpenLines() const {
        int n = 0;
        for (const auto& l : board->currentLines)
            n += l && !l->isSelected;
        return n;
    }

    DotsAndBoxesConfig config; // what the next match is built with
    engine::Handle<engine::Object> game;
    DotBoardManager* board = nullptr;
    DotGameManager* adapter = nullptr;
};

} // namespace dots_test
