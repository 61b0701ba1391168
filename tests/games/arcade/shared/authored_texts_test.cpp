// A game's authored files: every one read, and a missing one a logged refusal
// that names the first file missing, while the files found are still read.
#include "games/arcade/shared/authored_texts.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(AuthoredTexts, AMissingFileRefusesTheGameAndNamesTheFirstMissing) {
    engine::Assets::AddRoot(std::filesystem::path(TWINFOLD_SOURCE_DIR) /
                            "games/arcade/fata-cannons/assets");
    std::string found, lost, lostToo, refusal;
    engine::LogCapture log;
    EXPECT_FALSE(arcade::ReadAuthoredTexts("Duel",
                                           {{"fata-cannons/Bullet.json", &found},
                                            {"nowhere/Lost.json", &lost},
                                            {"nowhere/LostToo.json", &lostToo}},
                                           refusal));
    EXPECT_FALSE(found.empty());
    EXPECT_TRUE(lost.empty());
    EXPECT_NE(refusal.find("nowhere/Lost.json"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);

    std::string again, none;
    EXPECT_TRUE(arcade::ReadAuthoredTexts("Duel", {{"fata-cannons/Bullet.json", &again}}, none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(again, found);
}

} // namespace
