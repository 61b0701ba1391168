/*
 * Fills a config that starts out with its defaults from a record, group by group, and checks the
 * tables that must fit together. Level rows, facing numbers and clusters are read into locals and
 * moved in only after they pass, so a rejected list leaves the default in place beside the reason
 * in `refusal`. The ball count is read before the level rows because it is the upper limit for
 * their own counts.
 */
#include "games/board/mancala/mancala_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>

using engine::Bounds;
using Games::_82_MANCALA::Script::DataConfig::LevelEnum;
using Games::_82_MANCALA::Script::DataConfig::MancalaDataConfig;

namespace {

// Both sides carry each facing number 0..5 exactly once, so every pit has its
// facing pit.
bool FacingNumbers(const std::vector<int>& indices) {
    // The length is checked first because the loop below indexes sorted[0] to sorted[5].
    if (indices.size() != MancalaConfig::kPitsPerSide)
        return false;
    // After sorting a copy, each place must hold its own number: {5, 4, 3, 2, 1, 0} passes, while
    // {0, 1, 2, 3, 4, 4} fails at place 5, which holds 4.
    std::vector<int> sorted = indices;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < MancalaConfig::kPitsPerSide; ++i)
        if (sorted[static_cast<std::size_t>(i)] != i)
            return false;
    return true;
}

// A record without level rows keeps the default table. One bad row refuses the whole table, so a
// half-read one never gets into the config.
void ReadLevels(const engine::RecordReader& r, MancalaConfig& c) {
    std::vector<engine::RecordReader> rows;
    if (!r.Children("levels", rows))
        return;
    MancalaDataConfig table;
    for (const engine::RecordReader& row : rows) {
        MancalaDataConfig::MancalaGameData d;
        if (!row.Enum("levelEnum", d.levelEnum,
                      {{"Easy", LevelEnum::Easy},
                       {"Normal", LevelEnum::Normal},
                       {"Hard", LevelEnum::Hard}}) ||
            !row.Int("ballPerHole", d.ballPerHole, 1, c.ballsPerPit)) {
            c.refusal = "'levels' holds a row without a level and a ball count 1.." +
                        std::to_string(c.ballsPerPit);
            return;
        }
        table.mancalaGameData.push_back(d);
    }
    // Each level needs a row; of two rows for one level, the lookup returns the first.
    for (LevelEnum level : {LevelEnum::Easy, LevelEnum::Normal, LevelEnum::Hard})
        if (!table.GetMancalaGameDataByLevel(level)) {
            c.refusal = "'levels' has no row for level " + std::to_string(static_cast<int>(level));
            return;
        }
    c.levels = std::move(table);
}

} // namespace

MancalaConfig MancalaConfig::FromRecord(const engine::RecordReader& r) {
    MancalaConfig c;
    // An invalid record yields the plain defaults with no refusal.
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "pitSpacing", c.pitSpacing, "pitRadius",
                  c.pitRadius, "rowY", c.rowY, "storeX", c.storeX, "ballRadius", c.ballRadius,
                  "force", c.force);
    r.FloatFields(Bounds::AtLeast(0.0), "ballDrag", c.ballDrag, "damping", c.damping);
    r.Vec2("storeSize", c.storeSize, positive);
    r.ColourFields("background", c.background, "turnRed", c.turnRed, "turnBlue", c.turnBlue,
                   "board", c.board, "pit", c.pit, "rim", c.rim, "red", c.red, "blue", c.blue,
                   "holeChangeColor", c.holeChangeColor, "bigHoleChangeColorRed",
                   c.bigHoleChangeColorRed, "bigHoleChangeColorBlue", c.bigHoleChangeColorBlue);
    r.NameFields("clipChooseHole", c.clipChooseHole, "clipBallCameHole", c.clipBallCameHole,
                 "clipBallCameBigHole", c.clipBallCameBigHole, "clipFreeMove", c.clipFreeMove,
                 "clipCaptureBall", c.clipCaptureBall);
    std::vector<glm::vec4> colours;
    if (r.Colours("ballColours", colours, {1}))
        c.ballColours = std::move(colours);

    // Keeps the first reason given through it, so a later failing table does not hide an earlier
    // one.
    auto refuse = [&](std::string why) {
        if (c.refusal.empty())
            c.refusal = std::move(why);
    };
    if (r.Has("clusterOffsets")) {
        std::vector<glm::vec2> clusters;
        r.Vec2s("clusterOffsets", clusters);
        if (clusters.empty())
            refuse("'clusterOffsets' gives the stores no cluster");
        else
            c.clusterOffsets = std::move(clusters);
    }
    // Twelve pits share the count: 4 gives 4 * 2 * 6 = 48 and passes, 3 gives 36 and is refused.
    if (r.Int("ballsPerPit", c.ballsPerPit, 0, 64) &&
        c.ballsPerPit * 2 * kPitsPerSide < kLeastBalls)
        refuse("'ballsPerPit' places fewer than 48 balls");
    for (auto [key, out] :
         {std::pair{"redIndices", &c.redIndices}, std::pair{"blueIndices", &c.blueIndices}}) {
        if (!r.Has(key))
            continue;
        std::vector<int> indices;
        // The limits are wider than 0 to 5 so that a wrong number such as 7 can reach
        // FacingNumbers and become a refusal.
        r.Quiet().Ints(key, indices, -1000, 1000);
        if (!FacingNumbers(indices))
            refuse("'" + std::string(key) + "' must number the six pits 0 to 5, each once");
        else
            *out = std::move(indices);
    }
    ReadLevels(r, c);
    return c;
}

MancalaConfig MancalaConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Mancala"));
}
