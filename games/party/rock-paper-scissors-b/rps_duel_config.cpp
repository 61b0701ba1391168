/*
 * Fills the duel's config from its record, starting from the member defaults so that a field the
 * reader leaves alone still has a value.
 */
#include "games/party/rock-paper-scissors-b/rps_duel_config.h"

#include "engine/assets/record_reader.h"

#include <vector>

using engine::Bounds;

RockPaperScissorsDuelConfig RockPaperScissorsDuelConfig::FromRecord(const engine::RecordReader& r) {
    RockPaperScissorsDuelConfig c;
    if (!r.valid())
        return c;
    // A view size or count step of zero is refused, while the three waits below may be 0.
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "countStep", c.countStep);
    r.FloatFields(Bounds::AtLeast(0), "firstDelay", c.firstDelay, "resetDelay", c.resetDelay,
                  "scoreDelay", c.scoreDelay);
    games::ReadSignLayout(r, c.layout);
    r.ColourFields("background", c.background, "redHalf", c.redHalf, "blueHalf", c.blueHalf, "red",
                   c.red, "blue", c.blue, "countColour", c.countColour);
    std::vector<float> odds;
    // The odds are replaced as a set of three, one for each level, or not at all.
    if (r.Floats("difficulty", odds, Bounds::Between(0, 1), {3, 3}))
        c.difficulty = {odds[0], odds[1], odds[2]};
    r.Name("rotationClip", c.rotationClip);
    return c;
}

RockPaperScissorsDuelConfig RockPaperScissorsDuelConfig::Load() {
    return FromRecord(engine::RecordReader::Load("RockPaperScissorsDuel"));
}
