/*
 * Fills the 2D game's settings from a record. FromRecord overwrites a default config through
 * bounded reads and returns it untouched when the record is invalid; Load fetches the record by
 * name and hands it on.
 */
#include "games/party/crocodile-dentist/cd_config.h"

#include "engine/assets/record_reader.h"

CrocodileDentistConfig CrocodileDentistConfig::FromRecord(const engine::RecordReader& r) {
    CrocodileDentistConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    // The times must be above zero because CDTooth moves things only while the elapsed time is
    // below the duration: at 0 the jolt and the sinking would be skipped altogether.
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "toothSpacing", c.toothSpacing,
                  "rotationTime", c.rotationTime, "pressTime", c.pressTime);
    r.FloatFields(Bounds::Between(0, 45), "joltDegrees", c.joltDegrees);
    r.FloatFields(Bounds::Between(0, 1), "darkAlpha", c.darkAlpha);
    // Zero is allowed here: a pressed tooth then stays level.
    r.FloatFields(Bounds::AtLeast(0), "pressDepth", c.pressDepth);
    // One tooth is the dead one: a row needs at least two to play.
    r.Int("toothCount", c.toothCount, 2, 16);
    r.Int("winScore", c.winScore, 0, 100);
    r.Vec2("toothSize", c.toothSize, Bounds::AboveZero());
    r.Vec2("teethCentre", c.teethCentre);
    r.ColourFields("background", c.background, "turnRed", c.turnRed, "turnBlue", c.turnBlue,
                   "swamp", c.swamp, "skin", c.skin, "mouth", c.mouth, "tooth", c.tooth, "outline",
                   c.outline, "eye", c.eye);
    r.Name("clipPush", c.clipPush);
    r.Name("clipRight", c.clipRight);
    r.Name("clipTeeth", c.clipTeeth);
    r.Name("clipBite", c.clipBite);
    r.Name("clipLose", c.clipLose);
    return c;
}

CrocodileDentistConfig CrocodileDentistConfig::Load() {
    return FromRecord(engine::RecordReader::Load("CrocodileDentist"));
}
