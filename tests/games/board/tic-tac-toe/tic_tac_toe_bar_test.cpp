// The shell's real in-game bar over a tic-tac-toe match started as a card tap
// starts one: no drawn part of the bar lies over the board.
#include "shell/panels/panels_fixture.h"

#include "games/board/tic-tac-toe/register.h"
#include "games/board/tic-tac-toe/tic_tac_toe_config.h"
#include "games/board/tic-tac-toe/tic_tac_toe_system.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace ttt_test {
namespace {

using engine::ui::Rect;

// The comparisons are strict, so rectangles that merely share an edge do not overlap: x 0 to 10
// beside x 10 to 15 fails 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class Bar : public shell_test::PanelsWorld {
protected:
    // Puts the catalogue file and the template in place ahead of the boot, so that the match
    // starts with the real row's layout.
    void BeforeBoot() override {
        // Catalogue row 1 is the product's tic-tac-toe row (its layout with it) and
        // plays the game's template.
        std::ifstream in(std::filesystem::path(TWINFOLD_SOURCE_DIR) /
                         "assets/catalogue/SerializableSet.json");
        // Parsing with exceptions off turns a missing or broken file into a value that is no
        // object. The row then stays null and the assertion below reports it.
        const nlohmann::json product = nlohmann::json::parse(in, nullptr, false);
        nlohmann::json row;
        if (product.is_object() && product.contains("ModeGames"))
            for (const auto& r : product["ModeGames"])
                if (r.value("name", "") == "Tic Tac Toe")
                    row = r;
        ASSERT_TRUE(row.is_object()) << "no tic-tac-toe row in the catalogue";
        row["idPrefab"] = 1;
        nlohmann::json set =
            nlohmann::json::parse(shell_test::CatalogueJson(shell_test::DefaultRows()));
        // Replaces the first default row and leaves the rest of the catalogue as the fixture made
        // it.
        set["ModeGames"][0] = row;
        shell_test::WriteFile(assets_ / "catalogue" / "SerializableSet.json", set.dump());
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildTicTacToe(w, root, TicTacToeConfig{});
        });
        TicTacToeSystem::fistPlayer = 1;
    }
    void TearDown() override {
        // The starting player is static and outlives the world, so it is put back for the tests
        // that follow.
        TicTacToeSystem::fistPlayer = 1;
        PanelsWorld::TearDown();
    }
    // Takes a position in the board's own space, where cell centres are one unit apart, through
    // the world to the screen.
    glm::vec2 ScreenOf(TicTacToeSystem& s, float x, float y) const {
        const glm::vec3 cell = s.board->transform().TransformPoint({x, y, 0.0f});
        return glm::vec2(s.mainCamera->WorldToScreenPoint(cell));
    }
    // The board's screen rect: the nine cells, half a cell round the outer ones.
    Rect BoardRect(TicTacToeSystem& s) const {
        // Centres run from 0 to 2 on both axes, so the outer edges lie at -0.5 and 2.5.
        const glm::vec2 a = ScreenOf(s, -0.5f, -0.5f), b = ScreenOf(s, 2.5f, 2.5f);
        // Sorting the corners keeps width and height positive whichever way the screen axes run.
        const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

TEST_F(Bar, NothingOfTheBarCoversTheBoard) {
    for (bool pvsP : {true, false}) {
        SCOPED_TRACE(pvsP ? "two players" : "against the bot");
        StartMatch(1, pvsP);
        Run(2.0f); // the count
        TicTacToeSystem* system = TicTacToeSystem::Instance();
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(Shown(bar)) << "the bar is open";
        // Brings the layout up to date before any screen rectangle is read.
        engine::ui::UiSystem::Current()->UpdateLayout();
        const Rect board = BoardRect(*system);
        // A collapsed rectangle would overlap hardly anything and let the test pass for the wrong
        // reason.
        ASSERT_GT(board.w, 100.0f);
        int drawn = 0;
        for (auto* g : bar->object().GetComponentsInChildren<engine::ui::Graphic>()) {
            // Disabled or fully transparent graphics may lie over the board, as the player sees
            // nothing of them.
            if (!g->enabled() || g->drawColor().a <= 0.0f)
                continue;
            ++drawn;
            const Rect r = g->rectTransform().screenRect();
            EXPECT_FALSE(Overlap(r, board))
                << g->object().name() << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h
                << " over the board at " << board.x << "," << board.y << " " << board.w << "x"
                << board.h;
        }
        // Without this check a bar that draws nothing would pass the loop unnoticed.
        EXPECT_GT(drawn, 0) << "the bar draws its buttons";
        if (pvsP) {
            auto& render = engine::RenderSystem::Install(world());
            render.screenshotSize = {540, 960};
            EXPECT_TRUE(render.Screenshot(world(), "/tmp/ttt_bar.png"));
        }
        // Ends the match without a winner so the second mode can start afresh; a full-screen ad
        // that appears is closed first, as it would stay over the next match.
        manager->OnEndModeGame(GamePlayer::None);
        Run(0.5f);
        if (ads.sdk.Showing().full_screen) {
            ads.CloseShown();
            Run(0.1f);
        }
    }
}

} // namespace
} // namespace ttt_test
