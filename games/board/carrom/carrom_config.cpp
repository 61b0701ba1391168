/*
 * Turns a data record into the carrom game's settings, checking each group of numbers against its
 * range. Settings start from the defaults in the struct, and values that make sense alone are then
 * checked together.
 */
#include "games/board/carrom/carrom_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

CarromConfig CarromConfig::FromRecord(const engine::RecordReader& r) {
    CarromConfig c;
    // An invalid record yields the plain defaults.
    if (!r.valid())
        return c;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "boardHalf", c.boardHalf,
                  "frame", c.frame, "pocketRadius", c.pocketRadius, "pocketCatch", c.pocketCatch,
                  "puckRadius", c.puckRadius, "strikerRadius", c.strikerRadius, "puckMass",
                  c.puckMass, "strikerMass", c.strikerMass, "baselineY", c.baselineY, "sliderY",
                  c.sliderY, "range", c.range, "speed", c.speed, "touchRadius", c.touchRadius,
                  "straightReach", c.straightReach, "botForce", c.botForce);
    r.FloatFields(Bounds::AtLeast(0.0), "puckDrag", c.puckDrag, "strikerDrag", c.strikerDrag);
    r.Float("bounciness", c.bounciness, Bounds::Between(0.0, 1.0));
    r.ColourFields("background", c.background, "turnRed", c.turnRed, "turnBlue", c.turnBlue, "red",
                   c.red, "blue", c.blue, "queen", c.queen, "surface", c.surface, "frameColour",
                   c.frameColour, "lines", c.lines);
    r.NameFields("clipCollision", c.clipCollision, "clipInHole", c.clipInHole);
    // The refusal is only noted in the config, which is still filled and returned; acting on it is
    // left to the caller.
    if (r.Bool("useRevivalBotMode", c.useRevivalBotMode) && c.useRevivalBotMode)
        c.refusal = "'useRevivalBotMode' is on, but the game has no revive handler";
    // A striker that just touches the edge is refused too: 4.0 + 0.5 against a half of 4.5. Both
    // values go back to defaults together, because one default beside one loaded value could still
    // clash.
    if (c.baselineY + c.strikerRadius >= c.boardHalf) {
        r.Refuse("baselineY", "puts the strikers off the board");
        c.baselineY = CarromConfig{}.baselineY;
        c.boardHalf = CarromConfig{}.boardHalf;
    }
    return c;
}

CarromConfig CarromConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Carrom"));
}
