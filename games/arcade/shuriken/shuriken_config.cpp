/*
 * Builds a ShurikenConfig from the "Shuriken" record: it starts from the defaults, lets usable
 * record values replace them, and checks the heights of the field against each other.
 */
#include "games/arcade/shuriken/shuriken_config.h"

#include "games/common/level_paces.h"

#include "engine/assets/record_reader.h"

ShurikenConfig ShurikenConfig::FromRecord(const engine::RecordReader& r) {
    ShurikenConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "zoomStart", c.zoomStart,
                  "caneY", c.caneY, "wallY", c.wallY, "restY", c.restY, "starSize", c.starSize,
                  "throwDivisor", c.throwDivisor, "maxThrow", c.maxThrow);
    r.Vec2("caneSize", c.caneSize, Bounds::AboveZero());
    // Seven lives, one cane each: the row must hold seven.
    r.Floats("caneXs", c.caneXs, Bounds::Any(), {7, 7, false});
    games::ReadLevelPaces(r, "botPauses", c.botPauses);
    const ShurikenConfig d;
    // A resting star (radius 2.8) must stay clear of the canes.
    if (c.caneY >= c.wallY || c.restY + 2.8f >= c.caneY - c.caneSize.y / 2) {
        // With the defaults a resting star reaches 3.0 + 2.8 = 5.8 and the canes begin at 7.4 -
        // 0.85 = 6.55. A restY of 4.0 would reach 6.8 and be refused here.
        r.Refuse("caneY/wallY/restY",
                 "leave no room between the resting star, the canes and the wall");
        // The heights only make sense together, so one bad value sets back all three.
        c.caneY = d.caneY;
        c.wallY = d.wallY;
        c.restY = d.restY;
    }
    r.ColourFields("floorColour", c.floorColour, "caneColour", c.caneColour, "starColour",
                   c.starColour, "wallColour", c.wallColour, "redColour", c.redColour, "blueColour",
                   c.blueColour);
    r.NameFields("cutClip", c.cutClip, "barrierClip", c.barrierClip);
    return c;
}

ShurikenConfig ShurikenConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Shuriken"));
}
