/*
 * Fills a config from the authored record, starting from the constructor's defaults so that a
 * record which is not valid still gives a full set of numbers. Load fetches the record and
 * FromRecord reads it field by field, each numeric read carrying the limits its value must keep.
 * Values that depend on each other are checked after they are read. Only an unusable spawn list
 * sets refusal, which the builder looks at before it makes anything.
 */
#include "games/arcade/king-of-the-yard/king_yard_config.h"

#include "games/common/level_paces.h"

#include "engine/assets/record_reader.h"

#include <glm/geometric.hpp>

namespace {

using engine::Bounds;
using engine::RecordReader;

constexpr const char* kRecord = "KingOfTheYard";

// Two spots closer than this count as one (a drink would never leave it).
constexpr float kSameSpot = 1e-10f;

// Comparing with the first spot is enough: if none differs from it, no useful pair exists. The
// test is on squared distance, so 1e-10 means 0.00001 units. An empty list skips the loop, so
// front() is not reached, and gives false.
bool TwoDistinct(const std::vector<glm::vec2>& spots) {
    for (const glm::vec2& s : spots) {
        const glm::vec2 d = s - spots.front();
        if (glm::dot(d, d) >= kSameSpot)
            return true;
    }
    return false;
}

} // namespace

KingYardConfig::KingYardConfig() {
    drinkSpawns = {{-3.2f, 3.6f}, {3.2f, 3.6f},  {-3.2f, -3.6f}, {3.2f, -3.6f},
                   {0.0f, 2.6f},  {0.0f, -2.6f}, {-3.6f, 0.0f},  {3.6f, 0.0f}};
    mudPatches = {{-1.9f, 1.5f}, {1.9f, -1.5f}};
}

KingYardConfig KingYardConfig::Load() {
    return FromRecord(RecordReader::Load(kRecord));
}

KingYardConfig KingYardConfig::FromRecord(const RecordReader& r) {
    KingYardConfig c;
    if (!r.valid())
        return c;
    r.Float("cameraSize", c.cameraSize, Bounds::AtLeast(1));
    r.Vec2("yardHalf", c.yardHalf, Bounds::AtLeast(1));
    r.Int("startScore", c.startScore, 0, 1000000);
    r.Int("scoreToWinOrLose", c.scoreToWinOrLose, 1, 1000000);
    // Each number can be in range and the pair still be unplayable: a record with only startScore
    // 40 meets the default target of 30. Both then go back to their defaults, 0 and 30, since
    // resetting one could leave them crossed.
    if (c.scoreToWinOrLose <= c.startScore) {
        r.Refuse("startScore/scoreToWinOrLose", "must put the target above the start");
        c.startScore = KingYardConfig().startScore;
        c.scoreToWinOrLose = KingYardConfig().scoreToWinOrLose;
    }
    r.Name("revivalText", c.revivalText);

    r.Float("runnerRadius", c.runnerRadius, Bounds::AtLeast(0.05));
    r.FloatFields(Bounds::AboveZero(), "runnerSpeed", c.runnerSpeed, "runnerTurnSpeed",
                  c.runnerTurnSpeed, "speedUpRatio", c.speedUpRatio, "mudSpeedRatio",
                  c.mudSpeedRatio, "changeDirectionInterval", c.changeDirectionInterval,
                  "mowerSpeed", c.mowerSpeed, "mudRadius", c.mudRadius);
    r.FloatFields(Bounds::AtLeast(0), "pushForce", c.pushForce, "runnerDrag", c.runnerDrag);
    // Read into a copy, so one chance above 1 leaves all three defaults in place.
    std::array<float, 3> aim = c.botAim;
    games::ReadLevelPaces(r, "botAim", aim);
    if (aim[0] <= 1 && aim[1] <= 1 && aim[2] <= 1)
        c.botAim = aim;
    else
        r.Refuse("botAim", "holds chances, none above 1");

    r.Vec2("crownAt", c.crownAt);
    r.Int("drinkCount", c.drinkCount, 1, 8);
    std::vector<glm::vec2> spots;
    if (r.Has("drinkSpawns")) {
        if (r.Vec2s("drinkSpawns", spots) && TwoDistinct(spots))
            c.drinkSpawns = std::move(spots);
        else
            c.refusal = "'drinkSpawns' needs at least two different spots";
    }
    r.Vec2s("mudPatches", c.mudPatches);
    // Box works on minimum and maximum corners while the config keeps top-left and bottom-right,
    // so the y values swap on the way in and back. The default corners (-3.2, 5) and (3.2, -5)
    // become lo (-3.2, -5) and hi (3.2, 5).
    glm::vec2 lo{c.mowerTopLeft.x, c.mowerBottomRight.y};
    glm::vec2 hi{c.mowerBottomRight.x, c.mowerTopLeft.y};
    if (r.Box("mowerMin", "mowerMax", lo, hi)) {
        c.mowerTopLeft = {lo.x, hi.y};
        c.mowerBottomRight = {hi.x, lo.y};
    }
    r.Vec2("mowerSize", c.mowerSize, Bounds::AtLeast(0.1));

    r.ColourFields("backgroundColour", c.backgroundColour, "grassColour", c.grassColour,
                   "stripeColour", c.stripeColour, "fenceColour", c.fenceColour, "mudColour",
                   c.mudColour, "crownColour", c.crownColour, "drinkColour", c.drinkColour,
                   "mowerColour", c.mowerColour, "redColour", c.redColour, "blueColour",
                   c.blueColour);
    r.Name("runClip", c.runClip);
    return c;
}
