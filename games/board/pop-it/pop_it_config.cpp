/*
 * Turns the "PopIt" record into a PopItConfig, starting from the defaults and handing each field
 * to the reader with the bounds it must keep.
 */
#include "games/board/pop-it/pop_it_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;
using engine::RecordReader;

PopItConfig PopItConfig::FromRecord(const RecordReader& r) {
    PopItConfig c;
    // Without a usable record the game still gets a full set of defaults.
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    // These sizes and times must be above zero, whereas the two bot waits below may be zero.
    r.FloatFields(positive, "cameraSize", c.cameraSize, "bubbleSize", c.bubbleSize, "passOffset",
                  c.passOffset, "passFade", c.passFade, "colourSwap", c.colourSwap, "botStep",
                  c.botStep, "botTurn", c.botTurn);
    r.FloatFields(Bounds::AtLeast(0), "botFirst", c.botFirst, "botPopWait", c.botPopWait);
    // A chance and a colour factor, so both stay within 0 to 1.
    r.FloatFields(Bounds::Between(0, 1), "botGrow", c.botGrow, "pressedShade", c.pressedShade);
    // A board needs a bubble; a line of more than 12 would leave the screen.
    r.Ints("lines", c.lines, 1, 12, {1, 12});
    r.Vec2("spacing", c.spacing, positive);
    r.Vec2("boardCenter", c.boardCenter);
    r.Vec2("passSize", c.passSize, positive);
    // At least one colour is asked for, because the lines share them by modulo.
    r.Colours("lineColours", c.lineColours, {1, 64});
    r.ColourFields("trayColour", c.trayColour, "frameColour", c.frameColour, "barrierColour",
                   c.barrierColour, "passRed", c.passRed, "passBlue", c.passBlue, "turnRed",
                   c.turnRed, "turnBlue", c.turnBlue);
    r.Text("passText", c.passText);
    games::ReadSoundRows(r, c.sounds);
    return c;
}

PopItConfig PopItConfig::Load() {
    return FromRecord(RecordReader::Load("PopIt"));
}
