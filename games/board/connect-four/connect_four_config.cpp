/*
 * Reads the record over the built-in defaults. FromRecord starts with a default config and offers
 * each field to the reader, so a caller gets a complete config even from an invalid record.
 */
#include "games/board/connect-four/connect_four_config.h"

#include "engine/assets/record_reader.h"

#include <vector>

ConnectFourConfig ConnectFourConfig::FromRecord(const engine::RecordReader& r) {
    ConnectFourConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    // A size of zero or less is refused and its default stays.
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "pieceDiameter", c.pieceDiameter,
                  "holeDiameter", c.holeDiameter);
    // Below the grown length; the growth stops at 5.5 whatever the start.
    r.Float("winLineStartScale", c.winLineStartScale, Bounds::Between(0.0, 5.5));
    r.Int("landingBurst", c.landingBurst, 0, 200);
    r.ColourFields("background", c.background, "turnRed", c.turnRed, "turnBlue", c.turnBlue,
                   "boardColor", c.boardColor, "holeColor", c.holeColor, "laneHighlight",
                   c.laneHighlight, "redPiece", c.redPiece, "bluePiece", c.bluePiece,
                   "winLineColor", c.winLineColor);
    r.Name("touchClip", c.touchClip);
    std::vector<std::string> pucks;
    // All three names or none: they are read into a temporary list first, so a list of two leaves
    // every default clip in place.
    if (r.Names("puckClips", pucks, {3, 3}))
        for (int i = 0; i < 3; ++i)
            c.puckClips[i] = pucks[static_cast<std::size_t>(i)];
    return c;
}

ConnectFourConfig ConnectFourConfig::Load() {
    return FromRecord(engine::RecordReader::Load("ConnectFour"));
}
