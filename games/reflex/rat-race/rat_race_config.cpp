/*
 * Fills a RatRaceConfig from its record, starting from the defaults in the struct. Single values
 * go through the reader, numbers mostly with bounds, and spot lists go through ReadSpots, which
 * can set `refusal`. A refused list leaves its default points in place, so a caller has to look at
 * `refusal` to learn that the record was turned down.
 */
#include "games/reflex/rat-race/rat_race_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>

namespace {

using engine::Bounds;
using engine::RecordReader;

constexpr const char* kRecord = "RatRace";

// A list of points on the floor, each inside the arena; points outside are left out.
void ReadSpots(const RecordReader& r, const char* key, glm::vec2 half, std::size_t least,
               std::vector<glm::vec2>& out, std::string& refusal) {
    if (!r.Has(key))
        return;
    std::vector<glm::vec2> read;
    if (!r.Vec2s(key, read)) {
        refusal = std::string("'") + key + "' is not a list of points";
        return;
    }
    std::vector<glm::vec2> kept;
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Strict, so a point on the edge is dropped: with half.x at 4.2, an x of 4.2 is out and
        // 4.1 is in.
        if (std::abs(read[i].x) < half.x && std::abs(read[i].y) < half.y)
            kept.push_back(read[i]);
        else
            r.LeaveOut(key, i, "lies outside the arena");
    }
    // Counted after the outside points are dropped, so a list that looks long enough can still be
    // refused.
    if (kept.size() < least) {
        refusal = std::string("'") + key + "' needs at least " + std::to_string(least) +
                  " points inside the arena";
        return;
    }
    out = std::move(kept);
}

} // namespace

RatRaceConfig RatRaceConfig::Load() {
    return FromRecord(RecordReader::Load(kRecord));
}

RatRaceConfig RatRaceConfig::FromRecord(const RecordReader& r) {
    RatRaceConfig c;
    // An invalid reader gives plain defaults with an empty `refusal`.
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    // Read before the spot lists, which are checked against it.
    r.Vec2("half", c.half, positive);
    r.FloatFields(positive, "cameraHeight", c.cameraHeight, "ratRadius", c.ratRadius, "ratSpeed",
                  c.ratSpeed, "spinSpeed", c.spinSpeed, "stunSeconds", c.stunSeconds,
                  "cheeseRadius", c.cheeseRadius, "cheeseGrow", c.cheeseGrow, "poolRadius",
                  c.poolRadius, "pawSize", c.pawSize, "pawWarn", c.pawWarn, "pawDown", c.pawDown,
                  "pawLift", c.pawLift, "rayDistance", c.rayDistance);
    r.Float("fieldOfView", c.fieldOfView, Bounds::Between(10.0, 120.0));
    r.Float("startDelay", c.startDelay, Bounds::AtLeast(0.0));
    r.Vec2Fields({}, "redStart", c.redStart, "blueStart", c.blueStart);
    r.Int("maxScore", c.maxScore, 1, 1000);
    r.Int("maxScoreShort", c.maxScoreShort, 1, 1000);
    // At least two cheese points, so that the next piece can lie elsewhere; one paw spot is
    // enough.
    ReadSpots(r, "cheeseSpawns", c.half, 2, c.cheeseSpawns, c.refusal);
    ReadSpots(r, "pawSpots", c.half, 1, c.pawSpots, c.refusal);
    std::vector<glm::vec4> colours;
    if (r.Colours("pawColours", colours)) {
        if (colours.empty())
            r.Refuse("pawColours", "needs at least one colour");
        else
            c.pawColours = std::move(colours);
    }
    std::vector<float> levels;
    // The upper bound matches the bot's draw, which runs from 0 to 1.5.
    if (r.Floats("botDifficulty", levels, Bounds::Between(0.0, 1.5))) {
        // The target array has three places; a longer list would be copied past its end.
        if (levels.size() == c.botDifficulty.size())
            std::copy(levels.begin(), levels.end(), c.botDifficulty.begin());
        else
            r.Refuse("botDifficulty", "needs one value for each of Easy, Normal and Hard");
    }
    r.ColourFields("background", c.background, "floor", c.floor, "floorLine", c.floorLine, "wall",
                   c.wall, "red", c.red, "blue", c.blue, "cheese", c.cheese);
    r.NameFields("eatClip", c.eatClip, "slapClip", c.slapClip, "pawClip", c.pawClip, "runClip",
                 c.runClip);
    return c;
}
