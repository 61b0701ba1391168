/*
 * Fills the duel's settings from a record, starting from the struct's defaults so that a record
 * which isn't valid still gives a playable set.
 */
#include "games/party/rock-paper-scissors-a/rps_config.h"

#include "engine/assets/record_reader.h"

#include <vector>

using engine::Bounds;

// Each reader call gets the field itself, which already holds its default.
RockPaperScissorsConfig RockPaperScissorsConfig::FromRecord(const engine::RecordReader& r) {
    RockPaperScissorsConfig c;
    if (!r.valid())
        return c;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "timePerTurn", c.timePerTurn);
    r.Float("revealSeconds", c.revealSeconds, Bounds::AtLeast(0));
    games::ReadSignLayout(r, c.layout);
    r.ColourFields("background", c.background, "redHalf", c.redHalf, "blueHalf", c.blueHalf, "red",
                   c.red, "blue", c.blue, "countColour", c.countColour);
    r.Int("winScore", c.winScore, 1, 99);
    // The odds go through a local list, so the three defaults are replaced together or not at all,
    // and the indexing below runs after a successful read.
    std::vector<float> rates;
    if (r.Floats("winRates", rates, Bounds::Between(0, 1), {3, 3}))
        c.winRates = {rates[0], rates[1], rates[2]};
    r.NameFields("countClip", c.countClip, "pickClip", c.pickClip, "scissorsClip", c.scissorsClip,
                 "rockClip", c.rockClip, "paperClip", c.paperClip);
    return c;
}

RockPaperScissorsConfig RockPaperScissorsConfig::Load() {
    return FromRecord(engine::RecordReader::Load("RockPaperScissors"));
}
