// The records the board games ship with load without a single warning, so every
// number they hold is the one the game plays with (a refused value would fall back
// to its default silently for the player).
#include "games/board/memory-cards/memory_cards_config.h"
#include "games/board/pop-it/pop_it_config.h"
#include "games/board/sliding-puzzle/sliding_puzzle_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

TEST(BoardRecords, EachShippedRecordLoadsWithoutAWarning) {
    struct Case {
        const char* folder;
        std::function<void()> load;
    };
    const std::vector<Case> cases{
        {"games/board/memory-cards",
         [] {
             const MemoryCardsConfig c = MemoryCardsConfig::Load();
             EXPECT_EQ(c.cardData[2].numberOfCard, 20);
         }},
        {"games/board/pop-it", [] { EXPECT_EQ(PopItConfig::Load().lines.size(), 6u); }},
        {"games/board/sliding-puzzle",
         [] {
             EXPECT_EQ(SlidingPuzzleConfig::Load().sizes, (std::vector<int>{3, 4, 5}));
         }},
    };
    engine::Log::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        engine::Assets::SetRoots(
            {std::filesystem::path(TWINFOLD_SOURCE_DIR) / c.folder / "assets"});
        engine::LogCapture log;
        c.load();
        for (const auto& line : log.lines())
            EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }
    engine::Assets::ResetRoots();
    engine::Log::SetEcho(true);
}

} // namespace
