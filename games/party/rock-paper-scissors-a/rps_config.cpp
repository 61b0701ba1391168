#include "games/party/rock-paper-scissors-a/rps_config.h"

#include "engine/assets/record_reader.h"

#include <vector>

using engine::Bounds;

RockPaperScissorsConfig RockPaperScissorsConfig::FromRecord(const engine::RecordReader& r) {
    RockPaperScissorsConfig c;
    if (!r.valid())
        return c;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "handScale", c.handScale,
                  "buttonStep", c.buttonStep, "timePerTurn", c.timePerTurn);
    r.FloatFields(Bounds::AtLeast(0), "handDistance", c.handDistance, "rowDistance", c.rowDistance,
                  "revealSeconds", c.revealSeconds);
    r.Vec2("buttonSize", c.buttonSize, Bounds::AboveZero());
    r.ColourFields("background", c.background, "redHalf", c.redHalf, "blueHalf", c.blueHalf, "skin",
                   c.skin, "red", c.red, "blue", c.blue, "activeColour", c.activeColour,
                   "countColour", c.countColour);
    r.Int("winScore", c.winScore, 1, 99);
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
